/*
 * Answers which objects a place or object directly holds without scanning the whole list. The
 * index is built at the first call of contenu, then brought up to date there when the size or
 * version of the list changes, while deplacer keeps it in step with moves. Each object has a rank
 * that follows the list order, and each holder's contents stay sorted by it.
 */
#include "modele/IndexContenus.hpp"

#include <algorithm>

namespace grivon {

// The type fills the high bits and the id the low 32: lieu is 5, so place 7 gives 5 * 2^32 + 7.
// The unsigned cast stops a negative id from spreading into the type.
IndexContenus::Cle IndexContenus::cle(EClasseRacine type, int id) {
  return (static_cast<Cle>(type) << 32) | static_cast<std::uint32_t>(id);
}

std::optional<IndexContenus::Cle> IndexContenus::cle(const std::optional<PositionObjet>& position) {
  if (!position) return std::nullopt;
  return cle(position->cibleType, position->cibleId);
}

void IndexContenus::ajouter(Objet* objet) {
  const std::optional<Cle> porteur = cle(objet->position);
  places_[objet] = Place{prochainRang_++, porteur};
  if (porteur) contenus_[*porteur].push_back(objet);
  suivis_.push_back(objet);
}

void IndexContenus::construire(const std::vector<std::unique_ptr<Objet>>& objets) {
  contenus_.clear();
  places_.clear();
  suivis_.clear();
  places_.reserve(objets.size());
  prochainRang_ = 0;
  for (const auto& objet : objets) ajouter(objet.get());
  construit_ = true;
}

// Walks both lists in step. With A B C followed and A C D given, B is retired and D is left over
// to be added with the next rank.
void IndexContenus::suivre(const std::vector<std::unique_ptr<Objet>>& objets) {
  std::vector<Objet*> retires;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < suivis_.size() && j < objets.size()) {
    if (suivis_[i] == objets[j].get()) {
      ++i;
      ++j;
    } else {
      retires.push_back(suivis_[i++]);
    }
  }
  retires.insert(retires.end(), suivis_.begin() + static_cast<std::ptrdiff_t>(i), suivis_.end());
  // An object said gone that comes back further on means the list was reordered.
  for (std::size_t k = j; k < objets.size(); ++k) {
    // Must run before the retired objects leave places_, since finding one there is what reveals
    // the reordering.
    if (places_.contains(objets[k].get())) {
      construire(objets);
      return;
    }
  }
  for (Objet* objet : retires) {
    const auto place = places_.find(objet);
    // The holder comes from places_, not from the object, which may already be destroyed; its
    // pointer serves here as a key.
    if (place->second.porteur) std::erase(contenus_[*place->second.porteur], objet);
    places_.erase(place);
    std::erase(suivis_, objet);
  }
  for (std::size_t k = j; k < objets.size(); ++k) ajouter(objets[k].get());
}

const std::vector<Objet*>& IndexContenus::contenu(const std::vector<std::unique_ptr<Objet>>& objets,
                                                  int versionObjets, EClasseRacine type, int id) {
  static const std::vector<Objet*> vide;
  if (!construit_) {
    construire(objets);
  } else if (nbObjets_ != objets.size() || versionObjets_ != versionObjets) {
    // The version catches a removal and an addition that leave the size unchanged.
    suivre(objets);
  }
  nbObjets_ = objets.size();
  versionObjets_ = versionObjets;
  const auto trouve = contenus_.find(cle(type, id));
  return trouve == contenus_.end() ? vide : trouve->second;
}

// Once the index is built, moves must go through here: a direct write to objet.position would
// leave the object listed under its former holder. A move also alters the lists that contenu
// returns by reference, so a caller must not be iterating over one.
void IndexContenus::deplacer(Objet& objet, const std::optional<PositionObjet>& position) {
  objet.position = position;
  if (!construit_) return;
  const auto place = places_.find(&objet);
  // An object the index has not seen yet (a new exemplar) is indexed when the list is followed.
  if (place == places_.end()) return;
  const std::optional<Cle> apres = cle(position);
  // The key ignores the preposition, so going from "sur" to "sous" the same holder changes no
  // list.
  if (place->second.porteur == apres) return;
  if (place->second.porteur) std::erase(contenus_[*place->second.porteur], &objet);
  place->second.porteur = apres;
  if (apres) {
    std::vector<Objet*>& liste = contenus_[*apres];
    // Inserting by rank restores list order: rank 3 entering ranks 0, 2, 5 lands before 5.
    const std::size_t rang = place->second.rang;
    const auto suivant =
        std::upper_bound(liste.begin(), liste.end(), rang,
                         [&](std::size_t r, const Objet* autre) { return r < places_.at(autre).rang; });
    liste.insert(suivant, &objet);
  }
}

}  // namespace grivon
