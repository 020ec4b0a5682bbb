#include "generateur/IndexLieux.hpp"

#include <algorithm>

namespace grivon {

IndexLieux::IndexLieux(const std::vector<std::unique_ptr<Lieu>>& lieux) {
  if (lieux.empty()) return;
  parNom_.reserve(lieux.size());
  premierId_ = lieux.front()->id;
  int dernierId = premierId_;
  for (const auto& lieu : lieux) {
    parNom_.emplace_back(lieu->nom, lieu->id);
    premierId_ = std::min(premierId_, lieu->id);
    dernierId = std::max(dernierId, lieu->id);
  }
  std::sort(parNom_.begin(), parNom_.end());
  parId_.assign(static_cast<std::size_t>(dernierId - premierId_ + 1), nullptr);
  for (const auto& lieu : lieux) {
    Lieu*& place = parId_[static_cast<std::size_t>(lieu->id - premierId_)];
    // Two places with one id: the first one answers, as a walk through the list would.
    if (place == nullptr) place = lieu.get();
  }
}

IndexLieux::Recherche IndexLieux::chercher(const std::string& nom) const {
  const auto debut =
      std::lower_bound(parNom_.begin(), parNom_.end(), nom,
                       [](const auto& entree, const std::string& n) { return entree.first < n; });
  // The exact names come first among those that begin with `nom`; two of a kind are enough to decide.
  int egaux = 0;
  int commencant = 0;
  Recherche recherche;
  int premierCommencant = -1;
  for (auto it = debut; it != parNom_.end() && it->first.starts_with(nom) && commencant < 2; ++it) {
    if (it->first == nom) {
      if (++egaux == 1) recherche.id = it->second;
      if (egaux > 1) break;
      continue;
    }
    if (++commencant == 1) premierCommencant = it->second;
  }
  if (egaux == 1) return recherche;
  if (egaux > 1) return Recherche{-1, true};
  if (commencant == 1) return Recherche{premierCommencant, false};
  return Recherche{};
}

Lieu* IndexLieux::lieu(int id) const {
  if (id < premierId_ || id - premierId_ >= static_cast<int>(parId_.size())) return nullptr;
  return parId_[static_cast<std::size_t>(id - premierId_)];
}

}  // namespace grivon
