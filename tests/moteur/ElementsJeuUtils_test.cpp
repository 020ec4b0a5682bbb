/*
 * Exercises the helper that answers questions about a running game: where an element is, which
 * places neighbour the current one, which elements a noun group designates, what a container holds
 * and how a thing is named. Tests build a small world through PetitJeu, link or place its
 * elements, then compare results with exact lists, so the order of the answers counts as much as
 * their content. Presence and adjacency are states stored on the elements: after a move or a new
 * link, majPresenceDesObjets or majAdjacenceLieux has to run before those states are read. Three
 * fixtures share a ready-made world between tests: exits, look-up by name, and nested contents.
 */
#include "moteur/ElementsJeuUtils.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PetitJeu.hpp"
#include "modele/ElementGenerique.hpp"

namespace grivon {
namespace {

using essai::ConsoleCapturee;
using essai::PetitJeu;

// Keeps the order of the list, so a comparison with the result also checks the order of the
// search. Pointers are dereferenced without a test: the list must hold no null.
template <typename Element>
std::vector<std::string> noms(const std::vector<Element*>& elements) {
  std::vector<std::string> liste;
  for (const Element* element : elements) liste.push_back(element->nom);
  return liste;
}

// The ids come out in the order of the neighbours, which the tests compare as it stands.
std::vector<int> idsVoisins(const std::vector<Voisin>& voisins) {
  std::vector<int> ids;
  for (const Voisin& voisin : voisins) ids.push_back(voisin.id);
  return ids;
}

// A determinant is written with its trailing space, as in "la ", except when elided, as in "l’".
// Leaving out the epithet gives a group without one, which is not the same search as a group whose
// epithet matches.
GroupeNominal groupe(std::optional<std::string> determinant, std::string nom,
                     std::optional<std::string> epithete = std::nullopt) {
  return GroupeNominal{std::move(determinant), std::move(nom), std::move(epithete)};
}

// --- Position and neighbourhood ---

TEST(ElementsJeuUtils, LieuCourantMarqueVisite) {
  PetitJeu p;
  // Has to come before the first call of curLieu: asking for the current place is itself what
  // marks it as visited, as the two checks below show.
  EXPECT_FALSE(p.a(*p.salon, "visité"));
  EXPECT_EQ(p.eju.curLieu(), p.salon);
  EXPECT_TRUE(p.a(*p.salon, "visité"));
  Lieu& cuisine = p.ajouterLieu("la ", "cuisine", Genre::f);
  PetitJeu::placer(*p.joueur, PrepositionSpatiale::dans, cuisine);
  EXPECT_EQ(p.eju.curLieu(), &cuisine);
  ConsoleCapturee console;
  // No element has the id 999, so the player's position leads nowhere. curLieu then answers null
  // and reports it on the console, and callers have to expect that null.
  p.joueur->position->cibleId = 999;
  EXPECT_EQ(p.eju.curLieu(), nullptr);
  EXPECT_TRUE(console.contient("Pas trouvé la curLieu:"));
}

TEST(ElementsJeuUtils, LieuDUnObjet) {
  PetitJeu p;
  Objet& coffre = p.ajouterObjet("le ", "coffre", "coffres", &ClassesRacines::Contenant);
  Objet& boite = p.ajouterObjet("la ", "boîte", "boîtes", &ClassesRacines::Contenant, Genre::f);
  Objet& stylo = p.ajouterObjet("le ", "stylo", "stylos");
  Objet& montre = p.ajouterObjet("la ", "montre", "montres", &ClassesRacines::Objet, Genre::f);
  // The chain is stylo in boîte, boîte under coffre, coffre in salon. The place is found by
  // climbing from holder to holder whatever the preposition, so "sous" in the middle does not stop
  // the climb.
  PetitJeu::placer(coffre, PrepositionSpatiale::dans, *p.salon);
  PetitJeu::placer(boite, PrepositionSpatiale::sous, coffre);
  PetitJeu::placer(stylo, PrepositionSpatiale::dans, boite);
  // The watch is on the player, not in a place: the climb goes through the player's own position
  // to reach the salon.
  PetitJeu::placer(montre, PrepositionSpatiale::sur, *p.joueur);
  EXPECT_EQ(p.eju.getLieuObjet(&stylo), p.salon->id);
  EXPECT_EQ(p.eju.getLieuObjet(&montre), p.salon->id);
  EXPECT_EQ(p.eju.getLieuObjet(p.joueur), p.salon->id);
  EXPECT_EQ(p.eju.getLieuObjet(nullptr), std::nullopt);
  Objet& inventaire = p.ajouterObjet("l’", "inventaire", "inventaires", &ClassesRacines::Special);
  EXPECT_EQ(p.eju.getLieuObjet(&inventaire), std::nullopt);  // no position

  ConsoleCapturee console;
  PetitJeu::placer(coffre, PrepositionSpatiale::dans, stylo);  // stylo in boîte under coffre in stylo
  EXPECT_EQ(p.eju.getLieuObjet(&stylo), std::nullopt);
  EXPECT_TRUE(console.contient("getLieuObjet >>> l’objet est positionné sur lui même !"));
  // Replaces the loop with a dead end: the climb from the stylo now goes through boîte and coffre,
  // then meets an id that nothing bears. The result is the same nullopt as for the loop, and just
  // the message tells the two cases apart.
  coffre.position->cibleId = 999;
  EXPECT_EQ(p.eju.getLieuObjet(&stylo), std::nullopt);
  EXPECT_TRUE(console.contient("getLieuObjet: contenant pas trouvé pour"));
}

// Thousands of boxes, each in the one before it: every box is walked up to the salon once per pass, not
// once per box above it.
TEST(ElementsJeuUtils, DesMilliersDeBoitesImbriqueesSontPresentes) {
  constexpr int NB_BOITES = 3000;
  PetitJeu p;
  Lieu& cave = p.ajouterLieu("la ", "cave", Genre::f);
  ElementJeu* porteur = p.salon;
  std::vector<Objet*> boites;
  for (int k = 0; k < NB_BOITES; ++k) {
    Objet& boite = p.ajouterObjet("la ", "boîte", "boîtes", &ClassesRacines::Contenant, Genre::f);
    // The first box goes in the salon, and each later one in the box made just before it, since
    // porteur moves on at the end of the turn. Box 2999 is therefore 3000 steps away from the
    // place.
    PetitJeu::placer(boite, PrepositionSpatiale::dans, *porteur);
    boites.push_back(&boite);
    porteur = &boite;
  }
  p.eju.majPresenceDesObjets();
  for (const Objet* boite : boites) ASSERT_TRUE(p.a(*boite, "présent"));
  // The last box is the deepest, so this walks the whole chain. The climb must not give up at some
  // fixed depth, nor take a long chain for a loop.
  EXPECT_EQ(p.eju.getLieuObjet(boites.back()), p.salon->id);
  // Moved to the cellar with all it holds: none of them is present any more.
  PetitJeu::placer(*boites.front(), PrepositionSpatiale::dans, cave);
  // Just the first box was moved, yet the state of the 2999 others is stale until this pass
  // recomputes it from the new root.
  p.eju.majPresenceDesObjets();
  for (const Objet* boite : boites) ASSERT_FALSE(p.a(*boite, "présent"));
  EXPECT_EQ(p.eju.getLieuObjet(boites.back()), cave.id);
}

TEST(ElementsJeuUtils, UneLongueBoucleDePositionsEstVue) {
  PetitJeu p;
  std::vector<Objet*> boites;
  for (int k = 0; k < 40; ++k) {
    boites.push_back(&p.ajouterObjet("la ", "boîte", "boîtes", &ClassesRacines::Contenant, Genre::f));
    // Box k goes in box k-1; the first has no predecessor and stays without a position until the
    // loop is closed below.
    if (k > 0) PetitJeu::placer(*boites.back(), PrepositionSpatiale::dans, *boites[boites.size() - 2]);
  }
  // Closes the ring: 0 is in 39, 39 in 38, and so on down to 1 in 0. No box leads to a place any
  // more.
  PetitJeu::placer(*boites.front(), PrepositionSpatiale::dans, *boites.back());
  ConsoleCapturee console;
  // Starting in the middle, the climb goes 20, 19, down to 0, then 39, down to 21, and is back at
  // 20 after 40 steps.
  EXPECT_EQ(p.eju.getLieuObjet(boites[20]), std::nullopt);
  EXPECT_TRUE(console.contient("getLieuObjet >>> l’objet est positionné sur lui même !"));
  // The pass over all objects has to end on a ring too, and must leave its boxes without the state
  // "présent", since none of them reaches the current place.
  p.eju.majPresenceDesObjets();
  for (const Objet* boite : boites) EXPECT_FALSE(p.a(*boite, "présent"));
}

TEST(ElementsJeuUtils, UnObjetAjouteOuRetireEstTrouveParSonId) {
  PetitJeu p;
  Objet& stylo = p.ajouterObjet("le ", "stylo", "stylos");
  EXPECT_EQ(p.eju.getObjet(stylo.id), &stylo);
  Objet& montre = p.ajouterObjet("la ", "montre", "montres", &ClassesRacines::Objet, Genre::f);
  EXPECT_EQ(p.eju.getObjet(montre.id), &montre);
  // Copied before the removal, so that the later look-up does not depend on the removed object.
  const int idStylo = stylo.id;
  // The watch was added after the pen, so the pen is the last but one. It is moved to the removed
  // objects before its emptied slot is erased; the push does not change the size of objets, so
  // both lines designate the same slot.
  p.jeu.objetsRetires.push_back(std::move(p.jeu.objets[p.jeu.objets.size() - 2]));
  p.jeu.objets.erase(p.jeu.objets.end() - 2);
  // The list was edited directly, so its version is advanced by hand, before the next look-up by
  // id. Any code that adds or removes objects this way has to do the same.
  ++p.jeu.versionObjets;
  EXPECT_EQ(p.eju.getObjet(idStylo), nullptr);
  EXPECT_EQ(p.eju.getObjet(montre.id), &montre);
  EXPECT_EQ(p.eju.getLieu(p.salon->id), p.salon);
  // The id belongs to an object: the look-up of places answers null rather than an element of
  // another kind.
  EXPECT_EQ(p.eju.getLieu(montre.id), nullptr);
}

// The salon, with the kitchen to the north behind a door and the garden to the south behind rubble.
class Voisinage : public ::testing::Test {
 protected:
  // Declared first because the references below are initialised from it, and members are
  // initialised in the order of their declaration.
  PetitJeu p;
  ListeEtats& etats = p.jeu.etats;
  Lieu& cuisine = p.ajouterLieu("la ", "cuisine", Genre::f);
  Lieu& jardin = p.ajouterLieu("le ", "jardin");
  Lieu& grenier = p.ajouterLieu("le ", "grenier");
  Objet& porte = p.ajouterObjet("la ", "porte", "portes", &ClassesRacines::Porte, Genre::f);
  Objet& eboulis = p.ajouterObjet("l’", "éboulis", "éboulis", &ClassesRacines::Obstacle);

  void SetUp() override {
    // A direction can hold two entries, the place reached and what stands in the way; the class
    // passed last tells them apart. Links go one way: the kitchen gets its own entry back to the
    // salon, while the garden and the attic get none.
    PetitJeu::relier(*p.salon, ELocalisation::nord, cuisine, EClasseRacine::lieu);
    PetitJeu::relier(*p.salon, ELocalisation::nord, porte, EClasseRacine::porte);
    PetitJeu::relier(*p.salon, ELocalisation::sud, jardin, EClasseRacine::lieu);
    PetitJeu::relier(*p.salon, ELocalisation::sud, eboulis, EClasseRacine::obstacle);
    PetitJeu::relier(cuisine, ELocalisation::sud, *p.salon, EClasseRacine::lieu);
    PetitJeu::relier(cuisine, ELocalisation::haut, grenier, EClasseRacine::lieu);
    p.ajouter(porte, {"fermé"});
    // Both passes run once the links and the door's state are set, so each test starts with
    // up-to-date states. A test that moves something or adds a link has to run them again.
    p.eju.majPresenceDesObjets();
    p.eju.majAdjacenceLieux();
  }
};

TEST_F(Voisinage, UnePorteFermeeNeMasqueLaSortieQueSiElleEstInvisible) {
  EXPECT_TRUE(p.a(porte, "présent"));
  // The closed door and the rubble both leave their exits listed: seeing an exit and being able to
  // take it are separate questions, as the next check shows for the kitchen.
  EXPECT_EQ(idsVoisins(p.eju.getLieuxVoisinsVisibles(*p.salon)), (std::vector<int>{cuisine.id, jardin.id}));
  EXPECT_FALSE(p.eju.estLieuAccessible(cuisine));
  p.ajouter(porte, {"invisible"});
  // It takes both states, closed and invisible, to hide the exit to the north; the garden to the
  // south is not affected.
  EXPECT_EQ(idsVoisins(p.eju.getLieuxVoisinsVisibles(*p.salon)), std::vector<int>{jardin.id});
  // Open, even an invisible door lets the exit show, and lets the player through.
  p.ajouter(porte, {"ouvert"});
  EXPECT_EQ(idsVoisins(p.eju.getLieuxVoisinsVisibles(*p.salon)), (std::vector<int>{cuisine.id, jardin.id}));
  EXPECT_TRUE(p.eju.estLieuAccessible(cuisine));
  // The test runs no adjacency pass between opening the door and this check: the state
  // "accessible" must agree with the answer just given.
  EXPECT_TRUE(p.a(cuisine, "accessible"));
}

TEST_F(Voisinage, UnObstacleBarreToujoursEtNeMasqueQueCouvrant) {
  EXPECT_FALSE(p.eju.estLieuAccessible(jardin));
  p.ajouter(eboulis, {"ouvert"});  // an obstacle is no door: its states do not let the player through
  EXPECT_FALSE(p.eju.estLieuAccessible(jardin));
  // Uncovered rubble bars the way to the garden but leaves it in the list of visible exits,
  // whatever other state it has.
  EXPECT_EQ(idsVoisins(p.eju.getLieuxVoisinsVisibles(*p.salon)), (std::vector<int>{cuisine.id, jardin.id}));
  p.ajouter(eboulis, {"couvrant"});
  EXPECT_EQ(idsVoisins(p.eju.getLieuxVoisinsVisibles(*p.salon)), std::vector<int>{cuisine.id});
}

TEST_F(Voisinage, LieuxAccessibles) {
  p.ajouter(porte, {"ouvert"});
  // The current place counts as accessible although it is not among its own neighbours.
  EXPECT_TRUE(p.eju.estLieuAccessible(*p.salon));
  EXPECT_TRUE(p.eju.estLieuAccessible(cuisine));
  EXPECT_FALSE(p.eju.estLieuAccessible(grenier));  // a neighbour of the kitchen, not of the salon
  // A place neighbours the current one only through the current place's own entries.
  PetitJeu::placer(*p.joueur, PrepositionSpatiale::dans, grenier);
  // The kitchen lists the attic above it, but the attic has no entry of its own. From up there the
  // kitchen is out of reach, even with the door open.
  EXPECT_FALSE(p.eju.estLieuAccessible(cuisine));
}

TEST_F(Voisinage, AdjacenceEtPresence) {
  EXPECT_TRUE(p.a(cuisine, "adjacent"));
  EXPECT_TRUE(p.a(jardin, "adjacent"));
  EXPECT_FALSE(p.a(grenier, "adjacent"));
  EXPECT_FALSE(p.a(*p.salon, "adjacent"));  // the current place does not neighbour itself
  EXPECT_TRUE(p.a(eboulis, "présent"));
  EXPECT_TRUE(p.a(*p.joueur, "présent"));

  PetitJeu::placer(*p.joueur, PrepositionSpatiale::dans, cuisine);
  // Moving the player changes just the position. Adjacency and presence still describe the salon
  // until these two passes run.
  p.eju.majAdjacenceLieux();
  p.eju.majPresenceDesObjets();
  // From the kitchen, the salon comes from the southern entry and the attic from the one above.
  // The garden, a neighbour of the salon alone, must lose the state it had: the pass removes as
  // well as adds.
  EXPECT_TRUE(p.a(*p.salon, "adjacent"));
  EXPECT_TRUE(p.a(grenier, "adjacent"));
  EXPECT_FALSE(p.a(jardin, "adjacent"));
  // The door is listed by the salon only: seen from the kitchen it is absent.
  EXPECT_FALSE(p.a(porte, "présent"));
  // "absent" is a state of its own, set where "présent" is not, so a condition can test either
  // one.
  EXPECT_TRUE(p.a(porte, "absent"));
  EXPECT_FALSE(p.a(eboulis, "présent"));
}

TEST_F(Voisinage, PresenceDesObjets) {
  Objet& pomme = p.ajouterObjet("la ", "pomme", "pommes", &ClassesRacines::Objet, Genre::f);
  Objet& carte = p.ajouterObjet("la ", "carte", "cartes", &ClassesRacines::Objet, Genre::f);
  Objet& inventaire = p.ajouterObjet("l’", "inventaire", "inventaires", &ClassesRacines::Special);
  PetitJeu::placer(pomme, PrepositionSpatiale::dans, cuisine);
  PetitJeu::placer(carte, PrepositionSpatiale::dans, jardin);
  p.ajouter(carte, {"possédé"});
  p.eju.majPresenceDesObjets();
  EXPECT_FALSE(p.a(pomme, "présent"));
  EXPECT_TRUE(p.a(carte, "présent"));  // carried, wherever it is said to be
  // The inventory has no position, so no climb can lead it to the current place: it is marked
  // absent.
  EXPECT_TRUE(p.a(inventaire, "absent"));
  PetitJeu::placer(pomme, PrepositionSpatiale::dans, *p.salon);
  // Refreshes this one object after its move, without a pass over all the others.
  p.eju.majPresenceObjet(pomme);
  EXPECT_TRUE(p.a(pomme, "présent"));
}

TEST_F(Voisinage, VoisinDansUneDirection) {
  // North of the salon holds both the kitchen and the door: the class chooses which id comes back.
  // The direction may be given as a Localisation or as its enumerator, and -1 means no entry of
  // that class there, so the result needs a test before use as an id.
  EXPECT_EQ(p.eju.getVoisinDirectionID(Localisations::Nord, EClasseRacine::lieu), cuisine.id);
  EXPECT_EQ(p.eju.getVoisinDirectionID(ELocalisation::nord, EClasseRacine::porte), porte.id);
  EXPECT_EQ(p.eju.getVoisinDirectionID(ELocalisation::sud, EClasseRacine::obstacle), eboulis.id);
  EXPECT_EQ(p.eju.getVoisinDirectionID(ELocalisation::est, EClasseRacine::lieu), -1);
  EXPECT_EQ(p.eju.getVoisinDirectionID(ELocalisation::sud, EClasseRacine::porte), -1);
}

// --- Look-up by name ---

TEST(ElementsJeuUtils, MotsDeDirection) {
  // Several words lead to one direction, and the result is compared by address with the shared
  // constants. The word must match exactly: "Nord" with a capital and the compound "nord-est" give
  // null. "interieur" is listed here without its accent.
  const std::pair<std::string, const Localisation*> cas[] = {
      {"nord", &Localisations::Nord},
      {"sud", &Localisations::Sud},
      {"est", &Localisations::Est},
      {"ouest", &Localisations::Ouest},
      {"au-dessous", &Localisations::Bas},
      {"dessous", &Localisations::Bas},
      {"dessus", &Localisations::Haut},
      {"haut", &Localisations::Haut},
      {"hors", &Localisations::Exterieur},
      {"extérieur", &Localisations::Exterieur},
      {"dehors", &Localisations::Exterieur},
      {"dans", &Localisations::Interieur},
      {"interieur", &Localisations::Interieur},
      {"nord-est", nullptr},
      {"Nord", nullptr},
      {"pomme", nullptr},
  };
  for (const auto& [mot, direction] : cas) {
    SCOPED_TRACE(mot);
    EXPECT_EQ(ElementsJeuUtils::trouverLocalisation(groupe(std::nullopt, mot)), direction);
  }
}

TEST(ElementsJeuUtils, UneDirectionPasseAvantLesElements) {
  PetitJeu p;
  // A present object bears the very name of a direction. The search must still stop at the
  // direction and leave the object out of its results.
  p.ajouterObjet("le ", "nord", "nords");
  p.eju.majPresenceDesObjets();
  const GroupeNominal nord = groupe("le ", "nord");
  const std::optional<Correspondance> cor = p.eju.trouverCorrespondance(&nord, true, true);
  ASSERT_TRUE(cor);
  EXPECT_EQ(cor->localisation, &Localisations::Nord);
  // The direction counts as one match even though the lists of elements are empty, so an empty
  // list alone does not mean that nothing was found.
  EXPECT_EQ(cor->nbCor, 1);
  EXPECT_TRUE(cor->elements.empty());
  EXPECT_TRUE(cor->objets.empty());
  EXPECT_EQ(cor->intitule.nom, "nord");
  EXPECT_EQ(cor->intitule.intitule, nord);
  // Without a noun group there is no answer at all, which differs from a search that finds nothing
  // and returns a result with nbCor at 0.
  EXPECT_EQ(p.eju.trouverCorrespondance(nullptr, true, true), std::nullopt);
}

// Two apples share a name, one in the salon where the player is, the other in a cellar not linked
// to it; the key is declared with an epithet. Presence is computed in SetUp because the priority
// to present objects relies on it.
class Recherche : public ::testing::Test {
 protected:
  PetitJeu p;
  Lieu& cave = p.ajouterLieu("la ", "cave", Genre::f);
  Objet& pommeIci = p.ajouterObjet("la ", "pomme", "pommes", &ClassesRacines::Objet, Genre::f);
  Objet& pommeLoin = p.ajouterObjet("la ", "pomme", "pommes", &ClassesRacines::Objet, Genre::f);
  Objet& cleRouge =
      p.ajouterObjet("la ", "clé", "clés", &ClassesRacines::Objet, Genre::f, 1, Nombre::s, "rouge");

  void SetUp() override {
    PetitJeu::placer(pommeIci, PrepositionSpatiale::dans, *p.salon);
    PetitJeu::placer(pommeLoin, PrepositionSpatiale::dans, cave);
    PetitJeu::placer(cleRouge, PrepositionSpatiale::dans, *p.salon);
    p.eju.majPresenceDesObjets();
  }

  // One flag drives both priorities of the search. A missing result and an empty one both come
  // back as an empty list, so tests that must tell them apart call trouverCorrespondance
  // themselves.
  std::vector<Objet*> objetsTrouves(const GroupeNominal& cherche, bool priorite) {
    const std::optional<Correspondance> cor = p.eju.trouverCorrespondance(&cherche, priorite, priorite);
    return cor ? cor->objets : std::vector<Objet*>{};
  }
};

TEST_F(Recherche, PrioriteAuxObjetsPresents) {
  const GroupeNominal pomme = groupe("la ", "pomme");
  EXPECT_EQ(objetsTrouves(pomme, true), std::vector<Objet*>{&pommeIci});
  // Without priority the two apples come in the order in which they were added to the game.
  EXPECT_EQ(objetsTrouves(pomme, false), (std::vector<Objet*>{&pommeIci, &pommeLoin}));
  // With nothing present under that name, the absent ones are found even with the priority.
  PetitJeu::placer(pommeIci, PrepositionSpatiale::dans, cave);
  p.eju.majPresenceDesObjets();
  EXPECT_EQ(objetsTrouves(pomme, true), (std::vector<Objet*>{&pommeIci, &pommeLoin}));
}

TEST_F(Recherche, EpitheteEtSynonymes) {
  // A key declared with an epithet is not found by its bare name: the epithets have to agree, and
  // a missing one does not match "rouge". Case, however, is ignored in both words.
  EXPECT_TRUE(objetsTrouves(groupe("la ", "clé"), false).empty());
  EXPECT_EQ(objetsTrouves(groupe("la ", "clé", "rouge"), false), std::vector<Objet*>{&cleRouge});
  EXPECT_EQ(objetsTrouves(groupe("la ", "Clé", "ROUGE"), false), std::vector<Objet*>{&cleRouge});
  EXPECT_TRUE(objetsTrouves(groupe("la ", "clé", "bleue"), false).empty());
  // Found once, however many of its synonyms match.
  cleRouge.synonymes = std::vector<GroupeNominal>{groupe(std::nullopt, "clé"), groupe(std::nullopt, "clé"),
                                                  groupe(std::nullopt, "sésame")};
  // The bare name now succeeds through a synonym that has no epithet. Two synonyms are equal to
  // it, yet the key is listed once. The determinant plays no part in the match: "le sésame" finds
  // a synonym declared without one.
  EXPECT_EQ(objetsTrouves(groupe("la ", "clé"), false), std::vector<Objet*>{&cleRouge});
  EXPECT_EQ(objetsTrouves(groupe("le ", "sésame"), false), std::vector<Objet*>{&cleRouge});
}

TEST_F(Recherche, FormeSelonLeNombre) {
  struct Cas {
    GroupeNominal cherche;
    std::size_t attendus;
  };
  // The determinant decides which form is compared. "les " or a numeral asks for the plural, so
  // "les pomme" fails against "pommes"; "une " asks for the singular, so "une pommes" fails
  // against "pomme". Without a determinant either form will do. Both apples match or neither does,
  // hence 2 or 0.
  const Cas cas[] = {
      {groupe("les ", "pommes"), 2},      {groupe(std::nullopt, "pommes"), 2}, {groupe("la ", "pomme"), 2},
      {groupe(std::nullopt, "pomme"), 2}, {groupe("les ", "pomme"), 0},        {groupe("une ", "pommes"), 0},
      {groupe("2", "pommes"), 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cherche.enTexte());
    EXPECT_EQ(objetsTrouves(c.cherche, false).size(), c.attendus);
  }
  // Asked directly, the uncountable number compares with the noun group as declared.
  EXPECT_EQ(p.eju.trouverObjet(groupe("la ", "pomme"), false).size(), 2u);
  EXPECT_EQ(p.eju.trouverObjet(groupe("la ", "pommes"), false).size(), 0u);
}

TEST_F(Recherche, LieuxProchesDAbord) {
  Lieu& autreCave = p.ajouterLieu("la ", "cave", Genre::f);
  // Links the second cellar below the salon; the first stays unlinked. After the adjacency pass,
  // that is the sole difference between two places of the same name.
  PetitJeu::relier(*p.salon, ELocalisation::bas, autreCave, EClasseRacine::lieu);
  p.eju.majAdjacenceLieux();
  EXPECT_EQ(p.eju.trouverLieu(groupe("la ", "cave"), true), std::vector<Lieu*>{&autreCave});
  // The near cellar comes first although it was added last: without the priority flag the far one
  // is no longer left out, but closeness still orders the list.
  EXPECT_EQ(p.eju.trouverLieu(groupe("la ", "cave"), false), (std::vector<Lieu*>{&autreCave, &cave}));
  // The current place passes the priority too, though it does not have the state "adjacent".
  EXPECT_EQ(p.eju.trouverLieu(groupe("le ", "salon"), true), std::vector<Lieu*>{p.salon});
  cave.synonymes = std::vector<GroupeNominal>{groupe("le ", "cellier")};
  // No near place answers to this synonym, so the far cellar is returned despite the priority: the
  // flag prefers near places and does not exclude the others.
  EXPECT_EQ(p.eju.trouverLieu(groupe("le ", "cellier"), true), std::vector<Lieu*>{&cave});
}

TEST_F(Recherche, CorrespondanceComplete) {
  // A place, an object and a counter with one name: places then objects; the counter counts apart.
  Lieu& bureau = p.ajouterLieu("le ", "bureau");
  Objet& meuble = p.ajouterObjet("le ", "bureau", "bureaux");
  PetitJeu::placer(meuble, PrepositionSpatiale::dans, *p.salon);
  Compteur& compteur = p.ajouterCompteur("bureau");
  p.eju.majPresenceDesObjets();
  const GroupeNominal cherche = groupe("le ", "bureau");
  const std::optional<Correspondance> cor = p.eju.trouverCorrespondance(&cherche, false, false);
  ASSERT_TRUE(cor);
  EXPECT_EQ(cor->localisation, nullptr);
  EXPECT_EQ(cor->lieux, std::vector<Lieu*>{&bureau});
  EXPECT_EQ(cor->objets, std::vector<Objet*>{&meuble});
  EXPECT_EQ(cor->compteurs, std::vector<Compteur*>{&compteur});
  EXPECT_EQ(cor->elements, (std::vector<ElementJeu*>{&bureau, &meuble}));
  // Counts the place, the object and the counter, while elements holds just the first two. Code
  // that looks for ambiguity has to choose between nbCor and the size of elements.
  EXPECT_EQ(cor->nbCor, 3);
  EXPECT_EQ(cor->intitule.classe, &ClassesRacines::Intitule);

  const GroupeNominal rien = groupe("le ", "fantôme");
  const std::optional<Correspondance> vide = p.eju.trouverCorrespondance(&rien, true, true);
  ASSERT_TRUE(vide);
  EXPECT_EQ(vide->nbCor, 0);
  EXPECT_TRUE(vide->elements.empty());
}

TEST(ElementsJeuUtils, Compteurs) {
  PetitJeu p;
  Compteur& score = p.ajouterCompteur("score");
  Compteur& scoreFinal = p.ajouterCompteur("score final");
  // Splits the name into noun and epithet by hand, as a player's words would be. The search for
  // "score" alone must then leave this counter out, and the search with "final" must leave out the
  // other one.
  scoreFinal.intitule = groupe(std::nullopt, "score", "final");
  EXPECT_EQ(p.eju.trouverCompteur(groupe("le ", "Score")), std::vector<Compteur*>{&score});
  EXPECT_EQ(p.eju.trouverCompteur(groupe("le ", "score", "final")), std::vector<Compteur*>{&scoreFinal});
  EXPECT_TRUE(p.eju.trouverCompteur(groupe("le ", "temps")).empty());
}

// --- Contents ---

// A chest in the salon holds a box and a map; the box holds a pen and bears a label.
class Contenu : public ::testing::Test {
 protected:
  PetitJeu p;
  ListeEtats& etats = p.jeu.etats;
  Objet& coffre = p.ajouterObjet("le ", "coffre", "coffres", &ClassesRacines::Contenant);
  Objet& boite = p.ajouterObjet("la ", "boîte", "boîtes", &ClassesRacines::Contenant, Genre::f);
  Objet& carte = p.ajouterObjet("la ", "carte", "cartes", &ClassesRacines::Objet, Genre::f);
  Objet& stylo = p.ajouterObjet("le ", "stylo", "stylos");
  Objet& etiquette = p.ajouterObjet("l’", "étiquette", "étiquettes", &ClassesRacines::Objet, Genre::f);

  void SetUp() override {
    PetitJeu::placer(coffre, PrepositionSpatiale::dans, *p.salon);
    PetitJeu::placer(boite, PrepositionSpatiale::dans, coffre);
    PetitJeu::placer(carte, PrepositionSpatiale::dans, coffre);
    PetitJeu::placer(stylo, PrepositionSpatiale::dans, boite);
    PetitJeu::placer(etiquette, PrepositionSpatiale::sur, boite);
    // Both containers are open, so the filters hide nothing until a test adds a state that does.
    p.ajouter(coffre, {"ouvert"});
    p.ajouter(boite, {"ouvert"});
    p.eju.majPresenceDesObjets();
  }

  // The flags say in turn whether hidden objects, non-visible objects and deeper levels are
  // included. The text "(null)" stands for a missing result, so a test can tell an element that
  // cannot be searched from one that is empty.
  std::vector<std::string> contenu(const Intitule* element, bool caches, bool nonVisibles, bool recursif,
                                   PrepositionSpatiale pre = PrepositionSpatiale::dans) {
    const auto liste = p.eju.trouverContenu(element, caches, nonVisibles, recursif, pre);
    return liste ? noms(*liste) : std::vector<std::string>{"(null)"};
  }
};

TEST_F(Contenu, LieuDuStylo) {
  EXPECT_EQ(p.eju.getLieuObjet(&stylo), p.salon->id);
}

TEST_F(Contenu, RecursifApresLesContenusDirects) {
  EXPECT_EQ(contenu(&coffre, true, true, false), (std::vector<std::string>{"boîte", "carte"}));
  // Goes level by level: the chest's direct contents first, then those of the box. The preposition
  // filters the first level alone, which is why the label, on the box and not in it, is listed in
  // a search for "dans".
  EXPECT_EQ(contenu(&coffre, true, true, true),
            (std::vector<std::string>{"boîte", "carte", "stylo", "étiquette"}));
  EXPECT_EQ(contenu(&boite, true, true, false, PrepositionSpatiale::sur),
            std::vector<std::string>{"étiquette"});
  // Nothing lies under the box: the result is an empty list, not a missing one.
  EXPECT_EQ(contenu(&boite, true, true, false, PrepositionSpatiale::sous), std::vector<std::string>{});
  // In a place the preposition does not matter; the player is never listed.
  EXPECT_EQ(contenu(p.salon, true, true, false, PrepositionSpatiale::sur),
            std::vector<std::string>{"coffre"});
  // Three levels in order: the chest, then the box and the map, then the pen and the label. The
  // player is in the salon as well but is left out.
  EXPECT_EQ(contenu(p.salon, true, true, true),
            (std::vector<std::string>{"coffre", "boîte", "carte", "stylo", "étiquette"}));
}

TEST_F(Contenu, FiltresCachesEtNonVisibles) {
  p.ajouter(carte, {"caché"});
  p.ajouter(boite, {"fermé", "opaque"});
  // The map is dropped as hidden and the pen because its box is closed and opaque. The label
  // stays, since being on the box leaves it in sight. The next two checks lift one filter each:
  // the first brings back the map, the second the pen.
  EXPECT_EQ(contenu(&coffre, false, false, true), (std::vector<std::string>{"boîte", "étiquette"}));
  EXPECT_EQ(contenu(&coffre, true, false, true), (std::vector<std::string>{"boîte", "carte", "étiquette"}));
  EXPECT_EQ(contenu(&coffre, false, true, true), (std::vector<std::string>{"boîte", "stylo", "étiquette"}));
  // obtenirContenu applies no filter.
  const auto brut = p.eju.obtenirContenu(&coffre, PrepositionSpatiale::dans);
  ASSERT_TRUE(brut);
  EXPECT_EQ(noms(*brut), (std::vector<std::string>{"boîte", "carte"}));
}

TEST_F(Contenu, ElementAbsentOuNonPrisEnCharge) {
  ConsoleCapturee console;
  EXPECT_EQ(p.eju.trouverContenu(nullptr, true, true, true, PrepositionSpatiale::dans), std::nullopt);
  EXPECT_EQ(p.eju.obtenirContenu(nullptr, PrepositionSpatiale::dans), std::nullopt);
  // A counter is neither a place nor an object, so it can hold nothing: the search returns no list
  // and reports the class on the console.
  const Compteur score("score");
  EXPECT_EQ(p.eju.trouverContenu(&score, true, true, true, PrepositionSpatiale::dans), std::nullopt);
  EXPECT_TRUE(console.contient("executerAfficherContenu: classe racine pas pris en charge:"));
}

TEST_F(Contenu, BoucleDePositions) {
  ConsoleCapturee console;
  // Makes a ring: coffre in stylo, stylo in boîte, boîte in coffre. From the box, the search lists
  // the pen, the chest, then the map; the box is met again as contents of the chest but, being the
  // starting point, is neither listed nor searched again. The label is missing because it is on
  // the box and the first level asks for "dans".
  PetitJeu::placer(coffre, PrepositionSpatiale::dans, stylo);
  const auto liste = p.eju.trouverContenu(&boite, true, true, true, PrepositionSpatiale::dans);
  ASSERT_TRUE(liste);
  EXPECT_EQ(noms(*liste), (std::vector<std::string>{"stylo", "coffre", "carte"}));
}

TEST_F(Contenu, VerifierContientObjet) {
  EXPECT_TRUE(p.eju.verifierContientObjet(coffre));
  EXPECT_TRUE(p.eju.verifierContientObjet(boite));  // any preposition
  EXPECT_FALSE(p.eju.verifierContientObjet(stylo));
  EXPECT_TRUE(p.eju.verifierContientObjet(*p.salon));
  Objet& inventaire = p.ajouterObjet("l’", "inventaire", "inventaires", &ClassesRacines::Special);
  // The inventory has no contents recorded under its own id, and the player carries nothing yet.
  // Once the map is placed in the player, the same question about the inventory becomes true.
  EXPECT_FALSE(p.eju.verifierContientObjet(inventaire));
  PetitJeu::placer(carte, PrepositionSpatiale::dans, *p.joueur);
  EXPECT_TRUE(p.eju.verifierContientObjet(inventaire));  // the inventory stands for the player
}

TEST_F(Contenu, ExemplaireDejaContenu) {
  Objet& autreCarte = p.ajouterObjet("la ", "carte", "cartes", &ClassesRacines::Objet, Genre::f);
  // This id ties an exemplar to the thing it comes from. The shared name "carte" alone does not
  // make two objects exemplars of one thing.
  autreCarte.idOriginal = carte.id;
  // The original itself counts as an exemplar already there. The preposition and the container
  // both have to agree, and a null container gives null, as the three following checks show.
  EXPECT_EQ(p.eju.getExemplaireDejaContenu(autreCarte, PrepositionSpatiale::dans, &coffre), &carte);
  EXPECT_EQ(p.eju.getExemplaireDejaContenu(autreCarte, PrepositionSpatiale::sur, &coffre), nullptr);
  EXPECT_EQ(p.eju.getExemplaireDejaContenu(autreCarte, PrepositionSpatiale::dans, &boite), nullptr);
  EXPECT_EQ(p.eju.getExemplaireDejaContenu(autreCarte, PrepositionSpatiale::dans, nullptr), nullptr);
  // Two exemplars of one thing recognise each other through their common original.
  Objet& troisieme = p.ajouterObjet("la ", "carte", "cartes", &ClassesRacines::Objet, Genre::f);
  troisieme.idOriginal = carte.id;
  PetitJeu::placer(autreCarte, PrepositionSpatiale::sur, boite);
  // Neither of the two is the original, which is still in the chest; they match because both carry
  // its id. The label, also on the box, has another origin and is passed over.
  EXPECT_EQ(p.eju.getExemplaireDejaContenu(troisieme, PrepositionSpatiale::sur, &boite), &autreCarte);
}

TEST(ElementsJeuUtils, CopierObjet) {
  PetitJeu p;
  Objet& pommes = p.ajouterObjet("des ", "pomme", "pommes", &ClassesRacines::Objet, Genre::f, -1, Nombre::p);
  PetitJeu::placer(pommes, PrepositionSpatiale::dans, *p.salon);
  p.ajouter(pommes, {"mangeable", "illimité", "intact"});
  pommes.setDescription("Des pommes rouges.");
  // The description must be set first: this looks up the property that setDescription has just
  // created.
  pommes.propriete("description")->nbAffichage = 2;
  pommes.capacites.push_back(Capacite{"croquer", std::nullopt});
  pommes.synonymes = std::vector<GroupeNominal>{groupe(std::nullopt, "fruit")};
  pommes.reactions.emplace();

  const std::unique_ptr<Objet> copie = p.eju.copierObjet(pommes);
  // A copy starts with the id 0 and joins no list of the game: the caller owns it and has to give
  // it an id before adding it, as is done further down with nextID.
  EXPECT_EQ(copie->id, 0);
  EXPECT_EQ(copie->nom, pommes.nom);
  EXPECT_EQ(copie->intitule, pommes.intitule);
  EXPECT_EQ(copie->intituleS, pommes.intituleS);
  EXPECT_EQ(copie->intituleP, pommes.intituleP);
  EXPECT_EQ(copie->classe, pommes.classe);
  EXPECT_EQ(copie->genre, Genre::f);
  // The source is plural with a quantity of -1, but the copy stands for a single exemplar:
  // singular, with a quantity of 1.
  EXPECT_EQ(copie->nombre, Nombre::s);
  EXPECT_EQ(copie->quantite(), 1);
  EXPECT_EQ(copie->idOriginal, pommes.id);
  // "illimité" would contradict a quantity of 1, so it is not copied. The other states keep their
  // order, and the source keeps all three of its own.
  EXPECT_EQ(p.etatsDe(*copie), (std::vector<std::string>{"mangeable", "intact"}));
  EXPECT_EQ(p.etatsDe(pommes), (std::vector<std::string>{"mangeable", "illimité", "intact"}));
  // The quantity is itself a property, stored as text and placed first; it is set to "1" rather
  // than copied. The description follows with its display count of 2, so text that depends on that
  // count carries on from there.
  ASSERT_EQ(copie->proprietes.size(), 2u);
  EXPECT_EQ(copie->proprietes[0].nom, "quantité");
  EXPECT_EQ(copie->proprietes[0].valeur, "1");
  EXPECT_EQ(copie->proprietes[1].nom, "description");
  EXPECT_EQ(copie->proprietes[1].valeur, "Des pommes rouges.");
  EXPECT_EQ(copie->proprietes[1].nbAffichage, 2);
  ASSERT_EQ(copie->capacites.size(), 1u);
  EXPECT_EQ(copie->capacites[0].verbe, "croquer");
  // A copy is nowhere until it is placed, and it takes neither the reactions nor the synonyms of
  // its source.
  EXPECT_FALSE(copie->position);
  EXPECT_FALSE(copie->reactions);
  EXPECT_FALSE(copie->synonymes);

  // A copy of a copy keeps the first original.
  copie->id = p.jeu.nextID++;
  // The copy now has an id of its own, yet the new copy points to the apples and not to it. The
  // chain stays flat, so two exemplars can be compared by one id whatever copy they were made
  // from.
  EXPECT_EQ(p.eju.copierObjet(*copie)->idOriginal, pommes.id);
  pommes.idOriginal = 7;
  EXPECT_EQ(p.eju.copierObjet(pommes)->idOriginal, 7);
}

// --- Naming ---

TEST(ElementsJeuUtils, IntituleElement) {
  PetitJeu p;
  Objet& veste = p.ajouterObjet("la ", "veste", "vestes", &ClassesRacines::Objet, Genre::f);
  Objet& pommes = p.ajouterObjet("3 ", "pomme", "pommes", &ClassesRacines::Objet, Genre::f, 3, Nombre::p);
  Objet& billes = p.ajouterObjet("des ", "bille", "billes", &ClassesRacines::Objet, Genre::f, -1, Nombre::p);
  Objet& cle = p.ajouterObjet("la ", "clé", "clés", &ClassesRacines::Objet, Genre::f, 1, Nombre::s, "rouge");
  // The epithet passed at creation is singular; the plural form receives its own here, which "des
  // clés rouges" needs.
  cle.intituleP->epithete = "rouges";
  Objet& arbre = p.ajouterObjet("l’", "arbre", "arbres");
  Objet& epee = p.ajouterObjet("l’", "épée", "épées", &ClassesRacines::Objet, Genre::f);
  Objet& hibou = p.ajouterObjet("le ", "hibou", "hiboux");
  Objet& caillou = p.ajouterObjet("le ", "caillou", "cailloux");
  Objet& zero = p.ajouterObjet("", "miette", "miettes", &ClassesRacines::Objet, Genre::f, 0, Nombre::p);
  Objet& farine =
      p.ajouterObjet("de la ", "farine", "farines", &ClassesRacines::Objet, Genre::f, -1, Nombre::i);
  Objet& or_ = p.ajouterObjet("de l’", "or", "ors", &ClassesRacines::Objet, Genre::m, -1, Nombre::i);
  Objet& sable = p.ajouterObjet("du ", "sable", "sables", &ClassesRacines::Objet, Genre::m, -1, Nombre::i);
  Objet& statue = p.ajouterObjet("la ", "statue", "statues", &ClassesRacines::Objet, Genre::f);
  Objet& sansDeterminant = p.ajouterObjet("", "Excalibur", "Excaliburs", &ClassesRacines::Objet, Genre::f);
  Lieu& chambre = p.ajouterLieu("la ", "chambre", Genre::f);
  Lieu& bretagne = p.ajouterLieu(std::nullopt, "Bretagne", Genre::f);
  Lieu& escaliers = p.ajouterLieu("les ", "escaliers");
  // The state "intact" on objects is what the indefinite names below rest on: "une veste", "un
  // arbre", "un caillou". The room receives it too, to show that a place keeps its definite
  // determinant all the same.
  for (ElementJeu* element :
       std::initializer_list<ElementJeu*>{&veste, &cle, &arbre, &epee, &chambre, &caillou}) {
    p.ajouter(*element, {"intact"});
  }
  p.ajouter(hibou, {"déplacé"});
  p.ajouter(statue, {"multiple"});
  for (ElementJeu* element : std::initializer_list<ElementJeu*>{&farine, &or_, &sable})
    p.ajouter(*element, {"indénombrable"});
  // Removes the determinant from the singular form and from the declared group, so that no source
  // is left to take one from; the name must then come out as "Excalibur" alone, even when the
  // definite is asked for.
  sansDeterminant.intituleS->determinant.reset();
  sansDeterminant.intitule->determinant.reset();

  struct Cas {
    const ElementJeu* element;
    bool majuscule, forcerDefini;
    std::optional<Nombre> forcerNombre;
    std::string attendu;
  };
  // A forced plural wins over a forced definite: "des vestes", not "les vestes". Forcing also
  // replaces the quantity: three apples give "3 pommes" by default, "des pommes" in the plural and
  // "la pomme" in the singular. A quantity of 0 is written as a number, whereas -1 gives "des".
  // Uncountable things keep their partitive, as "du sable" does with both the definite and the
  // plural forced. The capital goes on the determinant when there is one.
  const Cas cas[] = {
      {&veste, false, false, std::nullopt, "une veste"},
      {&veste, false, true, std::nullopt, "la veste"},
      {&veste, true, true, std::nullopt, "La veste"},
      {&veste, false, true, Nombre::p, "des vestes"},
      {&cle, false, true, std::nullopt, "la clé rouge"},
      {&cle, false, false, Nombre::p, "des clés rouges"},
      {&arbre, false, true, std::nullopt, "l’arbre"},
      {&arbre, false, false, std::nullopt, "un arbre"},
      {&epee, true, true, std::nullopt, "L’épée"},
      {&hibou, false, false, std::nullopt, "le hibou"},  // moved: definite
      {&caillou, false, false, std::nullopt, "un caillou"},
      {&statue, false, true, std::nullopt, "une statue"},  // one of many, even when named
      {&pommes, false, false, std::nullopt, "3 pommes"},
      {&pommes, false, false, Nombre::p, "des pommes"},
      {&pommes, false, true, Nombre::s, "la pomme"},
      {&billes, true, false, std::nullopt, "Des billes"},
      {&zero, false, false, std::nullopt, "0 miettes"},
      {&farine, false, false, std::nullopt, "de la farine"},
      {&or_, true, false, std::nullopt, "De l’or"},
      {&sable, false, true, Nombre::p, "du sable"},
      {&sansDeterminant, false, true, std::nullopt, "Excalibur"},
      {&chambre, false, false, std::nullopt, "la chambre"},
      {&chambre, true, true, std::nullopt, "La chambre"},
      {&bretagne, false, false, std::nullopt, "Bretagne"},
      {&escaliers, false, false, std::nullopt, "les escaliers"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.attendu);
    EXPECT_EQ(p.eju.calculerIntituleElement(*c.element, c.majuscule, c.forcerDefini, c.forcerNombre),
              c.attendu);
  }
  // With neither a noun group nor a name, nothing can be built: a visible marker comes back
  // instead of an empty text.
  const Objet sansNom(50, "", std::nullopt, &ClassesRacines::Objet, 1, Genre::m, Nombre::s);
  EXPECT_EQ(p.eju.calculerIntituleElement(sansNom, false, false), "???");
}

TEST(ElementsJeuUtils, IntituleGenerique) {
  PetitJeu p;
  Objet& cle = p.ajouterObjet("la ", "clé", "clés", &ClassesRacines::Objet, Genre::f, 1, Nombre::s, "rouge");
  p.ajouter(cle, {"intact"});
  // The key is intact, which would make calculerIntituleElement say "une"; here states are ignored
  // and the declared determinant is used as it stands.
  EXPECT_EQ(ElementsJeuUtils::calculerIntituleGenerique(cle, false), "la clé rouge");
  EXPECT_EQ(ElementsJeuUtils::calculerIntituleGenerique(cle, true), "La clé rouge");
  const Objet epee(50, "épée", GroupeNominal{std::nullopt, "épée", std::nullopt}, &ClassesRacines::Objet, 1,
                   Genre::f, Nombre::s);
  // Without a determinant the capital falls on the noun, and the accented first letter, several
  // bytes long in UTF-8, must be raised as a whole: "é" becomes "É".
  EXPECT_EQ(ElementsJeuUtils::calculerIntituleGenerique(epee, true), "Épée");
  Objet sansGroupe(51, "bâton", std::nullopt, &ClassesRacines::Objet, 1, Genre::m, Nombre::s);
  EXPECT_EQ(ElementsJeuUtils::calculerIntituleGenerique(sansGroupe, false), "bâton");
  sansGroupe.nom.clear();
  EXPECT_EQ(ElementsJeuUtils::calculerIntituleGenerique(sansGroupe, false), "???");
}

TEST(ElementsJeuUtils, DeterminantIndefini) {
  struct Cas {
    std::string nom;
    Genre genre;
    Nombre nombre;
    std::string attendu;
  };
  // For an uncountable noun the first sound is looked at before the gender: a vowel gives "de l’",
  // accented or capital letters included, otherwise "de la " or "du ". The neuter gives "de l’"
  // even before a consonant, as with "chose". Elided forms end without a space because the noun
  // follows directly.
  const Cas cas[] = {
      {"pommes", Genre::f, Nombre::p, "des "},
      {"veste", Genre::f, Nombre::s, "une "},
      {"arbre", Genre::m, Nombre::s, "un "},
      {"or", Genre::m, Nombre::i, "de l’"},
      {"farine", Genre::f, Nombre::i, "de la "},
      {"eau", Genre::f, Nombre::i, "de l’"},
      {"sable", Genre::m, Nombre::i, "du "},
      {"chose", Genre::n, Nombre::i, "de l’"},
      {"écorce", Genre::f, Nombre::i, "de l’"},
      {"Huile", Genre::f, Nombre::i, "de l’"},
      // A mute h elides, an aspirated one does not.
      {"houblon", Genre::m, Nombre::i, "du "},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The noun group is given no determinant, so the answer can come from the noun, the gender and
    // the number alone.
    const Objet objet(1, c.nom, GroupeNominal{std::nullopt, c.nom, std::nullopt}, &ClassesRacines::Objet, 1,
                      c.genre, c.nombre);
    EXPECT_EQ(ElementsJeuUtils::trouverDeterminantIndefini(objet), c.attendu);
  }
}

}  // namespace
}  // namespace grivon
