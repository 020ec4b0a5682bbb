#pragma once

#include <string_view>

namespace grivon::coquille {

enum class DestinationLien {
  atelier,     // the window follows it: a page of the application, or a file it saves (blob:, data:)
  navigateur,  // handed to the author's web browser (the Wiki, a game's site or licence)
  refuse,      // neither: another scheme the window has no business opening
};

// Where a link followed in the window goes. The window never leaves the application's origin, and a
// link that asks for a new window (target=_blank) is never opened inside it.
DestinationLien destinationLien(std::string_view adresse, bool nouvelleFenetre);

}  // namespace grivon::coquille
