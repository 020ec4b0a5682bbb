#include "coquille/ServeurRessources.hpp"

#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>

#include "commun/Utf8.hpp"
#include "coquille/FluxConnexion.hpp"
#include "coquille/PlageOctets.hpp"
#include "coquille/PolitiqueSecurite.hpp"
#include "coquille/ReglesService.hpp"
#include "coquille/TableRessources.hpp"
#include "coquille/TypesContenu.hpp"

namespace grivon::coquille {

namespace {

using namespace std::chrono_literals;

constexpr const char* adresseBouclage = "127.0.0.1";
constexpr const char* texteUtf8 = "text/plain; charset=utf-8";
// Nothing is ever sent to this server: a request body is read only to keep the connection in step.
constexpr std::size_t tailleMaximaleCorps = 64 * 1024;
// A request line and its headers: a browser sends a few kilobytes.
constexpr std::size_t tailleMaximaleEntete = 64 * 1024;
// The head of a request must come whole within this delay, however slowly its bytes arrive.
constexpr auto delaiEntete = 5s;
// A connection opened and left silent, or kept between two requests, is closed after this delay.
constexpr auto delaiPremiereRequete = 5s;
constexpr auto delaiInactivite = 2s;
constexpr std::size_t requetesParConnexion = 1000;
// A page load opens half a dozen connections; the rest is room for clients that hold theirs for as long as
// the delays allow.
constexpr std::size_t nombreFils = 32;
constexpr int fileAttenteConnexions = 128;
// httplib applies ranges of its own, without bounding them to a content provider's length: the Range
// header reaches it under this name, of the same length, and the answer applies it.
constexpr std::string_view nomEntetePlage = "Range:";
constexpr std::string_view nomEntetePlageMasque = "Plage:";
constexpr const char* entetePlage = "Plage";

httplib::Headers entetesSecurite() {
  return {{"Content-Security-Policy", std::string(politiqueSecuriteContenu)},
          {"X-Content-Type-Options", "nosniff"},
          {"Referrer-Policy", "no-referrer"},
          {"Cross-Origin-Resource-Policy", "same-origin"}};
}

// The body is given through a provider of known length: httplib then sends it as it is, where it would
// compress a plain body again with gzip or brotli on its own, on top of a zstd frame. The provider writes
// only inside [debut, debut + taille) of the body.
void envoyer(httplib::Response& reponse, std::size_t debut, std::size_t taille, std::string_view type,
             std::function<std::string_view()> contenu) {
  if (taille == 0) {
    reponse.set_content("", std::string(type));
    return;
  }
  reponse.set_content_provider(taille, std::string(type),
                               [debut, taille, contenu = std::move(contenu)](
                                   std::size_t decalage, std::size_t longueur, httplib::DataSink& puits) {
                                 const std::string_view corps = contenu();
                                 if (decalage >= taille || debut + taille > corps.size()) return false;
                                 return puits.write(corps.data() + debut + decalage,
                                                    std::min(longueur, taille - decalage));
                               });
}

// A short message of the server itself.
void envoyerTexte(httplib::Response& reponse, std::string texte) {
  const std::size_t taille = texte.size();
  envoyer(reponse, 0, taille, texteUtf8, [texte = std::move(texte)]() -> std::string_view { return texte; });
}

// The entity tag of a resource in one of its two forms: a digest of its stored frame (FNV-1a), computed once.
std::string etiquette(const Ressource& ressource, bool zstd) {
  static std::mutex verrou;
  static std::unordered_map<const Ressource*, std::string> empreintes;
  std::string empreinte;
  {
    const std::lock_guard garde(verrou);
    auto [position, nouvelle] = empreintes.try_emplace(&ressource);
    if (nouvelle) {
      std::uint64_t h = 14695981039346656037ull;
      for (const std::byte octet : ressource.trameZstd)
        h = (h ^ static_cast<std::uint64_t>(octet)) * 1099511628211ull;
      char texte[17];
      std::snprintf(texte, sizeof texte, "%016llx", static_cast<unsigned long long>(h));
      position->second = texte;
    }
    empreinte = position->second;
  }
  return "\"" + empreinte + (zstd ? "-zstd\"" : "\"");
}

// The body of a resource, whole or the one range asked for. Decompressed when first written, so that a
// HEAD request never pays for it.
void envoyerRessource(const httplib::Request& requete, httplib::Response& reponse, const Ressource& ressource,
                      std::string_view type, bool zstd) {
  std::function<std::string_view()> contenu;
  std::size_t taille = 0;
  if (zstd) {
    reponse.set_header("Content-Encoding", "zstd");
    const std::string_view trame(reinterpret_cast<const char*>(ressource.trameZstd.data()),
                                 ressource.trameZstd.size());
    taille = trame.size();
    contenu = [trame] { return trame; };
  } else {
    auto decompresse = std::make_shared<std::optional<std::string>>();
    taille = ressource.tailleOriginale;
    contenu = [decompresse, table = &ressource]() -> std::string_view {
      if (!*decompresse) *decompresse = decompresser(*table);
      return **decompresse;
    };
  }
  reponse.set_header("Accept-Ranges", "bytes");
  const std::string demandee = requete.get_header_value(entetePlage);
  const bool plageValable =
      !requete.has_header("If-Range") || requete.get_header_value("If-Range") == etiquette(ressource, zstd);
  const PlageOctets plage = plageValable && !demandee.empty() ? lirePlage(demandee, taille) : PlageOctets{};
  switch (plage.nature) {
    case PlageOctets::Nature::entier:
      envoyer(reponse, 0, taille, type, std::move(contenu));
      return;
    case PlageOctets::Nature::partie:
      reponse.status = 206;
      reponse.set_header("Content-Range", "bytes " + std::to_string(plage.debut) + "-" +
                                              std::to_string(plage.debut + plage.longueur - 1) + "/" +
                                              std::to_string(taille));
      envoyer(reponse, plage.debut, plage.longueur, type, std::move(contenu));
      return;
    case PlageOctets::Nature::horsLimites:
      reponse.status = 416;
      reponse.set_header("Content-Range", "bytes */" + std::to_string(taille));
      reponse.headers.erase("Content-Encoding");
      envoyerTexte(reponse, "Plage hors de la ressource (" + std::to_string(taille) + " octets).");
      return;
  }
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
  const bool zstd = accepteZstd(requete.get_header_value("Accept-Encoding"));
  const std::string etiquetteRessource = etiquette(*ressource, zstd);
  reponse.set_header("ETag", etiquetteRessource);
  if (requete.has_header("If-None-Match") &&
      correspondEtiquette(requete.get_header_value("If-None-Match"), etiquetteRessource)) {
    reponse.status = 304;
    return;
  }
  envoyerRessource(requete, reponse, *ressource, typeContenu(chemin), zstd);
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

// A page of another site can reach 127.0.0.1 under a name of its own (by rebinding that name's address):
// only requests addressed to this server by its own names are answered.
httplib::Server::HandlerResponse verifierHote(const httplib::Request& requete, httplib::Response& reponse) {
  if (hoteAutorise(requete.get_header_value("Host"), requete.local_port))
    return httplib::Server::HandlerResponse::Unhandled;
  reponse.status = 421;
  envoyerTexte(reponse,
               "Hôte refusé : ce serveur ne répond qu’à 127.0.0.1:" + std::to_string(requete.local_port) +
                   " et localhost:" + std::to_string(requete.local_port) + ".");
  return httplib::Server::HandlerResponse::Handled;
}

// httplib's own options add SO_REUSEPORT, with which a second server on the same port shares it
// silently instead of being refused. SO_REUSEADDR alone lets a restart reuse the port at once.
void optionsSocket(int socket) {
  const int oui = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &oui, sizeof oui);
}

// An answer of the server's own, written before httplib has read the request.
void refuserRequete(FluxConnexion& flux, int statut, std::string_view raison, const std::string& texte) {
  std::string reponse = "HTTP/1.1 " + std::to_string(statut) + " " + std::string(raison) + "\r\n";
  for (const auto& [nom, valeur] : entetesSecurite()) reponse += nom + ": " + valeur + "\r\n";
  reponse += "Content-Type: " + std::string(texteUtf8) +
             "\r\nContent-Length: " + std::to_string(texte.size()) + "\r\nConnection: close\r\n\r\n" + texte;
  flux.write(reponse.data(), reponse.size());
  flux.conclure();
}

// Lines of the head that start with the name "Range:" (any case) take the hidden name.
void masquerPlage(std::span<char> entete) {
  for (std::size_t ligne = 0; ligne < entete.size();) {
    const std::string_view reste(entete.data() + ligne, entete.size() - ligne);
    if (reste.size() >= nomEntetePlage.size() &&
        utf8::egauxSansCasse(reste.substr(0, nomEntetePlage.size()), nomEntetePlage)) {
      std::copy(nomEntetePlageMasque.begin(), nomEntetePlageMasque.end(), entete.begin() + ligne);
    }
    const std::size_t fin = reste.find('\n');
    if (fin == std::string_view::npos) break;
    ligne += fin + 1;
  }
}

}  // namespace

// httplib's server with its connections handled here: httplib gives each a worker thread and parses and
// answers each request, but its own loop lets a client hold a thread for as long as it sends a byte now
// and then, and its stop waits for every connection to end.
class ServeurHttp : public httplib::Server {
 public:
  ServeurHttp() {
    new_task_queue = [] { return new httplib::ThreadPool(nombreFils); };
  }

  // httplib listens with a backlog of 5, fixed when it was built: listening again sets a longer one.
  bool agrandirFileAttente() { return ::listen(svr_sock_, fileAttenteConnexions) == 0; }

  // Makes every connection's wait end now: a closed socket wakes what waits on it.
  void arreterConnexions() {
    const std::lock_guard garde(verrou_);
    arret_ = true;
    for (const int socket : connexions_) ::shutdown(socket, SHUT_RDWR);
  }

 private:
  bool process_and_close_socket(int socket) override {
    bool correct = false;
    if (inscrire(socket)) {
      correct = servirConnexion(socket);
      const std::lock_guard garde(verrou_);
      connexions_.erase(socket);
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return correct;
  }

  bool inscrire(int socket) {
    const std::lock_guard garde(verrou_);
    if (arret_) return false;
    connexions_.insert(socket);
    return true;
  }

  bool servirConnexion(int socket) {
    FluxConnexion flux(socket, arret_);
    bool correct = true;
    for (std::size_t numero = 1; numero <= requetesParConnexion && !arret_; ++numero) {
      if (!flux.attendreRequete(numero == 1 ? delaiPremiereRequete : delaiInactivite)) break;
      switch (flux.lireEntete(delaiEntete, tailleMaximaleEntete)) {
        case FluxConnexion::IssueEntete::complete:
          break;
        case FluxConnexion::IssueEntete::fermee:
          return correct;
        case FluxConnexion::IssueEntete::tropLongue:
          refuserRequete(
              flux, 431, "Request Header Fields Too Large",
              "En-têtes trop longs : " + std::to_string(tailleMaximaleEntete / 1024) + " Kio au plus.");
          return false;
        case FluxConnexion::IssueEntete::tropLente:
          refuserRequete(flux, 408, "Request Timeout",
                         "Requête trop lente : ses en-têtes ne sont pas venus à temps.");
          return false;
      }
      masquerPlage(flux.entete());
      bool fermee = false;
      correct = process_request(flux, numero == requetesParConnexion, fermee, nullptr);
      if (!correct || fermee) break;
    }
    return correct;
  }

  std::mutex verrou_;
  std::atomic<bool> arret_ = false;
  std::set<int> connexions_;
};

struct ServeurRessources::Etat {
  ServeurHttp serveur;
  std::mutex verrou;
  bool ouvert = false;
  bool arretDemande = false;
  bool enService = false;
  std::atomic<bool> termine = false;
};

ServeurRessources::ServeurRessources() : etat_(std::make_unique<Etat>()) {
  httplib::Server& serveur = etat_->serveur;
  serveur.set_default_headers(entetesSecurite());
  serveur.set_socket_options(optionsSocket);
  serveur.set_payload_max_length(tailleMaximaleCorps);
  serveur.set_keep_alive_max_count(requetesParConnexion);
  // Only for the Keep-Alive header that httplib writes: the wait itself is the connection loop's.
  serveur.set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(delaiInactivite).count());
  serveur.set_pre_routing_handler(verifierHote);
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
  if (!etat_->serveur.agrandirFileAttente()) return static_cast<std::errc>(errno != 0 ? errno : EIO);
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
  etat_->serveur.arreterConnexions();
}

}  // namespace grivon::coquille
