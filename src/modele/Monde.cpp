/*
 * Gives each world its own copies of the initial classes and finds classes by name through an
 * index that is filled at look-up time.
 */
#include "modele/Monde.hpp"

#include <map>

namespace grivon {

Monde::Monde() {
  std::map<const Classe*, const Classe*> copieDe;
  for (const Classe* racine : ClassesRacines::initialesDuMonde()) {
    auto copie = std::make_unique<Classe>(*racine);
    // Parents come before their children in the initial list, so the parent's copy already exists.
    if (racine->parent) {
      const auto trouve = copieDe.find(racine->parent);
      copie->parent = trouve != copieDe.end() ? trouve->second : racine->parent;
    }
    copieDe[racine] = copie.get();
    classes.push_back(std::move(copie));
  }
}

const Classe* Monde::classeNommee(const std::string& nom) const {
  for (; classesIndexees_ < classes.size(); ++classesIndexees_) {
    const Classe& classe = *classes[classesIndexees_];
    // emplace leaves an existing entry alone, so a later class with the same name never replaces
    // the first one.
    classesParNom_.emplace(classe.nom, &classe);
  }
  const auto trouve = classesParNom_.find(nom);
  return trouve == classesParNom_.end() ? nullptr : trouve->second;
}

}  // namespace grivon
