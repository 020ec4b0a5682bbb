#pragma once

#include <string_view>

namespace grivon::coquille {

// The type of a file the table does not know how to name.
inline constexpr std::string_view typeContenuInconnu = "application/octet-stream";

// The media type of a resource, from the extension of its file name (case ignored); texts are
// declared UTF-8, and an unknown extension gives typeContenuInconnu.
std::string_view typeContenu(std::string_view chemin);

}  // namespace grivon::coquille
