/*
 * Fetches one address into memory with libcurl. telechargerHttps sets up a fresh handle, and
 * recevoir appends each arriving block to the reply's body through the Reception it is given. The
 * result carries either an error text or a status with its body.
 */
#include "coquille/miseajour/ClientHttps.hpp"

#include <curl/curl.h>

#include <memory>

namespace grivon::coquille {

namespace {

struct Reception {
  std::string* corps;
  std::size_t tailleMax;
};

// With a cap of 1000 bytes and 900 held, a block of 100 is kept and one of 101 returns 0, which
// makes libcurl end with a write error.
std::size_t recevoir(char* donnees, std::size_t taille, std::size_t nombre, void* contexte) {
  auto* reception = static_cast<Reception*>(contexte);
  const std::size_t octets = taille * nombre;
  // Returning less than was given stops the transfer: a file larger than any release is not one.
  if (reception->corps->size() + octets > reception->tailleMax) return 0;
  reception->corps->append(donnees, octets);
  return octets;
}

}  // namespace

ReponseHttps telechargerHttps(const std::string& adresse, std::string_view accepte,
                              const std::string& autorite, std::size_t tailleMax) {
  ReponseHttps reponse;
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    reponse.erreur = "libcurl ne démarre pas";
    return reponse;
  }
  const std::string entete = "Accept: " + std::string(accepte);
  curl_slist* entetes = curl_slist_append(nullptr, entete.c_str());
  Reception reception{&reponse.corps, tailleMax};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, adresse.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, entetes);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // signals and threads do not mix
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 20L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, 600L);
  curl_easy_setopt(c, CURLOPT_USERAGENT, "grivon-creer");
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, recevoir);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &reception);
  if (!autorite.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, autorite.c_str());
  const CURLcode code = curl_easy_perform(c);
  // libcurl does not copy the header list, so it can only be freed after the transfer.
  curl_slist_free_all(entetes);
  if (code != CURLE_OK) {
    reponse.erreur = curl_easy_strerror(code);
    // A transfer cut short may have left bytes, which are dropped so that no caller takes them for
    // a whole file.
    reponse.corps.clear();
    return reponse;
  }
  // An HTTP status such as 404 still counts as a success for libcurl, so callers must test statut
  // themselves.
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reponse.statut);
  return reponse;
}

}  // namespace grivon::coquille
