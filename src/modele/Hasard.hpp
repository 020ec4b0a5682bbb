#pragma once

#include <cstdint>
#include <random>

namespace grivon {

// The random source of one game. A game draws only from its own source, so two games never disturb
// each other, and a game sown with the same seed replays the same draws.
struct Hasard {
  std::mt19937 generateur{std::random_device{}()};

  void semer(std::uint32_t graine) { generateur.seed(graine); }

  // A number in [0, 1). Built from two draws of the generator rather than through a standard
  // distribution, whose output differs between standard libraries: the native and the WebAssembly
  // builds must replay the same game from the same seed.
  double tirer() {
    const std::uint32_t haut = generateur() >> 5;  // 27 bits
    const std::uint32_t bas = generateur() >> 6;   // 26 bits
    return (haut * 67108864.0 + bas) / 9007199254740992.0;
  }
};

}  // namespace grivon
