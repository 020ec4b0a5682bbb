/*
 * Checks how bracketed tags in a text choose which parts are shown: by number of displays, in a
 * loop, at random, by the initial state or by a condition. A fixture hands the conditions of a
 * text over first and then asks for its description at a given display number, with an optional
 * initial flag and ceci. Other tests cut a text into pieces themselves and look at how the choices
 * of a block are counted. The random tests seed the game's own source, so their draws can be
 * repeated.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "DireEssai.hpp"
#include "PetitJeu.hpp"

namespace grivon {
namespace {

using essai::ConsoleCapturee;
using essai::DireEssai;

const std::string& scenarioChoix() {
  static const std::string scenario =
      "La grotte est un lieu.\n"
      "Le coffre est un contenant ouvert dans la grotte.\n"
      "La boîte est un contenant fermé dans la grotte.\n"
      "Le bonnet est un objet dans l’inventaire.\n";
  return scenario;
}

struct Choix : ::testing::Test {
  DireEssai essai{scenarioChoix()};

  // The conditions of the text have to be retained before calculerDescription runs on it. Tests
  // that go through interpreter do not need this step, but they cannot choose the display number
  // or the initial flag either.
  std::string decrire(std::string_view texte, int nbAffichage, std::optional<bool> initial = std::nullopt,
                      Intitule* ceci = nullptr) {
    essai.retenirConditions(texte);
    return essai.dire.calculerDescription(texte, nbAffichage, initial,
                                          ContexteTour{ceci, nullptr, nullptr, {}});
  }
};

// The text shown at the displays 0, 1, 2 … of the same text.
struct CasAffichages {
  std::string texte;
  std::vector<std::string> parAffichage;
};

// In a loop of three choices, displays 1, 2 and 3 give A, B and C and display 4 gives A again;
// display 0 falls on the last choice, C. Numbered choices show nothing at display 0 unless a
// "sinon" catches it, while "puis" only starts after the highest numbered one. Several spellings
// and capitals of the first tag are accepted.
TEST_F(Choix, SelonLeNombreDAffichages) {
  const std::vector<CasAffichages> cas = {
      {"[1ère fois]A[2e fois]B[puis]C[fin choix]", {"", "A", "B", "C", "C"}},
      {"[1ère fois]A[sinon]B[fin choix]", {"B", "A", "B", "B"}},
      {"[en boucle]A[puis]B[puis]C[fin choix]", {"C", "A", "B", "C", "A", "B"}},
      {"Avant [1e fois]A[fin choix] après", {"Avant  après", "Avant A après", "Avant  après"}},
      {"[1ere fois]A[fin choix]", {"", "A", ""}},
      {"[1re fois]A[fin choix]", {"", "A", ""}},
      {"[1ÈRE FOIS]A[SINON]B[Fin choix]", {"B", "A", "B"}},
      {"[1ere fois] Vous êtes à bord de votre chaloupe.[2eme fois] Vous êtes venus à la rame avec cette "
       "chaloupe[puis] Votre chaloupe et la rame. [fin choix]",
       {"", " Vous êtes à bord de votre chaloupe.", " Vous êtes venus à la rame avec cette chaloupe",
        " Votre chaloupe et la rame. "}},
      // Two blocks one after the other.
      {"[1ère fois]A[puis]B[fin choix]-[en boucle]x[puis]y[fin choix]", {"-y", "A-x", "B-y", "B-x"}},
  };
  for (const auto& [texte, parAffichage] : cas) {
    SCOPED_TRACE(texte);
    // The position in the list is the display number itself, so the first expected text belongs to
    // display 0 and not to a first showing.
    for (std::size_t n = 0; n < parAffichage.size(); ++n) {
      EXPECT_EQ(decrire(texte, static_cast<int>(n)), parAffichage[n]) << "affichage " << n;
    }
  }
}

// The display number stays at 1 throughout, so only the flag decides. A missing flag counts as
// false and gives the "puis" part.
TEST_F(Choix, InitialementSelonLEtatIntact) {
  const std::string texte = "[initialement]X[puis]Y[fin choix]";
  EXPECT_EQ(decrire(texte, 1, true), "X");
  EXPECT_EQ(decrire(texte, 1, false), "Y");
  EXPECT_EQ(decrire(texte, 1, std::nullopt), "Y");
  // A "dire" text has no initial flag.
  EXPECT_EQ(essai.interpreter(texte), "Y");
}

TEST_F(Choix, BlocsDeConditions) {
  Objet& coffre = essai.objet("coffre");
  Objet& boite = essai.objet("boîte");
  const std::string texte =
      "[si le coffre est ouvert]A[sinonsi la boîte est ouverte]B[sinon si la boîte est verrouillée]V[sinon]C"
      "[fin si].";
  ListeEtats& etats = essai.partie.jeu->etats;
  EXPECT_EQ(decrire(texte, 1), "A.");
  // Adding "fermé" is enough to end "ouvert": the next result could not be B if the chest still
  // counted as open, since the first branch that holds wins.
  etats.ajouterEtatElement(coffre, "fermé");
  etats.ajouterEtatElement(boite, "ouvert");
  EXPECT_EQ(decrire(texte, 1), "B.");
  etats.ajouterEtatElement(boite, "fermé");
  EXPECT_EQ(decrire(texte, 1), "C.");
  // Around a condition, the text always shows; ceci is handed to the condition.
  etats.ajouterEtatElement(essai.objet("bonnet"), "porté", true);
  EXPECT_EQ(
      decrire("[si le joueur porte le bonnet]Vous portez un bonnet rouge[sinon]Vous ne portez rien[fin si] "
              "sur votre tête.",
              1),
      "Vous portez un bonnet rouge sur votre tête.");
  EXPECT_EQ(decrire("[si ceci est ouvert]ouvert[sinon]fermé[fin si]", 1, std::nullopt, &boite), "fermé");
  // Two blocks in sequence.
  EXPECT_EQ(decrire("[si ceci est fermé]F[fin si]-[1ère fois]1[puis]n[fin choix]", 2, std::nullopt, &coffre),
            "F-n");
}

TEST_F(Choix, ConditionEvalueeEnMinuscules) {
  // The tag is lower-cased before its condition is read, and words compare whatever their capitals.
  Objet& coffre = essai.objet("coffre");
  coffre.definirPropriete("couleur", TypeValeur::mots, "brun");
  EXPECT_EQ(decrire("[si la couleur du coffre vaut \"Brun\"]oui[sinon]non[fin si]", 1), "oui");
  coffre.definirPropriete("couleur", TypeValeur::mots, "Brun");
  EXPECT_EQ(decrire("[si la couleur du coffre vaut \"Brun\"]oui[sinon]non[fin si]", 1), "oui");
  // A different colour must still fail, which shows that the two matches above come from the
  // comparison and not from a condition that is always true.
  coffre.definirPropriete("couleur", TypeValeur::mots, "rouge");
  EXPECT_EQ(decrire("[si la couleur du coffre vaut \"Brun\"]oui[sinon]non[fin si]", 1), "non");
}

// A condition without a verb cannot be read. It counts as false, so the "sinon" part is shown, and
// the console reports it.
TEST_F(Choix, ConditionPasComprise) {
  ConsoleCapturee console;
  EXPECT_EQ(decrire("[si le coffre]A[sinon]B[fin si]", 1), "B");
  EXPECT_TRUE(console.contient("Condition pas comprise: si le coffre"));
}

// In each row the text after the misplaced tag is B, and it must stay hidden: a tag that does not
// fit the open block shows nothing, and the console says which opening it lacked.
TEST_F(Choix, BalisesHorsDeLeurBloc) {
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"[si le coffre est ouvert]A[ou]B", "[ou] sans 'au hasard'."},
      {"[au hasard]A[puis]B[fin choix]", "[puis] sans 'fois', 'boucle' ou 'initialement'."},
      {"[en boucle]A[sinon]B[fin choix]", "[sinon] sans 'si' ou 'fois'."},
      {"[si le coffre est ouvert]A[fin choix]B",
       "[fin choix] sans 'fois', 'boucle', 'hasard' ou 'initialement'."},
      {"[en boucle]A[fin si]B", "[fin si] sans 'si'."},
      {"[en boucle]A[sinonsi le coffre est ouvert]B", "[sinonsi …] sans 'si'."},
      {"[1ère fois]A[100e fois]B",
       "estConditionDescriptionRemplie > je ne sais pas quoi faire pour cette balise :100e fois"},
  };
  for (const auto& [texte, message] : cas) {
    SCOPED_TRACE(texte);
    ConsoleCapturee console;
    const std::string resultat = decrire(texte, 1);
    EXPECT_EQ(resultat.find('B'), std::string::npos) << resultat;
    EXPECT_TRUE(console.contient(message));
  }
}

// Before any block is open, a stray tag hides the text up to the next valid opening, or up to the
// end if there is none, and in contrast to the cases above nothing is written to the console.
TEST_F(Choix, BaliseInconnueAvantToutBloc) {
  ConsoleCapturee console;
  EXPECT_EQ(decrire("Bonjour[fin choix] monde", 1), "Bonjour");
  EXPECT_EQ(decrire("[100e fois]caché[1ère fois]vu", 1), "vu");
  EXPECT_TRUE(console.lus().empty());
}

// plusGrandChoix holds the number of the last "Xe fois" before a "puis", so 3 in the third row.
// Without a "puis" it is -1, even when the choices are numbered, and for loops and random blocks
// too.
TEST_F(Choix, NombreDeChoix) {
  struct Cas {
    std::string texte;
    TypeChoix type;
    int nbChoix;
    int plusGrandChoix;
  };
  const std::vector<Cas> cas = {
      {"[au hasard]A[ou]B[ou]C[fin choix]", TypeChoix::hasard, 3, -1},
      {"[en boucle]A[puis]B[fin choix] et [si x]y[fin si]", TypeChoix::boucle, 2, -1},
      {"[1ère fois]A[2e fois]B[3e fois]C[puis]D[fin choix]", TypeChoix::fois, 4, 3},
      {"[1ère fois]A[2e fois]B[fin choix]", TypeChoix::fois, 2, -1},
      // Closed in another case, the block still ends at its closing tag.
      {"[au hasard]A[ou]B[Fin choix] puis [si x]y[fin si] et [si z]w[fin si]", TypeChoix::hasard, 2, -1},
      {"[au hasard]A[ou]B[finchoix]", TypeChoix::hasard, 2, -1},
      // Without its closing tag a block stops counting three pieces before the end of the text.
      {"[au hasard]A[ou]B", TypeChoix::hasard, 1, -1},
  };
  for (const auto& [texte, type, nbChoix, plusGrandChoix] : cas) {
    SCOPED_TRACE(texte);
    ChoixDire statut(1, std::nullopt, {}, 1);
    std::string morceau;
    // Cuts at both brackets, so text and tags alternate and the tags sit at odd positions: "[au
    // hasard]A[ou]B" gives an empty piece, "au hasard", "A", "ou", "B". The empty first piece
    // keeps this order when a text opens with a tag.
    for (const char c : texte) {
      if (c == '[' || c == ']') {
        statut.morceaux.push_back(morceau);
        morceau.clear();
      } else {
        morceau += c;
      }
    }
    statut.morceaux.push_back(morceau);
    statut.conditionDebutee = type;
    essai.retenirConditions(texte);
    EXPECT_EQ(essai.dire.calculerNbChoix(statut), nbChoix);
    EXPECT_EQ(statut.plusGrandChoix, plusGrandChoix);
  }
}

// Three tags open a choice here, so the count is 3. The "puis" follows a "sinon", which has no
// number to take over, so plusGrandChoix is -1 and the console reports it.
TEST_F(Choix, PuisSansFoisAvant) {
  ConsoleCapturee console;
  ChoixDire statut(1, std::nullopt, {"", "1ère fois", "A", "sinon", "B", "puis", "C", "fin choix", ""}, 1);
  statut.conditionDebutee = TypeChoix::fois;
  essai.retenirConditions("[1ère fois]");
  EXPECT_EQ(essai.dire.calculerNbChoix(statut), 3);
  EXPECT_EQ(statut.plusGrandChoix, -1);
  EXPECT_TRUE(console.contient("'puis' ne suit pas un 'Xe fois'"));
}

// --- [au hasard] draws from the game's own source ---

std::vector<std::string> tirages(std::uint32_t graine, std::string_view texte, int nombre) {
  DireEssai essai(scenarioChoix());
  essai.partie.jeu->hasard.semer(graine);
  std::vector<std::string> vus;
  for (int i = 0; i < nombre; ++i) vus.push_back(essai.interpreter(texte));
  return vus;
}

TEST(ChoixAuHasard, UnChoixParAffichageEtLeTexteAutour) {
  // After a condition block, as a second block of the same text.
  const std::string texte = "[si le coffre est ouvert]O[fin si]<[au hasard]A[ou]B[Ou]C[fin choix]>";
  // Comparing sets shows two things at once: each of the three choices comes up at least once in
  // 60 displays, and no display loses the text around the block or shows two choices together.
  const std::vector<std::string> vus = tirages(7, texte, 60);
  EXPECT_EQ(std::set<std::string>(vus.begin(), vus.end()), (std::set<std::string>{"O<A>", "O<B>", "O<C>"}));
}

TEST(ChoixAuHasard, MemeGraineMemesTirages) {
  const std::string texte = "[Au hasard]Raté.[ou]Bien essayé.[ou]Presque.[ou]Encore.[fin choix]";
  EXPECT_EQ(tirages(42, texte, 30), tirages(42, texte, 30));
  // Guards against a source that ignores its seed, which would still pass the line above.
  EXPECT_NE(tirages(42, texte, 30), tirages(43, texte, 30));
}

TEST(ChoixAuHasard, BlocFermeParFinchoix) {
  // Its last choice is drawn too.
  const std::vector<std::string> vus = tirages(3, "[au hasard]A[ou]B[finchoix]", 40);
  EXPECT_EQ(std::set<std::string>(vus.begin(), vus.end()), (std::set<std::string>{"A", "B"}));
}

TEST(ChoixAuHasard, SourceDansZeroUn) {
  Hasard hasard;
  hasard.semer(2026);
  for (int i = 0; i < 1000; ++i) {
    const double tirage = hasard.tirer();
    // The upper bound is excluded, so 1.0 itself is a failure. The assertions end the test at the
    // first bad draw instead of reporting up to a thousand of them.
    ASSERT_GE(tirage, 0.0);
    ASSERT_LT(tirage, 1.0);
  }
}

}  // namespace
}  // namespace grivon
