/*
 * Pins down what the command library offers: its actions in order, the refusals in front of each,
 * its help entries and its synonyms. Two compilations, of the library alone and of the template
 * scenario, are made once and shared by the tests, which only read them. Small helpers turn a
 * compiled Action back into the French wording of its declaration, so the expected tables read
 * like the library itself. Actions and help entries are compared by position, so adding, removing
 * or moving one in commandes.gvn calls for the same change here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "compilateur/Compilateur.hpp"

// The base command library as shipped: read from the source tree, compiled alone and in front of the
// template scenario, and compared with the vocabulary the player is promised.
namespace grivon {
namespace {

// Binary mode matters: a text-mode read could drop the '\r' that DispositionDuFichier looks for.
// EXPECT is used because ASSERT cannot appear in a function that returns a value; an unreadable
// file is thus reported with its path and the test goes on with an empty text.
std::string lireDepot(const std::string& relatif) {
  std::ifstream flux(std::string(GRIVON_RACINE) + "/" + relatif, std::ios::binary);
  EXPECT_TRUE(flux) << relatif;
  std::ostringstream contenu;
  contenu << flux.rdbuf();
  return contenu.str();
}

// Serves the library under the path that every host uses for it.
const LecteurRessource lecteurDepot = [](std::string_view chemin) -> std::optional<std::string> {
  // nullopt tells the compiler that the resource was not found, which differs from a resource that
  // is found but empty.
  if (chemin != "assets/modeles/commandes.gvn") return std::nullopt;
  return lireDepot("ressources/modeles/commandes.gvn");
};

// The file switches itself off, so compiled as a scenario it is compiled once, on its own.
const ResultatCompilation& bibliothequeSeule() {
  // Compiled at the first call and kept until the program ends, so the returned reference stays
  // valid and the tests share one result. It must stay const, or one test could alter what the
  // next one sees.
  static const ResultatCompilation resultat =
      Compilateur::analyserScenario(lireDepot("ressources/modeles/commandes.gvn"), false, lecteurDepot);
  return resultat;
}

const ResultatCompilation& modeleNouveau() {
  // Cached in the same way. Here the library reaches the compiler through lecteurDepot, not as the
  // scenario's own text.
  static const ResultatCompilation resultat =
      Compilateur::analyserScenario(lireDepot("ressources/modeles/nouveau.gvn"), false, lecteurDepot);
  return resultat;
}

// Rebuilds the wording of a target, or gives an empty string when the action has none. The stored
// determiner already ends with its space, so the noun is joined to it directly: "un " + "objet" +
// " visible" + " prioritairement disponible" gives the text expected for "prendre ceci".
std::string texteCible(const std::optional<GroupeNominalScore>& cible) {
  if (!cible) return "";
  std::string texte = cible->determinant.value_or("") + cible->nom;
  if (cible->epithete) texte += " " + *cible->epithete;
  if (cible->priorite) texte += " prioritairement " + *cible->priorite;
  return texte;
}

// "donner ceci à cela", as the action is declared.
std::string declaration(const Action& action) {
  // Each argument brings its own leading space, and its preposition too if it has one: "donner" +
  // " ceci" + " à" + " cela". An action without arguments, such as "effacer", is left as its bare
  // infinitive.
  std::string texte = action.infinitif;
  if (action.ceci) texte += (action.prepositionCeci ? " " + *action.prepositionCeci : "") + " ceci";
  if (action.cela) texte += (action.prepositionCela ? " " + *action.prepositionCela : "") + " cela";
  return texte;
}

// "un objet visible et un vivant visible"; "deux objets visibles" names both arguments at once.
std::string concerne(const Action& action) {
  const std::string ceci = texteCible(action.cibleCeci);
  // The space in "deux " belongs to the stored determiner, and comparing with "deux" would never
  // match. For "mettre ceci dans cela" the first target already reads "deux objets visibles", so
  // adding the second would say it twice. Actions without cela stop here as well, with an empty
  // text if they have no ceci either.
  if (!action.cela || (action.cibleCeci && action.cibleCeci->determinant == "deux ")) return ceci;
  return ceci + " et " + texteCible(action.cibleCela);
}

// Gives the first complement of the first instruction, which for a "dire" is its text with the
// quotation marks kept. An empty list, or a first entry that holds no simple instruction, gives an
// empty string instead of a null access.
std::string texteDit(const std::vector<Instruction>& instructions) {
  if (instructions.empty() || !instructions.front().instruction) return "";
  return instructions.front().instruction->complement1.value_or("");
}

TEST(BibliothequeCommandes, SeCompileSansErreur) {
  EXPECT_EQ(textesAvecLigne(bibliothequeSeule().erreurs), std::vector<std::string>{});
  // In front of the template: "interpréter croquer comme manger." needs the library's "manger".
  EXPECT_EQ(textesAvecLigne(modeleNouveau().erreurs), std::vector<std::string>{});
  // The total must equal that of the library alone, so an action that nouveau.gvn declared under a
  // new name would show up here.
  EXPECT_EQ(modeleNouveau().actions.size(), bibliothequeSeule().actions.size());
}

TEST(BibliothequeCommandes, DispositionDuFichier) {
  const std::string texte = lireDepot("ressources/modeles/commandes.gvn");
  // A copy pasted into a scenario must not load the library a second time.
  EXPECT_TRUE(texte.starts_with("Désactiver les commandes de base.\n"));
  // The searches below rely on bare '\n' line ends; with "\r\n" the titles would not be found.
  EXPECT_EQ(texte.find('\r'), std::string::npos);
  // The '\n' on both sides makes the title fill a whole line, so the same words inside a sentence
  // or a comment do not count.
  const auto informations = texte.find("\nPARTIE \"informations\".\n");
  const auto commandes = texte.find("\nPARTIE \"commandes\".\n");
  // Both positions feed the substr below and must be real ones, hence ASSERT and not EXPECT.
  ASSERT_NE(informations, std::string::npos);
  ASSERT_NE(commandes, std::string::npos);
  const std::string entete = texte.substr(informations, commandes - informations);
  // Looks for a "-- " comment line holding groups of 4, 2, 2 and 4 digits joined by hyphens. The
  // dot does not match a line break, so the digits must be on the same line as the dashes.
  EXPECT_TRUE(std::regex_search(entete, std::regex("\n-- .*\\b\\d{4}-\\d{2}-\\d{2}-\\d{4}\\b")));
  EXPECT_NE(entete.find("Creative Commons Attribution 4.0"), std::string::npos);
}

TEST(BibliothequeCommandes, ActionsDansLOrdre) {
  struct Cas {
    std::string declaration;
    std::string concerne;
    // The number of verifications that can turn the command down before it runs. "prendre ceci"
    // has 8, which are the eight texts listed in RefusDansLOrdre.
    std::size_t refus;
    // Whether the action has instructions of its own, and below it whether it has final ones.
    // "sortir de ceci" reads 1, true, false: one refusal, a body, nothing at the end.
    bool execution;
    bool terminaison;
  };
  // Forms of one verb are separate actions, each with its own row: "jeter ceci" has 6 refusals and
  // "jeter ceci vers cela" has 5. The rows follow the order of declaration in the file.
  const std::vector<Cas> attendues = {
      {"utiliser ceci", "un objet visible", 0, false, true},
      {"utiliser ceci sur cela", "deux objets visibles", 0, false, true},
      {"afficher ceci", "un intitulé", 0, true, true},
      {"afficher ceci pour cela", "un intitulé et un intitulé", 0, true, true},
      {"effacer", "", 0, true, true},
      {"effacer ceci", "un intitulé", 1, true, true},
      {"aller vers ceci", "un intitulé", 5, true, true},
      {"monter sur ceci", "un objet visible", 3, false, true},
      {"descendre de ceci", "un objet visible", 1, false, true},
      {"entrer dans ceci", "un intitulé", 5, true, true},
      {"sortir de ceci", "un intitulé", 1, true, false},
      {"ouvrir ceci", "un objet visible", 3, true, true},
      {"ouvrir ceci avec cela", "un objet visible et un objet visible", 0, false, true},
      {"déverrouiller ceci avec cela", "un objet visible et un objet visible", 0, false, true},
      {"fermer ceci", "un objet visible", 3, true, true},
      {"parler à ceci", "un objet visible", 2, true, true},
      {"parler avec ceci concernant cela", "un objet visible et un intitulé", 2, true, true},
      {"interroger ceci", "un objet visible", 2, true, true},
      {"interroger ceci concernant cela", "un objet visible et un intitulé", 1, true, true},
      {"demander ceci", "un objet visible", 0, true, false},
      {"demander ceci à cela", "un intitulé et un objet visible", 1, true, true},
      {"montrer ceci à cela", "un objet visible et un vivant visible", 1, true, true},
      {"insulter ceci", "un objet visible", 1, false, true},
      {"énerver ceci", "un objet visible", 2, false, true},
      {"crier", "", 0, false, true},
      {"crier sur ceci", "un objet visible", 1, false, true},
      {"regarder", "", 0, true, true},
      {"regarder ceci", "un intitulé", 2, true, false},
      {"examiner ceci", "un intitulé", 3, true, false},
      {"prendre ceci", "un objet visible prioritairement disponible", 8, true, true},
      {"donner ceci à cela", "un objet visible prioritairement possédé et un vivant visible", 5, true, true},
      {"jeter ceci", "un objet visible prioritairement possédé", 6, true, true},
      {"jeter ceci vers cela", "un objet visible prioritairement possédé et un objet visible", 5, true, true},
      {"poser ceci", "un objet visible prioritairement possédé", 5, true, true},
      {"mettre ceci", "un objet visible", 4, true, true},
      {"mettre ceci dans cela", "deux objets visibles", 7, true, true},
      {"enlever ceci", "un objet visible", 3, true, true},
      {"déplacer ceci", "un objet visible", 3, true, true},
      {"pousser ceci", "un objet visible", 2, true, true},
      {"tirer ceci", "un objet visible", 2, true, true},
      {"toucher ceci", "un objet visible", 3, true, true},
      {"secouer ceci", "un objet visible", 3, true, true},
      {"casser ceci", "un objet visible", 3, false, true},
      {"brûler ceci", "un objet visible", 3, false, true},
      {"manger ceci", "un élément visible prioritairement possédé", 6, true, true},
      {"boire ceci", "un élément visible prioritairement possédé", 6, true, true},
      {"frapper ceci", "un objet visible", 1, false, true},
      {"tuer ceci", "un objet visible", 2, false, true},
      {"embrasser ceci", "un objet visible", 2, false, true},
      {"enlacer ceci", "un objet visible", 2, false, true},
      {"assommer ceci", "un objet visible", 2, false, true},
      {"écouter", "", 0, false, true},
      {"écouter ceci", "un objet visible", 1, false, true},
      {"dormir", "", 0, false, true},
      {"dormir sur ceci", "un objet visible", 2, false, true},
      {"prier", "", 0, false, true},
      {"prier ceci", "un intitulé", 1, false, true},
      {"chanter", "", 0, false, true},
      {"danser", "", 0, false, true},
      {"sauter", "", 0, false, true},
      {"sauter sur ceci", "un objet visible", 0, false, true},
      {"attendre", "", 0, false, true},
      {"lire ceci", "un objet visible", 2, true, true},
      {"péter", "", 0, false, true},
      {"raconter", "", 0, false, true},
      {"raconter ceci", "un intitulé", 0, false, true},
      {"raconter ceci à cela", "un intitulé et un objet", 0, false, true},
  };
  const auto& actions = bibliothequeSeule().actions;
  // Must stop the test on a mismatch, since the loop indexes both lists with the same i.
  ASSERT_EQ(actions.size(), attendues.size());
  for (std::size_t i = 0; i < attendues.size(); ++i) {
    const Cas& cas = attendues[i];
    const Action& action = actions[i];
    SCOPED_TRACE(cas.declaration);
    EXPECT_EQ(declaration(action), cas.declaration);
    EXPECT_EQ(concerne(action), cas.concerne);
    EXPECT_FALSE(action.simplifiee);
    EXPECT_EQ(action.verifications.size(), cas.refus);
    EXPECT_EQ(!action.instructions.empty(), cas.execution);
    EXPECT_EQ(!action.instructionsFinales.empty(), cas.terminaison);
    // One result for each refusal is also what allows texteDit to read just the first instruction
    // without missing part of the message.
    for (const Verification& verification : action.verifications) {
      EXPECT_EQ(verification.conditions.size(), 1u);
      EXPECT_EQ(verification.resultats.size(), 1u);
    }
  }
}

// The order of the refusals is what the player meets first: checked whole for the longest lists.
TEST(BibliothequeCommandes, RefusDansLOrdre) {
  struct Cas {
    std::string declaration;
    std::vector<std::string> textes;
  };
  // Tags such as "[v être ipr ceci]" appear as written, since nothing is displayed here: the
  // compiled text still holds them. The outer quotation marks are part of the stored text too.
  const std::vector<Cas> cas = {
      {"aller vers ceci",
       {"\"Vous y êtes déjà.\"",
        "\"[Intitulé ceci] [v être ipr pas ceci] adjacent[es ceci] à ma position actuelle.\"",
        "\"Je peux aller vers une direction ou un lieu adjacent. Ex: « nord » pour aller vers le nord.\"",
        "\"Vous ne pouvez pas aller par là.\"", "\"[obstacle vers ceci] Vous ne pouvez pas aller par là.\""}},
      {"prendre ceci",
       {"\"Vous [l’ ceci]avez déjà.\"", "\"Pardon ?\"", "\"Ça ne me paraît pas très prudent.\"",
        "\"Vous n’y avez pas accès.\"", "\"Vous préférez ne pas vous encombrer avec ça.\"",
        "\"[Pronom ceci] [v être ipr ceci] fixé[es ceci].\"", "\"Vous n’en prenez donc aucun.\"",
        "\"Il n’y en a pas autant !\""}},
      {"boire ceci",
       {"\"Ça ne se mange pas voyons !\"", "\"Vous n’y avez pas accès.\"", "\"Vous avez de drôles d’idées.\"",
        "\"Ça ne se boit pas voyons !\"", "\"Vous n’en buvez donc aucun[e ceci].\"",
        "\"Il n’y en a pas autant !\""}},
  };
  for (const auto& [attendue, textes] : cas) {
    SCOPED_TRACE(attendue);
    // Stays empty if no action has this declaration, so a renamed action fails the comparison
    // instead of being skipped.
    std::vector<std::string> obtenus;
    for (const Action& action : bibliothequeSeule().actions) {
      if (declaration(action) != attendue) continue;
      for (const Verification& verification : action.verifications)
        obtenus.push_back(texteDit(verification.resultats));
    }
    // The compiler keeps the author's spaces before "!" and "»" as narrow no-break spaces.
    for (std::string& texte : obtenus) {
      // U+202F takes three bytes in UTF-8, hence the length 3. Each pass removes one occurrence,
      // so the search ends by returning npos. The expected texts can then be written with ordinary
      // spaces.
      for (std::size_t pos; (pos = texte.find("\u202F")) != std::string::npos;) texte.replace(pos, 3, " ");
    }
    EXPECT_EQ(obtenus, textes);
  }
}

TEST(BibliothequeCommandes, Aides) {
  struct Cas {
    std::string infinitif;
    std::vector<std::string> raccourcis;
  };
  // "jeter" has one entry after each of its two actions.
  const std::vector<Cas> attendues = {
      {"afficher", {"{-aide-}", "{-sor-}", "{-i-}"}},
      {"effacer", {"{-ef-}"}},
      {"aller", {"{-n-}", "{-s-}", "{-o-}", "{-e-}", "{-mo-}", "{-de-}", "{-en-}", "{-so-}"}},
      {"ouvrir", {"{-ou-}"}},
      {"fermer", {"{-fe-}"}},
      {"parler", {"{-par-}"}},
      {"interroger", {"{-int-}"}},
      {"demander", {"{-dem-}"}},
      {"montrer", {"{-mon-}"}},
      {"regarder", {"{-re-}"}},
      {"examiner", {"{-ex-}"}},
      {"prendre", {"{-p-}"}},
      {"donner", {"{-d-}"}},
      {"jeter", {"{-j-}"}},
      {"jeter", {"{-j-}"}},
      {"mettre", {"{-me-}", "{-po-}", "{-te-}", "{-enf-}", "{-ch-}"}},
  };
  const auto& aides = bibliothequeSeule().aides;
  ASSERT_EQ(aides.size(), attendues.size());
  for (std::size_t i = 0; i < attendues.size(); ++i) {
    const Aide& aide = aides[i];
    SCOPED_TRACE(attendues[i].infinitif);
    EXPECT_EQ(aide.infinitif, attendues[i].infinitif);
    // Title, description, examples each on their own line, shortcuts on the last one.
    std::vector<std::string> lignes;
    // Splits the help text into lines whose place tells their role: 0 is the title, 1 the
    // description, 2 the heading of the examples, then the examples, and last the shortcuts.
    std::istringstream flux(aide.informations);
    for (std::string ligne; std::getline(flux, ligne);) lignes.push_back(ligne);
    // Five is the smallest complete entry, with a single example at index 3. It also guards the
    // fixed indexes used below.
    ASSERT_GE(lignes.size(), 5u);
    EXPECT_TRUE(lignes[0].starts_with("{*") && lignes[0].ends_with("*}")) << lignes[0];
    EXPECT_TRUE(lignes[2].starts_with("{+exemple")) << lignes[2];
    // Written as l + 1 < size() so that the last line, which holds the shortcuts, is left out.
    // With 5 lines only l = 3 is visited.
    for (std::size_t l = 3; l + 1 < lignes.size(); ++l)
      EXPECT_TRUE(lignes[l].starts_with("> {-")) << lignes[l];
    EXPECT_TRUE(lignes.back().starts_with("{+raccourci")) << lignes.back();
    for (const std::string& raccourci : attendues[i].raccourcis) {
      // The shortcut is searched together with its "{-" and "-}" marks, so "{-e-}" is not
      // satisfied by "{-en-}" or "{-re-}".
      EXPECT_NE(lignes.back().find(raccourci), std::string::npos) << raccourci;
    }
    bool actionConnue = false;
    for (const Action& action : bibliothequeSeule().actions)
      actionConnue |= action.infinitif == aide.infinitif;
    // A help entry is tied to its action by the infinitive alone, so one written for a verb that
    // no action declares would be of no use to the player.
    EXPECT_TRUE(actionConnue);
  }
  // The first line of the last entry, which is the one for "mettre". Its title also names verbs
  // that are synonyms of "mettre" in the Synonymes test, so the two have to change together.
  EXPECT_EQ(aides.back().informations.substr(0, aides.back().informations.find('\n')),
            "{*Mettre / Poser / Tenir / Enfiler / Chausser*}");
}

TEST(BibliothequeCommandes, Synonymes) {
  // The synonyms of a verb are compared in order. "poser" is listed under "mettre" although "poser
  // ceci" is also an action of its own; the two exist side by side.
  const std::map<std::string, std::vector<std::string>> attendus = {
      {"parler", {"discuter"}},
      {"interroger", {"questionner"}},
      {"regarder", {"observer"}},
      {"examiner", {"fouiller"}},
      {"prendre", {"ramasser"}},
      {"jeter", {"lancer"}},
      {"mettre", {"chausser", "enfiler", "porter", "équiper", "poser", "tenir"}},
      {"enlever", {"retirer"}},
      {"déplacer", {"bouger"}},
      {"pousser", {"appuyer", "enfoncer"}},
      {"toucher", {"pincer"}},
      {"casser", {"déchirer", "détruire"}},
      {"brûler", {"bruler"}},
      {"manger", {"engloutir"}},
      {"péter", {"roter"}},
  };
  // Every action of a verb carries its synonyms, and no other verb has any.
  for (const Action& action : bibliothequeSeule().actions) {
    SCOPED_TRACE(declaration(action));
    const auto trouve = attendus.find(action.infinitif);
    // A verb that is missing from the table must have an empty list, so a synonym added to the
    // library fails here until the table has it too.
    EXPECT_EQ(action.synonymes, trouve == attendus.end() ? std::vector<std::string>{} : trouve->second);
  }
  // The template adds its own verb to the library's "manger".
  for (const Action& action : modeleNouveau().actions) {
    if (action.infinitif != "manger") continue;
    // The library's "engloutir" comes first because its sentences are read before the template's,
    // whose "croquer" is added to the list and does not replace it.
    EXPECT_EQ(action.synonymes, (std::vector<std::string>{"engloutir", "croquer"}));
  }
}

}  // namespace
}  // namespace grivon
