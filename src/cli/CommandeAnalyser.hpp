#pragma once

#include <span>
#include <string_view>

namespace grivon::cli {

// grivon analyser FICHIER.gvn: prints the compiler's messages, one per line.
// Exit status: 0 without errors, 1 with errors, 2 when the file cannot be read or the call is wrong.
int commandeAnalyser(std::span<const std::string_view> arguments, const char* argv0);

}  // namespace grivon::cli
