#pragma once

#include <optional>
#include <string>
#include <vector>

namespace grivon {

// The kind of block that a text has opened last.
enum class TypeChoix { aucune, si, hasard, boucle, fois, initialement };

// Where one display of a text stands in its blocks. It lives for one display only: what lasts from
// one display to the next is the display count, kept by the caller.
struct ChoixDire {
  int nbAffichage = 0;                // this display included
  std::optional<bool> initial;        // the element is still intact; absent reads as false
  std::vector<std::string> morceaux;  // plain text at even positions, tag contents at odd ones
  int curMorceauIndex = 0;
  TypeChoix conditionDebutee = TypeChoix::aucune;
  int choixAuHasard = -1;   // drawn for [au hasard], from 1
  int dernIndexChoix = -1;  // number of the current choice of a random or cyclic block
  int plusGrandChoix = -1;  // largest N of the [Ne fois] tags before a [puis]
  int nbChoix = -1;
  bool siVrai = false;  // a branch of the current [si] block was taken
  bool siFois = false;  // an [Ne fois] tag of the text matched
  // For each piece, the index of the first [fin choix] after it, or the number of pieces: found once
  // per display, so that a text of many blocks is not read again to its end at each one.
  std::vector<int> finChoixSuivante;

  ChoixDire(int sonNbAffichage, std::optional<bool> sonInitial, std::vector<std::string> sesMorceaux,
            int sonIndexMorceau)
      : nbAffichage(sonNbAffichage),
        initial(sonInitial),
        morceaux(std::move(sesMorceaux)),
        curMorceauIndex(sonIndexMorceau) {}
};

}  // namespace grivon
