/*
 * Looks resources up in the sorted table by binary search and expands their zstd frames into a
 * fresh string, whose size comes from the entry itself.
 */
#include "coquille/TableRessources.hpp"

#include <zstd.h>

#include <algorithm>
#include <stdexcept>

namespace grivon::coquille {

const Ressource* trouverRessource(std::string_view chemin) {
  const std::span<const Ressource> table = ressources();
  const auto trouvee = std::lower_bound(table.begin(), table.end(), chemin,
                                        [](const Ressource& r, std::string_view c) { return r.chemin < c; });
  // lower_bound stops at the first path not below chemin: with "/a" and "/c" in the table, "/b"
  // lands on "/c", so equality must still be checked.
  return trouvee != table.end() && trouvee->chemin == chemin ? &*trouvee : nullptr;
}

std::string decompresser(const Ressource& ressource) {
  std::string contenu(ressource.tailleOriginale, '\0');
  const std::size_t taille =
      ZSTD_decompress(contenu.data(), contenu.size(), ressource.trameZstd.data(), ressource.trameZstd.size());
  // A frame shorter than recorded decompresses without a zstd error, so the size is compared too.
  if (ZSTD_isError(taille) || taille != ressource.tailleOriginale) {
    throw std::runtime_error("la trame de " + std::string(ressource.chemin) + " est illisible : " +
                             (ZSTD_isError(taille) ? ZSTD_getErrorName(taille) : "taille inattendue"));
  }
  return contenu;
}

}  // namespace grivon::coquille
