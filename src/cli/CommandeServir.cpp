#include "cli/CommandeServir.hpp"

#include <pthread.h>
#include <signal.h>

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

// Ctrl+C and SIGTERM, blocked in every thread (the server's threads inherit the mask) and taken by one
// thread with sigwait: the stop then runs as ordinary code, never inside a signal handler.
class GardienSignaux {
 public:
  explicit GardienSignaux(coquille::ServeurRessources& serveur) {
    sigemptyset(&signaux_);
    sigaddset(&signaux_, SIGINT);
    sigaddset(&signaux_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signaux_, nullptr);
    fil_ = std::thread([this, &serveur] {
      int signal = 0;
      sigwait(&signaux_, &signal);
      if (!congedie_) serveur.arreter();
    });
  }

  // The server may also stop on its own: the guard's thread is then woken by a signal of its own. The
  // signals stay blocked: the command ends right after, with its own exit status.
  ~GardienSignaux() {
    congedie_ = true;
    pthread_kill(fil_.native_handle(), SIGTERM);
    fil_.join();
  }

  GardienSignaux(const GardienSignaux&) = delete;
  GardienSignaux& operator=(const GardienSignaux&) = delete;

 private:
  sigset_t signaux_{};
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
