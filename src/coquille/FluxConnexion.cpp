/*
 * Carries one client's bytes between a socket and httplib without blocking in recv or send:
 * waiting is left to attendre, which polls in short steps and watches the shared stop flag.
 * Received bytes are appended to tampon_, and lu_ marks how far read has handed them on. For each
 * request the caller runs attendreRequete, then lireEntete, may rewrite the head, and only then
 * lets httplib read. The socket is not closed here; that stays with the caller.
 */
#include "coquille/FluxConnexion.hpp"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace grivon::coquille {

namespace {

using namespace std::chrono_literals;

// A wait looks at the stop this often, should the server's stop not have reached the socket itself.
constexpr auto pasAttente = 100ms;
// A body, or the room for an answer, must progress at least this often.
constexpr auto delaiLecture = 5s;
constexpr auto delaiEcriture = 5s;
constexpr std::size_t tailleReception = 16 * 1024;
constexpr std::string_view finEntete = "\r\n\r\n";

// When the system call fails, ip and port keep the caller's values; for a family other than IPv4
// or IPv6, ip becomes empty and port is left alone.
void adresse(int socket, bool locale, std::string& ip, int& port) {
  sockaddr_storage stockage{};
  socklen_t longueur = sizeof stockage;
  auto* generique = reinterpret_cast<sockaddr*>(&stockage);
  if ((locale ? getsockname(socket, generique, &longueur) : getpeername(socket, generique, &longueur)) != 0)
    return;
  char texte[INET6_ADDRSTRLEN] = {};
  if (stockage.ss_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(&stockage);
    inet_ntop(AF_INET, &v4->sin_addr, texte, sizeof texte);
    port = ntohs(v4->sin_port);
  } else if (stockage.ss_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&stockage);
    inet_ntop(AF_INET6, &v6->sin6_addr, texte, sizeof texte);
    port = ntohs(v6->sin6_port);
  }
  ip = texte;
}

}  // namespace

FluxConnexion::FluxConnexion(int socket, const std::atomic<bool>& arret) : socket_(socket), arret_(arret) {}

bool FluxConnexion::attendre(short evenements, Horloge::time_point echeance) const {
  while (!arret_) {
    const auto reste = echeance - Horloge::now();
    if (reste <= Horloge::duration::zero()) return false;
    pollfd attente{socket_, evenements, 0};
    const auto pas = std::min<Horloge::duration>(reste, pasAttente);
    // Rounded up to whole milliseconds: 0.4 ms left polls for 1 ms, where 0 would make the loop
    // spin until the deadline.
    const int pret =
        poll(&attente, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(pas).count()));
    // poll also reports a hang-up or a socket error this way, so true does not promise data: the
    // recv or send that follows finds out.
    if (pret > 0) return true;
    if (pret < 0 && errno != EINTR) return false;
  }
  return false;
}

ssize_t FluxConnexion::recevoir() {
  const std::size_t avant = tampon_.size();
  // Room is made for a full receipt first, then cut back to what came, so a failed or empty
  // receipt leaves the buffer as it was.
  tampon_.resize(avant + tailleReception);
  ssize_t recu = 0;
  do {
    recu = recv(socket_, tampon_.data() + avant, tailleReception, MSG_DONTWAIT);
  } while (recu < 0 && errno == EINTR);
  tampon_.resize(avant + static_cast<std::size_t>(std::max<ssize_t>(recu, 0)));
  // -2 means nothing to read yet, kept apart from -1 so that callers wait again instead of giving
  // up.
  if (recu < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return -2;
  return recu;
}

bool FluxConnexion::attendreRequete(std::chrono::milliseconds delai) {
  // Bytes already buffered must be checked first: a request sent right behind the previous one may
  // have left the socket, and poll would not report it.
  return lu_ < tampon_.size() || attendre(POLLIN, Horloge::now() + delai);
}

FluxConnexion::IssueEntete FluxConnexion::lireEntete(std::chrono::milliseconds delai,
                                                     std::size_t tailleMaximale) {
  // Set once for the whole head, so bytes that trickle in do not extend it.
  const auto echeance = Horloge::now() + delai;
  // What httplib read is dropped: the buffer holds this request on, and never more than a head and a body.
  tampon_.erase(0, lu_);
  lu_ = 0;
  // Where the search for the blank line resumes: a few bytes back, the end marker may straddle two receipts.
  std::size_t recherche = 0;
  for (;;) {
    const std::size_t fin = tampon_.find(finEntete, recherche);
    // A head that ends past the limit fails this test and is caught by the size test below, since
    // the buffer then holds more than tailleMaximale.
    if (fin != std::string::npos && fin + finEntete.size() <= tailleMaximale) {
      finEntete_ = fin + finEntete.size();
      return IssueEntete::complete;
    }
    if (tampon_.size() > tailleMaximale) return IssueEntete::tropLongue;
    // With 100 bytes held the search resumes at 97; the min keeps a buffer shorter than three
    // bytes from wrapping below zero.
    recherche = tampon_.size() - std::min(tampon_.size(), finEntete.size() - 1);
    if (!attendre(POLLIN, echeance)) return arret_ ? IssueEntete::fermee : IssueEntete::tropLente;
    const ssize_t recu = recevoir();
    if (recu == 0 || recu == -1) return IssueEntete::fermee;
  }
}

void FluxConnexion::conclure() {
  shutdown(socket_, SHUT_WR);
  const auto echeance = Horloge::now() + 1s;
  char poubelle[4096];
  // Bounded twice, by one second and by 1 MiB, so a client that keeps sending cannot hold the
  // thread.
  for (std::size_t total = 0; total < (std::size_t{1} << 20) && attendre(POLLIN, echeance);) {
    const ssize_t recu = recv(socket_, poubelle, sizeof poubelle, MSG_DONTWAIT);
    if (recu == 0 || (recu < 0 && errno != EAGAIN && errno != EINTR)) return;
    if (recu > 0) total += static_cast<std::size_t>(recu);
  }
}

bool FluxConnexion::is_readable() const {
  return lu_ < tampon_.size() || attendre(POLLIN, Horloge::now() + delaiLecture);
}

bool FluxConnexion::is_writable() const {
  return attendre(POLLOUT, Horloge::now() + delaiEcriture);
}

ssize_t FluxConnexion::read(char* ptr, size_t size) {
  // The socket is touched only once the buffer is used up, so httplib first gets the head that
  // lireEntete stored.
  if (lu_ == tampon_.size()) {
    tampon_.clear();
    lu_ = 0;
    ssize_t recu = -2;
    while (recu == -2) {
      if (!attendre(POLLIN, Horloge::now() + delaiLecture)) return -1;
      recu = recevoir();
    }
    if (recu <= 0) return recu;
  }
  const std::size_t copie = std::min(size, tampon_.size() - lu_);
  std::memcpy(ptr, tampon_.data() + lu_, copie);
  lu_ += copie;
  return static_cast<ssize_t>(copie);
}

ssize_t FluxConnexion::write(const char* ptr, size_t size) {
  std::size_t ecrit = 0;
  while (ecrit < size) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE, which
    // would end the process by default.
    const ssize_t envoye = send(socket_, ptr + ecrit, size - ecrit, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (envoye > 0) {
      ecrit += static_cast<std::size_t>(envoye);
    } else if (envoye < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // The delay starts anew at each full send buffer: a slow client that keeps taking bytes is
      // served to the end.
      if (!attendre(POLLOUT, Horloge::now() + delaiEcriture)) return -1;
    } else if (envoye < 0 && errno != EINTR) {
      return -1;
    }
  }
  return static_cast<ssize_t>(ecrit);
}

void FluxConnexion::get_remote_ip_and_port(std::string& ip, int& port) const {
  adresse(socket_, false, ip, port);
}

void FluxConnexion::get_local_ip_and_port(std::string& ip, int& port) const {
  adresse(socket_, true, ip, port);
}

}  // namespace grivon::coquille
