#pragma once

// A client of raw sockets, to send a server exactly the bytes a test wants, at the pace it wants, and
// see exactly the bytes it answers.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <string>
#include <string_view>

#include "commun/Utf8.hpp"

namespace grivon::coquille::essai {

// A connected socket to 127.0.0.1:port, closed with the object; -1 when the connection failed.
class Connexion {
 public:
  explicit Connexion(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_port = htons(static_cast<std::uint16_t>(port));
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket_ >= 0 && ::connect(socket_, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0) {
      ::close(socket_);
      socket_ = -1;
    }
  }
  ~Connexion() {
    if (socket_ >= 0) ::close(socket_);
  }
  Connexion(Connexion&& autre) noexcept : socket_(autre.socket_) { autre.socket_ = -1; }
  Connexion(const Connexion&) = delete;
  Connexion& operator=(const Connexion&) = delete;
  Connexion& operator=(Connexion&&) = delete;

  bool valide() const { return socket_ >= 0; }
  int descripteur() const { return socket_; }

  // False once the server has closed or reset the connection.
  bool envoyer(std::string_view octets) {
    while (!octets.empty()) {
      const ssize_t envoye = ::send(socket_, octets.data(), octets.size(), MSG_NOSIGNAL);
      if (envoye <= 0) return false;
      octets.remove_prefix(static_cast<std::size_t>(envoye));
    }
    return true;
  }

  // Everything the server sends until it closes, or until the delay passes.
  std::string lireJusquALaFin(std::chrono::milliseconds delai) {
    std::string recu;
    const auto echeance = std::chrono::steady_clock::now() + delai;
    for (;;) {
      const auto reste =
          std::chrono::duration_cast<std::chrono::milliseconds>(echeance - std::chrono::steady_clock::now());
      if (reste.count() <= 0) return recu;
      pollfd attente{socket_, POLLIN, 0};
      if (::poll(&attente, 1, static_cast<int>(reste.count())) <= 0) return recu;
      char morceau[16384];
      const ssize_t lu = ::recv(socket_, morceau, sizeof morceau, 0);
      if (lu <= 0) return recu;
      recu.append(morceau, static_cast<std::size_t>(lu));
    }
  }

  // Whether the server closed the connection (or reset it) within the delay, reading what came before.
  bool fermeeParLeServeur(std::chrono::milliseconds delai, std::string* recu = nullptr) {
    const std::string texte = lireJusquALaFin(delai);
    if (recu) *recu = texte;
    pollfd attente{socket_, POLLIN, 0};
    if (::poll(&attente, 1, 0) <= 0) return false;
    char octet;
    return ::recv(socket_, &octet, 1, MSG_DONTWAIT) <= 0;
  }

 private:
  int socket_;
};

// An answer as it came: its status, its headers (names in lower case) and its body.
struct Reponse {
  int statut = 0;
  std::multimap<std::string, std::string> entetes;
  std::string corps;

  std::string entete(const std::string& nom) const {
    const auto trouve = entetes.find(nom);
    return trouve == entetes.end() ? std::string() : trouve->second;
  }
};

inline Reponse lireReponse(const std::string& brut) {
  Reponse reponse;
  const std::size_t finEntete = brut.find("\r\n\r\n");
  if (!brut.starts_with("HTTP/1.1 ") || finEntete == std::string::npos) return reponse;
  reponse.statut = std::stoi(brut.substr(9, 3));
  std::size_t ligne = brut.find("\r\n") + 2;
  while (ligne < finEntete) {
    const std::size_t fin = brut.find("\r\n", ligne);
    const std::string texte = brut.substr(ligne, fin - ligne);
    const std::size_t deuxPoints = texte.find(':');
    std::string nom = texte.substr(0, deuxPoints);
    for (char& c : nom) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    reponse.entetes.emplace(nom, utf8::rogner(texte.substr(deuxPoints + 1)));
    ligne = fin + 2;
  }
  reponse.corps = brut.substr(finEntete + 4);
  return reponse;
}

// One request on a connection of its own, the answer read until the server closes it.
inline Reponse demander(int port, const std::string& requete,
                        std::chrono::milliseconds delai = std::chrono::seconds(10)) {
  Connexion connexion(port);
  if (!connexion.valide() || !connexion.envoyer(requete)) return {};
  return lireReponse(connexion.lireJusquALaFin(delai));
}

// A GET of the path with these extra header lines (each ending in \r\n), closing the connection after.
inline std::string requeteGet(int port, const std::string& chemin, const std::string& entetes = "") {
  return "GET " + chemin + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n" + entetes +
         "Connection: close\r\n\r\n";
}

}  // namespace grivon::coquille::essai
