/*
 * Compiles or plays short scenarios and compares the complete list of messages or the exact
 * answer. Tests about messages go through `compiler`, which never starts a game; tests about play
 * build a `Partie` or a `PartieBibliotheque` and first check that the scenario compiled without
 * errors. Because whole lists are compared, an extra message fails a test just as a missing one
 * does. Only the test on invisible characters counts messages by their beginning.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "BibliothequeEssai.hpp"
#include "PetitJeu.hpp"
#include "TourEssai.hpp"
#include "compilateur/Compilateur.hpp"
#include "langue/NombreFrancais.hpp"
#include "moteur/InstructionDire.hpp"

// What compiled or played without a word and gave a wrong result: now the right result, or a message
// at its line.
namespace grivon {
namespace {

using essai::Partie;

// Both lists hold messages already written out with their line number, in the order the compiler
// gave them.
struct Messages {
  std::vector<std::string> erreurs;
  std::vector<std::string> avertissements;
};

Messages compiler(const std::string& scenario) {
  const LecteurRessource sansRessources = [](std::string_view) { return std::optional<std::string>(); };
  const ResultatCompilation resultat =
      Compilateur::analyserScenario("Désactiver les commandes de base.\n" + scenario, false, sansRessources);
  return {textesAvecLigne(resultat.erreurs), textesAvecLigne(resultat.avertissements)};
}

TEST(NombreFrancais, LesNombresSEcriventCommeEnFrancais) {
  struct Cas {
    std::string texte;
    std::optional<double> nombre;
  };
  // An empty `{}` means the text is refused. Spaces, ordinary or no-break, are accepted only
  // between groups of three digits after a first group of one to three: "1 000 000" reads as a
  // million, while "1000 000" and "1 00" are refused. The typographic minus U+2212 counts as a
  // sign, but a leading "+" does not.
  const std::vector<Cas> table = {
      {"12", 12},         {"-3", -3},           {"\u22123", -3},
      {"0,5", 0.5},       {"-0,25", -0.25},     {"2.5", 2.5},
      {"1 000", 1000},    {"1\u00A0000", 1000}, {"12\u202F345,5", 12345.5},
      {"1 000 000", 1e6}, {"1000 000", {}},     {"1 00", {}},
      {"1e20", {}},       {"+3", {}},           {" 3", {}},
      {"3,", {}},         {",5", {}},           {"dix", {}},
      {"", {}},
  };
  for (const Cas& cas : table) {
    SCOPED_TRACE(cas.texte);
    EXPECT_EQ(lireNombreFrancais(cas.texte), cas.nombre);
  }
}

TEST(ResultatsHonnetes, LesValeursInitialesEtLesProprietesLisentLesNombresFrancais) {
  Partie partie({"Le solde est un compteur initialisé à -3.", "La moitié est un compteur initialisée à 0,5.",
                 "Le stock est un compteur initialisé à 1 000.", "Le trésor est un objet dans le salon.",
                 "Son prix vaut 1 000.", "compter est une action.",
                 "exécuter compter: changer le solde augmente de 1 000; changer la moitié diminue de -0,5; "
                 "dire \"[c solde] [c moitié] [c stock] [prix du trésor]\"."});
  EXPECT_EQ(partie.g.erreurs, std::vector<std::string>{});
  // The balance gives -3 + 1000 = 997 and the half 0.5 - (-0.5) = 1; the stock and the price show
  // their initial 1 000 without its space.
  EXPECT_EQ(partie.jouer("compter"), "997 1 1000 1000");
}

TEST(ResultatsHonnetes, UnNombreIllisibleEstSignaleASaLigne) {
  const Messages messages = compiler(
      "Le salon est un lieu.\nLe solde est un compteur initialisé à dix.\nLa pomme est un objet dans le "
      "salon.\nSon prix vaut 1e20.\n");
  EXPECT_EQ(messages.erreurs,
            (std::vector<std::string>{
                // A property is read with its sentence, a counter's value once every element is known.
                "00005 : « 1e20 » n’est pas un nombre écrit en chiffres (comme 12, -3, 0,5 ou 1 000) : la "
                "propriété « prix » vaut 0.",
                "00003 : « dix » n’est pas un nombre écrit en chiffres (comme 12, -3, 0,5 ou 1 000) : le "
                "compteur « solde » vaut 0."}));
}

TEST(ResultatsHonnetes, MultiplierEtDiviserSontRefusesALaCompilation) {
  // The third change, "augmente de 1", must pass without a message: it shares the line with the
  // two refused ones, and the exact list below leaves no room for it.
  const Messages messages = compiler(
      "Le salon est un lieu.\nLe stock est un compteur.\ndoubler est une action.\n"
      "exécuter doubler: changer le stock multiplie par 2; changer le stock divise par 3; changer le stock "
      "augmente de 1.\n");
  EXPECT_EQ(messages.erreurs,
            (std::vector<std::string>{
                "00005 : conséquence : l’instruction « changer le stock multiplie par 2 » multiplie une "
                "valeur, ce que "
                "« changer » ne sait pas faire : un nombre change par « vaut », « augmente de » ou « diminue "
                "de ».",
                "00005 : conséquence : l’instruction « changer le stock divise par 3 » divise une valeur, ce "
                "que « changer » "
                "ne sait pas faire : un nombre change par « vaut », « augmente de » ou « diminue de »."}));
}

TEST(ResultatsHonnetes, UneClauseApresEtSansSiEstSignalee) {
  const Messages messages = compiler(
      "Le salon est un lieu.\nLa porte est un objet dans le salon.\nLe coffre est un contenant dans le "
      "salon.\nsauter est une action.\n"
      "exécuter sauter: si la porte est ouverte et le coffre est fermé, dire \"a\"; si la porte est ouverte "
      "et si le coffre est fermé, dire \"b\"; si la porte est ouverte ou fermée, dire \"c\".\n");
  EXPECT_EQ(messages.erreurs, std::vector<std::string>{});
  // Only the first of the three conditions is reported. Repeating "si" after "et" makes a separate
  // condition, and "ouverte ou fermée" really does share its subject and verb.
  EXPECT_EQ(messages.avertissements,
            std::vector<std::string>{
                "00006 : attention : après « et », « le coffre est fermé » est lu comme la suite de la "
                "condition qui précède (le même sujet et le même verbe), pas comme une condition à part : "
                "écrivez « et si le coffre est fermé »."});
}

TEST(ResultatsHonnetes, LesNumerosDeLigneSontEcritsEnEntier) {
  // Numbers are padded with zeros to five digits, but a longer one is not cut: 42 gives 00042 and
  // 123456 stays whole.
  EXPECT_EQ(textesAvecLigne({MessageCompilation{CodeMessage::phraseIncomprise, Gravite::erreur, 123456, "x"},
                             MessageCompilation{CodeMessage::phraseIncomprise, Gravite::erreur, 42, "y"}}),
            (std::vector<std::string>{"123456 : x", "00042 : y"}));
  const Messages messages = compiler(std::string(100000, '\n') + "Rien de cela.\n");
  EXPECT_EQ(messages.erreurs, std::vector<std::string>{"100002 : Rien de cela"});
}

TEST(ResultatsHonnetes, UneLongueChaineDeSinonsiEstAcceptee) {
  // 150 cases: each one nests in the one before, but the chain is one level of "si".
  std::string corps = "exécuter compter: si le score vaut 0: dire \"zéro\"";
  // Together with the opening "si" for 0, this makes cases 0 to 149. The score of 149 matches the
  // last one, so the conditions before it fail first and the final "sinon" is not reached.
  for (int k = 1; k < 150; ++k)
    corps += "; sinonsi le score vaut " + std::to_string(k) + ": dire \"" + std::to_string(k) + "\"";
  corps += "; sinon dire \"beaucoup\"; fin si.";
  Partie partie({"Le score est un compteur initialisé à 149.", "compter est une action.", corps});
  EXPECT_EQ(partie.g.erreurs, std::vector<std::string>{});
  EXPECT_EQ(partie.jouer("compter"), "149");
  // Walked case after case: the turn's nesting stays that of one conditional.
  EXPECT_LT(partie.instructions.budget().pasDepenses(), 400);
}

TEST(ResultatsHonnetes, LesCyclesDeTypesEtDeContenantsSontSignalesAvecLeurLigne) {
  const Messages messages = compiler(
      "Le salon est un lieu.\nUn lutin est un farfadet.\nUn farfadet est un lutin.\n"
      "La boîte est un contenant dans le sac.\nLe sac est un contenant dans la boîte.\n"
      "Le panier est un contenant dans le panier.\nLa malle est un contenant dans le salon.\n");
  EXPECT_EQ(
      messages.erreurs,
      (std::vector<std::string>{
          "00004 : Le type « farfadet » descend de lui-même (par « lutin ») : il est rattaché au type "
          "« objet ».",
          "00006 : « sac » est placé dans « boîte », qui se trouve lui-même dans « sac » : ils ne sont "
          "dans aucun lieu et le joueur ne les trouvera jamais.",
          "00007 : « panier » est placé dans « panier », qui se trouve lui-même dans « panier » : ils ne "
          "sont dans aucun lieu et le joueur ne les trouvera jamais."}));
}

TEST(ResultatsHonnetes, LeJoueurNeMetPasUnContenantEnLuiMemeNiDansSonContenu) {
  essai::PartieBibliotheque partie(
      "Le salon est un lieu.\nLa boîte est un contenant ouvert dans le "
      "salon.\nLa bourse est un contenant ouvert dans la boîte.\n");
  ASSERT_EQ(partie.erreurs, std::vector<std::string>{});
  // The two refusals have different reasons: the object is its own destination, or the destination
  // lies inside it. Accepting either would cut the box off from the salon.
  EXPECT_EQ(partie.jouer("mettre la boîte dans la boîte"),
            "Impossible de mettre la boîte dans la boîte : c’est le même objet.{N}");
  EXPECT_EQ(partie.jouer("mettre la boîte dans la bourse"),
            "Impossible de mettre la boîte dans la bourse : c’est la boîte qui contient la bourse.{N}");
  // The refused commands must leave the box where it was.
  EXPECT_EQ(partie.ou("boîte"), "1 dans salon");
  // The opposite direction stays allowed, even though the purse is already in the box.
  EXPECT_EQ(partie.jouer("mettre la bourse dans la boîte"), "C’est fait.{N}");
}

TEST(ResultatsHonnetes, AucunCaractereDuScenarioNeDisparait) {
  // The letters the compiler borrows as marks stay in the texts, as character references.
  Partie partie({"parler est une action.", "exécuter parler: dire \"Ƶorro ƶ ʔ ʖ, fin\"."});
  ASSERT_EQ(partie.g.erreurs, std::vector<std::string>{});
  // Each reference gives the character's code in decimal: Ƶ is U+01B5, that is 437, and ʔ is
  // U+0294, that is 660.
  EXPECT_EQ(partie.jouer("parler"), "&#437;orro &#438; &#660; &#662;, fin");
}

TEST(ResultatsHonnetes, UnCaractereInvisibleDansUnePhraseEstNomme) {
  // The sentence as the message writes it looks right: the second message names what is wrong in it.
  const Messages messages = compiler(
      "Le salon est un lieu.\nLa\u00A0pomme est un objet dans le salon.\nRien\u200B de cela.\n"
      "La\tcloche est un objet dans le salon.\nsauter est une action.\nexécuter sauter: "
      "sautiller\u2028haut.\n");
  // Counts the messages with a given beginning instead of comparing the list, since the same
  // sentence also produces another message. Expecting exactly 1 still catches a character reported
  // twice.
  const auto nomme = [&](const std::string& debut) {
    return std::count_if(messages.erreurs.begin(), messages.erreurs.end(),
                         [&](const std::string& erreur) { return erreur.starts_with(debut); });
  };
  const std::string phrase = " : la phrase contient le caractère invisible ";
  EXPECT_EQ(nomme("00003" + phrase + "U+00A0 (espace insécable) (après « La »)"), 1);
  EXPECT_EQ(nomme("00004" + phrase + "U+200B (espace sans chasse) (après « Rien »)"), 1);
  EXPECT_EQ(nomme("00005" + phrase + "U+0009 (tabulation) (après « La »)"), 1);
  // The quoted context is the text that precedes the character, here the start of the rule as well
  // as the instruction.
  EXPECT_EQ(nomme("00007" + phrase + "U+2028 (séparateur de ligne) (après « exécuter sauter: sautiller »)"),
            1);
}

}  // namespace
}  // namespace grivon
