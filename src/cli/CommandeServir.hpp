#pragma once

#include <span>
#include <string_view>

namespace grivon::cli {

// grivon servir [--port N]: serves the workshop to a browser on 127.0.0.1 until Ctrl+C or SIGTERM.
// Exit status: 0 after a requested stop, 1 when the port cannot be opened, 2 when the call is wrong.
int commandeServir(std::span<const std::string_view> arguments);

}  // namespace grivon::cli
