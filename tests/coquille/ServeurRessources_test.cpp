/*
 * Checks the resource server through a real HTTP client. The fixture opens it on a port the system
 * picks, serves from a second thread and stops it after each test; the requests in between compare
 * status, headers and body with the resource table or with the file on disk. A resource can leave
 * in two forms, decompressed or as its stored zstd frame, and Accept-Encoding selects which. The
 * last tests drive the server object directly, to see how opening, stopping and serving behave
 * when called in an unusual order or on a taken port.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <zstd.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "coquille/PolitiqueSecurite.hpp"
#include "coquille/ServeurRessources.hpp"
#include "coquille/TableRessources.hpp"

namespace grivon::coquille {
namespace {

namespace fs = std::filesystem;

constexpr const char* modele = "/assets/modeles/commandes.gvn";

// Binary mode keeps the bytes as they are on disk, which the comparisons with served bodies need.
// A file that cannot be opened gives an empty string, not an error.
std::string lire(const fs::path& chemin) {
  std::ifstream flux(chemin, std::ios::binary);
  std::ostringstream contenu;
  contenu << flux.rdbuf();
  // Calling str() on an rvalue stream lets the text be moved out instead of copied.
  return std::move(contenu).str();
}

std::string modeleSurDisque() {
  return lire(fs::path(GRIVON_RACINE) / "ressources/modeles/commandes.gvn");
}

// A server on a free port of 127.0.0.1, serving in its own thread for the length of a test.
class ServeurRessourcesTest : public testing::Test {
 protected:
  // Port 0 asks the system for a free port, and ouvrir returns the one obtained. Opening comes
  // before the thread starts, so the port is known, and a failure reported, before a request is
  // sent.
  void SetUp() override {
    const std::variant<int, std::errc> ouverture = serveur_.ouvrir(0);
    ASSERT_TRUE(std::holds_alternative<int>(ouverture));
    port_ = std::get<int>(ouverture);
    // serviFinal_ is written by this thread and read in TearDown only after the join, so it needs
    // no lock.
    fil_ = std::thread([this] { serviFinal_ = serveur_.servir(); });
  }

  void TearDown() override {
    // The stop must come before the join, since servir runs until it is asked to end.
    serveur_.arreter();
    // GoogleTest runs TearDown even after a fatal failure in SetUp, and then the thread was never
    // started; joining it would throw.
    if (fil_.joinable()) fil_.join();
    EXPECT_TRUE(serviFinal_);
  }

  // A client that leaves bodies as they came, to see exactly what the server sent.
  httplib::Client client() const {
    httplib::Client client("127.0.0.1", port_);
    client.set_decompress(false);
    return client;
  }

  // Builds the request by hand so that a test can choose any method and headers. Each call uses a
  // new client, hence a new connection. The result is empty when the exchange itself failed, so
  // callers assert it before reading the response.
  httplib::Result envoyer(const std::string& methode, const std::string& chemin,
                          const httplib::Headers& entetes = {}) const {
    httplib::Request requete;
    requete.method = methode;
    requete.path = chemin;
    requete.headers = entetes;
    return client().send(requete);
  }

  ServeurRessources serveur_;
  int port_ = 0;
  std::thread fil_;
  bool serviFinal_ = false;
};

TEST_F(ServeurRessourcesTest, AModelIsServedAsUtf8TextWithTheSecurityHeaders) {
  const httplib::Result reponse = envoyer("GET", modele);
  ASSERT_TRUE(reponse);
  EXPECT_EQ(reponse->status, 200);
  EXPECT_EQ(reponse->body, modeleSurDisque());
  EXPECT_EQ(reponse->get_header_value("Content-Type"), "text/plain; charset=utf-8");
  EXPECT_EQ(reponse->get_header_value("Cache-Control"), "no-cache");
  // Vary is needed on the plain form too: without it a shared cache could give one form to a
  // client that asked for the other.
  EXPECT_EQ(reponse->get_header_value("Vary"), "Accept-Encoding");
  EXPECT_FALSE(reponse->has_header("Content-Encoding"));
  EXPECT_EQ(reponse->get_header_value("Content-Security-Policy"), politiqueSecuriteContenu);
  EXPECT_EQ(reponse->get_header_value("X-Content-Type-Options"), "nosniff");
}

TEST_F(ServeurRessourcesTest, TheInterfaceRoutesAnswerItsPage) {
  // Null when the interface was not built into the table; the loop then expects the 404 branch for
  // every route.
  const Ressource* page = trouverRessource("/index.html");
  for (const char* route : {"/", "/ex_lieux_01", "/nb", "/a/b"}) {
    const httplib::Result reponse = envoyer("GET", route);
    ASSERT_TRUE(reponse) << route;
    if (page) {
      EXPECT_EQ(reponse->status, 200) << route;
      EXPECT_EQ(reponse->body, decompresser(*page)) << route;
      EXPECT_EQ(reponse->get_header_value("Content-Type"), "text/html; charset=utf-8") << route;
      EXPECT_EQ(reponse->get_header_value("Cache-Control"), "no-cache") << route;
    } else {
      // Without a built interface the page is missing: the route is still told apart from a file.
      EXPECT_EQ(reponse->status, 404) << route;
      // The message names the route as requested, not the /index.html it stands for.
      EXPECT_EQ(reponse->body, std::string("Ressource introuvable : ") + route);
    }
  }
}

TEST_F(ServeurRessourcesTest, AnUnknownFileIsNotFound) {
  // None of these falls back to the interface page, and the .bak name shows that an existing path
  // followed by more text does not match.
  for (const char* chemin :
       {"/inconnu.js", "/assets/modeles/absent.gvn", "/assets/modeles/commandes.gvn.bak"}) {
    const httplib::Result reponse = envoyer("GET", chemin);
    ASSERT_TRUE(reponse) << chemin;
    EXPECT_EQ(reponse->status, 404) << chemin;
    EXPECT_EQ(reponse->body, std::string("Ressource introuvable : ") + chemin);
    EXPECT_EQ(reponse->get_header_value("Content-Type"), "text/plain; charset=utf-8");
    EXPECT_EQ(reponse->get_header_value("Content-Security-Policy"), politiqueSecuriteContenu);
  }
}

TEST_F(ServeurRessourcesTest, HeadGivesTheHeadersOfEitherFormWithoutABody) {
  const Ressource* ressource = trouverRessource(modele);
  ASSERT_NE(ressource, nullptr);
  // HEAD must announce the length that GET would send: the original size when zstd is not listed,
  // the size of the frame when it is.
  const std::pair<const char*, std::size_t> cas[] = {{"gzip, br", ressource->tailleOriginale},
                                                     {"gzip, br, zstd", ressource->trameZstd.size()}};
  for (const auto& [encodages, longueur] : cas) {
    const httplib::Result reponse = envoyer("HEAD", modele, {{"Accept-Encoding", encodages}});
    ASSERT_TRUE(reponse) << encodages;
    EXPECT_EQ(reponse->status, 200);
    EXPECT_TRUE(reponse->body.empty());
    EXPECT_EQ(reponse->get_header_value("Content-Length"), std::to_string(longueur)) << encodages;
    EXPECT_EQ(reponse->get_header_value("Content-Type"), "text/plain; charset=utf-8");
    EXPECT_EQ(reponse->get_header_value("Content-Security-Policy"), politiqueSecuriteContenu);
  }
}

TEST_F(ServeurRessourcesTest, AClientThatAcceptsZstdGetsTheStoredFrame) {
  const Ressource* ressource = trouverRessource(modele);
  ASSERT_NE(ressource, nullptr);
  // Browsers list brotli and gzip too: the frame must not be compressed again on top.
  const httplib::Result reponse = envoyer("GET", modele, {{"Accept-Encoding", "gzip, deflate, br, zstd"}});
  ASSERT_TRUE(reponse);
  EXPECT_EQ(reponse->status, 200);
  EXPECT_EQ(reponse->get_header_value_count("Content-Encoding"), 1u);
  EXPECT_EQ(reponse->get_header_value("Content-Encoding"), "zstd");
  EXPECT_EQ(reponse->get_header_value("Vary"), "Accept-Encoding");
  EXPECT_EQ(reponse->body.size(), ressource->trameZstd.size());
  // The buffer has exactly the recorded size. A frame holding more makes ZSTD_decompress return an
  // error code instead of writing past the end, and one holding less is cut to its real length
  // below, so the comparison fails.
  std::string contenu(ressource->tailleOriginale, '\0');
  const std::size_t taille =
      ZSTD_decompress(contenu.data(), contenu.size(), reponse->body.data(), reponse->body.size());
  ASSERT_FALSE(ZSTD_isError(taille));
  contenu.resize(taille);
  EXPECT_EQ(contenu, modeleSurDisque());
}

// Each form of a resource has its own tag, and a client that holds it is told its copy is current.
TEST_F(ServeurRessourcesTest, ATagThatMatchesGivesNotModified) {
  const httplib::Result simple = envoyer("GET", modele);
  const httplib::Result trame = envoyer("GET", modele, {{"Accept-Encoding", "zstd"}});
  ASSERT_TRUE(simple && trame);
  const std::string etiquette = simple->get_header_value("ETag");
  // More than two characters means that there is something between the quotes.
  ASSERT_TRUE(etiquette.size() > 2 && etiquette.front() == '"' && etiquette.back() == '"') << etiquette;
  // With a shared tag, a client holding the frame would be told that its copy of the plain form is
  // current.
  EXPECT_NE(trame->get_header_value("ETag"), etiquette);
  // If-None-Match compares weakly, so the W/ prefix is ignored, and one match in a list is enough.
  // The tag of the frame gives 200 because these requests do not accept zstd and so select the
  // plain form.
  const std::pair<std::string, int> cas[] = {
      {etiquette, 304}, {"W/" + etiquette, 304}, {"\"autre\", " + etiquette, 304},
      {"*", 304},       {"\"autre\"", 200},      {trame->get_header_value("ETag"), 200},
  };
  for (const auto& [siAucune, statut] : cas) {
    const httplib::Result reponse = envoyer("GET", modele, {{"If-None-Match", siAucune}});
    ASSERT_TRUE(reponse) << siAucune;
    EXPECT_EQ(reponse->status, statut) << siAucune;
    EXPECT_EQ(reponse->get_header_value("ETag"), etiquette) << siAucune;
    EXPECT_EQ(reponse->body.empty(), statut == 304) << siAucune;
  }
}

TEST_F(ServeurRessourcesTest, EveryOtherMethodIsRefused) {
  for (const char* methode : {"POST", "PUT", "DELETE", "PATCH", "OPTIONS", "TRACE"}) {
    const httplib::Result reponse = envoyer(methode, modele);
    ASSERT_TRUE(reponse) << methode;
    EXPECT_EQ(reponse->status, 405) << methode;
    EXPECT_EQ(reponse->get_header_value("Allow"), "GET, HEAD") << methode;
    EXPECT_EQ(reponse->get_header_value("Content-Security-Policy"), politiqueSecuriteContenu) << methode;
  }
  // A refused request leaves the connection usable: its body was read.
  httplib::Client suivi = client();
  // Both requests are meant to share one connection, where an unread body would be taken for the
  // start of the next request.
  suivi.set_keep_alive(true);
  const httplib::Result refus = suivi.Post(modele, "Le salon est un lieu.", "text/plain");
  ASSERT_TRUE(refus);
  EXPECT_EQ(refus->status, 405);
  const httplib::Result lecture = suivi.Get(modele);
  ASSERT_TRUE(lecture);
  EXPECT_EQ(lecture->status, 200);
}

// The listening socket, as the kernel lists it: bound to 127.0.0.1 (0100007F), on no other address.
TEST_F(ServeurRessourcesTest, ItListensOnTheLoopbackAddressOnly) {
  std::ostringstream portHexa;
  // The kernel tables write the port as four capital hexadecimal digits: 8080 is 1F90, and 443
  // needs the padding to become 01BB.
  portHexa << std::uppercase << std::hex << std::setw(4) << std::setfill('0') << port_;
  std::vector<std::string> adresses;
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::ifstream flux(table);
    std::string ligne;
    // The first line holds the column titles.
    std::getline(flux, ligne);
    while (std::getline(flux, ligne)) {
      std::istringstream champs(ligne);
      std::string numero, locale, distante, etat;
      champs >> numero >> locale >> distante >> etat;
      const std::size_t deuxPoints = locale.find(':');
      // State 0A is a listening socket. Without this test the connections accepted on the same
      // port would be counted too.
      if (etat == "0A" && locale.substr(deuxPoints + 1) == portHexa.str()) {
        adresses.push_back(locale.substr(0, deuxPoints));
      }
    }
  }
  EXPECT_EQ(adresses, std::vector<std::string>{"0100007F"});
}

TEST(ServeurRessources, ATakenPortIsRefusedWithItsReason) {
  // premier has to stay alive until the second call, as it holds the port.
  ServeurRessources premier;
  const std::variant<int, std::errc> ouverture = premier.ouvrir(0);
  ASSERT_TRUE(std::holds_alternative<int>(ouverture));
  ServeurRessources second;
  EXPECT_EQ(second.ouvrir(std::get<int>(ouverture)),
            (std::variant<int, std::errc>(std::errc::address_in_use)));
}

TEST(ServeurRessources, AStopAskedBeforeServingIsKept) {
  ServeurRessources serveur;
  EXPECT_FALSE(serveur.servir());  // never opened
  ASSERT_TRUE(std::holds_alternative<int>(serveur.ouvrir(0)));
  // Everything runs in one thread here, so a stop forgotten by servir would leave the test blocked
  // on the next call.
  serveur.arreter();
  EXPECT_TRUE(serveur.servir());  // returns at once instead of serving
}

}  // namespace
}  // namespace grivon::coquille
