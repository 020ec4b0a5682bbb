/*
 * Gives the conditions in text tags a key that ignores case and spacing, and finds their parsed
 * tree by it.
 */
#include "modele/ConditionsDesTextes.hpp"

#include "commun/Utf8.hpp"

namespace grivon {

// A blank is only noted, then written before the next visible character, which drops those at both
// ends: "  Si  la porte " gives "si la porte".
std::string ConditionsDesTextes::cle(std::string_view condition) {
  const std::string minuscule = utf8::minuscules(condition);
  std::string resultat;
  resultat.reserve(minuscule.size());
  std::size_t i = 0;
  bool blanc = false;
  while (i < minuscule.size()) {
    const std::size_t debut = i;
    if (utf8::estBlanc(utf8::lireCaractere(minuscule, i))) {
      blanc = true;
      continue;
    }
    if (blanc && !resultat.empty()) resultat += ' ';
    blanc = false;
    resultat.append(minuscule, debut, i - debut);
  }
  return resultat;
}

// The pointer leads into the map and lasts as long as its entry.
const ConditionMulti* ConditionsDesTextes::trouver(std::string_view condition) const {
  const auto trouvee = parCle.find(cle(condition));
  if (trouvee == parCle.end() || !trouvee->second) return nullptr;
  return &*trouvee->second;
}

}  // namespace grivon
