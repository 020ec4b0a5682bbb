/*
 * Checks the table that maps a path to its Content-Type, including paths whose extension is
 * unknown, misplaced or missing.
 */
#include <gtest/gtest.h>

#include "coquille/TypesContenu.hpp"

namespace grivon::coquille {
namespace {

TEST(TypesContenu, TheExtensionOfTheLastSegmentGivesTheType) {
  // The extension is read without regard to case, so INDEX.HTML is a page. What follows the last
  // dot decides: archive.tar.gz is looked up as gz, which has no type here. In
  // /dossier.html/fichier the dot belongs to a directory and does not count. Those paths, a final
  // dot and an empty path get application/octet-stream, so the function has an answer for each.
  const std::pair<const char*, const char*> cas[] = {
      {"/index.html", "text/html; charset=utf-8"},
      {"/main-5X3YQK2L.js", "text/javascript; charset=utf-8"},
      {"/module.mjs", "text/javascript; charset=utf-8"},
      {"/styles.css", "text/css; charset=utf-8"},
      {"/logo.png", "image/png"},
      {"/icones/fleche.svg", "image/svg+xml"},
      {"/favicon.ico", "image/x-icon"},
      {"/polices/lora.woff", "font/woff"},
      {"/polices/lora.woff2", "font/woff2"},
      {"/polices/lora.ttf", "font/ttf"},
      {"/polices/lora.otf", "font/otf"},
      {"/polices/fa.eot", "application/vnd.ms-fontobject"},
      {"/LICENCE.txt", "text/plain; charset=utf-8"},
      {"/assets/modeles/commandes.gvn", "text/plain; charset=utf-8"},
      {"/assets/modeles/jeu_ile.sol", "text/plain; charset=utf-8"},
      {"/grivon-moteur.wasm", "application/wasm"},
      {"/manifeste.json", "application/json"},
      {"/INDEX.HTML", "text/html; charset=utf-8"},
      {"/archive.tar.gz", "application/octet-stream"},
      {"/sans-extension", "application/octet-stream"},
      {"/dossier.html/fichier", "application/octet-stream"},
      {"/fin-par-un-point.", "application/octet-stream"},
      {"", "application/octet-stream"},
  };
  for (const auto& [chemin, type] : cas) EXPECT_EQ(typeContenu(chemin), type) << chemin;
}

}  // namespace
}  // namespace grivon::coquille
