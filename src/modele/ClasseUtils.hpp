#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "modele/Classe.hpp"

namespace grivon {

// Inheritance tests and look-ups in a list of classes.
struct ClasseUtils {
  // Whether `classe` or one of its ancestors is named `nom` (normalised) or has exactly `nom` as its
  // written name. A missing class inherits from nothing.
  static bool heriteDe(const Classe* classe, std::string_view nom);

  // "objet" for a blank name; otherwise the normalised singular, "homme" and "femme" giving "personne".
  static std::string getIntituleNormalise(std::string_view intitule);

  // The class of the list with that normalised name; created under Objet (level 2) when there is none.
  static Classe& trouverOuCreerClasse(std::vector<std::unique_ptr<Classe>>& classes,
                                      std::string_view intitule);
  static const Classe* trouverClasse(const std::vector<std::unique_ptr<Classe>>& classes,
                                     std::string_view intitule);

  // "porte → obstacle → objet → élément → intitulé", or "−" for no class.
  static std::string getHierarchieClasse(const Classe* classe);
};

}  // namespace grivon
