#include "modele/IndexContenus.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../moteur/PetitJeu.hpp"

namespace grivon {
namespace {

using essai::PetitJeu;

std::vector<std::string> noms(const std::vector<Objet*>& objets) {
  std::vector<std::string> liste;
  for (const Objet* objet : objets) liste.push_back(objet->nom);
  return liste;
}

// The salon holds a table, a vase and a box; the box holds a key.
struct Salon {
  PetitJeu p;
  Objet& table = p.ajouterObjet("la ", "table", "tables", &ClassesRacines::Support);
  Objet& vase = p.ajouterObjet("le ", "vase", "vases");
  Objet& boite = p.ajouterObjet("la ", "boîte", "boîtes", &ClassesRacines::Contenant);
  Objet& cle = p.ajouterObjet("la ", "clé", "clés");

  Salon() {
    for (Objet* objet : {&table, &vase, &boite})
      PetitJeu::placer(*objet, PrepositionSpatiale::dans, *p.salon);
    PetitJeu::placer(cle, PrepositionSpatiale::dans, boite);
  }

  std::vector<std::string> contenu(EClasseRacine type, int id) {
    return noms(p.jeu.contenus.contenu(p.jeu.objets, p.jeu.versionObjets, type, id));
  }
  std::vector<std::string> salon() { return contenu(EClasseRacine::lieu, p.salon->id); }
  void deplacer(Objet& objet, PrepositionSpatiale pre, EClasseRacine type, int id) {
    p.jeu.contenus.deplacer(objet, PositionObjet{pre, type, id});
  }
};

TEST(IndexContenus, ChaqueContenantDansLOrdreDesObjets) {
  Salon s;
  EXPECT_EQ(s.salon(), (std::vector<std::string>{"joueur", "table", "vase", "boîte"}));
  EXPECT_EQ(s.contenu(EClasseRacine::objet, s.boite.id), std::vector<std::string>{"clé"});
  EXPECT_EQ(s.contenu(EClasseRacine::objet, s.table.id), std::vector<std::string>{});
  // A place and an object are told apart, whatever their ids.
  EXPECT_EQ(s.contenu(EClasseRacine::objet, s.p.salon->id), std::vector<std::string>{});
}

TEST(IndexContenus, UnDeplacementGardeLOrdreDesObjets) {
  Salon s;
  s.salon();  // built
  // The key, after the box in the list of objects, comes back after it; the table, before the box,
  // comes back before it, as a new walk over the objects would list them.
  s.deplacer(s.cle, PrepositionSpatiale::dans, EClasseRacine::lieu, s.p.salon->id);
  EXPECT_EQ(s.salon(), (std::vector<std::string>{"joueur", "table", "vase", "boîte", "clé"}));
  EXPECT_EQ(s.contenu(EClasseRacine::objet, s.boite.id), std::vector<std::string>{});
  s.deplacer(s.table, PrepositionSpatiale::sur, EClasseRacine::objet, s.boite.id);
  s.deplacer(s.table, PrepositionSpatiale::dans, EClasseRacine::lieu, s.p.salon->id);
  EXPECT_EQ(s.salon(), (std::vector<std::string>{"joueur", "table", "vase", "boîte", "clé"}));
  s.deplacer(s.vase, PrepositionSpatiale::dans, EClasseRacine::objet, s.boite.id);
  s.deplacer(s.cle, PrepositionSpatiale::dans, EClasseRacine::objet, s.boite.id);
  EXPECT_EQ(s.contenu(EClasseRacine::objet, s.boite.id), (std::vector<std::string>{"vase", "clé"}));
  EXPECT_EQ(s.cle.position->cibleId, s.boite.id);
  // Taken out of every holder.
  s.p.jeu.contenus.deplacer(s.vase, std::nullopt);
  EXPECT_FALSE(s.vase.position);
  EXPECT_EQ(s.contenu(EClasseRacine::objet, s.boite.id), std::vector<std::string>{"clé"});
}

TEST(IndexContenus, ReconstruitQuandLaListeDesObjetsChange) {
  Salon s;
  s.salon();
  Objet& pomme = s.p.ajouterObjet("la ", "pomme", "pommes");
  PetitJeu::placer(pomme, PrepositionSpatiale::dans, *s.p.salon);
  EXPECT_EQ(s.salon(), (std::vector<std::string>{"joueur", "table", "vase", "boîte", "pomme"}));
  // Same size, new version: an object replaced by another.
  s.p.jeu.objets.pop_back();
  Objet& poire = s.p.ajouterObjet("la ", "poire", "poires");
  PetitJeu::placer(poire, PrepositionSpatiale::dans, *s.p.salon);
  ++s.p.jeu.versionObjets;
  EXPECT_EQ(s.salon(), (std::vector<std::string>{"joueur", "table", "vase", "boîte", "poire"}));
  // A position set by hand is seen once the index is told.
  PetitJeu::placer(s.vase, PrepositionSpatiale::dans, s.boite);
  s.p.jeu.contenus.invalider();
  EXPECT_EQ(s.salon(), (std::vector<std::string>{"joueur", "table", "boîte", "poire"}));
}

}  // namespace
}  // namespace grivon
