/*
 * Answers the window's own scheme in two steps: cheminSurOrigine reduces an address to a decoded
 * path, and repondreSchema finds the body for that path.
 */
#include "coquille/ReponseSchema.hpp"

#include "coquille/Identite.hpp"
#include "coquille/ReglesService.hpp"
#include "coquille/TableRessources.hpp"
#include "coquille/TypesContenu.hpp"

namespace grivon::coquille {

namespace {

std::string cheminModeleOuvert() {
  return "/assets/modeles/" + std::string(modeleFichierOuvert) + ".gvn";
}

int valeurHexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A malformed escape is kept as written: it then names no resource and is answered "not found".
std::string decoderPourcents(std::string_view texte) {
  std::string resultat;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    // Both digits must be present: "%41" gives 4 * 16 + 1 = 65, "A", while a final "%4" is copied
    // as it is.
    if (texte[i] == '%' && i + 2 < texte.size()) {
      const int fort = valeurHexa(texte[i + 1]);
      const int faible = valeurHexa(texte[i + 2]);
      if (fort >= 0 && faible >= 0) {
        resultat += static_cast<char>(fort * 16 + faible);
        // Decoded characters are not read again, so "%2541" gives "%41" and not "A".
        i += 2;
        continue;
      }
    }
    resultat += texte[i];
  }
  return resultat;
}

}  // namespace

std::optional<std::string> cheminSurOrigine(std::string_view adresse) {
  if (!adresse.starts_with(origineAtelier)) return std::nullopt;
  std::string_view chemin = adresse.substr(origineAtelier.size() - 1);
  // Cut before decoding, so that an escaped "%3F" stays in the path as a question mark.
  chemin = chemin.substr(0, chemin.find_first_of("?#"));
  return decoderPourcents(chemin);
}

ReponseSchema repondreSchema(std::string_view chemin, const std::optional<std::string>& texteOuvert) {
  const std::string demande = cheminDemande(chemin);
  // Checked before the table, so the opened scenario wins over a resource of the same path.
  if (texteOuvert && demande == cheminModeleOuvert()) {
    return {200, std::string(typeContenu(demande)), *texteOuvert};
  }
  const Ressource* ressource = trouverRessource(demande);
  if (!ressource) return {404, "text/plain; charset=utf-8", "Introuvable : " + std::string(chemin) + "\n"};
  return {200, std::string(typeContenu(demande)), decompresser(*ressource)};
}

}  // namespace grivon::coquille
