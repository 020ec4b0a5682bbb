/*
 * Compiles one French scenario to JSON and checks the parts of the document that describe errors,
 * actions, rules, help texts and parameters. The scenario is compiled at the first call to json(),
 * and the tests then read the same constant document. Small helpers build the expected fragments
 * with absent values written as null, so that whole objects can be compared at once. ordered_json
 * keeps keys in insertion order and compares them in that order, so the helpers must list keys as
 * the document does.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "CompilationJson.hpp"

// The actions, rules, help texts and parameters that a scenario declares, as the JSON document shows
// them.
namespace grivon {
namespace {

using Json = nlohmann::ordered_json;

// Searching by infinitive keeps the tests independent of the order of actions. The result refers
// into the array passed in, so that array must outlive it. A missing action throws, which fails
// the test with the name in the message.
const Json& actionNommee(const Json& actions, std::string_view infinitif) {
  for (const Json& action : actions) {
    if (action.at("infinitif") == infinitif) return action;
  }
  throw std::logic_error("action absente du document : " + std::string(infinitif));
}

// The keys are present even when a value is absent; an empty optional becomes null. A determiner
// is given with its trailing space, as in "un ".
Json groupe(std::optional<std::string> determinant, std::string nom, std::optional<std::string> epithete) {
  return Json{{"determinant", determinant ? Json(*determinant) : Json(nullptr)},
              {"nom", nom},
              {"epithete", epithete ? Json(*epithete) : Json(nullptr)}};
}

Json cible(std::string determinant, std::string nom, std::optional<std::string> etat,
           std::optional<std::string> priorite) {
  // The state takes the place of the epithet, and the priority is appended as the last key.
  Json json = groupe(determinant, nom, etat);
  json["priorite"] = priorite ? Json(*priorite) : Json(nullptr);
  return json;
}

// A "dire" instruction as the document shows it.
// "dire" with its text, from the sentence of scenario line `ligne`.
Json dire(const std::string& texte, int ligne) {
  // `texte` must include its own quotation marks, since complement1 keeps them: "\"Hop.\"" and not
  // "Hop.".
  return Json{{"infinitif", "dire"},         {"sujet", nullptr},          {"verbe", nullptr},
              {"negation", nullptr},         {"complement1", texte},      {"preposition1", nullptr},
              {"sujetComplement1", nullptr}, {"proprieteSujet", nullptr}, {"ligne", ligne}};
}

// A leaf condition "ceci est <etat>".
Json ceciEst(const std::string& etat) {
  // The state appears twice, as plain text and as a group with neither determiner nor epithet, so
  // this helper suits one-word states.
  return Json{{"lienFrereAine", "-"},
              {"condition",
               {{"sujet", groupe(std::nullopt, "ceci", std::nullopt)},
                {"verbe", "est"},
                {"negation", nullptr},
                {"complement", etat},
                {"sujetComplement", groupe(std::nullopt, etat, std::nullopt)}}}};
}

// Most fields are Json so that a caller can tell null from 0 or from a text. The preposition of
// cela is a plain string because its absence shows as "", not null. For a displacement, the
// infinitive slot holds the destination.
Json evenement(std::string type, std::optional<std::string> infinitif, Json ceci, Json prepositionCeci,
               Json quantiteCeci, Json classeCeci, Json cela, std::string prepositionCela,
               Json quantiteCela) {
  return Json{{"type", type},
              {"infinitif", infinitif ? Json(*infinitif) : Json(nullptr)},
              {"ceci", ceci},
              {"prepositionCeci", prepositionCeci},
              {"quantiteCeci", quantiteCeci},
              {"classeCeci", classeCeci},
              {"cela", cela},
              {"prepositionCela", prepositionCela},
              {"quantiteCela", quantiteCela},
              {"classeCela", nullptr}};
}

// One scenario for every test, compiled once.
const Json& json() {
  // Expected line numbers follow the \n in these strings, not the C++ lines, and run one ahead of
  // a count from 1: fouiller is declared on the third line and reported as 4. The refuser sentence
  // spans two literals but is one line. Inserting a sentence shifts the numbers of those after it.
  static const Json document = compilerEnJson(
      "La cave est un lieu.\n"
      "Le troll est une personne dans la cave.\n"
      "fouiller ceci est une action qui concerne un objet visible prioritairement disponible.\n"
      "refuser fouiller ceci: si ceci est fixé, dire \"Impossible.\"; si ceci est ouvert, dire \"Déjà, "
      "fait.\".\n"
      "exécuter fouiller ceci: changer ceci est fouillé.\n"
      "terminer fouiller ceci: dire \"Vous fouillez [intitulé ceci].\".\n"
      "donner ceci à cela est une action qui concerne un objet possédé et une personne.\n"
      "Interpréter chercher comme fouiller.\n"
      "Le joueur peut sauter: dire \"Hop.\".\n"
      "avant une action quelconque: dire \"a\".\n"
      "après un déplacement vers la cave: dire \"b\".\n"
      "avant une action impliquant le troll ou une action impliquant le troll et cela: dire \"c\".\n"
      "avant prendre une marchandise: dire \"d\".\n"
      "L'aide pour l'action fouiller est \"Fouiller{n}un objet.\".\n"
      "L’aide pour l’action sauter est \"Sauter.\".\n"
      "désactiver l'affichage des sorties.\n"
      "activer l'affichage des lieux inconnus.\n");
  return document;
}

TEST(ResultatCompilationJsonActions, SansErreur) {
  // An empty array, not null: the key must be there even when nothing went wrong.
  EXPECT_EQ(json().at("erreurs"), Json::array());
}

TEST(ResultatCompilationJsonActions, ActionAvecSesTroisCorps) {
  const Json& actions = json().at("actions");
  // Three actions are declared: fouiller, donner and sauter. "Interpréter chercher" adds a synonym
  // to fouiller, not a fourth action.
  ASSERT_EQ(actions.size(), 3u);
  const Json& fouiller = actionNommee(actions, "fouiller");
  EXPECT_EQ(fouiller.at("prepositionCeci"), nullptr);
  EXPECT_EQ(fouiller.at("ceci"), true);
  EXPECT_EQ(fouiller.at("prepositionCela"), nullptr);
  EXPECT_EQ(fouiller.at("cela"), false);
  // "visible" is the required state, and the word after "prioritairement" becomes the priority.
  EXPECT_EQ(fouiller.at("cibleCeci"), cible("un ", "objet", "visible", "disponible"));
  EXPECT_EQ(fouiller.at("cibleCela"), nullptr);
  // Braces around a single string build a one-element array, not a string.
  EXPECT_EQ(fouiller.at("synonymes"), Json{"chercher"});
  EXPECT_EQ(fouiller.at("simplifiee"), false);

  // Raw bodies keep the placeholders of their quoted texts; parsed bodies have their texts back.
  EXPECT_EQ(fouiller.at("verificationsBrutes"),
            "si ceci est fixé, direƵImpossible.ƶ; si ceci est ouvert, "
            "direƵDéjàʔ fait.ƶ");
  const Json& verifications = fouiller.at("verifications");
  ASSERT_EQ(verifications.size(), 2u);
  EXPECT_EQ(verifications[0].at("conditions"), Json::array({ceciEst("fixé")}));
  EXPECT_EQ(verifications[0].at("resultats"), Json::array({dire("\"Impossible.\"", 5)}));
  EXPECT_EQ(verifications[1].at("conditions"), Json::array({ceciEst("ouvert")}));
  EXPECT_EQ(verifications[1].at("resultats"), Json::array({dire("\"Déjà, fait.\"", 5)}));

  EXPECT_EQ(fouiller.at("instructionsBrutes"), "changer ceci est fouillé");
  const Json& instructions = fouiller.at("instructions");
  ASSERT_EQ(instructions.size(), 1u);
  EXPECT_EQ(instructions[0].at("infinitif"), "changer");
  EXPECT_EQ(instructions[0].at("sujet"), groupe(std::nullopt, "ceci", std::nullopt));
  EXPECT_EQ(instructions[0].at("verbe"), "est");
  EXPECT_EQ(instructions[0].at("complement1"), "fouillé");
  // Each body names the line of its own sentence; the action, the line that declares it.
  EXPECT_EQ(instructions[0].at("ligne"), 6);
  EXPECT_EQ(fouiller.at("ligne"), 4);

  // [intitulé ceci] stays as written, in both the raw and the parsed form.
  EXPECT_EQ(fouiller.at("instructionsFinalesBrutes"), "direƵVous fouillez [intitulé ceci].ƶ");
  EXPECT_EQ(fouiller.at("instructionsFinales"), Json::array({dire("\"Vous fouillez [intitulé ceci].\"", 7)}));
}

TEST(ResultatCompilationJsonActions, ActionADeuxArgumentsEtFormeCourte) {
  const Json& donner = actionNommee(json().at("actions"), "donner");
  EXPECT_EQ(donner.at("ceci"), true);
  EXPECT_EQ(donner.at("prepositionCela"), "à");
  EXPECT_EQ(donner.at("cela"), true);
  EXPECT_EQ(donner.at("cibleCeci"), cible("un ", "objet", "possédé", std::nullopt));
  EXPECT_EQ(donner.at("cibleCela"), cible("une ", "personne", std::nullopt, std::nullopt));
  // With no refuser sentence, the raw text is null but the parsed list is an empty array.
  EXPECT_EQ(donner.at("verificationsBrutes"), nullptr);
  EXPECT_EQ(donner.at("verifications"), Json::array());
  EXPECT_EQ(donner.at("instructions"), Json::array());

  const Json& sauter = actionNommee(json().at("actions"), "sauter");
  // The short form "Le joueur peut sauter" declares an action without arguments and gives its
  // instructions in the same sentence.
  EXPECT_EQ(sauter.at("simplifiee"), true);
  EXPECT_EQ(sauter.at("ceci"), false);
  EXPECT_EQ(sauter.at("cibleCeci"), nullptr);
  EXPECT_EQ(sauter.at("instructions"), Json::array({dire("\"Hop.\"", 10)}));
}

TEST(ResultatCompilationJsonActions, Regles) {
  const Json& regles = json().at("regles");
  ASSERT_EQ(regles.size(), 5u);  // the four of the scenario, then the help rule

  EXPECT_EQ(regles[0].at("type"), "avant");
  EXPECT_EQ(regles[0].at("intitule"), "avant une action quelconque");
  // For "une action quelconque" even the quantities are null, whereas an event that names ceci has
  // a quantity of 0.
  EXPECT_EQ(regles[0].at("evenements"), Json::array({evenement("action", std::nullopt, nullptr, nullptr,
                                                               nullptr, nullptr, nullptr, "", nullptr)}));
  // The space after the colon is kept here, unlike in the raw bodies of actions.
  EXPECT_EQ(regles[0].at("consequencesBrutes"), " direƵaƶ");
  EXPECT_EQ(regles[0].at("instructions"), Json::array({dire("\"a\"", 11)}));
  EXPECT_EQ(regles[0].at("ligne"), 11);

  EXPECT_EQ(regles[1].at("type"), "apres");
  EXPECT_EQ(regles[1].at("evenements"), Json::array({evenement("deplacement", "la cave", nullptr, nullptr,
                                                               nullptr, nullptr, nullptr, "", nullptr)}));
  EXPECT_EQ(regles[1].at("instructions"), Json::array({dire("\"b\"", 12)}));

  // "ou" produces two events, but the title shows only the first. The article of "le troll" is
  // dropped.
  EXPECT_EQ(regles[2].at("intitule"), "avant une action impliquant troll");
  EXPECT_EQ(
      regles[2].at("evenements"),
      Json::array({evenement("action", std::nullopt, "troll", nullptr, 0, nullptr, nullptr, "", nullptr),
                   evenement("action", std::nullopt, "troll", nullptr, 0, nullptr, "cela", "", nullptr)}));

  // A class named by an event is created in the world.
  EXPECT_EQ(regles[3].at("intitule"), "avant prendre une marchandise");
  // Here ceci keeps its article while classeCeci holds the bare class name. quantiteCela is 0
  // although cela is null.
  EXPECT_EQ(regles[3].at("evenements"), Json::array({evenement("action", "prendre", "une marchandise",
                                                               nullptr, 0, "marchandise", nullptr, "", 0)}));

  EXPECT_EQ(regles[4].at("intitule"), "apres afficher aide");
  // The count is asserted first because indexing a constant array past its end is undefined. Two
  // help texts were declared, yet they lead to this single rule.
  ASSERT_EQ(regles[4].at("instructions").size(), 2u);
  EXPECT_EQ(regles[4].at("instructions")[1].at("infinitif"), "terminer");
}

TEST(ResultatCompilationJsonActions, AidesEtParametres) {
  // The two help sentences use different apostrophes and both are recognised. The {n} mark is left
  // in the text.
  EXPECT_EQ(json().at("aides"),
            (Json::array({{{"infinitif", "fouiller"}, {"informations", "Fouiller{n}un objet."}},
                          {{"infinitif", "sauter"}, {"informations", "Sauter."}}})));
  // The scenario turns the first parameter off and the last on; the middle one is not mentioned
  // and stays true. The outer parentheses keep the macro from splitting its argument at the commas
  // between braces.
  EXPECT_EQ(json().at("parametres"), (Json{{"activerAffichageSorties", false},
                                           {"activerAffichageDirectionSorties", true},
                                           {"activerAffichageLieuxInconnus", true}}));
}

}  // namespace
}  // namespace grivon
