#include "modele/IndexContenus.hpp"

#include <algorithm>

namespace grivon {

IndexContenus::Cle IndexContenus::cle(EClasseRacine type, int id) {
  return (static_cast<Cle>(type) << 32) | static_cast<std::uint32_t>(id);
}

std::optional<IndexContenus::Cle> IndexContenus::cle(const std::optional<PositionObjet>& position) {
  if (!position) return std::nullopt;
  return cle(position->cibleType, position->cibleId);
}

void IndexContenus::construire(const std::vector<std::unique_ptr<Objet>>& objets, int versionObjets) {
  contenus_.clear();
  rangs_.clear();
  rangs_.reserve(objets.size());
  for (std::size_t rang = 0; rang < objets.size(); ++rang) {
    Objet* objet = objets[rang].get();
    rangs_.emplace(objet, rang);
    if (const auto porteur = cle(objet->position)) contenus_[*porteur].push_back(objet);
  }
  nbObjets_ = objets.size();
  versionObjets_ = versionObjets;
  construit_ = true;
}

const std::vector<Objet*>& IndexContenus::contenu(const std::vector<std::unique_ptr<Objet>>& objets,
                                                  int versionObjets, EClasseRacine type, int id) {
  static const std::vector<Objet*> vide;
  if (!construit_ || nbObjets_ != objets.size() || versionObjets_ != versionObjets) {
    construire(objets, versionObjets);
  }
  const auto trouve = contenus_.find(cle(type, id));
  return trouve == contenus_.end() ? vide : trouve->second;
}

void IndexContenus::deplacer(Objet& objet, const std::optional<PositionObjet>& position) {
  const std::optional<Cle> avant = cle(objet.position);
  const std::optional<Cle> apres = cle(position);
  objet.position = position;
  if (!construit_ || avant == apres) return;
  const auto rang = rangs_.find(&objet);
  // An object the index has not seen yet (a new exemplar) comes with a new version of the list.
  if (rang == rangs_.end()) {
    construit_ = false;
    return;
  }
  if (avant) std::erase(contenus_[*avant], &objet);
  if (apres) {
    std::vector<Objet*>& liste = contenus_[*apres];
    const auto place =
        std::upper_bound(liste.begin(), liste.end(), rang->second,
                         [&](std::size_t r, const Objet* autre) { return r < rangs_.at(autre); });
    liste.insert(place, &objet);
  }
}

}  // namespace grivon
