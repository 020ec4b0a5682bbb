/*
 * Checks, as plain string functions with no server running, three rules for answering a request:
 * which path a request stands for, how long a client may keep the answer, and whether it accepts
 * zstd.
 */
#include <gtest/gtest.h>

#include "coquille/ReglesService.hpp"

namespace grivon::coquille {
namespace {

TEST(ReglesService, RoutesOfTheInterfaceAreAnsweredByItsPage) {
  // A dot is not enough to make a file: /v1.2/editeur has it in an earlier segment, and /ex.objets
  // goes to the page too. /inconnu.png keeps its own path, so a missing image is not answered with
  // HTML.
  const std::pair<const char*, const char*> cas[] = {
      {"/", "/index.html"},
      {"/nb", "/index.html"},
      {"/ex_lieux_01", "/index.html"},
      {"/a/b", "/index.html"},
      {"/assets/modeles/", "/index.html"},
      {"/v1.2/editeur", "/index.html"},
      {"/..notes", "/index.html"},
      {"/ex.objets", "/index.html"},
      {"/index.html", "/index.html"},
      {"/main-5X3YQK2L.js", "/main-5X3YQK2L.js"},
      {"/assets/modeles/commandes.gvn", "/assets/modeles/commandes.gvn"},
      {"/inconnu.png", "/inconnu.png"},
  };
  for (const auto& [requete, chemin] : cas) EXPECT_EQ(cheminDemande(requete), chemin) << requete;
}

TEST(ReglesService, OnlyFilesThatNeverChangeUnderTheirNameAreKeptLong) {
  // 31536000 seconds is 365 days of 86400 seconds.
  constexpr const char* immuable = "public, max-age=31536000, immutable";
  // A name counts as fixed with a suffix like 5X3YQK2L, eight capitals or digits: ABC123 is too
  // short and abcd1234 is in lower case. Files under /assets/polices/ and /assets/ace/ are kept
  // long without one.
  const std::pair<const char*, const char*> cas[] = {
      {"/index.html", "no-cache"},
      {"/assets/modeles/commandes.gvn", "no-cache"},
      {"/assets/modeles/jeu_ile.sol", "no-cache"},
      {"/assets/polices/lora.woff2", immuable},
      {"/assets/ace/theme-monokai.js", immuable},
      {"/main-5X3YQK2L.js", immuable},
      {"/chunk-ABCD1234.css", immuable},
      {"/fa-solid-900-Q2W3E4R5.woff2", immuable},
      {"/roboto-condensed.woff2", "no-cache"},
      {"/main-ABC123.js", "no-cache"},
      {"/main-abcd1234.js", "no-cache"},
      {"/favicon.ico", "no-cache"},
      {"/grivon-moteur.wasm", "no-cache"},
  };
  for (const auto& [chemin, controle] : cas) EXPECT_EQ(controleCache(chemin), controle) << chemin;
}

TEST(ReglesService, ZstdMustBeListedAndNotRefused) {
  // The name must match as a whole token, in either case and with spaces around it. A zero weight
  // refuses it, even written 0.000, and a lone * does not count as acceptance.
  const std::pair<const char*, bool> cas[] = {
      {"gzip, deflate, br, zstd", true}, {"zstd", true},        {"ZSTD", true},
      {"br;q=1.0, zstd;q=0.5", true},    {" zstd ; q=1", true}, {"", false},
      {"gzip, deflate, br", false},      {"zstd;q=0", false},   {"gzip, zstd;q=0.000", false},
      {"zstdx, xzstd", false},           {"*", false},
  };
  for (const auto& [valeur, accepte] : cas) EXPECT_EQ(accepteZstd(valeur), accepte) << valeur;
}

}  // namespace
}  // namespace grivon::coquille
