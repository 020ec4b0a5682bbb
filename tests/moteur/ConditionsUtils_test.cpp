/*
 * Checks how a French condition sentence is judged against a game. AnalyseurCondition turns the
 * text into a tree, and ConditionsUtils::siEstVrai evaluates it with a ContexteTour that tells
 * what ceci and cela are, which command was given and how often the rule has fired. The answer has
 * three values: true, false, or nullopt when the tree itself cannot be evaluated. Sentences about
 * missing or unsupported things are false instead, and the tests for them also look for a console
 * message. The evaluator reads the game it was built with, so tests that need another world build
 * their own pair.
 */
#include "moteur/ConditionsUtils.hpp"

#include <gtest/gtest.h>

#include "JeuEvaluation.hpp"
#include "PetitJeu.hpp"
#include "compilateur/AnalyseurCondition.hpp"

namespace grivon {
namespace {

// attendu is a plain bool, so a row cannot expect nullopt; the tests that do call siEstVrai
// themselves.
struct CasCondition {
  std::string texte;
  bool attendu;
};

// The ASSERT lines leave this helper, not the test that called it: after a sentence that fails to
// parse, the remaining rows are skipped but the caller goes on. They also require the function to
// return void.
void verifierTable(ConditionsUtils& conditions, const std::vector<CasCondition>& cas,
                   const ContexteTour& contexte) {
  for (const CasCondition& un : cas) {
    SCOPED_TRACE(un.texte);
    const auto arbre = AnalyseurCondition::getConditionMulti(un.texte);
    ASSERT_TRUE(arbre.has_value());
    // Requiring a parse without errors ensures that an expected false comes from the evaluation
    // and not from a badly read sentence.
    ASSERT_EQ(arbre->nbErreurs, 0);
    // Comparing with an optional makes nullopt fail even where false is expected.
    EXPECT_EQ(conditions.siEstVrai(*arbre, contexte), std::optional<bool>(un.attendu));
  }
}

class ConditionsUtilsTest : public ::testing::Test {
 protected:
  // Runs once the game is built and before each test body, so the presence of objects is worked
  // out on the starting scenario. Changes made later by a test are not followed by another call.
  void SetUp() override { g.eju->majPresenceDesObjets(); }

  essai::JeuEvaluation g{essai::scenarioGrotte()};
  // Must stay declared after g: members are initialised in order of declaration, and this one
  // takes the game from g.
  ConditionsUtils conditions{*g.jeu};
};

TEST_F(ConditionsUtilsTest, LeScenarioDEssaiSeCompileSansErreur) {
  // Comparing the whole list, rather than its size, makes a failure print the compile messages
  // themselves.
  EXPECT_EQ(g.erreurs, std::vector<std::string>{});
}

TEST_F(ConditionsUtilsTest, EtreTesteLaClasseLeNomEtLEtat) {
  // The coffre and the pomme differ in class, state and price, so exchanging ceci and cela would
  // break several rows.
  const ContexteTour contexte{&g.objet("coffre"), &g.objet("pomme"), nullptr, std::nullopt};
  // States match whatever their gender or number, so "ouverte" and "ouverts" both fit the coffre.
  // "La table" and "le bureau" reach the same object, and a person counts as an object but not as
  // a place.
  verifierTable(conditions,
                {
                    {"ceci est un contenant", true},   {"ceci est un objet", true},
                    {"le prix de ceci vaut 12", true}, {"le prix de cela vaut 12", false},
                    {"ceci est un lieu", false},       {"cela est un contenant", false},
                    {"ceci est le coffre", true},      {"ceci est la pomme", false},
                    {"ceci est ouvert", true},         {"ceci n’est pas ouvert", false},
                    {"ceci est ouverte", true},        {"ceci est ouverts", true},
                    {"ceci est fermé", false},         {"cela est mangeable", true},
                    {"cela est visible", true},        {"la table est le bureau", true},
                    {"la table est la pomme", false},  {"la trappe est ouverte", false},
                    {"l’échelle est ouverte", true},   {"le garde est une personne", true},
                    {"le garde est un objet", true},   {"le garde est un lieu", false},
                },
                contexte);
}

TEST_F(ConditionsUtilsTest, SansCeciLaConditionEstFausseEtSaNegationVraie) {
  const essai::ConsoleCapturee console;
  // A subject that cannot be found makes the plain sentence false, and the negation turns that
  // into true. A negated condition can therefore hold although nothing was there to test.
  verifierTable(conditions, {{"ceci est ouvert", false}, {"ceci n’est pas ouvert", true}}, ContexteTour{});
  EXPECT_TRUE(console.contient("siEstVraiSansLien > Condition sans sujet pas gérée: "));
}

TEST_F(ConditionsUtilsTest, ContenirPossederPorterSeTrouverReagirValoir) {
  // The entry is stored with its quotes, yet the table finds it whether or not the condition
  // writes them.
  g.jeu->sauvegardes.push_back("\"lettre trouvée\"");
  // Wearing is a state set here by hand; the rows "porte la lettre" and "porte la pomme" tell the
  // object that has it from one that does not.
  g.jeu->etats.ajouterEtatElement(g.objet("lettre"), "porté", true);
  const ContexteTour contexte{&g.objet("lettre"), &g.objet("pomme"), nullptr, std::nullopt};
  // Both "sur la table" and "dans la table" hold for the pomme, so the preposition does not
  // separate them here. "Vaut" applied to an object compares its name with the quoted text.
  verifierTable(conditions,
                {
                    {"le coffre contient un objet", true},
                    {"la table contient un objet", true},
                    {"le joueur possède la lettre", true},
                    {"le joueur possède ceci", true},
                    {"le joueur possède cela", false},
                    {"le joueur possède la clé", false},
                    {"le joueur ne possède pas la pomme", true},
                    {"le joueur porte la lettre", true},
                    {"le joueur porte la pomme", false},
                    {"la pomme se trouve sur la table", true},
                    {"la pomme se trouve dans la table", true},
                    {"la pomme se trouve dans le coffre", false},
                    {"la clé se trouve dans le coffre", true},
                    {"le coffre se trouve ici", true},
                    {"le garde se trouve ici", false},
                    {"le garde se trouve dans la forêt", true},
                    {"le coffre réagit", false},
                    {"le garde réagit", true},
                    {"l’inventaire contient un objet", true},
                    {"la pomme contient un objet", false},
                    {"la pomme vaut \"pomme\"", true},
                    {"la pomme vaut \"poire\"", false},
                    {"l’historique contient \"lettre trouvée\"", true},
                    {"l’historique contient lettre trouvée", true},
                    {"l’historique contient \"clé trouvée\"", false},
                    {"l’historique ne contient pas \"clé trouvée\"", true},
                },
                contexte);
}

TEST_F(ConditionsUtilsTest, DeuxObjetsDuMemeNomNeSontPasPossedes) {
  // Two clés: the player cannot be said to own "la clé" even when one of them is owned.
  essai::JeuEvaluation double_{
      "La grotte est un lieu.\nLa clé est un objet dans l’inventaire.\n"
      "La clé est un objet dans la grotte.\n"};
  // The fixture's evaluator is tied to the grotte scenario, so this second game needs its own.
  ConditionsUtils autres{*double_.jeu};
  verifierTable(autres, {{"le joueur possède la clé", false}}, ContexteTour{});
}

TEST_F(ConditionsUtilsTest, CompteursValentDepassentAtteignent) {
  // With a score of 10, "atteint 10" is true but "dépasse 10" is false: the first accepts
  // equality, the second does not. Either side may be another counter or a property. When the
  // right side cannot be read, "vaut" gives false and "dépasse" gives true.
  verifierTable(conditions,
                {
                    {"le score vaut 10", true},
                    {"le score vaut 11", false},
                    {"le score dépasse 10", false},
                    {"le score dépasse 9", true},
                    {"le score atteint 10", true},
                    {"le score atteint 11", false},
                    {"les tours restants valent 0", true},
                    {"le score dépasse les tours restants", true},
                    {"les tours restants atteignent le score", false},
                    {"le score vaut n’importe quoi", false},
                    {"le score dépasse n’importe quoi", true},
                    {"le score se déclenche pour la première fois", false},
                    {"le prix du coffre vaut 12", true},
                    {"le prix du coffre dépasse 12", false},
                    {"la couleur du coffre vaut \"brun\"", true},
                },
                ContexteTour{});
  // The same evaluator sees the new value at once, since 11 now exceeds 10; it keeps no copy of
  // the score from the table above.
  g.compteur("score").valeur = 11;
  verifierTable(conditions, {{"le score dépasse 10", true}}, ContexteTour{});
}

TEST_F(ConditionsUtilsTest, LaRegleSeDeclenche) {
  ContexteTour contexte;
  // The count includes the current firing: 1 answers to "première fois" and 2 to "deuxième fois".
  contexte.declenchements = 1;
  verifierTable(conditions,
                {{"la règle se déclenche pour la première fois", true},
                 {"la règle se déclenche pour la deuxième fois", false}},
                contexte);
  contexte.declenchements = 2;
  verifierTable(conditions,
                {{"la règle se déclenche pour la première fois", false},
                 {"la règle se déclenche pour la deuxième fois", true}},
                contexte);
  const essai::ConsoleCapturee console;
  // A context without a count is not taken for a rule, so even the first-time question is false,
  // and the console tells why.
  verifierTable(conditions, {{"la règle se déclenche pour la première fois", false}}, ContexteTour{});
  EXPECT_TRUE(console.contient("siEstVraiSansLien: règle: il ne s’agit pas d’une règle"));
}

TEST_F(ConditionsUtilsTest, InfinitifPrepositionEtQuantiteDeLaCommande) {
  Evenement evenement;
  evenement.infinitif = "regarder";
  evenement.prepositionCeci = "sur";
  // The command asks for 3 while the pomme has quantity 1, so "quantitéCeci vaut 3" and "la
  // quantité de ceci vaut 1" must both hold. No preposition is set for cela, which makes "aucune
  // préposition n’existe pour cela" true.
  evenement.quantiteCeci = 3;
  const ContexteTour contexte{&g.objet("pomme"), nullptr, &evenement, std::nullopt};
  // "Ni effacer ni regarder" is false because one of the two verbs matches; both must differ for
  // it to hold.
  verifierTable(conditions,
                {
                    {"l’infinitif de l’action est regarder", true},
                    {"l’infinitif de l’action vaut \"regarder\"", true},
                    {"l’infinitif de l’action n’est ni effacer ni regarder", false},
                    {"l’infinitif de l’action n’est ni effacer ni prendre", true},
                    {"la préposition de ceci est sur", true},
                    {"la préposition de ceci est dans", false},
                    {"une préposition existe pour ceci", true},
                    {"aucune préposition n’existe pour cela", true},
                    {"quantitéCeci vaut 3", true},
                    {"quantitéCeci dépasse 2", true},
                    {"la quantité de ceci vaut 1", true},
                },
                contexte);
}

TEST_F(ConditionsUtilsTest, SortiesPortesEtObstacles) {
  // Nord: a place; sud: a place behind an invisible closed door; est: a place behind a covering
  // obstacle; haut: a place behind an open door; ouest: nothing.
  const auto direction = [](const Localisation& localisation) {
    // The directions are shared constants, while the context takes a pointer to a non-const
    // element. The cast is valid as long as evaluation merely reads them: writing to an object
    // defined const is undefined behaviour.
    return const_cast<Localisation*>(&localisation);
  };
  struct Cas {
    const Localisation* direction;
    bool sortie, sortieAccessible, porte, obstacle;
  };
  // The invisible closed door hides itself as well as the exit, so sud gives the same answers as
  // ouest, where there is nothing. The open door of haut leaves the exit usable and is itself
  // reported.
  const std::vector<Cas> table = {
      {&Localisations::Nord, true, true, false, false},    {&Localisations::Sud, false, false, false, false},
      {&Localisations::Est, false, false, false, true},    {&Localisations::Haut, true, true, true, false},
      {&Localisations::Ouest, false, false, false, false},
  };
  for (const Cas& cas : table) {
    SCOPED_TRACE(cas.direction->nom);
    const ContexteTour contexte{direction(*cas.direction), nullptr, nullptr, std::nullopt};
    // Each direction is asked in both the plain and the negated form, which must give opposite
    // answers.
    verifierTable(conditions,
                  {{"une sortie existe vers ceci", cas.sortie},
                   {"aucune sortie n’existe vers ceci", !cas.sortie},
                   {"une sortie accessible existe vers ceci", cas.sortieAccessible},
                   {"une porte existe vers ceci", cas.porte},
                   {"un obstacle existe vers ceci", cas.obstacle}},
                  contexte);
  }
  const ContexteTour nord{const_cast<Localisation*>(&Localisations::Nord), nullptr, nullptr, std::nullopt};
  // With a direction as ceci, "vaut" compares its name, so the word "nord" matches and "sud" does
  // not.
  verifierTable(conditions,
                {{"ceci vaut \"nord\"", true},
                 {"ceci vaut \"sud\"", false},
                 {"un aperçu existe pour ceci", true},
                 {"la sortie vers ceci est intacte", true}},
                nord);
  // Here the sentence itself names the direction, with no ceci to rely on. The exit and the door
  // to the south are found although the table above reports neither as existing: "intacte" and
  // "fermée" do not need them to be visible. To the north there is no door, so "fermée" is false.
  verifierTable(conditions,
                {
                    {"la sortie vers le nord est intacte", true},
                    {"la sortie vers le sud est intacte", true},
                    // Nothing lies to the west: the subject is missing, so only the negated form holds.
                    {"la sortie vers l’ouest est intacte", false},
                    {"la sortie vers l’ouest n’est pas intacte", true},
                    {"la porte vers le haut est ouverte", true},
                    {"la porte vers le sud est fermée", true},
                    {"la porte vers le nord est fermée", false},
                    // A direction is not an element: named directly, it is not resolved.
                    {"une sortie existe vers le nord", false},
                    {"aucune sortie n’existe vers le nord", true},
                    {"un prix existe pour le coffre", true},
                    {"une couleur existe pour le coffre", true},
                    {"une odeur existe pour le coffre", false},
                    {"un aperçu existe pour le coffre", false},
                    {"un aperçu existe pour la forêt", true},
                    // A place as subject: its direction from the current place is that of its exit.
                    {"une sortie existe vers la forêt", true},
                    {"aucune sortie n’existe vers la cave", true},
                    {"une sortie existe vers le grenier", true},
                    {"une sortie existe vers la grotte", false},
                },
                ContexteTour{});
}

TEST_F(ConditionsUtilsTest, LiensEtOuSoitNiMais) {
  const ContexteTour contexte{&g.objet("coffre"), nullptr, nullptr, std::nullopt};
  // The coffre is open and a container, neither closed nor a place, which gives each link its true
  // and false operands. "Soit" is exclusive: two true parts give false, as do two false ones.
  // "Mais pas" needs the first part true and the second false. In "ouvert et un contenant" the
  // second part takes over the subject and verb of the first. Brackets are evaluated as a unit:
  // (false or true) and true is true, but with the score compared to 9 it becomes (false or false)
  // and true, hence false.
  verifierTable(conditions,
                {
                    {"ceci est ouvert et si ceci est un contenant", true},
                    {"ceci est ouvert et si le score vaut 9", false},
                    {"ceci est ouvert et un contenant", true},
                    {"ceci est ouvert et fermé", false},
                    {"ceci est fermé ou si ceci est un contenant", true},
                    {"ceci est fermé ou un lieu", false},
                    {"ceci est fermé ou ouvert", true},
                    {"ceci est soit ouvert soit un lieu", true},
                    {"ceci est soit ouvert soit un contenant", false},
                    {"ceci est soit fermé soit un lieu", false},
                    {"ceci n’est ni fermé ni un lieu", true},
                    {"ceci n’est ni ouvert ni un lieu", false},
                    {"ceci est ouvert mais pas fermé", true},
                    {"ceci est ouvert mais pas un contenant", false},
                    {"(ceci est fermé ou si le score vaut 10) et si ceci est ouvert", true},
                    {"(ceci est fermé ou si le score vaut 9) et si ceci est ouvert", false},
                },
                contexte);
}

TEST_F(ConditionsUtilsTest, UnArbreVideNeDonneNiVraiNiFaux) {
  // A default tree has neither a condition nor sub-conditions, so there is nothing to judge and
  // the answer is nullopt rather than false.
  ConditionMulti vide;
  const essai::ConsoleCapturee console;
  EXPECT_EQ(conditions.siEstVrai(vide, ContexteTour{}), std::nullopt);
  EXPECT_TRUE(console.contient("siEstVrai > condition et/ou sous-conditions non trouvées"));
}

}  // namespace
}  // namespace grivon

namespace grivon {
namespace {

TEST_F(ConditionsUtilsTest, LesFormesNonPrisesEnChargeSontFaussesEtSignalees) {
  struct Cas {
    std::string texte;
    std::string message;
  };
  // ceci is the pomme, an object, so that "dans ceci" meets something that is not a place.
  const ContexteTour contexte{&g.objet("pomme"), nullptr, nullptr, std::nullopt};
  // In the last row the score does reach 10, so the false answer can come from nothing but the
  // unknown licorne.
  const std::vector<Cas> table = {
      {"le coffre contient la clé",
       "siEstVraiSansLien > condition « contient » pas encore gérée pour le complément "},
      {"le garde possède la clé",
       "siEstVraiSansLien > condition « possède » prise en charge uniquement pour le joueur."},
      {"le garde porte la clé",
       "siEstVraiSansLien > condition « porte » prise en charge uniquement pour le joueur."},
      {"le coffre se trouve dans ceci",
       "siEstVraiSansLien > condition se trouve dans ceci: ceci n’est pas un lieu ceci="},
      {"le coffre se trouve dans la licorne",
       "siEstVraiSansLien > condition se trouve: pas de correspondance trouvée pour dest="},
      {"le score atteint 10 et si la licorne est rouge",
       "siEstVraiSansLien >>> pas d’élément trouvé pour pour le sujet:"},
  };
  for (const Cas& cas : table) {
    SCOPED_TRACE(cas.texte);
    const auto arbre = AnalyseurCondition::getConditionMulti(cas.texte);
    ASSERT_TRUE(arbre.has_value());
    // A new capture for each row keeps a message printed by one sentence from satisfying the check
    // of the next.
    const essai::ConsoleCapturee console;
    EXPECT_EQ(conditions.siEstVrai(*arbre, contexte), std::optional<bool>(false));
    EXPECT_TRUE(console.contient(cas.message));
  }
}

TEST_F(ConditionsUtilsTest, SeTrouverDansLeLieuQueDesigneCeci) {
  // This is the accepted counterpart of "dans ceci" above: both references are places, and each
  // object is found in its own place and not in the other.
  const ContexteTour grotte{&g.lieu("grotte"), &g.lieu("forêt"), nullptr, std::nullopt};
  verifierTable(conditions,
                {{"le coffre se trouve dans ceci", true},
                 {"le coffre se trouve dans cela", false},
                 {"le garde se trouve dans cela", true}},
                grotte);
}

TEST_F(ConditionsUtilsTest, UnLienNonPrisEnChargeNeDonneNiVraiNiFaux) {
  auto arbre = AnalyseurCondition::getConditionMulti("le score vaut 10 ou si le score vaut 11");
  ASSERT_TRUE(arbre.has_value());
  ASSERT_EQ(arbre->typeLienSousConditions, LienCondition::ou);
  EXPECT_EQ(conditions.siEstVrai(*arbre, ContexteTour{}), std::optional<bool>(true));
  // The parser produced "ou", so "ni" is set by hand. The tree was judged true just before (10
  // matches, 11 does not), which leaves the changed link as the sole reason for the nullopt.
  arbre->typeLienSousConditions = LienCondition::ni;
  const essai::ConsoleCapturee console;
  EXPECT_EQ(conditions.siEstVrai(*arbre, ContexteTour{}), std::nullopt);
  EXPECT_TRUE(
      console.contient("siEstVrai > typeLien pas pris en charge (et|ou|soit sont pris en charge) > "));
}

TEST_F(ConditionsUtilsTest, UnHistoriqueCherchePourRienEstFaux) {
  // The history receives an entry first, so the false answer below cannot be put down to an empty
  // history.
  g.jeu->sauvegardes.push_back("\"\"");
  // Built directly, without the parser, to get a complement made of blanks alone. The values
  // follow the order of the fields of Condition, so a change in that order has to be repeated
  // here.
  Condition vide{GroupeNominal{"l’", "historique", std::nullopt},
                 "contient",
                 std::nullopt,
                 "  ",
                 std::nullopt,
                 std::nullopt,
                 SujetCondition::parNom,
                 std::nullopt};
  const essai::ConsoleCapturee console;
  // Calls the level that judges a single condition, since there is no tree and no link to combine.
  EXPECT_FALSE(conditions.siEstVraiSansLien(vide, ContexteTour{}));
  EXPECT_TRUE(console.contient("check si l’historique contient >>> recherche vide"));
}

}  // namespace
}  // namespace grivon

namespace grivon {
namespace {

TEST(ConditionsUtilsExterieur, SortirMeneAuSeulLieuVoisinVisible) {
  // Going outside names no compass direction, so the place it leads to has to be worked out from
  // the neighbours.
  const ContexteTour dehors{const_cast<Localisation*>(&Localisations::Exterieur), nullptr, nullptr,
                            std::nullopt};
  essai::JeuEvaluation seul{"La cabane est un lieu.\nLa clairière est un lieu à l’ouest de la cabane.\n"};
  ConditionsUtils conditionsSeul{*seul.jeu};
  verifierTable(conditionsSeul, {{"une sortie existe vers ceci", true}}, dehors);
  // A second neighbour to the north makes the way out ambiguous: no place is chosen, and the exit
  // that existed with one neighbour is now reported as missing.
  essai::JeuEvaluation deux{
      "La cabane est un lieu.\nLa clairière est un lieu à l’ouest de la cabane.\n"
      "Le ruisseau est un lieu au nord de la cabane.\n"};
  ConditionsUtils conditionsDeux{*deux.jeu};
  verifierTable(conditionsDeux, {{"une sortie existe vers ceci", false}}, dehors);
}

}  // namespace
}  // namespace grivon
