#include "moteur/IndexNoms.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PetitJeu.hpp"

namespace grivon {
namespace {

using essai::PetitJeu;

template <typename Element>
std::vector<int> ids(const std::vector<Element*>& elements) {
  std::vector<int> liste;
  for (const Element* element : elements) liste.push_back(element->id);
  return liste;
}

TEST(IndexNoms, FormesEtSynonymesSansCasseDansLOrdreDuJeu) {
  PetitJeu p;
  Objet& pomme = p.ajouterObjet("la ", "pomme", "pommes", &ClassesRacines::Objet, Genre::f);
  Objet& fruit = p.ajouterObjet("le ", "fruit", "fruits");
  fruit.synonymes =
      std::vector<GroupeNominal>{{std::nullopt, "Pomme", std::nullopt}, {std::nullopt, "pomme", "rouge"}};
  Objet& verte =
      p.ajouterObjet("la ", "pomme", "pommes", &ClassesRacines::Objet, Genre::f, 1, Nombre::s, "verte");
  IndexNoms<Objet> index;
  index.indexer(p.jeu.objets);
  const struct {
    std::string nom;
    std::optional<std::string> epithete;
    std::vector<int> attendus;
  } cas[] = {
      {"pomme", std::nullopt, {pomme.id, fruit.id}},  // each element once, whatever its forms
      {"pomme", "", {pomme.id, fruit.id}},            // an empty adjective is none
      {"POMMES", std::nullopt, {pomme.id}},
      {"pomme", "Rouge", {fruit.id}},
      {"pommes", "verte", {verte.id}},
      {"fruits", std::nullopt, {fruit.id}},
      {"joueur", std::nullopt, {p.joueur->id}},
      {"rouge", std::nullopt, {}},  // an adjective alone names nothing
      {"", std::nullopt, {}},
  };
  for (const auto& [nom, epithete, attendus] : cas) {
    SCOPED_TRACE(nom + " " + epithete.value_or("-"));
    EXPECT_EQ(ids(index.candidats(nom, epithete)), attendus);
  }
  // Built again, it follows the list as it is now.
  p.jeu.objets.erase(p.jeu.objets.begin() + 1);
  index.indexer(p.jeu.objets);
  const std::optional<std::string> sansEpithete;
  EXPECT_EQ(ids(index.candidats("pomme", sansEpithete)), std::vector<int>{fruit.id});
}

}  // namespace
}  // namespace grivon

namespace grivon {
namespace {

// Following the game's list of objects as exemplars are added at its end and emptied stacks leave it
// gives the same lists as indexing it again.
TEST(IndexNoms, SuitLaListeCommeUnIndexNeuf) {
  essai::PetitJeu p;
  for (const char* nom : {"pomme", "poire", "pomme", "noix", "pomme"}) p.ajouterObjet("la ", nom, "fruits");
  IndexNoms<Objet> suivi;
  suivi.indexer(p.jeu.objets);
  const std::optional<std::string> sansEpithete;
  const auto verifier = [&] {
    IndexNoms<Objet> neuf;
    neuf.indexer(p.jeu.objets);
    for (const char* nom : {"pomme", "poire", "noix", "fruits", "joueur"}) {
      SCOPED_TRACE(nom);
      EXPECT_EQ(ids(suivi.candidats(nom, sansEpithete)), ids(neuf.candidats(nom, sansEpithete)));
    }
  };
  p.jeu.objets.erase(p.jeu.objets.begin() + 3);  // the second apple leaves
  p.ajouterObjet("la ", "pomme", "fruits");      // an exemplar comes
  suivi.suivre(p.jeu.objets);
  verifier();
  p.jeu.objets.erase(p.jeu.objets.begin() + 1);
  p.jeu.objets.erase(p.jeu.objets.begin() + 4);
  suivi.suivre(p.jeu.objets);
  verifier();
  // Reordered: indexed again.
  std::swap(p.jeu.objets[0], p.jeu.objets[2]);
  suivi.suivre(p.jeu.objets);
  verifier();
}

}  // namespace
}  // namespace grivon
