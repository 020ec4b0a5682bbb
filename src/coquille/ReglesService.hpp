#pragma once

#include <string>
#include <string_view>

namespace grivon::coquille {

// The table path that answers a request path: the interface's own routes ("/", "/nb",
// "/ex_lieux_01", any path whose last segment has no extension) are all served by its page,
// "/index.html"; a file name is looked up as it is.
std::string cheminDemande(std::string_view cheminRequete);

// The Cache-Control value for a table path: files that never change under their name (everything under
// /assets/, and bundle files whose name carries a content hash) are kept for a year; the page and the
// scenario models, which a new build changes in place, are checked again each time.
std::string_view controleCache(std::string_view chemin);

// Whether an Accept-Encoding value accepts zstd (listed, and not with q=0).
bool accepteZstd(std::string_view acceptEncoding);

// Whether a Host header names this server as its own clients reach it: 127.0.0.1 or localhost, with the
// port it listens on (which a browser leaves out for port 80).
bool hoteAutorise(std::string_view hote, int port);

// Whether an If-None-Match value lists this entity tag (weak tags compared as strong ones, "*" for any).
bool correspondEtiquette(std::string_view siAucune, std::string_view etiquette);

}  // namespace grivon::coquille
