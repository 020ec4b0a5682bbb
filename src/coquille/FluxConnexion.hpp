#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <span>
#include <string>

namespace grivon::coquille {

// One client's connection as httplib reads and writes it, with what httplib's own sockets lack: the head
// of each request (its line and headers) must arrive whole within a delay and a size, whatever the pace
// of its bytes, and every wait ends as soon as the server stops.
class FluxConnexion : public httplib::Stream {
 public:
  enum class IssueEntete { complete, fermee, tropLongue, tropLente };

  FluxConnexion(int socket, const std::atomic<bool>& arret);

  // Waits for the first byte of the next request; false when the delay passes, the client leaves or the
  // server stops.
  bool attendreRequete(std::chrono::milliseconds delai);

  // Receives the head of the next request, up to its blank line, into the bytes httplib reads next.
  IssueEntete lireEntete(std::chrono::milliseconds delai, std::size_t tailleMaximale);

  // The head just received, which the server may still rewrite in place before httplib reads it.
  std::span<char> entete() { return {tampon_.data() + lu_, finEntete_ - lu_}; }

  // After an answer that ends the connection: closes the sending side and reads what the client was
  // still sending for a short while, since unread bytes make the system reset the connection, and the
  // client could lose the answer.
  void conclure();

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  int socket() const override { return socket_; }

 private:
  using Horloge = std::chrono::steady_clock;

  // Waits for the socket to be ready for events (POLLIN or POLLOUT) until the deadline; false on time-out,
  // error or stop.
  bool attendre(short evenements, Horloge::time_point echeance) const;
  // Appends what the socket has to the buffer: the count received, 0 when the client closed, -1 on error.
  ssize_t recevoir();

  int socket_;
  const std::atomic<bool>& arret_;
  std::string tampon_;  // received, from lu_ on not yet read by httplib
  std::size_t lu_ = 0;
  std::size_t finEntete_ = 0;
};

}  // namespace grivon::coquille
