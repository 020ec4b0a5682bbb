#include "cli/CommandeServir.hpp"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <atomic>
#include <charconv>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>
#include <variant>

#include "coquille/ServeurRessources.hpp"

namespace grivon::cli {

namespace {

constexpr std::string_view aide =
    "Utilisation : grivon servir [--port N]\n"
    "\n"
    "Sert l’atelier à un navigateur, sur cette machine seulement (127.0.0.1), jusqu’à Ctrl+C.\n"
    "L’adresse à ouvrir est écrite au démarrage.\n"
    "\n"
    "  --port N   port d’écoute, de 0 à 65535 (8080 par défaut ; 0 en choisit un libre)\n"
    "  --help     affiche cette aide\n"
    "\n"
    "Code de sortie : 0 après l’arrêt demandé, 1 si le port ne peut pas être ouvert,\n"
    "2 si l’appel est incorrect.\n";

struct OptionsServir {
  int port = 8080;
};

// The options, or the exit status when the call stops here.
std::variant<OptionsServir, int> lireOptions(std::span<const std::string_view> arguments) {
  OptionsServir options;
  auto incorrect = [](const std::string& message) {
    std::cerr << "grivon servir : " << message << "\n" << aide;
    return 2;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      std::cout << aide;
      return 0;
    }
    if (argument != "--port") return incorrect("argument inattendu « " + std::string(argument) + " ».");
    if (i + 1 == arguments.size()) return incorrect("il manque la valeur de --port.");
    const std::string_view valeur = arguments[++i];
    const auto [fin, erreur] = std::from_chars(valeur.data(), valeur.data() + valeur.size(), options.port);
    if (erreur != std::errc() || fin != valeur.data() + valeur.size() || options.port < 0 ||
        options.port > 65535) {
      return incorrect("le port « " + std::string(valeur) + " » n’est pas un entier de 0 à 65535.");
    }
  }
  return options;
}

void signalerRefus(int port, std::errc raison) {
  std::cerr << "grivon servir : ";
  if (raison == std::errc::address_in_use) {
    std::cerr << "le port " << port
              << " est déjà utilisé par un autre programme ; choisissez-en un autre avec "
              << "--port (--port 0 en choisit un libre).\n";
  } else {
    std::cerr << "impossible d’écouter sur 127.0.0.1:" << port << " ("
              << std::strerror(static_cast<int>(raison)) << ").\n";
  }
}

// Ctrl+C and SIGTERM stop the server as ordinary code, never inside a signal handler: the handler only
// writes one byte to a pipe, which a thread of the guard waits on. Blocking the signals in every thread
// and taking them with sigwait is not enough, since the desktop window's libraries, linked into the same
// executable, start threads of their own before main, and those would take the signal with its default
// action.
int tubeSignaux[2] = {-1, -1};

extern "C" void surSignalArret(int) {
  const int erreurAvant = errno;
  const char octet = 1;
  [[maybe_unused]] const ssize_t ecrit = write(tubeSignaux[1], &octet, 1);
  errno = erreurAvant;
}

class GardienSignaux {
 public:
  explicit GardienSignaux(coquille::ServeurRessources& serveur) {
    if (pipe(tubeSignaux) != 0) return;
    struct sigaction action {};
    action.sa_handler = surSignalArret;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &ancienInt_);
    sigaction(SIGTERM, &action, &ancienTerm_);
    fil_ = std::thread([this, &serveur] {
      char octet = 0;
      while (read(tubeSignaux[0], &octet, 1) < 0 && errno == EINTR) {
      }
      if (!congedie_) serveur.arreter();
    });
  }

  // The server may also stop on its own: the guard's thread is then woken through the same pipe.
  ~GardienSignaux() {
    if (!fil_.joinable()) return;
    congedie_ = true;
    const char octet = 0;
    [[maybe_unused]] const ssize_t ecrit = write(tubeSignaux[1], &octet, 1);
    fil_.join();
    sigaction(SIGINT, &ancienInt_, nullptr);
    sigaction(SIGTERM, &ancienTerm_, nullptr);
  }

  GardienSignaux(const GardienSignaux&) = delete;
  GardienSignaux& operator=(const GardienSignaux&) = delete;

 private:
  struct sigaction ancienInt_ {};
  struct sigaction ancienTerm_ {};
  std::atomic<bool> congedie_ = false;
  std::thread fil_;
};

}  // namespace

int commandeServir(std::span<const std::string_view> arguments) {
  const std::variant<OptionsServir, int> lecture = lireOptions(arguments);
  if (const int* sortie = std::get_if<int>(&lecture)) return *sortie;
  const int portDemande = std::get<OptionsServir>(lecture).port;

  coquille::ServeurRessources serveur;
  GardienSignaux gardien(serveur);
  const std::variant<int, std::errc> ouverture = serveur.ouvrir(portDemande);
  if (const std::errc* raison = std::get_if<std::errc>(&ouverture)) {
    signalerRefus(portDemande, *raison);
    return 1;
  }
  std::cout << "Grivon sert l’atelier sur http://127.0.0.1:" << std::get<int>(ouverture)
            << "/ (Ctrl+C pour arrêter)." << std::endl;
  if (!serveur.servir()) {
    std::cerr << "grivon servir : le serveur s’est arrêté sur une erreur.\n";
    return 1;
  }
  return 0;
}

}  // namespace grivon::cli
