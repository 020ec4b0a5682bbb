/*
 * Checks the parts of the update that work on text alone: reading and ordering versions, reading
 * the JSON document that announces a release, finding the version in a signed comment, and
 * building the address and the question shown. Nothing is downloaded or installed. Several
 * expected strings contain the current version 0.200.0 and the target linux-x86_64, so they have
 * to follow when those change.
 */
#include <gtest/gtest.h>

#include "coquille/miseajour/DeroulementMiseAJour.hpp"
#include "coquille/miseajour/DocumentMiseAJour.hpp"
#include "coquille/miseajour/VersionSemantique.hpp"

namespace grivon::coquille {
namespace {

// Neighbours are compared in both directions, so a comparison that is right one way only fails.
// The list covers the less obvious rules: a pre-release comes before its release, a numeric
// identifier before a word (alpha.1, then alpha.beta), and numbers compare by value, since as text
// beta.11 would come before beta.2.
TEST(VersionSemantique, OrdreDesVersions) {
  // Each version comes before the next one.
  const char* ordre[] = {"0.199.9",        "0.200.0-alpha",   "0.200.0-alpha.1", "0.200.0-alpha.beta",
                         "0.200.0-beta.2", "0.200.0-beta.11", "0.200.0-rc.1",    "0.200.0",
                         "0.200.1",        "0.201.0",         "1.0.0",           "10.0.0"};
  for (std::size_t i = 0; i + 1 < std::size(ordre); ++i) {
    const auto a = lireVersion(ordre[i]), b = lireVersion(ordre[i + 1]);
    // Both must have been read before they are dereferenced below.
    ASSERT_TRUE(a && b) << ordre[i] << ' ' << ordre[i + 1];
    EXPECT_TRUE(comparer(*a, *b) < 0) << ordre[i] << " < " << ordre[i + 1];
    EXPECT_TRUE(comparer(*b, *a) > 0) << ordre[i + 1] << " > " << ordre[i];
  }
  // Build metadata has no weight in the order, and a leading v is accepted and dropped.
  EXPECT_TRUE(comparer(*lireVersion("0.200.0+build.7"), *lireVersion("0.200.0")) == 0);
  EXPECT_TRUE(comparer(*lireVersion("v0.200.0"), *lireVersion("0.200.0")) == 0);
}

// Reading is strict: surrounding spaces are not trimmed, leading zeros are refused in the numbers
// and in numeric pre-release identifiers, and an empty identifier is an error.
TEST(VersionSemantique, VersionsMalFormees) {
  for (const char* texte : {"", "0.200", "0.200.0.1", "00.200.0", "0.200.0-", "0.200.0-01", "0.200.0-a..b",
                            "-1.0.0", "1.x.0", "1.0.0+", " 1.0.0", "1.0.0-é"}) {
    EXPECT_FALSE(lireVersion(texte).has_value()) << texte;
  }
}

TEST(DocumentMiseAJour, TelechargementALaRacineOuParPlateforme) {
  const auto racine = lireDocument(
      R"({"version":"0.201.0","notes":"Corrections","pub_date":"2026-12-01T10:00:00Z","url":"https://h/g.deb","signature":"sig"})",
      cibleMiseAJour);
  ASSERT_TRUE(std::holds_alternative<Publication>(racine));
  EXPECT_EQ(std::get<Publication>(racine).adresse, "https://h/g.deb");
  EXPECT_EQ(std::get<Publication>(racine).notes, "Corrections");

  // Here the version comes from "name" and the download from the entry of the target; the win64
  // entry shows that the choice goes by key.
  const auto plateforme = lireDocument(
      R"({"name":"0.201.0","platforms":{"win64":{"url":"https://h/g.zip"},"linux-x86_64":{"url":"https://h/g.deb","signature":"s"}}})",
      cibleMiseAJour);
  ASSERT_TRUE(std::holds_alternative<Publication>(plateforme));
  EXPECT_EQ(std::get<Publication>(plateforme).version, "0.201.0");
  EXPECT_EQ(std::get<Publication>(plateforme).adresse, "https://h/g.deb");
  EXPECT_EQ(std::get<Publication>(plateforme).signature, "s");
}

TEST(DocumentMiseAJour, DocumentsRefuses) {
  // A version that is not a string counts as missing, and valid JSON that is not an object gets
  // the same message as unreadable text. A platform list without the target has its own message,
  // distinct from a missing url.
  const std::pair<const char*, const char*> cas[] = {
      {"pas du JSON", "Unable to extract update metadata from the remote server."},
      {"[1, 2]", "Unable to extract update metadata from the remote server."},
      {R"({"notes":"x","url":"https://h/g.deb"})", "Unable to extract `version` from remote server"},
      {R"({"version":7,"url":"https://h/g.deb"})", "Unable to extract `version` from remote server"},
      {R"({"version":"0.201.0","platforms":{"win64":{"url":"https://h/g.zip"}}})", "Platform not available"},
      {R"({"version":"0.201.0"})", "Unable to extract `url` from remote server"},
  };
  for (const auto& [json, message] : cas) {
    const auto document = lireDocument(json, cibleMiseAJour);
    ASSERT_TRUE(std::holds_alternative<ErreurDocument>(document)) << json;
    EXPECT_EQ(std::get<ErreurDocument>(document).message, message) << json;
  }
}

TEST(DeroulementMiseAJour, VersionDuCommentaireSigne) {
  // The package name must match and a version must follow, while the target may be absent. Unlike
  // lireVersion, this refuses a leading v.
  const std::pair<const char*, std::optional<std::string>> cas[] = {
      {"grivon-creer 0.201.0 linux-x86_64", "0.201.0"},
      {"grivon-creer 0.201.0", "0.201.0"},
      {"grivon-creer 1.0.0-rc.1 linux-x86_64", "1.0.0-rc.1"},
      {"autre-paquet 0.201.0 linux-x86_64", std::nullopt},
      {"grivon-creer", std::nullopt},
      {"grivon-creer v0.201.0", std::nullopt},
      {"autre", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [commentaire, version] : cas)
    EXPECT_EQ(versionSignee(commentaire), version) << commentaire;
}

TEST(DeroulementMiseAJour, AdresseEtQuestion) {
  EXPECT_EQ(adresseDocument("https://h/update/{{target}}/{{current_version}}.json"),
            "https://h/update/linux-x86_64/0.200.0.json");
  EXPECT_EQ(titreProposition(), "A new version of grivon-creer is available!");
  Publication publication;
  publication.version = "0.201.0";
  publication.notes = "Des corrections.";
  // The notes close the question, after the announced and current versions.
  EXPECT_EQ(
      texteProposition(publication),
      "grivon-creer 0.201.0 is now available -- you have 0.200.0.\n\nWould you like to install it now?\n\n"
      "Release Notes:\nDes corrections.");
}

}  // namespace
}  // namespace grivon::coquille
