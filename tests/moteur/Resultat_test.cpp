/*
 * Checks how `ajouter` folds the results of successive instructions into one total. Texts are
 * joined and counts added, one failure makes the whole fail, and flags, interruptions and requests
 * each follow their own merging rule.
 */
#include "moteur/Resultat.hpp"

#include <gtest/gtest.h>

namespace grivon {
namespace {

TEST(Resultat, AjouterEnchaineTextesSuccesNombresEtDrapeaux) {
  Resultat total(true, "Un.", 1);
  Resultat stopper(true, " Deux.", 2);
  stopper.stopperApresRegle = true;
  Resultat echec(false, "", 1);
  echec.terminerAvantRegle = false;
  total.ajouter(stopper);
  total.ajouter(echec);
  // A success added after a failure does not restore `succes`.
  total.ajouter(Resultat(true, "", 0));
  EXPECT_FALSE(total.succes);
  EXPECT_EQ(total.sortie, "Un. Deux.");
  EXPECT_EQ(total.nombre, 4);
  EXPECT_EQ(total.stopperApresRegle, true) << "a flag once set stays set";
  EXPECT_EQ(total.terminerAvantRegle, false);
  EXPECT_EQ(total.terminerApresRegle, std::nullopt) << "no instruction set it";
}

// The interruptions keep their place in the text as texts are appended; the first request stays.
TEST(Resultat, AjouterDecaleLesCoupuresEtGardeLaPremiereDemande) {
  Resultat total(true, "Un.", 1);
  total.ajouter(Resultat::coupure(GenreCoupure::attendreTouche));
  Resultat suite(true, "Deux.", 1);
  suite.coupures.push_back({GenreCoupure::effacerEcran, 2});
  suite.demande = DemandeJoueur::triche;
  total.ajouter(suite);
  Resultat autre(true, "", 1);
  autre.demande = DemandeJoueur::sauverCommandes;
  total.ajouter(autre);
  EXPECT_EQ(total.sortie, "Un.Deux.");
  // The first interruption sits at 3, the length of "Un."; the second, at 2 within "Deux.", moves
  // by those 3 characters to 5.
  EXPECT_EQ(total.coupures,
            (std::vector<Coupure>{{GenreCoupure::attendreTouche, 3}, {GenreCoupure::effacerEcran, 5}}));
  EXPECT_EQ(total.demande, DemandeJoueur::triche);
  EXPECT_FALSE(total.sortieVide());
  EXPECT_TRUE(Resultat(true, "", 1).sortieVide());
  EXPECT_FALSE(Resultat::coupure(GenreCoupure::effacerEcran).sortieVide()) << "a clearing says something";
}

}  // namespace
}  // namespace grivon
