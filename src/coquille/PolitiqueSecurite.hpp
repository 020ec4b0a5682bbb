#pragma once

#include <string_view>

namespace grivon::coquille {

// The content security policy of every page of the workshop, whether a browser gets it from
// grivon servir or the desktop window from its own "grivon:" scheme. The interface loads nothing
// from elsewhere, but the engine's WebAssembly needs 'unsafe-eval', the code editor and the CSS
// framework inline styles, and both draw check marks, select arrows and gutter icons as data: images.
inline constexpr std::string_view politiqueSecuriteContenu =
    "default-src blob: data: filesystem: ws: wss: http: https: grivon: 'unsafe-eval' 'unsafe-inline' 'self'; "
    "img-src 'self' data:";

}  // namespace grivon::coquille
