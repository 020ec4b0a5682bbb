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
  total.ajouter(Resultat(true, "", 0));
  EXPECT_FALSE(total.succes);
  EXPECT_EQ(total.sortie, "Un. Deux.");
  EXPECT_EQ(total.nombre, 4);
  EXPECT_EQ(total.stopperApresRegle, true) << "a flag once set stays set";
  EXPECT_EQ(total.terminerAvantRegle, false);
  EXPECT_EQ(total.terminerApresRegle, std::nullopt) << "no instruction set it";
}

}  // namespace
}  // namespace grivon
