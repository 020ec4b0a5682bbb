#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace grivon::coquille {

struct ReponseHttps {
  long statut = 0;  // 0 when no answer came back
  std::string corps;
  std::string erreur;  // the network's error, empty when an answer came back
};

// One HTTPS GET, following at most a few redirections and only to HTTPS, with time limits and a size cap.
// autorite, when set, is a PEM file of the only certificate authorities trusted (the tests' own); the
// system's store otherwise. Call only after curl_global_init (done once in main, before any thread).
ReponseHttps telechargerHttps(const std::string& adresse, std::string_view accepte,
                              const std::string& autorite, std::size_t tailleMax);

}  // namespace grivon::coquille
