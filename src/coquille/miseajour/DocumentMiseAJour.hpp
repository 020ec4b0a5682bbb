#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace grivon::coquille {

// A release as the update endpoint describes it, for this platform.
struct Publication {
  std::string version;
  std::string notes;
  std::string datePublication;
  std::string adresse;    // the file to download: on Linux, the release's .deb itself
  std::string signature;  // minisign signature of that file; empty when the document gives none
  bool tacheElevee = false;
};

// Why a document was refused; the text goes to the log as it is.
struct ErreurDocument {
  std::string message;
};

// Reads the endpoint's JSON document: "version" (or "name") is required, "notes" and "pub_date" are
// optional, and the download is either at the root ("url", "signature", "with_elevated_task") or under
// "platforms", keyed by cible.
std::variant<Publication, ErreurDocument> lireDocument(std::string_view json, std::string_view cible);

}  // namespace grivon::coquille
