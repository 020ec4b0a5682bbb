// What the fuzz targets that play share: a line typed, then the pauses continued and the deferred actions
// (replays included) run, as a view would do them; and a text read as one command per line.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lecteur/Lecteur.hpp"

namespace fuzz {

inline void jouer(grivon::Lecteur& lecteur, std::string_view ligne, int suitesMax) {
  lecteur.setCommande(std::string(ligne));
  lecteur.onKeyDownEnter();
  for (int suite = 0; suite < suitesMax && (lecteur.sortieEnAttente() || !lecteur.actionsDifferees().empty());
       ++suite) {
    if (lecteur.sortieEnAttente()) lecteur.onKeyDown();
    lecteur.executerActionsDifferees();
  }
}

// At most `nombreMax` lines; a text that ends with a line break ends with an empty line.
inline std::vector<std::string_view> lignes(std::string_view texte, std::size_t nombreMax) {
  std::vector<std::string_view> liste;
  std::size_t debut = 0;
  while (debut <= texte.size() && liste.size() < nombreMax) {
    const std::size_t fin = std::min(texte.find('\n', debut), texte.size());
    liste.push_back(texte.substr(debut, fin - debut));
    debut = fin + 1;
  }
  return liste;
}

}  // namespace fuzz
