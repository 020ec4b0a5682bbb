/*
 * Compiles short French scenarios and checks the JSON document that comes out, both its content
 * and its exact printed text. Most tests call compilerEnJson on a text, then look elements up by
 * name in the lists of the document. The last one compiles once and compares two ways of producing
 * the text from that single result. No state is shared between tests, so they can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "CompilationJson.hpp"

namespace grivon {
namespace {

using Json = nlohmann::ordered_json;

// Returns the first match in list order, so a duplicate name further on is not seen. The reference
// points into the document passed in, which must outlive it. A missing name throws with that name
// in the message, which fails the test there instead of handing back an empty value.
const Json& nomme(const Json& liste, std::string_view nom) {
  for (const Json& element : liste) {
    if (element.at("nom") == nom) return element;
  }
  throw std::logic_error("élément absent du document : " + std::string(nom));
}

// Elements, rules and actions carry the scenario line that declares them (the workspace leads from the
// preview to it); those of the base library carry 0.
TEST(ResultatCompilationJson, LignesDeDeclaration) {
  const Json json = compilerEnJson(
      "Le hall est un lieu.\n"
      "Le séjour est un lieu au nord du hall.\n"
      "La lampe est un objet dans le séjour.\n"
      "après prendre la lampe:\n"
      "  dire \"Bien.\".\n");
  ASSERT_EQ(json.at("erreurs"), Json::array());
  // The line of the hall is read rather than written as a number, because the reported lines are
  // shifted: in the messages test below, the third line of the text is reported as 4. The other
  // expectations are offsets from it, the rule being three lines after the hall.
  const int hall = nomme(json.at("lieux"), "hall").at("ligne");
  EXPECT_GT(hall, 0);
  EXPECT_EQ(nomme(json.at("lieux"), "séjour").at("ligne"), hall + 1);
  EXPECT_EQ(nomme(json.at("objets"), "lampe").at("ligne"), hall + 2);
  // The lampe is the one object this text declares, so whatever else is in the list comes from
  // elsewhere and must carry 0.
  for (const Json& objet : json.at("objets")) {
    if (objet.at("nom") != "lampe") {
      EXPECT_EQ(objet.at("ligne"), 0) << objet.at("nom");
    }
  }
  // The loop alone would also pass if no rule had a line at all; the count proves that the
  // scenario's rule was met exactly once.
  int reglesDuScenario = 0;
  for (const Json& regle : json.at("regles")) {
    // Grivon's own help rule, read after the scenario's text, has no line in it either.
    if (regle.at("ligne") != 0) {
      EXPECT_EQ(regle.at("ligne"), hall + 3) << regle.at("intitule");
      ++reglesDuScenario;
    }
  }
  EXPECT_EQ(reglesDuScenario, 1);
  EXPECT_GT(json.at("regles").size(), 1u) << "les règles de la bibliothèque";
  for (const Json& action : json.at("actions")) EXPECT_EQ(action.at("ligne"), 0) << action.at("infinitif");
}

TEST(ResultatCompilationJson, MondeDeQuelquesPieces) {
  const Json json = compilerEnJson(
      "Le hall est un lieu.\n"
      "Le séjour est un lieu au nord du hall.\n"
      "La porte rouge est une porte au sud du séjour.\n"
      "Elle est fermée et verrouillée.\n"
      "Le coffre est un contenant ouvrable dans le séjour.\n"
      "La table basse est un support dans le hall.\n"
      "Le panier est un contenant sur la table basse.\n"
      "Il y a 3 pommes dans le panier.\n"
      "La marchande est une personne dans le hall.\n"
      "Un vêtement est un objet portable.\n"
      "La veste (f) est un vêtement dans le coffre.\n"
      "Interpréter la jaquette et le veston comme la veste.\n"
      "La bourse est un compteur initialisé à 100.\n"
      "Son prix vaut 100.\n");
  EXPECT_EQ(json.at("format"), "grivon-compilation");
  EXPECT_EQ(json.at("erreurs"), Json::array());

  ASSERT_EQ(json.at("lieux").size(), 2u);
  const Json& sejour = nomme(json.at("lieux"), "séjour");
  EXPECT_EQ(sejour.at("determinant"), "le ");
  EXPECT_EQ(sejour.at("classe"), "lieu");
  // Json is the ordered variant, whose objects keep their keys in insertion order and compare in
  // that order, so the order of sujet, position and complement counts here too.
  EXPECT_EQ(sejour.at("position"),
            (Json{{"sujet", "séjour"}, {"position", "au nord du "}, {"complement", "hall"}}));

  const Json& objets = json.at("objets");
  const Json& porte = nomme(objets, "porte");
  EXPECT_EQ(porte.at("epithete"), "rouge");
  EXPECT_EQ(porte.at("classe"), "porte");
  EXPECT_EQ(porte.at("categorie"), "porteOuObstacle");
  EXPECT_EQ(porte.at("genre"), "f");
  EXPECT_EQ(porte.at("attributs"), (Json{"fermée", "verrouillée"}));
  EXPECT_EQ(porte.at("position").at("complement"), "séjour");

  const Json& coffre = nomme(objets, "coffre");
  EXPECT_EQ(coffre.at("classe"), "contenant");
  // Braces around a single string build a list of one string, not a plain string, so this checks
  // that attributs stays a list even with one entry.
  EXPECT_EQ(coffre.at("attributs"), Json{"ouvrable"});
  EXPECT_EQ(nomme(objets, "table").at("classe"), "support");
  EXPECT_EQ(nomme(objets, "panier").at("position").at("position"), "sur la ");

  const Json& pommes = nomme(objets, "pommes");
  // "3 pommes" is split up: the number stays as text in the determinant and becomes the integer 3
  // in quantite, while the class takes the singular. The text gives no singular name, so nomS is
  // present but null; at would throw if the key were missing.
  EXPECT_EQ(pommes.at("determinant"), "3 ");
  EXPECT_EQ(pommes.at("classe"), "pomme");
  EXPECT_EQ(pommes.at("nombre"), "p");
  EXPECT_EQ(pommes.at("quantite"), 3);
  EXPECT_EQ(pommes.at("nomP"), "pommes");
  EXPECT_EQ(pommes.at("nomS"), nullptr);
  EXPECT_EQ(pommes.at("position").at("complement"), "panier");

  const Json& marchande = nomme(objets, "marchande");
  EXPECT_EQ(marchande.at("classe"), "personne");
  EXPECT_EQ(marchande.at("genre"), "f");

  const Json& veste = nomme(objets, "veste");
  // The class is known by a name without its accent, "vetement", which is also the key for the
  // search in types further down; the accented form is kept in the intitule of the type.
  EXPECT_EQ(veste.at("classe"), "vetement");
  EXPECT_EQ(veste.at("classeIntitule"), "vetement");
  EXPECT_EQ(veste.at("genre"), "f");
  // One sentence gives two synonyms; they come out without their determinants and in the order
  // written. The fatal assertion protects the two indexed reads below.
  ASSERT_EQ(veste.at("synonymes").size(), 2u);
  EXPECT_EQ(veste.at("synonymes")[0].at("nom"), "jaquette");
  EXPECT_EQ(veste.at("synonymes")[1].at("nom"), "veston");

  EXPECT_EQ(nomme(objets, "joueur").at("categorie"), "special");

  ASSERT_EQ(json.at("compteurs").size(), 1u);
  const Json& bourse = json.at("compteurs")[0];
  EXPECT_EQ(bourse.at("nom"), "bourse");
  EXPECT_EQ(bourse.at("attributs"), Json{"initialisé à 100"});
  // The outer braces make a list holding one object with three keys. "Son prix" attaches to the
  // counter of the sentence before, and its value stays the text "100" beside the type "n".
  EXPECT_EQ(bourse.at("proprietes"), (Json{{{"nom", "prix"}, {"type", "n"}, {"valeur", "100"}}}));

  const Json& vetement = nomme(json.at("types"), "vetement");
  EXPECT_EQ(vetement.at("intitule"), "vêtement");
  EXPECT_EQ(vetement.at("parent"), "objet");
  EXPECT_EQ(vetement.at("niveau"), 3);
  EXPECT_EQ(vetement.at("etats"), Json{"portable"});

  std::vector<std::string> speciaux;
  for (const Json& special : json.at("speciaux")) speciaux.push_back(special.at("nom"));
  EXPECT_EQ(speciaux, (std::vector<std::string>{"inventaire", "jeu", "licence", "site"}));
}

}  // namespace
}  // namespace grivon

namespace grivon {
namespace {

// The messages come twice: as the lines the command line prints (kept for the tools that read them) and
// as records, errors first, with their code, severity, line and text without the line.
TEST(ResultatCompilationJson, MessagesEnEnregistrements) {
  const Json json = compilerEnJson(
      "Le hall est un lieu.\n"
      "L’horloge est un objet dans le hall.\n"
      "La pomme mange le ver.\n");
  EXPECT_EQ(json.at("erreurs"), Json::array({"00004 : La pomme mange le ver"}));
  ASSERT_EQ(json.at("avertissements").size(), 1u);
  EXPECT_TRUE(
      json.at("avertissements")[0].get<std::string>().starts_with("00003 : attention : « l’horloge »"));
  const Json& messages = json.at("messages");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], (Json{{"code", "phrase-incomprise"},
                               {"gravite", "erreur"},
                               {"ligne", 4},
                               {"texte", "La pomme mange le ver"}}));
  EXPECT_EQ(messages[1].at("code"), "genre-elide");
  EXPECT_EQ(messages[1].at("gravite"), "avertissement");
  EXPECT_EQ(messages[1].at("ligne"), 3);
  // Ties the two forms together: the printed line is the number on five digits, the word for the
  // severity, then the text of the record.
  EXPECT_EQ("00003 : attention : " + messages[1].at("texte").get<std::string>(),
            json.at("avertissements")[0]);
}

// Written element by element, the document is the very text of the whole tree printed with an indent
// of two: for a nearly empty world (empty lists), and for one with places, objects, a counter, an
// action, rules, quoted texts with escapes and an error.
TEST(ResultatCompilationJson, EcritParElementCommeLeDocumentEntier) {
  // Answers every request with no content, so no resource text reaches the compiler through this
  // reader.
  const LecteurRessource sansRessources = [](std::string_view) { return std::optional<std::string>(); };
  for (const std::string& scenario :
       {std::string("Désactiver les commandes de base.\n"),
        std::string(
            "Désactiver les commandes de base.\nLe hall est un lieu.\nLa porte est une porte au nord du "
            "hall.\n"
            "Le coffre est un contenant dans le hall.\nLa clé est un objet dans le coffre.\n"
            "La bourse est un compteur initialisé à 3.\n"
            "sauter est une action.\nexécuter sauter: si la clé est visible: dire \"«\u00a0oui\u00a0»\\n\"; "
            "fin si.\navant sauter: dire \"x\".\nAprès sauter: fin si.\nL’horloge est un objet.\n")}) {
    SCOPED_TRACE(scenario);
    const ResultatCompilation resultat = Compilateur::analyserScenario(scenario, false, sansRessources);
    std::ostringstream ecrit;
    ecrireResultatCompilationJson(ecrit, resultat);
    // The comparison is on the whole string, so spacing, key order, empty lists and escapes must
    // all agree, not just the values. Both sides read the same resultat, which leaves the writing
    // as the one thing that can differ.
    EXPECT_EQ(ecrit.str(), resultatCompilationVersJson(resultat).dump(2));
  }
}

}  // namespace
}  // namespace grivon
