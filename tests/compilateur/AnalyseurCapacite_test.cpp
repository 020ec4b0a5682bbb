/*
 * Checks that a sentence such as "Il permet de …" adds a verb and an optional complement to the
 * last element declared. One scenario mixes several elements to show where each capacity goes, and
 * another has no element yet.
 */
#include "compilateur/AnalyseurCapacite.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioEssai.hpp"
#include "compilateur/Compilateur.hpp"

namespace grivon {
namespace {

using essai::compiler;

std::vector<std::string> decrireCapacites(const ElementGenerique& element) {
  std::vector<std::string> textes;
  for (const Capacite& capacite : element.capacites) {
    textes.push_back(capacite.verbe + "|" + (capacite.complement ? *capacite.complement : "~"));
  }
  return textes;
}

// Both "Elles" and "Ils" reach the bottes, so the pronoun does not choose the element; its
// position does. Declaring the salon moves the target, and "dormir" goes there. "se" stays with
// its verb: "se cacher|derrière le mur".
TEST(AnalyseurCapacite, CapacitesDuDernierElement) {
  const auto scenario = compiler({
      "La clé est un objet.",
      "Elle permet d’ouvrir la porte rouge.",
      "Elle permet de sortir.",
      "Les bottes sont des objets.",
      "Elles permettent de se cacher derrière le mur.",
      "Ils permettent d'avancer.",
      "Le salon est un lieu.",
      "Il permet de dormir.",
  });
  EXPECT_EQ(scenario.erreurs(), std::vector<std::string>{});
  EXPECT_EQ(decrireCapacites(scenario.element("clé")),
            (std::vector<std::string>{"ouvrir|la porte rouge", "sortir|~"}));
  EXPECT_EQ(decrireCapacites(scenario.element("bottes")),
            (std::vector<std::string>{"se cacher|derrière le mur", "avancer|~"}));
  EXPECT_EQ(decrireCapacites(scenario.element("salon")), (std::vector<std::string>{"dormir|~"}));
}

// Before any element, a capacity speaks of nothing: the sentence is not understood.
TEST(AnalyseurCapacite, AvantToutElement) {
  // The porte comes after the refused sentence, to show that the capacity is not held back for the
  // next element.
  const auto scenario = compiler({"Il permet de sortir.", "La porte est un objet."});
  EXPECT_EQ(scenario.erreurs(), std::vector<std::string>{"00002 : Il permet de sortir"});
  EXPECT_TRUE(scenario.element("porte").capacites.empty());
  // The world also holds the generic elements, so they are checked as well: none may receive the
  // capacity for want of a declared one.
  for (const auto& element : scenario.resultat.monde.elements) EXPECT_TRUE(element->capacites.empty());
}

}  // namespace
}  // namespace grivon
