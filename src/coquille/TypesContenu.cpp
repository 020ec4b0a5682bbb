#include "coquille/TypesContenu.hpp"

#include <array>
#include <utility>

#include "commun/Utf8.hpp"

namespace grivon::coquille {

namespace {

constexpr std::string_view texteUtf8 = "text/plain; charset=utf-8";

constexpr std::array<std::pair<std::string_view, std::string_view>, 17> typesParExtension{{
    {"html", "text/html; charset=utf-8"},
    {"js", "text/javascript; charset=utf-8"},
    {"mjs", "text/javascript; charset=utf-8"},
    {"css", "text/css; charset=utf-8"},
    {"png", "image/png"},
    {"svg", "image/svg+xml"},
    {"ico", "image/x-icon"},
    {"woff", "font/woff"},
    {"woff2", "font/woff2"},
    {"ttf", "font/ttf"},
    {"otf", "font/otf"},
    {"eot", "application/vnd.ms-fontobject"},
    {"txt", texteUtf8},
    // Scenarios and solutions are plain texts, shown as they are when opened directly.
    {"gvn", texteUtf8},
    {"sol", texteUtf8},
    {"wasm", "application/wasm"},
    {"json", "application/json"},
}};

// The extension of the last segment, without its dot; empty when the name has none.
std::string_view extension(std::string_view chemin) {
  const std::string_view nom = chemin.substr(chemin.find_last_of('/') + 1);
  const std::size_t point = nom.find_last_of('.');
  return point == std::string_view::npos ? std::string_view() : nom.substr(point + 1);
}

}  // namespace

std::string_view typeContenu(std::string_view chemin) {
  const std::string_view ext = extension(chemin);
  for (const auto& [extensionConnue, type] : typesParExtension) {
    if (utf8::egauxSansCasse(ext, extensionConnue)) return type;
  }
  return typeContenuInconnu;
}

}  // namespace grivon::coquille
