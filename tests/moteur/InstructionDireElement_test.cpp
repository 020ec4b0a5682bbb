/*
 * Runs short texts full of bracketed tags through the interpreter and compares the exact output,
 * to pin how a tag takes its article, agreement, pronoun or preposition from what it points at.
 * The scenario text declares the nouns, and the fixture builds a game from it for each test. A
 * test passes the text, then the targets for ceci and cela, then the event of the command;
 * evenementDe makes that event from typed words. Spaces, case and the form of the apostrophe all
 * count in the comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DireEssai.hpp"
#include "PetitJeu.hpp"
#include "compilateur/PhraseUtils.hpp"

namespace grivon {
namespace {

using essai::CasDire;
using essai::ConsoleCapturee;
using essai::DireEssai;

const std::string& scenarioAccords() {
  // The nouns cover the agreement cases: singular of both genders, plural of both, an uncountable
  // and a counted noun. A plural declared without (f) reads as masculine: fenêtres gives "elles",
  // crayons gives "ils".
  static const std::string scenario =
      "La grotte est un lieu.\n"
      "Le coffre est un contenant dans la grotte.\n"
      "La boîte est un contenant dans la grotte.\n"
      "Les fenêtres (f) sont des objets dans la grotte.\n"
      "Les crayons sont des objets dans la grotte.\n"
      "La farine est un objet indénombrable dans la grotte.\n"
      "Il y a 3 pommes (f) dans la grotte.\n"
      "Le score est un compteur.\n";
  return scenario;
}

// The same event as a command would give: its verb and the prepositions typed before each noun group.
Evenement evenementDe(std::string_view commande) {
  const std::optional<ElementsPhrase> elements = PhraseUtils::decomposerCommande(commande);
  Evenement evenement;
  // A command that cannot be split gives a default event instead of a failure, so a typo in a test
  // command shows up only as missing words in the output.
  if (!elements) return evenement;
  evenement.infinitif = elements->infinitif;
  evenement.prepositionCeci = elements->preposition0;
  // The second preposition is optional in the split command; its absence becomes an empty string.
  evenement.prepositionCela = elements->preposition1.value_or("");
  return evenement;
}

// GoogleTest makes a new fixture for each test, so counts and states changed by one test do not
// reach the next.
struct MotsElement : ::testing::Test {
  DireEssai essai{scenarioAccords()};
};

TEST_F(MotsElement, AccordEnGenreEtEnNombre) {
  // Fourteen tags separated by bars, so that a tag giving nothing still leaves a visible empty
  // field. For coffre, the four agreement tags give four empty fields between "Le coffre" and
  // "il".
  const std::string texte =
      "[intitulé ceci]|[Intitulé ceci]|[e ceci]|[s ceci]|[es ceci]|[accord ceci]|[il ceci]|[Il ceci]|"
      "[pronom ceci]|[Pronom ceci]|[l’ ceci]|[l' ceci]|[le ceci]|[lui ceci]";
  // Both apostrophes in the tag give the curly one. The plural form "les " carries its own space
  // while "l’" has none, so a text must glue the tag to the next word.
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"coffre", "le coffre|Le coffre|||||il|Il|il|Il|l’|l’|le|lui"},
      {"boîte", "la boîte|La boîte|e||e|e|elle|Elle|elle|Elle|l’|l’|la|elle"},
      {"fenêtres", "des fenêtres|Des fenêtres|e|s|es|es|elles|Elles|elles|Elles|les |les |les|elles"},
      {"crayons", "des crayons|Des crayons||s|s|s|ils|Ils|ils|Ils|les |les |les|eux"},
      {"farine", "de la farine|De la farine|e||e|e|elle|Elle|elle|Elle|l’|l’|la|elle"},
  };
  for (const auto& [nom, attendu] : cas) {
    SCOPED_TRACE(nom);
    EXPECT_EQ(essai.interpreter(texte, &essai.objet(nom)), attendu);
  }
}

TEST_F(MotsElement, SingulierPlurielEtQuantite) {
  Objet& pommes = essai.objet("pommes");
  // The declared quantity shows in the plain title only; the singular and plural forms take an
  // indefinite article instead of the number.
  EXPECT_EQ(essai.interpreter("[quantité ceci] : [intitulé ceci], [singulier ceci], [Pluriel ceci]", &pommes),
            "3 : 3 pommes, une pomme, Des pommes");
  EXPECT_EQ(essai.interpreter("[Singulier ceci] / [pluriel ceci]", &essai.objet("coffre")),
            "Le coffre / des coffres");
  // A place has no quantity of its own: it is one.
  EXPECT_EQ(essai.interpreter("[quantité ici]"), "1");
  // The copy behind quantitéCeci carries the quantity typed in the command.
  Evenement prendre = evenementDe("prendre 2 pommes");
  // Set by hand because evenementDe copies only the verb and the prepositions; the 2 in the
  // command text would otherwise be lost. The pommes themselves still number 3.
  prendre.quantiteCeci = 2;
  EXPECT_EQ(essai.interpreter("[Intitulé quantitéCeci] [quantité quantitéCeci]", &pommes, nullptr, &prendre),
            "2 pommes 2");
}

TEST_F(MotsElement, ChaqueBaliseSuitSaPropreCible) {
  Objet& coffre = essai.objet("coffre");
  Objet& fenetres = essai.objet("fenêtres");
  // The targets alternate, and lui comes in the order cela then ceci, so an agreement kept over
  // from the preceding tag would be caught.
  EXPECT_EQ(essai.interpreter("[le ceci]/[le cela]/[lui cela]/[lui ceci]", &coffre, &fenetres),
            "le/les/elles/lui");
  EXPECT_EQ(essai.interpreter("Vous [l’ ceci]avez déjà acheté[es ceci]", &coffre), "Vous l’avez déjà acheté");
  EXPECT_EQ(essai.interpreter("Vous [l’ ceci]avez déjà acheté[es ceci]", &fenetres),
            "Vous les avez déjà achetées");
}

TEST_F(MotsElement, CibleAbsenteOuQuiNEstPasUnElement) {
  Objet& coffre = essai.objet("coffre");
  Compteur& score = essai.partie.compteur("score");
  // The question mark makes a tag optional: with no cela, [intitulé cela?] gives nothing while
  // [intitulé cela] gives "?!?". The angle brackets make an empty result visible.
  const std::vector<CasDire> cas = {
      {"<[intitulé cela?]>", "<>"},
      {"<[intitulé cela]>", "<?!?>"},
      {"<[Il cela?]>", "<>"},
      {"<[e cela]>", "<?!?>"},
  };
  for (const auto& [texte, attendu] : cas) {
    SCOPED_TRACE(texte);
    EXPECT_EQ(essai.interpreter(texte, &coffre), attendu);
  }
  // A counter is named as the other words of the game are.
  EXPECT_EQ(essai.interpreter("<[intitulé ceci]|[intitulé ceci?]>", &score), "<le score|le score>");
}

TEST_F(MotsElement, MotCleDansUneAutreCasse) {
  // Declared before the interpretation, so that the message is written while the capture is in
  // place.
  ConsoleCapturee console;
  // A capital first letter is a known variant of the keyword, but full capitals are not: the tag
  // gives nothing and the console names it.
  EXPECT_EQ(essai.interpreter("<[INTITULÉ ceci]>", &essai.objet("coffre")), "<>");
  EXPECT_TRUE(console.contient("interpreterContenuDire: propriete pas prise en charge (Element) :INTITULÉ"));
}

TEST_F(MotsElement, PrepositionTapee) {
  Objet& pomme = essai.objet("pommes");
  Objet& coffre = essai.objet("coffre");
  const Evenement donner = evenementDe("donner la pomme au cheval");
  // Nothing was typed before "la pomme", so the tag is empty and the space after it stays at the
  // start. The words come from the event, not from the target, which is why coffre can stand in
  // here.
  EXPECT_EQ(essai.interpreter("[préposition ceci] [intitulé ceci]", &coffre, nullptr, &donner), " le coffre");
  EXPECT_EQ(essai.interpreter("[preposition cela]", &pomme, &coffre, &donner), "à");
  const Evenement regarder = evenementDe("regarder sous le coffre");
  EXPECT_EQ(essai.interpreter("[préposition ceci] [intitulé ceci]", &coffre, nullptr, &regarder),
            "sous le coffre");
  // The place has no typed preposition to give and yields "?!", whereas ceci without an event
  // yields an empty text.
  EXPECT_EQ(essai.interpreter("<[préposition ici]>", &coffre, nullptr, &regarder), "<?!>");
  EXPECT_EQ(essai.interpreter("<[préposition ceci]>", &coffre), "<>");
}

TEST_F(MotsElement, TexteDUneRegleSurUneActionQuelconque) {
  Objet& coffre = essai.objet("coffre");
  const Evenement ouvrir = evenementDe("ouvrir le coffre");
  // Empty tags do not take their neighbouring spaces with them. The empty first preposition leaves
  // two spaces before "le coffre", and the two optional cela tags leave two before {<}.
  EXPECT_EQ(
      essai.interpreter("Avant que vous ayez pu [infinitif action] [préposition ceci] [intitulé ceci] "
                        "[préposition cela?] [intitulé cela?]{<}, le troll vous assomme avec son gourdin.",
                        &coffre, nullptr, &ouvrir),
      "Avant que vous ayez pu ouvrir  le coffre  {<}, le troll vous assomme avec son gourdin.{N}");
}

TEST_F(MotsElement, NomOuDirection) {
  Intitule tresor("trésor", GroupeNominal{"le ", "trésor", std::nullopt}, &ClassesRacines::Intitule);
  const Evenement chercher = evenementDe("chercher le trésor");
  // A bare title has no preposition of an element: the tag gives "x" here, where coffre with
  // nothing typed gives an empty text.
  EXPECT_EQ(
      essai.interpreter("[Intitulé ceci], [intitulé ceci], [préposition ceci]", &tresor, nullptr, &chercher),
      "Le trésor, le trésor, x");
  Localisation nord = Localisations::Nord;
  EXPECT_EQ(essai.interpreter("[Intitulé ceci]", &nord), "Le nord");
  ConsoleCapturee console;
  // Pronouns need an element to agree with, so a bare title gives nothing and the message names
  // its kind.
  EXPECT_EQ(essai.interpreter("<[il ceci]>", &tresor), "<>");
  EXPECT_TRUE(console.contient("interpreterContenuDire: propriete pas prise en charge (Intitulé) :il"));
}

}  // namespace
}  // namespace grivon
