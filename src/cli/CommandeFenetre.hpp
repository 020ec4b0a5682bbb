#pragma once

#include <span>
#include <string_view>

namespace grivon::cli {

// grivon [FICHIER.gvn]: opens the workshop's window until it is closed. Exit status 0 when closed, 2 when
// the call is wrong, the file cannot be read, or no window can be opened.
int commandeFenetre(std::span<const std::string_view> arguments);

}  // namespace grivon::cli
