#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grivon::coquille {

// A semantic version MAJOR.MINOR.PATCH[-PRE-RELEASE][+BUILD]. Build metadata is read but takes no part in
// the order.
struct VersionSemantique {
  std::uint64_t majeure = 0;
  std::uint64_t mineure = 0;
  std::uint64_t correctif = 0;
  std::vector<std::string> preVersion;  // identifiers between '-' and '+', empty for a release
};

// None for a malformed version: a missing part, a leading zero, a sign, an empty identifier. A leading
// "v" ("v0.201.0") is accepted, as release tags are often written.
std::optional<VersionSemantique> lireVersion(std::string_view texte);

// Precedence: numbers in order, then a pre-release before its release, identifiers compared one by one
// (numeric ones as numbers and before alphanumeric ones), a shorter list of equal identifiers first.
std::strong_ordering comparer(const VersionSemantique& a, const VersionSemantique& b);

}  // namespace grivon::coquille
