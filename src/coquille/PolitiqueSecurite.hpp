#pragma once

#include <string_view>

namespace grivon::coquille {

// The content security policy of every page of the workshop, whether a browser gets it from
// grivon servir or the desktop window from its own "grivon:" scheme. Everything comes from the page's
// own origin: its module scripts (no inline script, no eval; compiling the engine's WebAssembly is
// allowed on its own), and the fonts and data: images that its style sheets draw check marks, select
// arrows and gutter icons with. Styles may be inline: the code editor and the components set theirs
// through style elements and attributes. Nothing may frame the page, change its base, or post a form.
// The page carries the same policy in its meta element, less frame-ancestors, which browsers take from
// a header only.
inline constexpr std::string_view politiqueSecuriteContenu =
    "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self' 'unsafe-inline'; "
    "img-src 'self' data:; font-src 'self' data:; connect-src 'self'; worker-src 'self'; "
    "object-src 'none'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

}  // namespace grivon::coquille
