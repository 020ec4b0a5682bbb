#pragma once

#include <cstddef>
#include <string_view>

namespace grivon::coquille {

// What a Range header obtains from a body of a given size.
struct PlageOctets {
  enum class Nature {
    entier,       // no range, an unreadable one, or several: the whole body, status 200
    partie,       // one range, bounded to the body: status 206
    horsLimites,  // it starts past the end: status 416
  };
  Nature nature = Nature::entier;
  std::size_t debut = 0;
  std::size_t longueur = 0;
};

// One range of bytes at most ("bytes=10-19", "bytes=10-", "bytes=-20"): its end is brought back to the
// last byte, and numbers too large for the machine count as "past the end". Several ranges are answered
// with the whole body, which a client must accept.
PlageOctets lirePlage(std::string_view entete, std::size_t taille);

}  // namespace grivon::coquille
