/*
 * Exercises the registry of states and the rules it applies when an element gains or loses one.
 * The first tests look at the registry alone: built-in list, agreement forms, stems, lookup and
 * creation. The EtatsElement fixture then adds and removes states on two containers, where
 * toggles, contradictions and exclusive groups rewrite the element's list of ids. The last fixture
 * and the final test cover visible and accessible, which are worked out from positions and from
 * the states of the holders. Numeric ids in the expectations follow the order of the built-in
 * list, so 48 is the first id a test can create.
 */
#include "modele/ListeEtats.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../moteur/PetitJeu.hpp"

namespace grivon {
namespace {

using essai::ConsoleCapturee;
using essai::PetitJeu;

// Reduces states to their ids so that a whole list can be compared in one expectation, order
// included.
std::vector<int> ids(const std::vector<const Etat*>& etats) {
  std::vector<int> liste;
  for (const Etat* etat : etats) liste.push_back(etat->id);
  return liste;
}

TEST(ListeEtats, EtatsDeBaseDansLeurOrdre) {
  const ListeEtats etats;
  // The order matters as much as the names: the id is the position plus one, so "présent" is 1,
  // "ouvert" 28 and "lu" 47. Inserting a state anywhere but at the end shifts the ids after it and
  // breaks the literal numbers used in the tests below.
  const std::vector<std::string> attendus{
      "présent",     "absent",        "visité",        "intact",     "déplacé",  "modifié",
      "décoratif",   "caché",         "couvert",       "couvrant",   "visible",  "invisible",
      "accessible",  "inaccessible",  "possédé",       "disponible", "occupé",   "porté",
      "dénombrable", "indénombrable", "unique",        "multiple",   "illimité", "mangeable",
      "buvable",     "portable",      "ouvrable",      "ouvert",     "fermé",    "verrouillable",
      "verrouillé",  "déverrouillé",  "transportable", "fixé",       "opaque",   "transparent",
      "clair",       "obscur",        "éclairé",       "allumé",     "éteint",   "actionné",
      "arrêté",      "parlant",       "muet",          "adjacent",   "lu"};
  // An ASSERT, because the loop indexes the list and would read past its end if it were shorter.
  ASSERT_EQ(etats.obtenirListeDesEtats().size(), 47u);
  for (std::size_t i = 0; i < attendus.size(); ++i) {
    const Etat& etat = etats.obtenirListeDesEtats()[i];
    SCOPED_TRACE(attendus[i]);
    EXPECT_EQ(etat.nom, attendus[i]);
    EXPECT_EQ(etat.id, static_cast<int>(i) + 1);
    // Compares addresses: the lookup must hand back the element stored in the list, not a copy.
    EXPECT_EQ(etats.obtenirEtat(etat.id), &etat);
    // Only four states are computed by the engine.
    const bool calcule =
        etat.nom == "visible" || etat.nom == "accessible" || etat.nom == "porté" || etat.nom == "adjacent";
    EXPECT_EQ(etat.calcule, calcule);
  }
  // Ids start at 1, so 0 is as unknown as 48, the first one past the built-in states. Both give
  // null rather than a neighbour.
  EXPECT_EQ(etats.obtenirEtat(0), nullptr);
  EXPECT_EQ(etats.obtenirEtat(48), nullptr);
}

TEST(ListeEtats, FormesEtRadicauxDesEtatsDeBase) {
  const ListeEtats etats;
  struct Cas {
    int id;
    std::string ms, fs, mp, fp, tronque;
  };
  // The rows pick the endings that differ. "décoratif" and "muet" have feminines that are not the
  // masculine plus e, "visible" has one form for both genders, and the stem of "multiple" loses
  // its e while those of "mangeable" and "opaque" keep it.
  const Cas cas[] = {
      {1, "présent", "présente", "présents", "présentes", "présent"},
      {7, "décoratif", "décorative", "décoratifs", "décoratives", "décoratif"},
      {11, "visible", "visible", "visibles", "visibles", "visible"},
      {22, "multiple", "multiple", "multiples", "multiples", "multipl"},
      {24, "mangeable", "mangeable", "mangeables", "mangeables", "mangeable"},
      {29, "fermé", "fermée", "fermés", "fermées", "fermé"},
      {35, "opaque", "opaque", "opaques", "opaques", "opaque"},
      {45, "muet", "muette", "muets", "muettes", "muet"},
      {47, "lu", "lue", "lus", "lues", "lu"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ms);
    const Etat* etat = etats.obtenirEtat(c.id);
    ASSERT_NE(etat, nullptr);
    EXPECT_EQ(etat->nomMS, c.ms);
    EXPECT_EQ(etat->nomFS, c.fs);
    EXPECT_EQ(etat->nomMP, c.mp);
    EXPECT_EQ(etat->nomFP, c.fp);
    EXPECT_EQ(etat->nomTronque, c.tronque);
  }
}

TEST(ListeEtats, RelationsDesEtatsDeBase) {
  const ListeEtats etats;
  const Etat* absent = etats.obtenirEtat(2);
  EXPECT_EQ(absent->nom, "absent");
  // "absent" and "présent" form a toggle pair too: 2 points to 1 and 1 to 2. Removing one half of
  // a pair brings the other, so a one-way link would work in one direction only.
  EXPECT_EQ(absent->bascule, 1);
  EXPECT_EQ(etats.obtenirEtat(1)->bascule, 2);
  // Every toggle pair points both ways.
  const std::pair<int, int> bascules[] = {{19, 20}, {21, 22}, {28, 29}, {31, 32}, {33, 34},
                                          {35, 36}, {37, 38}, {40, 41}, {42, 43}, {44, 45}};
  for (const auto& [a, b] : bascules) {
    SCOPED_TRACE(etats.obtenirEtat(a)->nom);
    EXPECT_EQ(etats.obtenirEtat(a)->bascule, b);
    EXPECT_EQ(etats.obtenirEtat(b)->bascule, a);
  }
  // "possédé", "disponible" and "occupé" exclude one another through group 1. "porté", the next
  // id, stays out of it, so an element can be both worn and possessed as far as the group goes.
  for (const int id : {15, 16, 17}) EXPECT_EQ(etats.obtenirEtat(id)->groupe, 1);
  EXPECT_EQ(etats.obtenirEtat(18)->groupe, std::nullopt);
  // Contradictions are stored on both sides: "intact" lists "déplacé", "modifié" and "lu", and 5
  // and 47 list 4 in return. A state without any holds no list at all, which is not the same as an
  // empty one.
  EXPECT_EQ(etats.obtenirEtat(4)->contradictions, (std::vector<int>{5, 6, 47}));
  EXPECT_EQ(etats.obtenirEtat(5)->contradictions, std::vector<int>{4});
  EXPECT_EQ(etats.obtenirEtat(47)->contradictions, std::vector<int>{4});
  EXPECT_EQ(etats.obtenirEtat(21)->contradictions, std::vector<int>{23});
  EXPECT_EQ(etats.obtenirEtat(23)->contradictions, std::vector<int>{21});
  EXPECT_EQ(etats.obtenirEtat(3)->contradictions, std::nullopt);
}

TEST(ListeEtats, IdsRetenus) {
  const ListeEtats etats;
  // Each field is followed back to the state it designates and compared by name. Two swapped ids
  // would still be valid ids, so checking that the state exists is not enough.
  const std::pair<int, std::string> cas[] = {
      {etats.presentID, "présent"},
      {etats.visiteID, "visité"},
      {etats.intactID, "intact"},
      {etats.deplaceID, "déplacé"},
      {etats.modifieID, "modifié"},
      {etats.cacheID, "caché"},
      {etats.couvrantID, "couvrant"},
      {etats.couvertID, "couvert"},
      {etats.visibleID, "visible"},
      {etats.invisibleID, "invisible"},
      {etats.accessibleID, "accessible"},
      {etats.inaccessibleID, "inaccessible"},
      {etats.possedeID, "possédé"},
      {etats.disponibleID, "disponible"},
      {etats.occupeID, "occupé"},
      {etats.porteID, "porté"},
      {etats.ouvertID, "ouvert"},
      {etats.ouvrableID, "ouvrable"},
      {etats.fermeID, "fermé"},
      {etats.verrouilleID, "verrouillé"},
      {etats.verrouillableID, "verrouillable"},
      {etats.opaqueID, "opaque"},
      {etats.transparentID, "transparent"},
      {etats.transportableID, "transportable"},
      {etats.adjacentID, "adjacent"},
      {etats.fixeID, "fixé"},
      {etats.decoratifID, "décoratif"},
      {etats.clairID, "clair"},
      {etats.eclaireID, "éclairé"},
      {etats.obscurID, "obscur"},
  };
  for (const auto& [id, nom] : cas) {
    SCOPED_TRACE(nom);
    ASSERT_NE(etats.obtenirEtat(id), nullptr);
    EXPECT_EQ(etats.obtenirEtat(id)->nom, nom);
  }
}

TEST(ListeEtats, NomTronque) {
  // At most one s and then one e are dropped: "ouvertes" gives "ouvert", "blees" gives "ble". The
  // e stays after "qu" and in a longer word ending in "ble", hence "opaque" and "mangeable", but
  // "ble" alone becomes "bl". Capitals follow the same rule, a single letter is left as it is, and
  // "es" stops at "e" so that the stem is not empty. A line break inside the text leaves it whole.
  const std::pair<std::string, std::string> cas[] = {
      {"ouvertes", "ouvert"},
      {"fermée", "fermé"},
      {"mangeables", "mangeable"},
      {"opaques", "opaque"},
      {"multiple", "multipl"},
      {"lu", "lu"},
      {"lues", "lu"},
      {"muette", "muett"},
      {"rouillées", "rouillé"},
      {"e", "e"},
      {"présentes", "présent"},
      {"visibles", "visible"},
      {"TABLES", "TABLE"},
      {"Ouvertes", "Ouvert"},
      {"ble", "bl"},
      {"bles", "bl"},
      {"blees", "ble"},
      {"es", "e"},
      {"ss", "s"},
      {"s", "s"},
      {"quee", "que"},
      {"ouverte\ns", "ouverte\ns"},
  };
  for (const auto& [nom, tronque] : cas) {
    SCOPED_TRACE(nom);
    EXPECT_EQ(ListeEtats::calculerNomTronque(nom), tronque);
  }
}

TEST(ListeEtats, TrouverEtatParToutesSesFormes) {
  const ListeEtats etats;
  // "muette" shows why forms are looked up as well as stems: its own stem is "muett", which
  // differs from "muet", so only the stored feminine form can lead to the state.
  const std::pair<std::string, std::string> cas[] = {
      {"ouvert", "ouvert"},      {"ouverte", "ouvert"},        {"ouverts", "ouvert"},
      {"ouvertes", "ouvert"},    {"muette", "muet"},           {"muettes", "muet"},
      {"présentes", "présent"},  {"multiples", "multiple"},    {"portée", "porté"},
      {"portables", "portable"}, {"décoratives", "décoratif"}, {"lue", "lu"},
  };
  for (const auto& [forme, nom] : cas) {
    SCOPED_TRACE(forme);
    const Etat* etat = etats.trouverEtat(forme);
    ASSERT_NE(etat, nullptr);
    EXPECT_EQ(etat->nom, nom);
  }
  // "porte" must not reach "porté", since accents count, and "ouvr" must not reach "ouvert", since
  // the beginning of a stem is no match.
  for (const std::string inconnu : {"porte", "rouge", "ouvr"}) {
    SCOPED_TRACE(inconnu);
    EXPECT_EQ(etats.trouverEtat(inconnu), nullptr);
  }
}

TEST(ListeEtats, UneFormeExacteLEmporteSurUnRadicalPartage) {
  ListeEtats etats;
  // "verte" shares its stem with the later "vert" of another meaning, but is one of its own forms.
  const Etat& verte = etats.creerEtat("verte", Genre::f, Nombre::s);
  // Created as a masculine plural, "vert" fills only that form, as given. Both states now have the
  // stem "vert", and "verts" is a form of neither, which leaves the stem to decide.
  const Etat& vertMasculin = etats.creerEtat("vert", Genre::m, Nombre::p);
  EXPECT_EQ(etats.trouverEtat("verte"), &verte);
  EXPECT_EQ(etats.trouverEtat("vertes"), &verte);
  EXPECT_EQ(etats.trouverEtat("vert"), &vertMasculin);
  // By stem alone, the last state created wins.
  EXPECT_EQ(etats.trouverEtat("verts"), &vertMasculin);
}

TEST(ListeEtats, CreationSelonGenreEtNombre) {
  ListeEtats etats;
  struct Cas {
    std::string nom;
    Genre genre;
    Nombre nombre;
    // An absent value means that the form could not be derived from the name given.
    std::optional<std::string> ms, fs, mp, fp;
  };
  // Forms are derived from the simpler to the more marked, not backwards. A masculine singular
  // gives all four, a feminine singular gives the two feminine ones by adding s, and a plural
  // gives only itself.
  const Cas cas[] = {
      {"rouillé", Genre::m, Nombre::s, "rouillé", "rouillée", "rouillés", "rouillées"},
      {"rouillée", Genre::f, Nombre::s, std::nullopt, "rouillée", std::nullopt, "rouillées"},
      {"rouillés", Genre::m, Nombre::p, std::nullopt, std::nullopt, "rouillés", std::nullopt},
      {"rouillées", Genre::f, Nombre::p, std::nullopt, std::nullopt, std::nullopt, "rouillées"},
      // An uncountable noun agrees as a singular one.
      {"mouillée", Genre::f, Nombre::i, std::nullopt, "mouillée", std::nullopt, "mouillées"},
  };
  // Creation does not look for an existing state: these names share stems, yet the five rows take
  // the ids 48 to 52.
  int attendu = 48;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const Etat& etat = etats.creerEtat(c.nom, c.genre, c.nombre);
    EXPECT_EQ(etat.id, attendu++);
    EXPECT_EQ(etat.nom, c.nom);
    EXPECT_EQ(etat.nomMS, c.ms);
    EXPECT_EQ(etat.nomFS, c.fs);
    EXPECT_EQ(etat.nomMP, c.mp);
    EXPECT_EQ(etat.nomFP, c.fp);
    EXPECT_FALSE(etat.calcule);
  }
  EXPECT_EQ(etats.obtenirListeDesEtats().size(), 52u);
}

TEST(ListeEtats, BasculesEtGroupesCrees) {
  ListeEtats etats;
  // The two states take consecutive ids, 48 and 49, and each is linked to the other. The first
  // must therefore be completed after the second is created.
  const auto [allumee, eteinte] = etats.creerBasculeEtats("levé", "baissé");
  EXPECT_EQ(allumee->id, 48);
  EXPECT_EQ(allumee->bascule, 49);
  EXPECT_EQ(eteinte->bascule, 48);
  const std::vector<const Etat*> groupe = etats.creerGroupeEtats({"rouge", "vert", "bleu"});
  ASSERT_EQ(groupe.size(), 3u);
  for (const Etat* etat : groupe) EXPECT_EQ(etat->groupe, 2);  // group 1 is the built-in one
  // Each call opens a group of its own, numbered after the last one, so colours and sizes do not
  // exclude each other.
  EXPECT_EQ(etats.creerGroupeEtats({"petit", "grand"}).front()->groupe, 3);
  // Pointers stay valid while the registry grows.
  for (int i = 0; i < 100; ++i) etats.creerEtat("état" + std::to_string(i));
  EXPECT_EQ(allumee->nom, "levé");
  EXPECT_EQ(etats.trouverEtat("levée"), allumee);
}

TEST(ListeEtats, AjouterContradiction) {
  ListeEtats etats;
  etats.creerEtat("brisé");
  // The link is written on both states in one call: "brisé" (48) receives 4, and 48 is appended to
  // the three ids that "intact" already had.
  etats.ajouterContradiction("brisé", "intact");
  etats.ajouterContradiction("intact", "brisé");  // already there: not added twice
  EXPECT_EQ(etats.trouverEtat("brisé")->contradictions, std::vector<int>{4});
  EXPECT_EQ(etats.trouverEtat("intact")->contradictions, (std::vector<int>{5, 6, 47, 48}));
  ConsoleCapturee console;
  // If one of the names is unknown, nothing is created and neither list is touched; the failure
  // shows only as a console message.
  etats.ajouterContradiction("brisé", "inconnu");
  EXPECT_TRUE(console.contient("ajouterContradiction >> pas trouvé au moins un des états:"));
  EXPECT_EQ(etats.trouverEtat("brisé")->contradictions, std::vector<int>{4});
}

TEST(ListeEtats, TrouverOuCreer) {
  ListeEtats etats;
  // The gender and number serve only for a creation. "fermées" is a form of the built-in 29, so
  // they have no effect here.
  EXPECT_EQ(etats.trouverOuCreerEtat("fermées", Genre::f, Nombre::p).id, 29);
  const Etat& neuf = etats.trouverOuCreerEtat("cabossées", Genre::f, Nombre::p);
  EXPECT_EQ(neuf.id, 48);
  EXPECT_EQ(neuf.nomFP, "cabossées");
  // The state was created from the feminine plural and has no masculine form, so this lookup
  // succeeds by stem: "cabossées" loses s then e and gives "cabossé". The address proves that no
  // second state was made.
  EXPECT_EQ(&etats.trouverOuCreerEtat("cabossé", Genre::m, Nombre::s), &neuf);
}

// --- Adding and removing on an element ---

class EtatsElement : public ::testing::Test {
 protected:
  // The game is declared first because the references below are initialised from it, in
  // declaration order.
  PetitJeu p;
  Objet& coffre = p.ajouterObjet("le ", "coffre", "coffres", &ClassesRacines::Contenant);
  // Feminine, unlike the chest, which lets the tests tell apart the forms chosen by agreement.
  Objet& boite = p.ajouterObjet("la ", "boîte", "boîtes", &ClassesRacines::Contenant, Genre::f);
  ListeEtats& etats = p.jeu.etats;
};

TEST_F(EtatsElement, BasculeEnAjoutantEtEnRetirant) {
  p.ajouter(boite, {"ouvert"});
  // Given in the feminine, the state is recognised by any form, and its opposite leaves the list
  // instead of staying beside it.
  etats.ajouterEtatElement(boite, "fermée");
  EXPECT_EQ(p.etatsDe(boite), std::vector<std::string>{"fermé"});
  etats.retirerEtatElement(boite, "fermé");
  EXPECT_EQ(p.etatsDe(boite), std::vector<std::string>{"ouvert"});
  // Removing one of a pair gives the other even when the element had neither.
  etats.retirerEtatElement(coffre, "ouvert");
  EXPECT_EQ(p.etatsDe(coffre), std::vector<std::string>{"fermé"});
  // Adding a state already held changes nothing, not even its place in the list.
  p.ajouter(coffre, {"opaque"});
  etats.ajouterEtatElement(coffre, "fermé");
  EXPECT_EQ(p.etatsDe(coffre), (std::vector<std::string>{"fermé", "opaque"}));
}

TEST_F(EtatsElement, Contradictions) {
  struct Cas {
    std::vector<std::string_view> avant;
    std::string_view ajoute;
    std::vector<std::string> apres;
  };
  // A row lists the states before, the one added and the states after. What contradicts the new
  // state is taken out, the others keep their order and the new one goes last: "déplacé", "lu",
  // "opaque" plus "intact" leaves "opaque", "intact".
  const std::vector<Cas> cas{
      {{"intact", "opaque"}, "déplacé", {"opaque", "déplacé"}},
      {{"intact"}, "lu", {"lu"}},
      {{"intact"}, "modifié", {"modifié"}},
      {{"déplacé", "lu", "opaque"}, "intact", {"opaque", "intact"}},
      {{"illimité"}, "unique", {"unique"}},
      {{"unique"}, "illimité", {"illimité"}},  // unique goes, and nothing brings multiple
      // Held already: nothing is appended nor toggled, but the contradictions are applied.
      {{"multiple", "illimité", "unique"}, "unique", {"multiple", "unique"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.ajoute));
    // A new object for each row, so that no state carries over from the row before.
    Objet& objet = p.ajouterObjet("le ", "livre", "livres");
    // Ids are pushed straight into the list, past the rules of the registry. Going through an
    // ordinary addition would already have cleaned up mixes such as "illimité" with "unique".
    for (const std::string_view etat : c.avant) objet.etats.push_back(etats.trouverEtat(etat)->id);
    etats.ajouterEtatElement(objet, c.ajoute);
    EXPECT_EQ(p.etatsDe(objet), c.apres);
  }
}

TEST_F(EtatsElement, RetirerUnEtatDontLOpposeAUneContradiction) {
  p.ajouter(coffre, {"multiple", "illimité"});
  // An explicit removal brings in the opposite as a full addition, with its own contradictions
  // applied. A state driven out by a contradiction, as in the table above, brings nothing in
  // return.
  etats.retirerEtatElement(coffre, "multiple");
  // The opposite "unique" comes back and drives out "illimité", which it contradicts.
  EXPECT_EQ(p.etatsDe(coffre), std::vector<std::string>{"unique"});
}

TEST_F(EtatsElement, GroupeExclusif) {
  p.ajouter(coffre, {"possédé", "opaque"});
  // "disponible" and "possédé" share group 1, so the latter leaves; "opaque" belongs to no group
  // and stays.
  etats.ajouterEtatElement(coffre, "disponible");
  EXPECT_EQ(p.etatsDe(coffre), (std::vector<std::string>{"opaque", "disponible"}));
  // A state of a group moves to the end even when the element already has it.
  p.ajouter(coffre, {"fixé"});
  // The list was "opaque", "disponible", "fixé". The group is cleared before the state is
  // appended, which puts "disponible" behind "fixé". This differs from an ordinary state already
  // held, which keeps its place.
  etats.ajouterEtatElement(coffre, "disponibles");
  EXPECT_EQ(p.etatsDe(coffre), (std::vector<std::string>{"opaque", "fixé", "disponible"}));
  etats.ajouterEtatElement(coffre, "occupé");
  EXPECT_EQ(p.etatsDe(coffre), (std::vector<std::string>{"opaque", "fixé", "occupé"}));
}

TEST_F(EtatsElement, EtatsCalcules) {
  {
    ConsoleCapturee console;
    // A computed state is refused with one message and the element is left untouched. Otherwise a
    // stored value could disagree with the one worked out from the world.
    etats.ajouterEtatElement(coffre, "visible");
    EXPECT_TRUE(coffre.etats.empty());
    ASSERT_EQ(console.lus().size(), 1u);
    EXPECT_EQ(console.lus()[0],
              "ajouterEtatElement >> L’état « visible » est un état calculé. Cela signifie qu’on ne peut pas "
              "le modifier directement.");
  }
  // The last argument forces the change, which is how such a state can still be written or erased
  // on purpose. The removal below needs it as well.
  etats.ajouterEtatElement(coffre, "adjacent", true);
  EXPECT_EQ(p.etatsDe(coffre), std::vector<std::string>{"adjacent"});
  {
    ConsoleCapturee console;
    etats.retirerEtatElement(coffre, "adjacent");
    EXPECT_EQ(p.etatsDe(coffre), std::vector<std::string>{"adjacent"});
    EXPECT_TRUE(console.contient("retirerEtatElement >> L’état « adjacent » est un état calculé."));
  }
  etats.retirerEtatElement(coffre, "adjacent", true);
  EXPECT_TRUE(coffre.etats.empty());
}

TEST_F(EtatsElement, RetirerUnEtatInconnu) {
  ConsoleCapturee console;
  p.ajouter(coffre, {"opaque"});
  // Adding an unknown name creates the state, but removing one only reports it: the element cannot
  // hold a state that does not exist.
  etats.retirerEtatElement(coffre, "enchanté");
  EXPECT_TRUE(console.contient("retirerEtatElement >>> état pas trouvé:"));
  EXPECT_EQ(p.etatsDe(coffre), std::vector<std::string>{"opaque"});
  EXPECT_EQ(etats.trouverEtat("enchanté"), nullptr);  // never created by a removal
}

TEST_F(EtatsElement, EtatCreeALaVolee) {
  // The new state takes the gender and number of the element, here feminine singular, so the
  // masculine forms stay empty.
  etats.ajouterEtatElement(boite, "rouillée");
  // Found by stem, since no masculine form was recorded: "rouillée" loses its e and gives
  // "rouillé".
  const Etat* rouille = etats.trouverEtat("rouillé");
  ASSERT_NE(rouille, nullptr);
  EXPECT_EQ(rouille->id, 48);
  EXPECT_EQ(rouille->nomFS, "rouillée");
  EXPECT_EQ(rouille->nomFP, "rouillées");
  EXPECT_EQ(rouille->nomMS, std::nullopt);
  EXPECT_EQ(rouille->nomMP, std::nullopt);
  EXPECT_EQ(rouille->nomTronque, "rouillé");
  EXPECT_EQ(boite.etats, std::vector<int>{48});
  // A masculine element that later gets it reuses the state and shows its name as created.
  etats.ajouterEtatElement(coffre, "rouillé");
  EXPECT_EQ(coffre.etats, std::vector<int>{48});
  // With no masculine form to agree with the chest, the text falls back on the name under which
  // the state was created.
  EXPECT_EQ(etats.obtenirIntituleEtatPourElementJeu(coffre, 48), "rouillée");
  EXPECT_EQ(etats.obtenirListeDesEtats().size(), 48u);
}

TEST_F(EtatsElement, AjoutEtRetraitParId) {
  etats.ajouterEtatIdElement(coffre, etats.fermeID);
  EXPECT_EQ(p.etatsDe(coffre), std::vector<std::string>{"fermé"});
  // The id route follows the same rules as the route by name, toggle included: taking "fermé" away
  // leaves "ouvert".
  etats.retirerEtatIdElement(coffre, etats.fermeID);
  EXPECT_EQ(p.etatsDe(coffre), std::vector<std::string>{"ouvert"});
  etats.ajouterEtatIdElement(coffre, etats.visibleID);  // computed: refused without forcing
  EXPECT_EQ(p.etatsDe(coffre), std::vector<std::string>{"ouvert"});
}

// --- Forms and sentences ---

TEST_F(EtatsElement, FormeQuiSAccordeAvecLElement) {
  struct Cas {
    Genre genre;
    Nombre nombre;
    std::string attendu;
  };
  // Neuter agrees as masculine and uncountable as singular, so a feminine uncountable gives
  // "ouverte".
  const Cas cas[] = {
      {Genre::m, Nombre::s, "ouvert"},   {Genre::f, Nombre::s, "ouverte"}, {Genre::m, Nombre::p, "ouverts"},
      {Genre::f, Nombre::p, "ouvertes"}, {Genre::n, Nombre::s, "ouvert"},  {Genre::f, Nombre::i, "ouverte"},
      {Genre::m, Nombre::i, "ouvert"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.attendu);
    coffre.genre = c.genre;
    coffre.nombre = c.nombre;
    EXPECT_EQ(etats.obtenirIntituleEtatPourElementJeu(coffre, etats.ouvertID), c.attendu);
  }
  // An unknown id gives no text rather than an empty one, so the caller can tell the two apart.
  EXPECT_EQ(etats.obtenirIntituleEtatPourElementJeu(coffre, 999), std::nullopt);
}

TEST_F(EtatsElement, PhraseDesEtats) {
  // The text for an element without states has no full stop, unlike the sentences that follow.
  EXPECT_EQ(etats.obtenirIntitulesEtatsElementJeu(coffre), "(aucun)");
  p.ajouter(coffre, {"ouvert"});
  EXPECT_EQ(etats.obtenirIntitulesEtatsElementJeu(coffre), "ouvert.");
  p.ajouter(coffre, {"opaque", "fixé"});
  EXPECT_EQ(etats.obtenirIntitulesEtatsElementJeu(coffre), "ouvert, opaque et fixé.");
  // The number is changed before the text is built; agreement is worked out at each call, which
  // turns "fermé" into "fermées".
  boite.nombre = Nombre::p;
  p.ajouter(boite, {"fermé", "transparent"});
  EXPECT_EQ(etats.obtenirIntitulesEtatsElementJeu(boite), "fermées et transparentes.");
}

TEST_F(EtatsElement, IdInconnuDansUnElement) {
  ConsoleCapturee console;
  // The list is written directly because an addition by name could not introduce an id that has no
  // state.
  coffre.etats = {etats.ouvertID, 500, etats.opaqueID};
  EXPECT_EQ(ids(etats.obtenirEtatsElementJeu(coffre)), (std::vector<int>{28, 35}));
  EXPECT_TRUE(console.contient("obtenirLesEtats > etat pas trouvé:"));
  // The unknown id is skipped before the sentence is put together, so "et" falls between the two
  // states that remain and no gap shows.
  EXPECT_EQ(etats.obtenirIntitulesEtatsElementJeu(coffre), "ouvert et opaque.");
}

// --- Tests on elements ---

TEST_F(EtatsElement, TestsParNom) {
  p.ajouter(coffre, {"ouvert", "rouillé"});
  EXPECT_TRUE(p.a(coffre, "ouvert"));
  EXPECT_TRUE(p.a(coffre, "ouverts"));  // any form
  EXPECT_FALSE(p.a(coffre, "fermé"));
  EXPECT_TRUE(p.a(coffre, "rouillé"));
  ConsoleCapturee console;
  // A test never creates the state it asks about: an unknown name is false, with a message.
  EXPECT_FALSE(p.a(coffre, "enchanté"));
  EXPECT_TRUE(console.contient("possedeCetEtatElement >> état introuvable:"));
  // A null element is accepted by both routes and answers false, so callers get a message instead
  // of a crash.
  EXPECT_FALSE(etats.possedeEtatElement(nullptr, "ouvert", p.eju));
  EXPECT_TRUE(console.contient("possedeCetEtatElement >> element null."));
  EXPECT_FALSE(etats.possedeEtatIdElement(nullptr, etats.ouvertID, p.eju));
  EXPECT_TRUE(console.contient("possedeEtatIdElement >> element null."));
}

TEST_F(EtatsElement, DeuxEtatsReliesParUnLien) {
  p.ajouter(coffre, {"ouvert", "opaque"});
  struct Cas {
    std::string nom1, nom2;
    LienCondition lien;
    bool attendu;
  };
  // The chest is open and opaque. "soit" is exclusive, hence false when both hold, and "ni" needs
  // both to be missing. In the last two rows "ouvert" is held and the link is "ou", yet the answer
  // is false: a name that is no registered state makes the whole test fail. That includes
  // "obstrué", which only the test of a single state understands.
  const Cas cas[] = {
      {"ouvert", "opaque", LienCondition::et, true},
      {"ouvert", "transparent", LienCondition::et, false},
      {"fermé", "opaque", LienCondition::ou, true},
      {"fermé", "transparent", LienCondition::ou, false},
      {"ouvert", "transparent", LienCondition::soit, true},
      {"ouvert", "opaque", LienCondition::soit, false},
      {"fermé", "transparent", LienCondition::soit, false},
      {"ouvert", "opaque", LienCondition::ni, false},
      {"ouvert", "inconnu", LienCondition::ou, false},
      {"obstrué", "ouvert", LienCondition::ou, false},
  };
  ConsoleCapturee console;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom1 + " / " + c.nom2);
    EXPECT_EQ(etats.possedeCesEtatsElement(&coffre, c.nom1, c.nom2, c.lien, p.eju), c.attendu);
  }
}

TEST_F(EtatsElement, TousLesElements) {
  p.ajouter(coffre, {"ouvert"});
  p.ajouter(boite, {"ouverte"});
  EXPECT_TRUE(etats.possedentTousCetEtatElements({&coffre, &boite}, "ouvert"));
  // Closing the box takes "ouvert" away through the toggle, and one element without the state is
  // enough to make the answer false.
  etats.ajouterEtatElement(boite, "fermé");
  EXPECT_FALSE(etats.possedentTousCetEtatElements({&coffre, &boite}, "ouvert"));
  // An empty list answers false, not true as a plain "all of them" loop would.
  EXPECT_FALSE(etats.possedentTousCetEtatElements({}, "ouvert"));
  ConsoleCapturee console;
  EXPECT_FALSE(etats.possedentTousCetEtatElements({&coffre}, "enchanté"));
}

// A key in a box on a table of the current place.
class VisibiliteDansUnContenant : public ::testing::Test {
 protected:
  PetitJeu p;
  ListeEtats& etats = p.jeu.etats;
  Objet& table = p.ajouterObjet("la ", "table", "tables", &ClassesRacines::Support, Genre::f);
  Objet& boite = p.ajouterObjet("la ", "boîte", "boîtes", &ClassesRacines::Contenant, Genre::f);
  Objet& cle = p.ajouterObjet("la ", "clé", "clés", &ClassesRacines::Objet, Genre::f);

  void SetUp() override {
    PetitJeu::placer(table, PrepositionSpatiale::dans, *p.salon);
    PetitJeu::placer(boite, PrepositionSpatiale::sur, table);
    PetitJeu::placer(cle, PrepositionSpatiale::dans, boite);
    // Presence is derived from the positions, so it has to be refreshed once the whole chain of
    // holders is in place.
    p.eju.majPresenceDesObjets();
  }
};

TEST_F(VisibiliteDansUnContenant, SelonLaBoite) {
  struct Cas {
    std::vector<std::string_view> etatsBoite;
    bool visible, accessible;
  };
  // Being closed blocks access, while hiding takes a box that is both closed and opaque. The
  // closed transparent box is the row that separates the two: the key is seen but out of reach.
  const Cas cas[] = {
      {{"fermé", "transparent"}, true, false},
      {{"fermé", "opaque"}, false, false},
      {{"ouvert", "opaque"}, true, true},
      {{"ouvert", "transparent"}, true, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.etatsBoite[0]) + " " + std::string(c.etatsBoite[1]));
    // The same box serves for all the rows, so each row sets both pairs and leaves nothing to the
    // previous one.
    p.ajouter(boite, {c.etatsBoite[0], c.etatsBoite[1]});
    EXPECT_EQ(etats.estVisible(cle, p.eju), c.visible);
    EXPECT_EQ(etats.estAccessible(cle, p.eju), c.accessible);
    EXPECT_EQ(p.a(cle, "visible"), c.visible);
    EXPECT_EQ(p.a(cle, "accessible"), c.accessible);
    // "obstrué" is not in the registry: the test by name answers it as the opposite of accessible,
    // in any form.
    EXPECT_EQ(p.a(cle, "obstruée"), !c.accessible);
    EXPECT_EQ(etats.possedeEtatIdElement(&cle, etats.visibleID, p.eju), c.visible);
    EXPECT_EQ(etats.possedeEtatIdElement(&cle, etats.accessibleID, p.eju), c.accessible);
    // The last argument says whether opacity counts. For the closed transparent box, true answers
    // no, since the key can be seen, and false answers yes, since it cannot be reached.
    EXPECT_EQ(etats.estObjetDansUnContenantFermeEtOpaque(cle, p.eju, true), !c.visible);
    EXPECT_EQ(etats.estObjetDansUnContenantFermeEtOpaque(cle, p.eju, false), !c.accessible);
  }
}

TEST_F(VisibiliteDansUnContenant, SurOuSousUneBoiteFermee) {
  p.ajouter(boite, {"fermé", "opaque"});
  // Only "dans" shuts an object in. On or under the same closed box, the key stays visible and
  // within reach.
  for (const auto pre : {PrepositionSpatiale::sur, PrepositionSpatiale::sous}) {
    SCOPED_TRACE(std::string(PositionObjet::prepositionSpacialeToString(pre)));
    PetitJeu::placer(cle, pre, boite);
    EXPECT_TRUE(etats.estVisible(cle, p.eju));
    EXPECT_TRUE(etats.estAccessible(cle, p.eju));
  }
  // Inside the closed box, the key is shut in even with something between them.
  Objet& bourse = p.ajouterObjet("la ", "bourse", "bourses", &ClassesRacines::Objet, Genre::f);
  PetitJeu::placer(bourse, PrepositionSpatiale::dans, boite);
  // The search climbs from holder to holder: being under the purse does not hide the key, but the
  // purse is in the closed box, and that settles it.
  PetitJeu::placer(cle, PrepositionSpatiale::sous, bourse);
  p.eju.majPresenceDesObjets();
  EXPECT_FALSE(etats.estVisible(cle, p.eju));
  EXPECT_FALSE(etats.estAccessible(cle, p.eju));
}

TEST_F(VisibiliteDansUnContenant, EtatsQuiMasquentOuEmpechent) {
  p.ajouter(boite, {"ouvert"});
  EXPECT_TRUE(etats.estAccessible(cle, p.eju));
  // "inaccessible" blocks access alone, while "couvert" blocks sight and access together. Each is
  // removed before the next is added, so that every refusal has a single cause.
  p.ajouter(cle, {"inaccessible"});
  EXPECT_TRUE(etats.estVisible(cle, p.eju));
  EXPECT_FALSE(etats.estAccessible(cle, p.eju));
  etats.retirerEtatElement(cle, "inaccessible");
  p.ajouter(cle, {"couvert"});
  EXPECT_FALSE(etats.estVisible(cle, p.eju));
  EXPECT_FALSE(etats.estAccessible(cle, p.eju));
  etats.retirerEtatElement(cle, "couvert");
  p.ajouter(cle, {"invisible"});
  EXPECT_FALSE(etats.estVisible(cle, p.eju));
  etats.retirerEtatElement(cle, "invisible");
  // Elsewhere: not present, hence neither visible nor accessible.
  Lieu& cave = p.ajouterLieu("la ", "cave", Genre::f);
  // Only the table moves. The box and the key follow through their positions, which is why the
  // refresh is enough to make the key absent.
  PetitJeu::placer(table, PrepositionSpatiale::dans, cave);
  p.eju.majPresenceDesObjets();
  EXPECT_FALSE(etats.estVisible(cle, p.eju));
  EXPECT_FALSE(etats.estAccessible(cle, p.eju));
  EXPECT_TRUE(p.a(cle, "obstrué"));
}

TEST_F(VisibiliteDansUnContenant, UnContenantFermeTenuParLeJoueur) {
  PetitJeu::placer(boite, PrepositionSpatiale::dans, *p.joueur);
  p.ajouter(boite, {"fermé", "opaque"});
  p.eju.majPresenceDesObjets();
  // A closed box hides its contents, not itself.
  EXPECT_TRUE(etats.estVisible(boite, p.eju));
  EXPECT_FALSE(etats.estVisible(cle, p.eju));
  // Removing "fermé" brings "ouvert". No refresh of presence is needed, since nothing moved and
  // the states of the box are read when the question is asked.
  etats.retirerEtatElement(boite, "fermé");
  EXPECT_TRUE(etats.estAccessible(cle, p.eju));
}

TEST_F(VisibiliteDansUnContenant, ObjetPositionneSurLuiMeme) {
  ConsoleCapturee console;
  PetitJeu::placer(cle, PrepositionSpatiale::dans, cle);
  // The key is marked present by hand, so that the refusals below come from the loop and not from
  // absence.
  p.ajouter(cle, {"présent"}, true);
  // An object that holds itself counts as shut in, which makes it neither visible nor accessible.
  EXPECT_TRUE(etats.estObjetDansUnContenantFermeEtOpaque(cle, p.eju, true));
  EXPECT_FALSE(etats.estVisible(cle, p.eju));
  EXPECT_FALSE(etats.estAccessible(cle, p.eju));
  EXPECT_TRUE(
      console.contient("estObjetDansUnContenantFermeEtOpaque >>> l’objet est positionné sur lui même !"));
  // A longer loop ends the same way instead of walking for ever.
  PetitJeu::placer(boite, PrepositionSpatiale::dans, cle);
  PetitJeu::placer(cle, PrepositionSpatiale::dans, boite);
  EXPECT_FALSE(etats.estVisible(cle, p.eju));
}

TEST_F(VisibiliteDansUnContenant, ParentIntrouvable) {
  ConsoleCapturee console;
  // The position still says "in an object", but no object has the id 999.
  cle.position->cibleId = 999;
  p.ajouter(cle, {"présent"}, true);
  // With its parent missing, the key counts as not shut in, the opposite of the answer given for a
  // loop.
  EXPECT_FALSE(etats.estObjetDansUnContenantFermeEtOpaque(cle, p.eju, true));
  EXPECT_TRUE(console.contient("estObjetMasqueParUnContenantOpaqueFerme > Pas trouvé le parent"));
}

TEST_F(VisibiliteDansUnContenant, PortesEtObstaclesSansPosition) {
  Objet& porte = p.ajouterObjet("la ", "porte", "portes", &ClassesRacines::Porte, Genre::f);
  Objet& statue = p.ajouterObjet("la ", "statue", "statues", &ClassesRacines::Objet, Genre::f);
  // Neither object was placed, so presence is set by hand; the two then differ only by their
  // class.
  p.ajouter(porte, {"présent"}, true);
  p.ajouter(statue, {"présent"}, true);
  EXPECT_TRUE(etats.estVisible(porte, p.eju));
  EXPECT_TRUE(etats.estAccessible(porte, p.eju));
  // An ordinary object with no position is nowhere to be seen.
  EXPECT_FALSE(etats.estVisible(statue, p.eju));
}

TEST(ListeEtatsLieux, VisibleEtAccessiblePourUnLieu) {
  PetitJeu p;
  Lieu& cuisine = p.ajouterLieu("la ", "cuisine", Genre::f);
  Lieu& grenier = p.ajouterLieu("le ", "grenier");
  // The kitchen is one step north of the current place, while the attic has no link to it.
  PetitJeu::relier(*p.salon, ELocalisation::nord, cuisine, EClasseRacine::lieu);
  ListeEtats& etats = p.jeu.etats;
  struct Cas {
    const Lieu* lieu;
    bool visible, accessible;
  };
  // Only the current place is visible. A neighbouring one is accessible without being visible, and
  // one with no way leading to it is neither, hence "obstrué".
  const Cas cas[] = {{p.salon, true, true}, {&cuisine, false, true}, {&grenier, false, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.lieu->nom);
    EXPECT_EQ(p.a(*c.lieu, "visible"), c.visible);
    EXPECT_EQ(etats.possedeEtatIdElement(c.lieu, etats.visibleID, p.eju), c.visible);
    EXPECT_EQ(p.a(*c.lieu, "accessibles"), c.accessible);
    EXPECT_EQ(p.a(*c.lieu, "obstrués"), !c.accessible);
    // By id a place follows the same rule as by name.
    EXPECT_EQ(etats.possedeEtatIdElement(c.lieu, etats.accessibleID, p.eju), c.accessible);
  }
}

}  // namespace
}  // namespace grivon
