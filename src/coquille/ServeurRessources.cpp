#include "coquille/ServeurRessources.hpp"

#include <httplib.h>
#include <sys/socket.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "coquille/PolitiqueSecurite.hpp"
#include "coquille/ReglesService.hpp"
#include "coquille/TableRessources.hpp"
#include "coquille/TypesContenu.hpp"

namespace grivon::coquille {

namespace {

constexpr const char* adresseBouclage = "127.0.0.1";
constexpr const char* texteUtf8 = "text/plain; charset=utf-8";
// Nothing is ever sent to this server: a request body is read only to keep the connection in step.
constexpr std::size_t tailleMaximaleCorps = 64 * 1024;

// The body is given through a provider of known length: httplib then sends it as it is, where it would
// compress a plain body again with gzip or brotli on its own, on top of a zstd frame.
void envoyer(httplib::Response& reponse, std::size_t taille, std::string_view type,
             std::function<std::string_view()> contenu) {
  if (taille == 0) {
    reponse.set_content("", std::string(type));
    return;
  }
  reponse.set_content_provider(
      taille, std::string(type),
      [contenu = std::move(contenu)](std::size_t debut, std::size_t longueur, httplib::DataSink& puits) {
        return puits.write(contenu().data() + debut, longueur);
      });
}

// A short message of the server itself.
void envoyerTexte(httplib::Response& reponse, std::string texte) {
  const std::size_t taille = texte.size();
  envoyer(reponse, taille, texteUtf8, [texte = std::move(texte)]() -> std::string_view { return texte; });
}

// The frame as it is: static data, nothing to keep alive.
void envoyerTrame(httplib::Response& reponse, const Ressource& ressource, std::string_view type) {
  reponse.set_header("Content-Encoding", "zstd");
  const std::string_view trame(reinterpret_cast<const char*>(ressource.trameZstd.data()),
                               ressource.trameZstd.size());
  envoyer(reponse, trame.size(), type, [trame] { return trame; });
}

// Decompressed when the body is first written, so that a HEAD request never pays for it.
void envoyerDecompresse(httplib::Response& reponse, const Ressource& ressource, std::string_view type) {
  auto contenu = std::make_shared<std::optional<std::string>>();
  envoyer(reponse, ressource.tailleOriginale, type, [contenu, table = &ressource]() -> std::string_view {
    if (!*contenu) *contenu = decompresser(*table);
    return **contenu;
  });
}

void repondre(const httplib::Request& requete, httplib::Response& reponse) {
  const std::string chemin = cheminDemande(requete.path);
  const Ressource* ressource = trouverRessource(chemin);
  if (!ressource) {
    reponse.status = 404;
    envoyerTexte(reponse, "Ressource introuvable : " + requete.path);
    return;
  }
  reponse.set_header("Cache-Control", std::string(controleCache(chemin)));
  reponse.set_header("Vary", "Accept-Encoding");
  const std::string_view type = typeContenu(chemin);
  if (accepteZstd(requete.get_header_value("Accept-Encoding"))) {
    envoyerTrame(reponse, *ressource, type);
  } else {
    envoyerDecompresse(reponse, *ressource, type);
  }
}

// httplib routes only the methods it was given handlers for: any other ends as a 404 (or a 400 for the
// methods it has no slot for), turned here into a refusal of the method.
httplib::Server::HandlerResponse refuserMethode(const httplib::Request& requete, httplib::Response& reponse) {
  const bool lecture = requete.method == "GET" || requete.method == "HEAD";
  if (lecture || requete.method.empty() || (reponse.status != 404 && reponse.status != 400)) {
    return httplib::Server::HandlerResponse::Unhandled;
  }
  reponse.status = 405;
  reponse.set_header("Allow", "GET, HEAD");
  envoyerTexte(reponse, "Méthode refusée : " + requete.method + ". Ce serveur ne fait que lire (GET, HEAD).");
  return httplib::Server::HandlerResponse::Handled;
}

// httplib's own options add SO_REUSEPORT, with which a second server on the same port shares it
// silently instead of being refused. SO_REUSEADDR alone lets a restart reuse the port at once.
void optionsSocket(int socket) {
  const int oui = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &oui, sizeof oui);
}

}  // namespace

struct ServeurRessources::Etat {
  httplib::Server serveur;
  std::mutex verrou;
  bool ouvert = false;
  bool arretDemande = false;
  bool enService = false;
  std::atomic<bool> termine = false;
};

ServeurRessources::ServeurRessources() : etat_(std::make_unique<Etat>()) {
  httplib::Server& serveur = etat_->serveur;
  serveur.set_default_headers({{"Content-Security-Policy", std::string(politiqueSecuriteContenu)},
                               {"X-Content-Type-Options", "nosniff"}});
  serveur.set_socket_options(optionsSocket);
  serveur.set_payload_max_length(tailleMaximaleCorps);
  // A connection left open by a browser holds the stop back until it times out: keep that short. Many
  // requests per connection, though, since a page load asks for dozens of files.
  serveur.set_keep_alive_timeout(1);
  serveur.set_keep_alive_max_count(1000);
  // Every path, even one whose decoded form holds a line break.
  serveur.Get(R"([\s\S]*)", repondre);
  serveur.set_error_handler(httplib::Server::HandlerWithResponse(refuserMethode));
}

ServeurRessources::~ServeurRessources() = default;

std::variant<int, std::errc> ServeurRessources::ouvrir(int port) {
  errno = 0;
  const int ouvert = port == 0 ? etat_->serveur.bind_to_any_port(adresseBouclage)
                               : (etat_->serveur.bind_to_port(adresseBouclage, port) ? port : -1);
  if (ouvert < 0) return static_cast<std::errc>(errno != 0 ? errno : EIO);
  const std::lock_guard verrou(etat_->verrou);
  etat_->ouvert = true;
  return ouvert;
}

bool ServeurRessources::servir() {
  {
    const std::lock_guard verrou(etat_->verrou);
    if (!etat_->ouvert) return false;
    if (etat_->arretDemande) return true;
    etat_->enService = true;
  }
  const bool correct = etat_->serveur.listen_after_bind();
  etat_->termine = true;
  return correct;
}

void ServeurRessources::arreter() {
  {
    const std::lock_guard verrou(etat_->verrou);
    etat_->arretDemande = true;
    if (!etat_->enService) return;
  }
  // httplib's stop() acts only once its loop runs: wait for the few instants between servir()
  // deciding to serve and the loop starting.
  while (!etat_->serveur.is_running() && !etat_->termine)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  etat_->serveur.stop();
}

}  // namespace grivon::coquille
