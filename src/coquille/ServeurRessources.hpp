#pragma once

#include <memory>
#include <system_error>
#include <variant>

namespace grivon::coquille {

// The resource table over HTTP, on 127.0.0.1 only and read-only: GET and HEAD, every other method is
// refused (405). The interface's routes are answered by its page; a client that accepts zstd gets the
// stored frame as it is, any other the decompressed bytes.
class ServeurRessources {
 public:
  ServeurRessources();
  ~ServeurRessources();
  ServeurRessources(const ServeurRessources&) = delete;
  ServeurRessources& operator=(const ServeurRessources&) = delete;

  // Opens 127.0.0.1:port, 0 letting the system choose a free port. Gives the port opened, or the reason
  // the system refused it (std::errc::address_in_use when another program listens there).
  std::variant<int, std::errc> ouvrir(int port);

  // Answers requests until arreter(); false when the server was not opened or its socket failed.
  bool servir();

  // Makes servir() return, whether it already runs or not yet: a stop asked for before servir()
  // starts is kept. Callable from any thread, but not from a signal handler.
  void arreter();

 private:
  struct Etat;
  std::unique_ptr<Etat> etat_;
};

}  // namespace grivon::coquille
