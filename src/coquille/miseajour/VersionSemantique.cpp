/*
 * Parses semantic versions and orders them. lireVersion strips the text from its end, first the
 * build metadata, then the pre-release, until only the three numbers remain. comparer relies on
 * the checks made there, since numeric identifiers without leading zeros can be ordered as text.
 */
#include "coquille/miseajour/VersionSemantique.hpp"

#include <algorithm>
#include <charconv>
#include <tuple>

namespace grivon::coquille {

namespace {

bool estNumerique(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "0" is accepted but "01" is not, and a number too large for 64 bits gives none instead of
// wrapping round.
std::optional<std::uint64_t> lireNombre(std::string_view s) {
  if (!estNumerique(s) || (s.size() > 1 && s.front() == '0')) return std::nullopt;
  std::uint64_t valeur = 0;
  const auto [fin, erreur] = std::from_chars(s.data(), s.data() + s.size(), valeur);
  if (erreur != std::errc() || fin != s.data() + s.size()) return std::nullopt;
  return valeur;
}

bool identifiantValide(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
  });
}

// Keeps empty parts, so that callers can refuse them: "1..2" gives "1", "" and "2", and an empty
// text gives one empty part.
std::vector<std::string_view> decouper(std::string_view s, char separateur) {
  std::vector<std::string_view> parties;
  std::size_t debut = 0;
  while (true) {
    const std::size_t fin = s.find(separateur, debut);
    parties.push_back(s.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut));
    if (fin == std::string_view::npos) return parties;
    debut = fin + 1;
  }
}

std::strong_ordering comparerIdentifiants(const std::string& a, const std::string& b) {
  const bool na = estNumerique(a), nb = estNumerique(b);
  // Without leading zeros, the longer number is the greater, and equal lengths compare as text:
  // "9" comes before "10". Nothing is converted, so no length can overflow.
  if (na && nb) return a.size() != b.size() ? a.size() <=> b.size() : a.compare(b) <=> 0;
  if (na != nb) return na ? std::strong_ordering::less : std::strong_ordering::greater;
  return a.compare(b) <=> 0;
}

}  // namespace

std::optional<VersionSemantique> lireVersion(std::string_view texte) {
  if (texte.starts_with('v')) texte.remove_prefix(1);
  // Cut before looking for '-', because build metadata may contain hyphens: "1.0.0+a-b" has no
  // pre-release.
  const std::size_t plus = texte.find('+');
  if (plus != std::string_view::npos) {
    for (const auto id : decouper(texte.substr(plus + 1), '.'))
      if (!identifiantValide(id)) return std::nullopt;
    texte = texte.substr(0, plus);
  }
  VersionSemantique version;
  // Only the first hyphen separates; later ones belong to the identifiers, so "1.0.0-x-y" has the
  // single identifier "x-y".
  const std::size_t tiret = texte.find('-');
  if (tiret != std::string_view::npos) {
    for (const auto id : decouper(texte.substr(tiret + 1), '.')) {
      // The leading zero matters only for all-digit identifiers: "01" is refused, "0a" is kept.
      if (!identifiantValide(id) || (estNumerique(id) && id.size() > 1 && id.front() == '0'))
        return std::nullopt;
      version.preVersion.emplace_back(id);
    }
    texte = texte.substr(0, tiret);
  }
  const auto nombres = decouper(texte, '.');
  if (nombres.size() != 3) return std::nullopt;
  const auto majeure = lireNombre(nombres[0]), mineure = lireNombre(nombres[1]),
             correctif = lireNombre(nombres[2]);
  if (!majeure || !mineure || !correctif) return std::nullopt;
  version.majeure = *majeure;
  version.mineure = *mineure;
  version.correctif = *correctif;
  return version;
}

std::strong_ordering comparer(const VersionSemantique& a, const VersionSemantique& b) {
  if (const auto c =
          std::tie(a.majeure, a.mineure, a.correctif) <=> std::tie(b.majeure, b.mineure, b.correctif);
      c != 0)
    return c;
  // A release comes after its own pre-releases.
  if (a.preVersion.empty() != b.preVersion.empty())
    return a.preVersion.empty() ? std::strong_ordering::greater : std::strong_ordering::less;
  // The first difference decides: for "alpha.2" and "alpha.10", "alpha" ties, then 2 comes before
  // 10.
  for (std::size_t i = 0; i < std::min(a.preVersion.size(), b.preVersion.size()); ++i)
    if (const auto c = comparerIdentifiants(a.preVersion[i], b.preVersion[i]); c != 0) return c;
  return a.preVersion.size() <=> b.preVersion.size();
}

}  // namespace grivon::coquille
