#pragma once

#include <span>
#include <string_view>

namespace grivon::cli {

// Whether the arguments ask for the desktop window: none at all, or a scenario file (FICHIER.gvn, as the
// desktop opens it on a double-click), or the window's own options.
bool estCommandeFenetre(std::span<const std::string_view> arguments);

// grivon [FICHIER.gvn]: opens the workshop's window until it is closed. Exit status 0 when closed, 2 when
// the call is wrong, the file cannot be read, or no window can be opened.
int commandeFenetre(std::span<const std::string_view> arguments);

}  // namespace grivon::cli
