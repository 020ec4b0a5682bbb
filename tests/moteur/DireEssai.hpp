#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "JeuEvaluation.hpp"
#include "compilateur/ConditionsBalises.hpp"
#include "compilateur/LectureBalises.hpp"
#include "moteur/InstructionDire.hpp"

namespace grivon::essai {

// A game generated from a short scenario with its text producer: texts are interpreted as a "dire"
// instruction would, with the arguments and the event of a command.
struct DireEssai {
  JeuEvaluation partie;
  InstructionDire dire;

  explicit DireEssai(const std::string& scenario) : partie(scenario), dire(*partie.jeu, *partie.eju) {}

  // The text's tags and their conditions read as the compiler would have, had the text been in the
  // scenario.
  void retenirConditions(std::string_view texte) {
    for (const auto& balise : ConditionsBalises::trouver(texte, 1)) {
      ConditionsBalises::retenir(balise.condition, partie.jeu->conditionsDesTextes);
    }
    auto balises = std::make_shared<BalisesDesTextes>(*partie.jeu->balisesDesTextes);
    LectureBalises::retenir(texte, *balises);
    partie.jeu->balisesDesTextes = std::move(balises);
  }

  std::string interpreter(std::string_view texte, Intitule* ceci = nullptr, Intitule* cela = nullptr,
                          const Evenement* evenement = nullptr, int nbAffichage = 1) {
    retenirConditions(texte);
    return dire.interpreterContenuDire(texte, nbAffichage, ContexteTour{ceci, cela, evenement, std::nullopt});
  }

  Objet& objet(std::string_view nom) const { return partie.objet(nom); }
  Lieu& lieu(std::string_view nom) const { return partie.lieu(nom); }
};

// Texts and the words they become.
struct CasDire {
  std::string texte;
  std::string attendu;
};

}  // namespace grivon::essai
