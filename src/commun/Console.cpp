#include "commun/Console.hpp"

#include <atomic>

namespace grivon::console {

namespace {
// The one process-wide setting: where the host wants console text to go. It carries no game or
// compilation state, so two games in one process still never interfere.
std::atomic<SortieConsole> sortieInstallee{nullptr};
}  // namespace

void definirSortie(SortieConsole sortie) {
  sortieInstallee.store(sortie);
}

void ecrire(NiveauConsole niveau, std::string_view message) {
  if (auto sortie = sortieInstallee.load()) {
    sortie(niveau, message);
  }
}

}  // namespace grivon::console
