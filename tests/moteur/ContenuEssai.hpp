#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DireEssai.hpp"

namespace grivon::essai {

// A game as a player view starts it: the scenario compiles without error, and the presence of the
// objects and the adjacency of the places are known, so that what is visible can be listed.
struct ContenuEssai : DireEssai {
  explicit ContenuEssai(const std::string& scenario) : DireEssai(scenario) {
    EXPECT_EQ(partie.erreurs, std::vector<std::string>{});
    partie.eju->majPresenceDesObjets();
    partie.eju->majAdjacenceLieux();
  }

  void ajouterEtat(ElementJeu& element, std::string_view etat) {
    partie.jeu->etats.ajouterEtatElement(element, etat, true);
  }
  void retirerEtat(ElementJeu& element, std::string_view etat) {
    partie.jeu->etats.retirerEtatElement(element, etat, true);
  }
};

}  // namespace grivon::essai
