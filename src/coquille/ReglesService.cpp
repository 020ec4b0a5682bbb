#include "coquille/ReglesService.hpp"

#include <algorithm>

#include "commun/Utf8.hpp"
#include "coquille/TypesContenu.hpp"

namespace grivon::coquille {

namespace {

constexpr std::string_view pageInterface = "/index.html";
constexpr std::string_view dossierModeles = "/assets/modeles/";
constexpr std::string_view dossierFixe = "/assets/";

std::string_view dernierSegment(std::string_view chemin) {
  return chemin.substr(chemin.find_last_of('/') + 1);
}

bool estMajusculeOuChiffre(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The bundler names its outputs NAME-HASH.EXT, HASH being at least eight capitals and digits
// ("main-5X3YQK2L.js"); plain words after a dash ("roboto-condensed.woff2") are not hashes.
bool porteEmpreinte(std::string_view chemin) {
  const std::string_view nom = dernierSegment(chemin);
  const std::string_view radical = nom.substr(0, nom.find_last_of('.'));
  const std::size_t tiret = radical.find_last_of('-');
  if (tiret == std::string_view::npos) return false;
  const std::string_view empreinte = radical.substr(tiret + 1);
  return empreinte.size() >= 8 && std::all_of(empreinte.begin(), empreinte.end(), estMajusculeOuChiffre);
}

// "q=0", "q=0.0", "q=0.000": the coding is refused.
bool poidsNul(std::string_view parametres) {
  const std::size_t q = parametres.find("q=");
  if (q == std::string_view::npos) return false;
  const std::string valeur = utf8::rogner(parametres.substr(q + 2));
  return !valeur.empty() && valeur.front() == '0' && valeur.find_first_not_of("0.", 1) == std::string::npos;
}

}  // namespace

// A request names a file when its last segment has an extension and either lies under /assets/ or is of
// a kind the table serves; any other path is a route of the interface ("/ex_lieux_01", "/..notes", whose
// page cleans the name itself) and is answered by its page.
std::string cheminDemande(std::string_view cheminRequete) {
  const std::string_view segment = dernierSegment(cheminRequete);
  const std::size_t point = segment.find_last_of('.');
  const bool fichier = point != std::string_view::npos && point + 1 < segment.size() &&
                       (cheminRequete.starts_with(dossierFixe) || typeContenu(segment) != typeContenuInconnu);
  return std::string(fichier ? cheminRequete : pageInterface);
}

std::string_view controleCache(std::string_view chemin) {
  constexpr std::string_view aVerifier = "no-cache";
  constexpr std::string_view immuable = "public, max-age=31536000, immutable";
  if (chemin == pageInterface || chemin.starts_with(dossierModeles)) return aVerifier;
  if (chemin.starts_with(dossierFixe) || porteEmpreinte(chemin)) return immuable;
  return aVerifier;
}

bool accepteZstd(std::string_view acceptEncoding) {
  while (!acceptEncoding.empty()) {
    const std::size_t virgule = acceptEncoding.find(',');
    const std::string_view element = acceptEncoding.substr(0, virgule);
    acceptEncoding =
        virgule == std::string_view::npos ? std::string_view() : acceptEncoding.substr(virgule + 1);
    const std::size_t pointVirgule = element.find(';');
    if (!utf8::egauxSansCasse(utf8::rogner(element.substr(0, pointVirgule)), "zstd")) continue;
    return pointVirgule == std::string_view::npos || !poidsNul(element.substr(pointVirgule + 1));
  }
  return false;
}

bool hoteAutorise(std::string_view hote, int port) {
  const std::string suffixe = ":" + std::to_string(port);
  for (const std::string_view nom : {"127.0.0.1", "localhost"}) {
    if (utf8::egauxSansCasse(hote, std::string(nom) + suffixe)) return true;
    if (port == 80 && utf8::egauxSansCasse(hote, nom)) return true;
  }
  return false;
}

bool correspondEtiquette(std::string_view siAucune, std::string_view etiquette) {
  while (!siAucune.empty()) {
    const std::size_t virgule = siAucune.find(',');
    std::string element = utf8::rogner(siAucune.substr(0, virgule));
    siAucune = virgule == std::string_view::npos ? std::string_view() : siAucune.substr(virgule + 1);
    if (element == "*") return true;
    if (element.starts_with("W/")) element.erase(0, 2);
    if (element == etiquette) return true;
  }
  return false;
}

}  // namespace grivon::coquille
