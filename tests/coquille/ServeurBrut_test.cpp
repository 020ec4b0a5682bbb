// The server as raw sockets see it, twice: in this process (ServeurRessources) and as the real
// grivon servir command. Ranges, the Host header, oversized and slow heads, many clients at once, and a
// stop that does not wait for the clients.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <regex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "ClientBrut.hpp"
#include "coquille/ServeurRessources.hpp"
#include "coquille/TableRessources.hpp"

namespace grivon::coquille {
namespace {

using namespace std::chrono_literals;
using essai::Connexion;
using essai::demander;
using essai::requeteGet;
using Horloge = std::chrono::steady_clock;

constexpr const char* modele = "/assets/modeles/commandes.gvn";

// grivon servir --port 0 in a child process; the port it announced, or 0.
class CommandeServir {
 public:
  CommandeServir() {
    int tube[2];
    if (pipe(tube) != 0) return;
    processus_ = fork();
    if (processus_ == 0) {
      dup2(tube[1], STDOUT_FILENO);
      close(tube[0]);
      close(tube[1]);
      execl(GRIVON_EXECUTABLE, GRIVON_EXECUTABLE, "servir", "--port", "0", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(tube[1]);
    std::string lu;
    const std::regex annonce(R"(http://127\.0\.0\.1:(\d+)/)");
    std::smatch trouve;
    char morceau[256];
    ssize_t n = 0;
    while (!std::regex_search(lu, trouve, annonce) && (n = read(tube[0], morceau, sizeof morceau)) > 0)
      lu.append(morceau, static_cast<std::size_t>(n));
    close(tube[0]);
    if (std::regex_search(lu, trouve, annonce)) port_ = std::stoi(trouve[1]);
  }

  ~CommandeServir() {
    if (processus_ > 0) {
      kill(processus_, SIGKILL);
      waitpid(processus_, nullptr, 0);
    }
  }
  CommandeServir(const CommandeServir&) = delete;
  CommandeServir& operator=(const CommandeServir&) = delete;

  int port() const { return port_; }

  // Sends the signal; the exit status, or -1 when the process had not ended after the delay.
  int arreter(int signal, std::chrono::milliseconds delai) {
    kill(processus_, signal);
    const auto echeance = Horloge::now() + delai;
    int statut = 0;
    while (Horloge::now() < echeance) {
      if (waitpid(processus_, &statut, WNOHANG) == processus_) {
        processus_ = -1;
        return WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
      }
      std::this_thread::sleep_for(10ms);
    }
    return -1;
  }

 private:
  pid_t processus_ = -1;
  int port_ = 0;
};

enum class Forme { enProcessus, commande };

class ServeurBrutTest : public testing::TestWithParam<Forme> {
 protected:
  void SetUp() override {
    if (GetParam() == Forme::commande) {
      commande_ = std::make_unique<CommandeServir>();
      port_ = commande_->port();
      ASSERT_NE(port_, 0) << "grivon servir n’a pas annoncé son adresse";
      return;
    }
    serveur_ = std::make_unique<ServeurRessources>();
    const std::variant<int, std::errc> ouverture = serveur_->ouvrir(0);
    ASSERT_TRUE(std::holds_alternative<int>(ouverture));
    port_ = std::get<int>(ouverture);
    fil_ = std::thread([this] { servi_ = serveur_->servir(); });
  }

  void TearDown() override {
    if (serveur_) {
      serveur_->arreter();
      fil_.join();
      EXPECT_TRUE(servi_);
    }
  }

  // Stops the server as its user would, and gives how long it took; the stop must succeed.
  std::chrono::milliseconds arreter(int signal) {
    const auto debut = Horloge::now();
    if (commande_) {
      EXPECT_EQ(commande_->arreter(signal, 10s), 0);
    } else {
      serveur_->arreter();
      fil_.join();
      EXPECT_TRUE(servi_);
      serveur_.reset();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(Horloge::now() - debut);
  }

  std::unique_ptr<ServeurRessources> serveur_;
  std::unique_ptr<CommandeServir> commande_;
  std::thread fil_;
  bool servi_ = false;
  int port_ = 0;
};

std::string modeleDecompresse() {
  return decompresser(*trouverRessource(modele));
}

// A range is bounded to the body, whatever its numbers; several ranges get the whole body.
TEST_P(ServeurBrutTest, RangesAreBoundedToTheBody) {
  const std::string corps = modeleDecompresse();
  const std::size_t n = corps.size();
  const std::string taille = std::to_string(n);
  struct Cas {
    std::string plage;
    int statut;
    std::string contentRange;  // empty: none
    std::size_t debut, longueur;
  };
  const Cas cas[] = {
      {"bytes=0-9", 206, "bytes 0-9/" + taille, 0, 10},
      {"bytes=10-", 206, "bytes 10-" + std::to_string(n - 1) + "/" + taille, 10, n - 10},
      {"bytes=-5", 206, "bytes " + std::to_string(n - 5) + "-" + std::to_string(n - 1) + "/" + taille, n - 5,
       5},
      {"bytes=-999999999", 206, "bytes 0-" + std::to_string(n - 1) + "/" + taille, 0, n},
      {"bytes=0-99999999", 206, "bytes 0-" + std::to_string(n - 1) + "/" + taille, 0, n},
      {"bytes=5-99999999999999999999999999", 206, "bytes 5-" + std::to_string(n - 1) + "/" + taille, 5,
       n - 5},
      {"bytes=" + taille + "-", 416, "bytes */" + taille, 0, 0},
      {"bytes=999999999-", 416, "bytes */" + taille, 0, 0},
      {"bytes=99999999999999999999999999-", 416, "bytes */" + taille, 0, 0},
      {"bytes=-0", 416, "bytes */" + taille, 0, 0},
      {"bytes=0-1,5-6", 200, "", 0, n},
      {"bytes=0-0, 999999999-", 200, "", 0, n},
      {"bytes=9-2", 200, "", 0, n},
      {"bytes=abc", 200, "", 0, n},
      {"lignes=0-1", 200, "", 0, n},
  };
  for (const Cas& c : cas) {
    const essai::Reponse reponse = demander(port_, requeteGet(port_, modele, "Range: " + c.plage + "\r\n"));
    EXPECT_EQ(reponse.statut, c.statut) << c.plage;
    EXPECT_EQ(reponse.entete("content-range"), c.contentRange) << c.plage;
    EXPECT_EQ(reponse.entete("content-length"), std::to_string(reponse.corps.size())) << c.plage;
    if (c.statut != 416) {
      EXPECT_EQ(reponse.corps, corps.substr(c.debut, c.longueur)) << c.plage;
    }
  }
  // The stored frame is bounded the same way.
  const std::size_t trame = trouverRessource(modele)->trameZstd.size();
  const essai::Reponse reponse =
      demander(port_, requeteGet(port_, modele, "Accept-Encoding: zstd\r\nrange: bytes=1-99999999\r\n"));
  EXPECT_EQ(reponse.statut, 206);
  EXPECT_EQ(reponse.entete("content-range"),
            "bytes 1-" + std::to_string(trame - 1) + "/" + std::to_string(trame));
  EXPECT_EQ(reponse.corps.size(), trame - 1);
}

TEST_P(ServeurBrutTest, OnlyItsOwnNamesAreAnswered) {
  const std::string port = std::to_string(port_);
  const std::pair<std::string, int> cas[] = {
      {"127.0.0.1:" + port, 200},
      {"localhost:" + port, 200},
      {"LocalHost:" + port, 200},
      {"evil.example", 421},
      {"evil.example:" + port, 421},
      {"127.0.0.1", 421},
      {"127.0.0.1:1", 421},
      {"localhost.evil.example:" + port, 421},
      {"", 421},
  };
  for (const auto& [hote, statut] : cas) {
    const std::string ligneHote = hote.empty() ? "" : "Host: " + hote + "\r\n";
    for (const char* methode : {"GET", "POST"}) {
      const essai::Reponse reponse =
          demander(port_, std::string(methode) + " " + modele + " HTTP/1.1\r\n" + ligneHote +
                              "Content-Length: 0\r\nConnection: close\r\n\r\n");
      EXPECT_EQ(reponse.statut, std::string(methode) == "GET" || statut == 421 ? statut : 405)
          << methode << " " << hote;
      if (statut == 421) {
        EXPECT_NE(reponse.corps.find("Hôte refusé"), std::string::npos) << hote;
        EXPECT_EQ(reponse.corps.find("Le salon"), std::string::npos) << hote;
      }
    }
  }
}

TEST_P(ServeurBrutTest, OversizedHeadsAreRefusedAndTheServerGoesOn) {
  const std::string ligne = "X-Remplissage: " + std::string(1000, 'a') + "\r\n";
  std::string longues;
  for (int i = 0; i < 100; ++i) longues += ligne;
  std::string sansFin;  // lines ending in a bare line feed, which never end the head
  for (int i = 0; i < 10000; ++i) sansFin += "X-Nue: 1234567890\n";
  for (const std::string& entetes : {longues, sansFin}) {
    Connexion connexion(port_);
    ASSERT_TRUE(connexion.valide());
    connexion.envoyer("GET / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port_) + "\r\n" + entetes);
    std::string recu;
    EXPECT_TRUE(connexion.fermeeParLeServeur(10s, &recu));
    const essai::Reponse reponse = essai::lireReponse(recu);
    EXPECT_EQ(reponse.statut, 431);
    EXPECT_NE(reponse.corps.find("En-têtes trop longs"), std::string::npos);
  }
  // 60 kB of headers in all, each line of a browser's size: accepted.
  std::string admis;
  for (int i = 0; i < 60; ++i) admis += ligne;
  EXPECT_EQ(demander(port_, requeteGet(port_, modele, admis)).statut, 200);
}

// Slow clients hold a connection only for the delay given to a head, and never hold the others back.
TEST_P(ServeurBrutTest, SlowHeadsTimeOutWhileOthersAreServed) {
  std::atomic<bool> fini = false;
  std::vector<Connexion> lentes;
  for (int i = 0; i < 8; ++i) {
    lentes.emplace_back(port_);
    ASSERT_TRUE(lentes.back().valide());
    lentes.back().envoyer("GET / HTTP/1.1\r\nHost: ");
  }
  // One byte every 200 ms on each, as long as the server reads.
  std::thread goutte([&] {
    while (!fini) {
      for (Connexion& lente : lentes) lente.envoyer("a");
      std::this_thread::sleep_for(200ms);
    }
  });
  for (int i = 0; i < 40; ++i) {
    const essai::Reponse reponse = demander(port_, requeteGet(port_, modele));
    ASSERT_EQ(reponse.statut, 200) << "requête " << i;
  }
  // The server gives up on each slow head (after a few seconds; 20 is a generous bound on a loaded machine).
  for (Connexion& lente : lentes) {
    std::string recu;
    EXPECT_TRUE(lente.fermeeParLeServeur(20s, &recu));
    EXPECT_EQ(essai::lireReponse(recu).statut, 408);
  }
  fini = true;
  goutte.join();
}

TEST_P(ServeurBrutTest, TwoHundredClientsAtOnceAreAllAnswered) {
  constexpr int nombre = 200;
  std::vector<Connexion> connexions;
  for (int i = 0; i < nombre; ++i) connexions.emplace_back(port_);
  for (Connexion& connexion : connexions) {
    ASSERT_TRUE(connexion.valide());
    ASSERT_TRUE(connexion.envoyer(requeteGet(port_, modele)));
  }
  const std::string attendu = modeleDecompresse();
  int repondus = 0;
  for (Connexion& connexion : connexions) {
    const essai::Reponse reponse = essai::lireReponse(connexion.lireJusquALaFin(30s));
    repondus += reponse.statut == 200 && reponse.corps == attendu;
  }
  EXPECT_EQ(repondus, nombre);
}

// The stop is asked while slow clients hold connections, between two of their bytes. It must not wait for
// them: the bound of 3 s is a correctness bound (the connections would hold the server for their 5 s
// delay, or for ever), with a wide margin over the instant the stop takes.
TEST_P(ServeurBrutTest, TheStopDoesNotWaitForSlowClients) {
  for (const int signal : {SIGINT, SIGTERM}) {
    if (signal == SIGTERM && !commande_) continue;
    if (signal == SIGTERM) {
      commande_ = std::make_unique<CommandeServir>();
      port_ = commande_->port();
      ASSERT_NE(port_, 0);
    }
    std::vector<Connexion> lentes;
    for (int i = 0; i < 8; ++i) {
      lentes.emplace_back(port_);
      lentes.back().envoyer("GET / HTTP/1.1\r\nHost: 127");
    }
    Connexion silencieuse(port_);
    Connexion grosseLectrice(port_);  // asks for a body and never reads it
    grosseLectrice.envoyer(requeteGet(port_, modele));
    std::this_thread::sleep_for(300ms);
    EXPECT_LT(arreter(signal), 3s) << "signal " << signal;
  }
}

std::string nomForme(const testing::TestParamInfo<Forme>& forme) {
  return forme.param == Forme::enProcessus ? "EnProcessus" : "Commande";
}

INSTANTIATE_TEST_SUITE_P(Formes, ServeurBrutTest, testing::Values(Forme::enProcessus, Forme::commande),
                         nomForme);

}  // namespace
}  // namespace grivon::coquille
