/*
 * Checks how the rules of a scenario are matched with the events of a game. The first tests build
 * rule and command events by hand and compare the scores of calculerScore, where 0 means that the
 * rule does not apply. The next ones compile a small scenario and look at which rules avant and
 * apres return, in what order and with what trigger count. The last one checks how listeners are
 * sorted by type. Counts build up across calls within a test, but each fixture test starts with a
 * new game.
 */
#include "moteur/Declencheur.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "JeuEvaluation.hpp"
#include "PetitJeu.hpp"

namespace grivon {
namespace {

// A class below Objet, so that a rule can match a fruit by its own class or by a wider one: for
// "prendre pomme", "un fruit" scores 1103 and "un objet" 1102, the nearer class winning by one.
const Classe fruit{"fruit", "fruit", &ClassesRacines::Objet, 3, {}, std::nullopt};

// Recognises only these exact phrases. Anything else, such as "pomme", "ceci" or an empty text,
// gives a null class, and the rule then relies on the name alone.
const Classe* classeDe(const std::string& mot) {
  if (mot == "un fruit") return &fruit;
  if (mot == "un objet") return &ClassesRacines::Objet;
  if (mot == "un vivant") return &ClassesRacines::Vivant;
  if (mot == "une personne") return &ClassesRacines::Personne;
  return nullptr;
}

// An event as the compiler reads it from a rule: "" for no verb or no argument, "un …" for a class.
Evenement regle(const std::string& infinitif, const std::string& ceci, const std::string& cela = "") {
  Evenement evenement;
  // An empty infinitive leaves the optional unset, which is how a rule without a verb is told from
  // one with a verb.
  if (!infinitif.empty()) evenement.infinitif = infinitif;
  evenement.isCeci = !ceci.empty();
  // A class phrase is kept as text too: for "un fruit" both the argument and its class are filled,
  // whereas "pomme" fills only the argument.
  if (evenement.isCeci) evenement.ceci = ceci;
  evenement.classeCeci = classeDe(ceci);
  evenement.isCela = !cela.empty();
  if (evenement.isCela) evenement.cela = cela;
  evenement.classeCela = classeDe(cela);
  return evenement;
}

// The event of a command: each argument has its name and its class.
Evenement commande(const std::string& infinitif, const std::string& ceci, const Classe* classeCeci,
                   const std::string& cela = "", const Classe* classeCela = nullptr) {
  Evenement evenement;
  evenement.infinitif = infinitif;
  evenement.isCeci = !ceci.empty();
  if (evenement.isCeci) evenement.ceci = ceci;
  // The class comes from the caller because a name such as "pomme" does not reveal it; without it,
  // a rule on "un fruit" would have nothing to compare with.
  evenement.classeCeci = classeCeci;
  evenement.isCela = !cela.empty();
  if (evenement.isCela) evenement.cela = cela;
  evenement.classeCela = classeCela;
  return evenement;
}

struct CasScore {
  Evenement regle;
  int attendu;
};

// Scores one event against many rules, going on after a mismatch. Optional parts that are unset
// print as "(sans verbe)" or "-", so the trace can be read for rules without verb or argument.
void verifierScores(const Evenement& evenement, const std::vector<CasScore>& cas) {
  for (const auto& [regleEvenement, attendu] : cas) {
    SCOPED_TRACE(regleEvenement.infinitif.value_or("(sans verbe)") + " " + regleEvenement.ceci.value_or("-") +
                 " " + regleEvenement.cela.value_or("-"));
    EXPECT_EQ(Declencheur::calculerScore(regleEvenement, evenement), attendu);
  }
}

// Names outrank classes, which outrank "ceci" and "cela": two names give 4100, a name with a class
// 2604, two classes 1104, two pronouns 350. Naming the verb adds 100, but also fixes the order of
// the arguments: "capitaine" then "pomme" scores 4000 without a verb and 0 with "donner". The
// number of arguments must match as well.
TEST(Declencheur, ScoreAvecCeciEtCela) {
  // "donner la pomme (un fruit) au capitaine (une personne)"
  verifierScores(commande("donner", "pomme", &fruit, "capitaine", &ClassesRacines::Personne),
                 {
                     {regle("donner", "un objet", "une personne"), 1104},
                     {regle("", "une personne", "un fruit"), 1004},
                     {regle("donner", "une personne", "un fruit"), 0},
                     {regle("donner", "un fruit", "cela"), 728},
                     {regle("donner", "un fruit", "capitaine"), 2603},
                     {regle("", "un vivant", "cela"), 628},
                     {regle("", "une personne", "pomme"), 2504},
                     {regle("donner", "ceci", "une personne"), 729},
                     {regle("donner", "pomme", "une personne"), 2604},
                     {regle("", "ceci", "un fruit"), 503},
                     {regle("", "capitaine", "un fruit"), 2503},
                     {regle("donner", "ceci", "cela"), 350},
                     {regle("donner", "ceci", "capitaine"), 2225},
                     {regle("donner", "pomme", "cela"), 2225},
                     {regle("donner", "pomme", "capitaine"), 4100},
                     {regle("donner", "capitaine", "pomme"), 0},
                     {regle("", "capitaine", "cela"), 2125},
                     {regle("", "ceci", "pomme"), 2000},
                     {regle("", "capitaine", "pomme"), 4000},
                     {regle("prendre", "pomme", "capitaine"), 0},
                     {regle("donner", "pomme"), 0},
                     {regle("", ""), 0},
                 });
}

TEST(Declencheur, ScoreAvecCeciSeulOuSansArgument) {
  verifierScores(commande("prendre", "pomme", &fruit), {
                                                           {regle("prendre", "un fruit"), 1103},
                                                           {regle("prendre", "un objet"), 1102},
                                                           {regle("prendre", "une personne"), 0},
                                                           {regle("prendre", "ceci"), 350},
                                                           {regle("prendre", "pomme"), 4100},
                                                           {regle("prendre", "poire"), 0},
                                                           {regle("", "pomme"), 4000},
                                                           {regle("prendre", "pomme", "cela"), 0},
                                                           {regle("prendre", ""), 0},
                                                       });
  // For a command without argument, a rule with the same verb and no argument scores 4000; one
  // that expects "ceci" scores 0.
  verifierScores(commande("regarder", "", nullptr), {
                                                        {regle("regarder", ""), 4000},
                                                        {regle("regarder", "ceci"), 0},
                                                        {regle("sauter", ""), 0},
                                                    });
}

// Apart from its type, this rule equals the one that scores 4000 for "regarder" in the previous
// test, so the 0 can only come from the type.
TEST(Declencheur, UneRegleDeDeplacementNeSeDeclencheJamais) {
  Evenement deplacement;
  deplacement.type = TypeEvenement::deplacement;
  deplacement.infinitif = "regarder";
  EXPECT_EQ(Declencheur::calculerScore(deplacement, commande("regarder", "", nullptr)), 0);
}

// The scenario of the look-ups: each rule says its own name, which identifies it.
const char* const REGLES =
    "Le salon est un lieu.\n"
    "Un fruit est un objet.\n"
    "La pomme est un fruit dans le salon.\n"
    "La poire est un fruit dans le salon.\n"
    "Le caillou est un objet dans le salon.\n"
    "prendre ceci est une action qui concerne un objet visible.\n"
    "avant une action quelconque: dire \"toute avant\".\n"
    "avant prendre ceci: dire \"ceci\".\n"
    "avant prendre un fruit: dire \"fruit\".\n"
    "avant prendre la pomme: dire \"pomme\".\n"
    "avant prendre la pomme: dire \"pomme bis\".\n"
    "après prendre la poire: dire \"poire après\".\n"
    "après une action quelconque: dire \"toute après\".\n"
    "avant commencer le jeu: dire \"début\".\n";

// "nom de la règle:nombre de déclenchements[:quelconque]"
std::vector<std::string> decrire(const std::vector<Declenchement>& declenchements) {
  // Relies on each rule starting with a "dire" whose text is the rule's name; a rule without
  // instructions must not reach this point, since front() needs at least one.
  std::vector<std::string> textes;
  for (const Declenchement& d : declenchements) {
    std::string texte = d.instructions->front().instruction->complement1.value_or("?");
    // Drops the first and last characters, which are the quotation marks around the text. The
    // fallback "?" has a single character and so leaves an empty name.
    texte = texte.substr(1, texte.size() - 2) + ":" + std::to_string(d.declenchements);
    if (d.estRegleActionQuelconque) texte += ":quelconque";
    textes.push_back(texte);
  }
  return textes;
}

class DeclencheurJeuTest : public ::testing::Test {
 protected:
  essai::JeuEvaluation g{REGLES};
  // Has to be declared after the game, because members are initialised in that order and this one
  // reads the game's listeners. It refers to them by pointer, so the game must also outlive it.
  Declencheur declencheur{g.jeu->auditeurs};

  // Takes the class from the compiled game, where "fruit" is declared by the scenario, and not
  // from the constant used by the score tests.
  Evenement prendre(const std::string& nom) { return commande("prendre", nom, g.objet(nom).classe); }
};

// The rule for any action comes first and its count stays at 0. Of the others only the best score
// is kept: "pomme" pushes out "fruit" and "ceci". Rules with equal scores all run, in scenario
// order, hence "pomme" then "pomme bis".
TEST_F(DeclencheurJeuTest, LeNomLEmporteSurLaClasseQuiLEmporteSurCeci) {
  ASSERT_EQ(g.erreurs, std::vector<std::string>{});
  using V = std::vector<std::string>;
  EXPECT_EQ(decrire(declencheur.avant(prendre("pomme"))),
            (V{"toute avant:0:quelconque", "pomme:1", "pomme bis:1"}));
  EXPECT_EQ(decrire(declencheur.avant(prendre("poire"))), (V{"toute avant:0:quelconque", "fruit:1"}));
  EXPECT_EQ(decrire(declencheur.avant(prendre("caillou"))), (V{"toute avant:0:quelconque", "ceci:1"}));
  // The second take of the apple raises its two counts to 2, while the takes of the pear and the
  // stone in between left them alone: the count belongs to the rule.
  EXPECT_EQ(decrire(declencheur.avant(prendre("pomme"))),
            (V{"toute avant:0:quelconque", "pomme:2", "pomme bis:2"}));
}

// After an action the order is reversed: the specific rule runs first and the general one last.
// Taking the apple, which has no rule of its own here, returns the general rule alone and does not
// move the pear's count.
TEST_F(DeclencheurJeuTest, LaRegleQuelconqueVientApresLesReglesApres) {
  using V = std::vector<std::string>;
  EXPECT_EQ(decrire(declencheur.apres(prendre("poire"))), (V{"poire après:1", "toute après:0:quelconque"}));
  EXPECT_EQ(decrire(declencheur.apres(prendre("pomme"))), (V{"toute après:0:quelconque"}));
  EXPECT_EQ(decrire(declencheur.apres(prendre("poire"))), (V{"poire après:2", "toute après:0:quelconque"}));
}

// Starting the game is an event but not an action of the player, so the general rules stay out on
// both sides and the list after it is empty.
TEST_F(DeclencheurJeuTest, LeDebutDuJeuNeDeclenchePasLaRegleQuelconque) {
  using V = std::vector<std::string>;
  EXPECT_EQ(decrire(declencheur.avant(Evenement::commencerJeu())), (V{"début:1"}));
  EXPECT_EQ(decrire(declencheur.apres(Evenement::commencerJeu())), V{});
}

TEST_F(DeclencheurJeuTest, UnEvenementSurCelaSeulNeDeclencheQueLaRegleQuelconque) {
  const essai::ConsoleCapturee console;
  // An empty first argument and a filled second one give an event on "cela" alone, a combination
  // refused with a console message. The specific rules are skipped, but the general one is still
  // returned.
  Evenement celaSeul = commande("prendre", "", nullptr, "pomme", &fruit);
  EXPECT_EQ(decrire(declencheur.avant(celaSeul)), std::vector<std::string>{"toute avant:0:quelconque"});
  EXPECT_TRUE(
      console.contient("Déclencheur ne peut pas se faire sur « cela » uniquement. Seuls « (rien) », "
                       "« ceci » et « ceci et cela » sont autorisés."));
}

TEST(Declencheur, RangeLesAuditeursParType) {
  const essai::ConsoleCapturee console;
  // Sized once and never grown afterwards: the lists below hold pointers to these elements, which
  // a reallocation would leave dangling.
  std::vector<Auditeur> auditeurs(4);
  auditeurs[0].type = TypeRegle::apres;
  auditeurs[1].type = TypeRegle::remplacer;
  auditeurs[2].type = TypeRegle::si;
  auditeurs[3].type = TypeRegle::avant;
  // Built after the console capture, so that the message about the type "si" is caught. That
  // listener ends up in none of the three lists, and the others keep their address in the vector.
  const Declencheur declencheur(auditeurs);
  EXPECT_EQ(declencheur.auditeursAvant(), std::vector<Auditeur*>{&auditeurs[3]});
  EXPECT_EQ(declencheur.auditeursApres(), std::vector<Auditeur*>{&auditeurs[0]});
  EXPECT_EQ(declencheur.auditeursRemplacer(), std::vector<Auditeur*>{&auditeurs[1]});
  EXPECT_EQ(console.lus(), std::vector<std::string>{"Declencheur > type d’auditeur inconnu: si"});
}

}  // namespace
}  // namespace grivon
