/*
 * Answers questions about a class by following its parent pointers, and finds or adds classes in a
 * list by normalised name. getIntituleNormalise gives the key for both list look-ups, so spellings
 * that reduce to one key share one class. heriteDe does not use it: it takes no singular, and
 * "objets" does not match "objet".
 */
#include "modele/ClasseUtils.hpp"

#include <algorithm>

#include "commun/Utf8.hpp"
#include "langue/MotUtils.hpp"
#include "langue/StringUtils.hpp"

namespace grivon {

// The walk starts at the class itself, so a class inherits from its own name. It ends at a null
// parent, so the chain must never loop.
bool ClasseUtils::heriteDe(const Classe* classe, std::string_view nom) {
  // A name of lower-case ASCII letters alone ("contenant", "objet") is its own normal form: the
  // engine asks for those at every look at an object.
  const bool dejaNormal =
      !nom.empty() && std::all_of(nom.begin(), nom.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  const std::string nomNormalise = dejaNormal ? std::string(nom) : StringUtils::normaliserMot(nom);
  for (const Classe* courante = classe; courante; courante = courante->parent) {
    if (courante->nom == nomNormalise || courante->intitule == nom) return true;
  }
  return false;
}

std::string ClasseUtils::getIntituleNormalise(std::string_view intitule) {
  if (utf8::rogner(intitule).empty()) return "objet";
  std::string nom = MotUtils::getSingulier(StringUtils::normaliserMot(intitule));
  if (nom == "homme" || nom == "femme") return "personne";
  return nom;
}

Classe& ClasseUtils::trouverOuCreerClasse(std::vector<std::unique_ptr<Classe>>& classes,
                                          std::string_view intitule) {
  const std::string nom = getIntituleNormalise(intitule);
  // The constant is only a fallback: the list's own Objet, once met, replaces it, so that a new
  // class hangs from the copy belonging to that list.
  const Classe* objet = &ClassesRacines::Objet;
  for (const auto& classe : classes) {
    if (classe->nom == nom) return *classe;
    if (classe->nom == ClassesRacines::Objet.nom) objet = classe.get();
  }
  // The list holds pointers, so later growth moves neither this class nor the parents others point
  // at. The first spelling met stays as the written name.
  classes.push_back(std::make_unique<Classe>(Classe{nom, std::string(intitule), objet, 2, {}, std::nullopt}));
  return *classes.back();
}

// A blank name looks for "objet", and an unknown one gives nullptr without adding a class.
const Classe* ClasseUtils::trouverClasse(const std::vector<std::unique_ptr<Classe>>& classes,
                                         std::string_view intitule) {
  const std::string nom = getIntituleNormalise(intitule);
  for (const auto& classe : classes) {
    if (classe->nom == nom) return classe.get();
  }
  return nullptr;
}

std::string ClasseUtils::getHierarchieClasse(const Classe* classe) {
  if (!classe) return "−";
  std::string texte = classe->intitule;
  for (const Classe* ancetre = classe->parent; ancetre; ancetre = ancetre->parent) {
    texte += " → " + ancetre->intitule;
  }
  return texte;
}

}  // namespace grivon
