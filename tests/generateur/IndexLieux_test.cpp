#include "generateur/IndexLieux.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "compilateur/Compilateur.hpp"
#include "generateur/Generateur.hpp"

namespace grivon {
namespace {

std::vector<std::unique_ptr<Lieu>> lieux(const std::vector<std::string>& noms) {
  std::vector<std::unique_ptr<Lieu>> liste;
  int id = 10;
  for (const std::string& nom : noms) liste.push_back(std::make_unique<Lieu>(id++, nom, std::nullopt, nom));
  return liste;
}

TEST(IndexLieux, UnNomExactPuisUnSeulDebut) {
  const auto liste = lieux({"salle", "salle à manger", "salon", "cave", "cave", "grenier", "grange"});
  const IndexLieux index(liste);
  struct Cas {
    std::string nom;
    int id;
    bool plusieursEgaux;
  };
  const std::vector<Cas> cas = {
      {"salle", 10, false},    // exact, although another name begins with it
      {"salle à", 11, false},  // the only name that begins with it
      {"salon", 12, false},    //
      {"sal", -1, false},      // three names begin with it
      {"cave", -1, true},      // two places have that exact name
      {"gre", 15, false},      //
      {"gr", -1, false},       //
      {"jardin", -1, false},   //
      {"grenier du haut", -1, false},
  };
  for (const auto& [nom, id, plusieurs] : cas) {
    SCOPED_TRACE(nom);
    const IndexLieux::Recherche recherche = index.chercher(nom);
    EXPECT_EQ(recherche.id, id);
    EXPECT_EQ(recherche.plusieursEgaux, plusieurs);
  }
  EXPECT_EQ(index.lieu(12), liste[2].get());
  EXPECT_EQ(index.lieu(9), nullptr);
  EXPECT_EQ(index.lieu(17), nullptr);
}

// Thousands of places, each reached from the one before it and holding a box with a key in it: every
// exit, box and key names a place or an object created long before it.
TEST(IndexLieux, UnGrandMondeRelieSesLieuxEtSesObjetsParLeurNom) {
  constexpr int NB_LIEUX = 3000;
  std::string scenario = "Désactiver les commandes de base.\nLe lieu 0 est un lieu.\n";
  for (int k = 1; k < NB_LIEUX; ++k) {
    scenario +=
        "Le lieu " + std::to_string(k) + " est un lieu au nord du lieu " + std::to_string(k - 1) + ".\n";
  }
  for (int k = 0; k < NB_LIEUX; k += 10) {
    const std::string n = std::to_string(k);
    scenario += "La boîte " + n + " est un contenant dans le lieu " + n + ".\n";
    scenario += "La clé " + n + " est un objet dans la boîte " + n + ".\n";
  }
  const LecteurRessource sansRessources = [](std::string_view) { return std::optional<std::string>(); };
  const ResultatCompilation resultat = Compilateur::analyserScenario(scenario, false, sansRessources);
  ASSERT_EQ(textesAvecLigne(resultat.erreurs), std::vector<std::string>{});
  const auto jeu = Generateur::genererJeu(resultat);
  ASSERT_EQ(jeu->lieux.size(), static_cast<std::size_t>(NB_LIEUX));
  for (int k = 0; k < NB_LIEUX; ++k) {
    const Lieu& lieu = *jeu->lieux[static_cast<std::size_t>(k)];
    ASSERT_EQ(lieu.voisins.size(), k == 0 || k == NB_LIEUX - 1 ? 1u : 2u) << lieu.nom;
    if (k > 0) {
      EXPECT_EQ(lieu.voisins.front().id, jeu->lieux[static_cast<std::size_t>(k - 1)]->id);
      EXPECT_EQ(lieu.voisins.front().localisation, ELocalisation::sud);
    }
  }
  int clesPlacees = 0;
  for (const auto& objet : jeu->objets) {
    if (!objet->nom.starts_with("clé ")) continue;
    ASSERT_TRUE(objet->position);
    EXPECT_EQ(objet->position->cibleType, EClasseRacine::objet);
    ++clesPlacees;
  }
  EXPECT_EQ(clesPlacees, NB_LIEUX / 10);
}

}  // namespace
}  // namespace grivon
