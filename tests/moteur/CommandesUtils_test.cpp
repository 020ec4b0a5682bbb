#include "moteur/CommandesUtils.hpp"

#include <gtest/gtest.h>

#include <string>

#include "moteur/Commandeur.hpp"

namespace grivon {
namespace {

struct Completion {
  std::string tape;
  std::string complet;
};

TEST(CommandesUtils, AbreviationsDuPremierMot) {
  const Completion cas[] = {
      // A verb waiting for its complement keeps its blank, ready for the next word.
      {"p", "prendre "},
      {"pr", "prendre "},
      {"P", "prendre "},
      {"p pomme", "prendre pomme"},
      // Rewritten, hence lower-cased.
      {"P Pomme", "prendre pomme"},
      {"do épée à forgeron", "donner épée à forgeron"},
      {"x", "examiner "},
      {"x coffre", "examiner coffre"},
      {"ex", "examiner "},
      {"exa coffre", "examiner coffre"},
      {"f", "fouiller "},
      {"fe porte", "fermer porte"},
      {"ou porte", "ouvrir porte"},
      {"r", "regarder "},
      {"u clé", "utiliser clé"},
      {"mon carte au garde", "montrer carte au garde"},
      {"int garde", "interroger garde"},
      {"par garde", "parler garde"},
      {"dem pain", "demander pain"},
      {"deb", "déboguer "},
      {"déb joueur", "déboguer joueur"},
      {"dép vase", "déplacer vase"},
      {"af sorties", "afficher sorties"},
      {"enf gants", "enfiler gants"},
      {"cha bottes", "chausser bottes"},
      {"te torche", "tenir torche"},
      {"j caillou", "jeter caillou"},
      {"met pomme", "mettre pomme"},
      {"pos vase", "poser vase"},
      {"pou rocher", "pousser rocher"},
      {"at troll", "attaquer troll"},
      // Full forms without a trailing blank.
      {"dev", "déverrouiller"},
      {"dév porte", "déverrouiller porte"},
      {"que garde", "questionner garde"},
      {"ef", "effacer"},
      {"i", "afficher inventaire"},
      {"inventaire", "afficher inventaire"},
      {"sor", "afficher sorties"},
      {"sorties", "afficher sorties"},
      {"de", "aller en bas"},
      {"descendre", "aller en bas"},
      {"mo", "aller en haut"},
      {"monter", "aller en haut"},
      {"h", "aller en haut"},
      {"haut", "aller en haut"},
      {"b", "aller en bas"},
      {"bas", "aller en bas"},
      {"l", "regarder"},
      {"z", "attendre"},
      // With a complement, "monter" and "descendre" stay verbs of their own.
      {"monter sur la table", "monter sur la table"},
      {"descendre de l’échelle", "descendre de l’échelle"},
      // "je" before more words is the player speaking, never "jeter".
      {"je", "jeter "},
      {"je prends la pomme", "je prends la pomme"},
      {"Je voudrais prendre la pomme", "Je voudrais prendre la pomme"},
      // Directions typed alone.
      {"n", "aller au nord"},
      {"nord", "aller au nord"},
      {"e", "aller à l’est"},
      {"est", "aller à l’est"},
      {"o", "aller à l’ouest"},
      {"s", "aller au sud"},
      {"n-e", "aller au nord-est"},
      {"nord-ouest", "aller au nord-ouest"},
      {"s-o", "aller au sud-ouest"},
      {"sud-est", "aller au sud-est"},
      {"triche", "déboguer triche "},
      {"triche auto", "déboguer triche auto"},
      // The longest key of the table is matched like the others.
      {"deverrouiller porte", "déverrouiller porte"},
  };
  for (const Completion& c : cas) {
    SCOPED_TRACE(c.tape);
    EXPECT_EQ(CommandesUtils::obtenirCommandeComplete(c.tape), c.complet);
  }
}

TEST(CommandesUtils, ReecrituresDeDeuxMots) {
  const Completion cas[] = {
      // A short direction after "aller".
      {"a n", "aller au nord"},
      {"aller n", "aller au nord"},
      {"Aller S-O", "aller au sud-ouest"},
      {"aller e", "aller à l’est"},
      {"al o", "aller à l’ouest"},
      {"a dehors", "aller dehors"},
      // Full words are left to the action.
      {"aller nord", "aller nord"},
      {"Aller Nord", "Aller Nord"},
      // Going in and out.
      {"entrer", "aller dedans"},
      {"entrer dans la maison", "entrer dans la maison"},
      {"entrer maison", "entrer dans maison"},
      {"en cabane", "entrer dans cabane"},
      {"sortir", "aller dehors"},
      {"sortir de la maison", "sortir de la maison"},
      {"so cabane", "sortir cabane"},
      {"score", "afficher score"},
      // Reflexive verbs: the verb comes first and the pronoun becomes the player.
      {"me regarder", "regarder le joueur"},
      {"Me Regarder", "regarder le joueur"},
      {"m’asseoir sur la chaise", "asseoir le joueur sur la chaise"},
      {"m'asseoir", "asseoir le joueur"},
      {"s’examiner", "examiner le joueur"},
      {"S'examiner", "examiner le joueur"},
      {"me", "moi"},
      // Help.
      {"?", "afficher l’aide"},
      {"aide", "afficher l’aide"},
      {"? montrer", "afficher l’aide pour montrer"},
      {"aide montrer", "afficher l’aide pour montrer"},
      {"afficher aide montrer", "afficher l’aide pour montrer"},
      {"afficher l'aide montrer", "afficher l’aide pour montrer"},
      {"afficher l’aide montrer", "afficher l’aide pour montrer"},
      {"afficher aide", "afficher aide"},
  };
  for (const Completion& c : cas) {
    SCOPED_TRACE(c.tape);
    EXPECT_EQ(CommandesUtils::obtenirCommandeComplete(c.tape), c.complet);
  }
}

TEST(CommandesUtils, CommandesLaisseesTellesQuelles) {
  const std::string cas[] = {
      "",
      "Prendre la Pomme",
      "prendre la pomme  ",
      "regarder",
      "PRENDRE 3 pommes",
      // A leading blank gives an empty first word, which is no abbreviation.
      "  p  pomme",
      " n",
      // Keys are compared after lower-casing, but only whole words count.
      "pp pomme",
      "nord-nord",
  };
  for (const std::string& commande : cas) {
    SCOPED_TRACE(commande);
    EXPECT_EQ(CommandesUtils::obtenirCommandeComplete(commande), commande);
  }
}

TEST(CommandesUtils, PremierMotEtDirection) {
  EXPECT_EQ(CommandesUtils::premierMotCommande("p", true), "prendre ");
  EXPECT_EQ(CommandesUtils::premierMotCommande("p", false), "prendre");
  EXPECT_EQ(CommandesUtils::premierMotCommande("triche", true), "déboguer triche ");
  EXPECT_EQ(CommandesUtils::premierMotCommande("triche", false), "déboguer triche");
  EXPECT_EQ(CommandesUtils::premierMotCommande("?", false), "afficher l’aide");
  EXPECT_EQ(CommandesUtils::premierMotCommande("m'", true), "moi");
  EXPECT_EQ(CommandesUtils::premierMotCommande("m’", true), "moi");
  // Keys are case-sensitive; an unknown word comes back as it is (trimmed without the flag).
  EXPECT_EQ(CommandesUtils::premierMotCommande("P", true), "P");
  EXPECT_EQ(CommandesUtils::premierMotCommande("prendre", true), "prendre");
  EXPECT_EQ(CommandesUtils::premierMotCommande(" x ", false), "x");
  EXPECT_EQ(CommandesUtils::premierMotCommande(" x ", true), " x ");
  EXPECT_EQ(CommandesUtils::premierMotCommande("", true), "");

  EXPECT_EQ(CommandesUtils::direction("n"), "au nord");
  EXPECT_EQ(CommandesUtils::direction("e"), "à l’est");
  EXPECT_EQ(CommandesUtils::direction("o"), "à l’ouest");
  EXPECT_EQ(CommandesUtils::direction("s-e"), "au sud-est");
  EXPECT_EQ(CommandesUtils::direction("n-o"), "au nord-ouest");
  // No up nor down, no full words, no capitals.
  EXPECT_EQ(CommandesUtils::direction("nord"), "nord");
  EXPECT_EQ(CommandesUtils::direction("haut"), "haut");
  EXPECT_EQ(CommandesUtils::direction("N"), "N");
  EXPECT_EQ(CommandesUtils::direction(""), "");
}

TEST(Commandeur, NettoyerCommande) {
  const Completion cas[] = {
      {"  prendre \t la   pomme  ", "prendre la pomme"},
      {"prendre la pomme", "prendre la pomme"},
      // Narrow no-break spaces become blanks, alone or in a run.
      {"dire\u202F:", "dire :"},
      {"prendre\u202F\u202Fpomme", "prendre pomme"},
      {"\u202Fp\u202F", "p"},
      // Other white space is reduced only where it is doubled.
      {"a\u00A0b", "a\u00A0b"},
      {"a\u00A0\u00A0b", "a b"},
      {"a\tb", "a\tb"},
      {"a \n b", "a b"},
      {"", ""},
      {"   ", ""},
      // A final ".", "?", "!" or "…" ends the player's sentence; "?" alone asks for help.
      {"prendre la pomme.", "prendre la pomme"},
      {"prendre la pomme ?", "prendre la pomme"},
      {"prendre la pomme !!", "prendre la pomme"},
      {"prendre la pomme ?", "prendre la pomme"},
      {"regarder…", "regarder"},
      {"?", "?"},
      {"? montrer", "? montrer"},
      {"aide ?", "aide"},
  };
  for (const Completion& c : cas) {
    SCOPED_TRACE(c.tape);
    EXPECT_EQ(Commandeur::nettoyerCommande(c.tape), c.complet);
  }
}

}  // namespace
}  // namespace grivon
