#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "modele/ElementJeu.hpp"

namespace grivon {

// What each place and each object holds directly, so that the contents of one holder are found without
// walking every object of the game. Each list keeps the order of the game's list of objects, which is
// the order in which contents are shown to the player.
//
// The index is built on first use. When the list of objects has changed (its size or
// `Jeu::versionObjets`) it follows it: objects gone from the list are forgotten and objects added at its
// end are indexed, as the game adds exemplars and removes emptied stacks; any other change builds it
// again. A move made through `deplacer` keeps it up to date; whoever sets a position by hand afterwards
// calls `invalider`.
class IndexContenus {
 public:
  // The objects positioned in, on or under the holder (a place when `type` is lieu, else an object).
  const std::vector<Objet*>& contenu(const std::vector<std::unique_ptr<Objet>>& objets, int versionObjets,
                                     EClasseRacine type, int id);
  // Gives the object its new position and moves it from one list to the other.
  void deplacer(Objet& objet, const std::optional<PositionObjet>& position);
  void invalider() { construit_ = false; }

 private:
  using Cle = std::int64_t;
  static Cle cle(EClasseRacine type, int id);
  static std::optional<Cle> cle(const std::optional<PositionObjet>& position);
  void construire(const std::vector<std::unique_ptr<Objet>>& objets);
  void suivre(const std::vector<std::unique_ptr<Objet>>& objets);
  void ajouter(Objet* objet);

  // Where an object is listed, and its rank: ranks grow along the list of objects, so that they order
  // each holder's list as the game's list does.
  struct Place {
    std::size_t rang = 0;
    std::optional<Cle> porteur;
  };

  bool construit_ = false;
  std::size_t nbObjets_ = 0;
  int versionObjets_ = 0;
  std::size_t prochainRang_ = 0;
  std::unordered_map<Cle, std::vector<Objet*>> contenus_;
  std::unordered_map<const Objet*, Place> places_;
  std::vector<Objet*> suivis_;  // the list of objects as last seen
};

}  // namespace grivon
