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
  for (const auto& classe : classes) {
    if (classe->nom == nom) return classe.get();
  }
  return nullptr;
}

}  // namespace grivon
