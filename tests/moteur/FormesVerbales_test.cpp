#include "moteur/FormesVerbales.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grivon {
namespace {

Action action(std::string infinitif, std::vector<std::string> synonymes = {}) {
  Action a;
  a.infinitif = std::move(infinitif);
  a.synonymes = std::move(synonymes);
  return a;
}

// The forms a player types, read back as the infinitive of a verb of the game: imperative with "tu",
// "vous" and "nous", present with "je" and "on", for the first group, the second and verbs with models.
TEST(FormesVerbales, LesFormesDuJoueurDonnentLInfinitif) {
  const FormesVerbales formes({action("prendre"), action("mettre"), action("boire"), action("aller"),
                               action("ouvrir"), action("manger"), action("finir"), action("faire"),
                               action("regarder", {"observer"}), action("s’asseoir"), action("lancer"),
                               action("déverrouiller"), action("pêcher"), action("pécher")});
  struct Cas {
    std::string forme;
    std::optional<std::string> infinitif;
  };
  const std::vector<Cas> cas = {
      {"prends", "prendre"},
      {"prenez", "prendre"},
      {"prenons", "prendre"},
      {"prend", "prendre"},
      {"mets", "mettre"},
      {"mettez", "mettre"},
      {"bois", "boire"},
      {"buvez", "boire"},
      {"va", "aller"},
      {"allez", "aller"},
      {"ouvre", "ouvrir"},
      {"ouvrez", "ouvrir"},
      {"mange", "manger"},
      {"mangez", "manger"},
      {"mangeons", "manger"},
      {"finis", "finir"},
      {"finissez", "finir"},
      {"fais", "faire"},
      {"faites", "faire"},
      {"regarde", "regarder"},
      {"observe", "observer"},
      {"lance", "lancer"},
      {"lancez", "lancer"},
      {"prendre", "prendre"},
      {"ouvrir", "ouvrir"},
      {"regardez", "regarder"},
      // Typed without accents, a form counts when it stands for one verb only.
      {"deverrouille", "déverrouiller"},
      {"deverrouiller", "déverrouiller"},
      {"pecher", std::nullopt},
      {"pêche", "pêcher"},
      // Neither a verb of the game nor a form of one.
      {"voudrais", std::nullopt},
      {"pomme", std::nullopt},
      {"jeter", std::nullopt},
  };
  for (const Cas& c : cas) EXPECT_EQ(formes.infinitif(c.forme), c.infinitif) << c.forme;
}

}  // namespace
}  // namespace grivon
