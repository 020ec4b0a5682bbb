#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grivon::ecma {

// What a replacement text may refer to: the subject, where the match stands, its groups and names.
struct Correspondance16 {
  std::u16string_view sujet;
  std::size_t debut = 0;
  std::size_t fin = 0;
  const std::vector<std::optional<std::u16string>>* groupes = nullptr;  // group 0 first
  const std::vector<std::string>* noms = nullptr;                       // empty when unnamed
};

// ECMAScript's GetSubstitution: $$, $&, $`, $', $1…$99 (a two-digit number only when there are that
// many groups, $0 and numbers beyond the groups kept as written), and $<name> when groups have names.
std::u16string substituer(std::u16string_view modele, const Correspondance16& correspondance);

}  // namespace grivon::ecma
