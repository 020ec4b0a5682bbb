#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "modele/ElementJeu.hpp"

namespace grivon {

// The places of a game being generated, found by name and by id without walking them all: a world of
// many thousand places names one of them for every exit, door and object.
class IndexLieux {
 public:
  // The places must not be renamed, added or removed while the index is used.
  explicit IndexLieux(const std::vector<std::unique_ptr<Lieu>>& lieux);

  // The id of the place named `nom` (already in lower case): the single place with that exact name,
  // else the single place whose name begins with it; -1 when there is none or more than one.
  struct Recherche {
    int id = -1;
    bool plusieursEgaux = false;
  };
  Recherche chercher(const std::string& nom) const;
  // The place with that id, or null.
  Lieu* lieu(int id) const;

 private:
  std::vector<std::pair<std::string, int>> parNom_;  // sorted by name, then by id
  std::vector<Lieu*> parId_;                         // consecutive ids from premierId_
  int premierId_ = 0;
};

}  // namespace grivon
