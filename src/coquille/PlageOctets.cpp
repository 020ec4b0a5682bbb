/*
 * Turns a Range header into a start and a length that lie inside the body. Text it cannot read as
 * one range yields the default result, the whole body; only a well-formed range that selects no
 * byte is out of bounds.
 */
#include "coquille/PlageOctets.hpp"

#include <algorithm>
#include <limits>
#include <optional>

#include "commun/Utf8.hpp"

namespace grivon::coquille {

namespace {

constexpr std::size_t infini = std::numeric_limits<std::size_t>::max();

// Digits only; a number beyond the machine's counts as infinite, since it lies past any body's end.
// None when the text is empty or holds anything but digits.
std::optional<std::size_t> lireNombre(std::string_view texte) {
  if (texte.empty()) return std::nullopt;
  std::size_t valeur = 0;
  for (const char c : texte) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto chiffre = static_cast<std::size_t>(c - '0');
    // Tested before multiplying, so the product cannot wrap; once at infini, the value stays there
    // whatever digits follow.
    valeur = valeur > (infini - chiffre) / 10 ? infini : valeur * 10 + chiffre;
  }
  return valeur;
}

}  // namespace

PlageOctets lirePlage(std::string_view entete, std::size_t taille) {
  const PlageOctets entier;
  const std::string plage = utf8::rogner(entete);
  constexpr std::string_view unite = "bytes=";
  if (plage.size() < unite.size() || !utf8::egauxSansCasse(plage.substr(0, unite.size()), unite))
    return entier;
  const std::string_view demande = std::string_view(plage).substr(unite.size());
  if (demande.find(',') != std::string_view::npos) return entier;
  const std::size_t tiret = demande.find('-');
  if (tiret == std::string_view::npos) return entier;
  const std::string textePremier = utf8::rogner(demande.substr(0, tiret));
  const std::string texteDernier = utf8::rogner(demande.substr(tiret + 1));
  const std::optional<std::size_t> premier = lireNombre(textePremier);
  const std::optional<std::size_t> dernier = lireNombre(texteDernier);
  const bool premierVide = textePremier.empty();
  // An empty side is allowed where a malformed one is not: "10-" passes, "10-x" and a lone "-" do
  // not.
  if ((!premier && !premierVide) || (!dernier && !texteDernier.empty()) || (premierVide && !dernier))
    return entier;

  if (premierVide) {  // the last N bytes
    if (*dernier == 0 || taille == 0) return {PlageOctets::Nature::horsLimites};
    // "bytes=-20" of 100 bytes starts at 80; of 10 bytes it starts at 0 and takes all 10.
    const std::size_t longueur = std::min(*dernier, taille);
    return {PlageOctets::Nature::partie, taille - longueur, longueur};
  }
  if (dernier && *dernier < *premier) return entier;  // not a range: the header is ignored
  if (*premier >= taille) return {PlageOctets::Nature::horsLimites};
  // taille is above *premier here, so taille - 1 cannot wrap. "bytes=90-200" of 100 bytes ends at
  // 99, a length of 10.
  const std::size_t fin = std::min(dernier.value_or(infini), taille - 1);
  return {PlageOctets::Nature::partie, *premier, fin - *premier + 1};
}

}  // namespace grivon::coquille
