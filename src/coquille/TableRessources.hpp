#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace grivon::coquille {

// One file of the workshop, compressed at build time into a single zstd frame.
struct Ressource {
  std::string_view chemin;  // absolute, as asked for: "/index.html", "/assets/modeles/commandes.gvn"
  std::span<const std::byte> trameZstd;
  std::size_t tailleOriginale;
};

// Every resource compiled into the executable, sorted by path (byte order). The table is generated
// by grivon-empaqueter from the interface bundle and ressources/modeles/.
std::span<const Ressource> ressources();

// The resource at this exact path, or null.
const Ressource* trouverRessource(std::string_view chemin);

// The original bytes of a resource. A frame that does not decompress to its recorded size is a fault of
// the build, reported by an exception.
std::string decompresser(const Ressource& ressource);

}  // namespace grivon::coquille
