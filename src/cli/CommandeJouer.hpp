#pragma once

#include <span>
#include <string_view>

namespace grivon::cli {

// grivon jouer FICHIER.gvn: compiles the scenario and plays it in the terminal, or replays a solution.
// Exit status: 0 after a normal end, 1 when nothing could be compiled, 2 when a file cannot be read or
// the call is wrong.
int commandeJouer(std::span<const std::string_view> arguments, const char* argv0);

}  // namespace grivon::cli
