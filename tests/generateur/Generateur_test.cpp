/*
 * Checks the game that Generateur::genererJeu builds from a compiled scenario: places, neighbours,
 * objects, states, properties, counters and ids. Text goes first through
 * Compilateur::analyserScenario, and its result then goes to genererJeu; JeuGenere does both steps
 * for a short scenario and offers lookups by name. Several expectations also fix an order, as ids,
 * neighbours and states are compared in sequence. The last test takes a scenario template from
 * disk through the same two steps without JeuGenere.
 */
#include "generateur/Generateur.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "commun/Texte.hpp"
#include "compilateur/Compilateur.hpp"
#include "modele/ListeEtats.hpp"

namespace grivon {
namespace {

// Answers every request for a resource with nullopt, so the tests depend on no library text.
const LecteurRessource sansRessources = [](std::string_view) { return std::optional<std::string>(); };

// Compiles a scenario and keeps both the result and the game for the checks. Members are
// initialised in the order of their declaration, so resultat must stay before jeu, which is built
// from it.
struct JeuGenere {
  ResultatCompilation resultat;
  std::unique_ptr<Jeu> jeu;

  explicit JeuGenere(const std::string& scenario)
      : resultat(Compilateur::analyserScenario("Désactiver les commandes de base.\n" + scenario, false,
                                               sansRessources)),
        jeu(Generateur::genererJeu(resultat)) {}

  // Throws when no place has the name, which makes the running test fail with that name in its
  // message instead of using a missing element.
  const Lieu& lieu(std::string_view nom) const {
    for (const auto& lieu : jeu->lieux) {
      if (lieu->nom == nom) return *lieu;
    }
    throw std::logic_error("lieu absent du jeu de test: " + std::string(nom));
  }
  // rang picks among objects of the same name, 0 being the first. It goes down only on a matching
  // name, because && stops before it otherwise: with rang 1 the first match sees 1 and is passed
  // over, the second sees 0 and is returned.
  const Objet& objet(std::string_view nom, std::size_t rang = 0) const {
    for (const auto& objet : jeu->objets) {
      if (objet->nom == nom && rang-- == 0) return *objet;
    }
    throw std::logic_error("objet absent du jeu de test: " + std::string(nom));
  }
  // Also false when the game has no state of that name, so a negative check needs the exact
  // spelling of the state.
  bool aEtat(const ElementJeu& element, std::string_view nom) const {
    const Etat* etat = jeu->etats.trouverEtat(nom);
    return etat && std::find(element.etats.begin(), element.etats.end(), etat->id) != element.etats.end();
  }
  // Names follow the order of the ids in the element, which lets tests check the order in which
  // states were added.
  std::vector<std::string> etats(const ElementJeu& element) const {
    std::vector<std::string> noms;
    for (const int id : element.etats) noms.push_back(jeu->etats.obtenirEtat(id)->nom);
    return noms;
  }
};

TEST(Generateur, UnSeulLieuAccueilleLeJoueur) {
  const JeuGenere g("La grotte est un lieu.");
  ASSERT_EQ(g.jeu->lieux.size(), 1u);
  const Lieu& grotte = *g.jeu->lieux.front();
  EXPECT_EQ(grotte.titre(), "La grotte");
  EXPECT_EQ(grotte.description(), "Vous êtes dans la grotte.");
  EXPECT_EQ(g.etats(grotte), (std::vector<std::string>{"intact", "clair"}));
  // The scenario gives the player no place, so the game puts them in the only one there is.
  ASSERT_TRUE(g.jeu->joueur->position);
  EXPECT_EQ(g.jeu->joueur->position->pre, PrepositionSpatiale::dans);
  EXPECT_EQ(g.jeu->joueur->position->cibleId, grotte.id);
  EXPECT_EQ(g.jeu->joueur->description(), "(C’est vous)");
  EXPECT_EQ(g.etats(*g.jeu->joueur), (std::vector<std::string>{"caché", "intact"}));
}

TEST(Generateur, IdentifiantsDansLOrdreDeCreation) {
  const JeuGenere g(
      "La grotte est un lieu.\nLa forêt est un lieu au nord de la grotte.\nLa pierre est un objet ici.");
  // Ids run on without a gap across kinds: with n classes, the classes take 1 to n, the inventory
  // n + 1, the two places n + 2 and n + 3, the player n + 4 and the stone n + 5. Creating anything
  // earlier or in another order shifts all that follow.
  const int nbClasses = static_cast<int>(g.resultat.monde.classes.size());
  for (int i = 0; i < nbClasses; ++i) EXPECT_EQ(g.jeu->classes[i]->id, i + 1);
  const Objet& inventaire = *g.jeu->objets.front();
  EXPECT_EQ(inventaire.nom, "inventaire");
  EXPECT_EQ(inventaire.id, nbClasses + 1);
  EXPECT_TRUE(g.aEtat(inventaire, "inaccessible"));
  EXPECT_EQ(g.lieu("grotte").id, nbClasses + 2);
  EXPECT_EQ(g.lieu("forêt").id, nbClasses + 3);
  EXPECT_EQ(g.jeu->joueur->id, nbClasses + 4);
  EXPECT_EQ(g.objet("pierre").id, nbClasses + 5);
  // The shared built-in classes keep no id: the game numbered its own copies.
  EXPECT_FALSE(ClassesRacines::Objet.id.has_value());
}

TEST(Generateur, VoisinageDesLieuxPortesEtObstacles) {
  const JeuGenere g(
      "La grotte est un lieu.\n"
      "La forêt est un lieu à l’extérieur de la grotte.\n"
      "Le gros rocher est un obstacle à l’extérieur de la grotte.\n"
      "La cuisine est un lieu au nord de la grotte.\n"
      "La trappe est une porte en haut de la cuisine.\n");
  const Lieu& grotte = g.lieu("grotte");
  const Lieu& foret = g.lieu("forêt");
  const Objet& rocher = g.objet("gros rocher");
  // An obstacle is not placed like other objects: it has no position and appears among the
  // neighbours of a place instead.
  EXPECT_FALSE(rocher.position.has_value());
  // Gathers id, kind and direction so that one comparison checks all three; at() throws if the
  // neighbour does not exist.
  const auto voisin = [](const Lieu& lieu, std::size_t k) {
    return std::tuple(lieu.voisins.at(k).id, lieu.voisins.at(k).type, lieu.voisins.at(k).localisation);
  };
  ASSERT_EQ(grotte.voisins.size(), 3u);
  EXPECT_EQ(voisin(grotte, 0), std::tuple(foret.id, EClasseRacine::lieu, ELocalisation::exterieur));
  EXPECT_EQ(voisin(grotte, 1), std::tuple(g.lieu("cuisine").id, EClasseRacine::lieu, ELocalisation::nord));
  // The obstacle comes after "cuisine" although its sentence stands earlier: neighbouring places
  // are linked before doors and obstacles.
  EXPECT_EQ(voisin(grotte, 2), std::tuple(rocher.id, EClasseRacine::obstacle, ELocalisation::exterieur));
  ASSERT_EQ(foret.voisins.size(), 1u);
  // The link back takes the opposite direction: the forest is outside the cave, so the cave is
  // inside from the forest. The obstacle is not repeated on this side, hence the single neighbour.
  EXPECT_EQ(voisin(foret, 0), std::tuple(grotte.id, EClasseRacine::lieu, ELocalisation::interieur));
  const Lieu& cuisine = g.lieu("cuisine");
  ASSERT_EQ(cuisine.voisins.size(), 2u);
  EXPECT_EQ(voisin(cuisine, 0), std::tuple(grotte.id, EClasseRacine::lieu, ELocalisation::sud));
  EXPECT_EQ(voisin(cuisine, 1), std::tuple(g.objet("trappe").id, EClasseRacine::porte, ELocalisation::haut));
}

TEST(Generateur, PlacementDesObjets) {
  const JeuGenere g(
      "La grotte est un lieu.\n"
      "La clé est un objet dans le coffre.\n"  // the chest does not exist yet
      "Le coffre est un contenant dans la grotte.\n"
      "La clé dorée est un objet dans le coffre.\n"
      "La lettre est un objet dans l’inventaire.\n"
      "Le garde est une personne dans la grotte.\n"
      "L’épée est un objet sur le garde.\n");
  // Targets are looked up among objects already created, so a later chest does not place this key;
  // "clé dorée", declared after the chest, is placed.
  EXPECT_FALSE(g.objet("clé").position.has_value());
  const Objet& coffre = g.objet("coffre");
  ASSERT_TRUE(coffre.position);
  EXPECT_EQ(coffre.position->cibleType, EClasseRacine::lieu);
  EXPECT_TRUE(g.aEtat(coffre, "disponible"));
  const Objet& cleDoree = g.objet("clé dorée");
  ASSERT_TRUE(cleDoree.position);
  EXPECT_EQ(cleDoree.position->cibleType, EClasseRacine::objet);
  EXPECT_EQ(cleDoree.position->cibleId, coffre.id);
  EXPECT_EQ(cleDoree.position->pre, PrepositionSpatiale::dans);
  EXPECT_TRUE(g.aEtat(cleDoree, "disponible"));
  const Objet& lettre = g.objet("lettre");
  ASSERT_TRUE(lettre.position);
  // "dans l’inventaire" leads to the player's id, not to that of the object named "inventaire".
  EXPECT_EQ(lettre.position->cibleId, g.jeu->joueur->id);
  EXPECT_TRUE(g.aEtat(lettre, "possédé"));
  EXPECT_FALSE(g.aEtat(lettre, "occupé"));
  const Objet& epee = g.objet("épée");
  EXPECT_EQ(epee.position->pre, PrepositionSpatiale::sur);
  // "sur" a person gives "occupé", whereas the letter in the inventory is "possédé" without it.
  EXPECT_TRUE(g.aEtat(epee, "occupé"));
}

TEST(Generateur, QuantitesFormesEtExemplaires) {
  const JeuGenere g(
      "La grotte est un lieu.\n"
      "Des pommes rouges sont dans la grotte.\n"
      "Une épée rouillée est dans la grotte.\n"
      "Il y a 3 chevaux dans la grotte.\n"
      "Le support est un support dans la grotte.\n");
  const Objet& pommes = g.objet("pommes rouges");
  // "Des" gives no number, and the quantity -1 stands for an unlimited one, which the "illimité"
  // state repeats.
  EXPECT_EQ(pommes.quantite(), -1);
  EXPECT_TRUE(g.aEtat(pommes, "multiple"));
  EXPECT_TRUE(g.aEtat(pommes, "illimité"));
  EXPECT_EQ(pommes.intituleS->enTexte(), "pomme rouge");
  // The plural was given by the sentence and keeps its article; the singular above was derived and
  // has none. For the sword below it is the plural that is derived, so it has no article.
  EXPECT_EQ(pommes.intituleP->enTexte(), "des pommes rouges");
  EXPECT_EQ(pommes.description(), "Ce sont des pommes rouges.");

  const Objet& epee = g.objet("épée rouillée");
  EXPECT_TRUE(g.aEtat(epee, "unique"));
  EXPECT_FALSE(g.aEtat(epee, "multiple"));
  ASSERT_TRUE(epee.idOriginal);
  // With no other original named, the id kept here is that of the object's class.
  EXPECT_EQ(*epee.idOriginal, *epee.classe->id);
  EXPECT_EQ(epee.intituleP->enTexte(), "épées rouillées");
  EXPECT_EQ(epee.description(), "C’est une épée rouillée.");

  const Objet& chevaux = g.objet("chevaux");
  EXPECT_EQ(chevaux.quantite(), 3);
  EXPECT_TRUE(chevaux.idOriginal.has_value());
  EXPECT_EQ(chevaux.intituleS->enTexte(), "cheval");

  // A support's default states: "fixé" arrives last and removes "transportable".
  EXPECT_EQ(g.etats(g.objet("support")),
            (std::vector<std::string>{"intact", "opaque", "dénombrable", "fixé", "unique", "disponible"}));
}

TEST(Generateur, ProprietesIdentiteEtCompteurs) {
  const JeuGenere g(
      "Le titre du jeu est \"La grotte\".\n"
      "L’auteur du jeu est \"Moi\".\n"
      "Le lien de la licence est \"https://exemple.org\".\n"
      "La grotte est un lieu.\n"
      "Son titre est \"Une grotte humide\".\n"
      "Son apercu est \"Il fait noir.\".\n"
      "Sa couleur est \"grise\".\n"
      "La bourse est un compteur initialisé à 12.\n"
      "Le score est un compteur.\n");
  EXPECT_EQ(g.jeu->titre, "La grotte");
  EXPECT_EQ(g.jeu->auteur, "Moi");
  // No sentence gives a version, so the field stays unset instead of becoming an empty text.
  EXPECT_FALSE(g.jeu->version.has_value());
  EXPECT_EQ(g.jeu->licenceLien, "https://exemple.org");
  const Lieu& grotte = g.lieu("grotte");
  EXPECT_EQ(grotte.titre(), "Une grotte humide");
  EXPECT_EQ(grotte.apercu(), "Il fait noir.");
  EXPECT_EQ(grotte.proprietes.front().nom, "titre");
  // Declared properties the place did not have come after its own; the default description comes last.
  ASSERT_EQ(grotte.proprietes.size(), 4u);
  EXPECT_EQ(grotte.proprietes[2].nom, "couleur");
  EXPECT_EQ(grotte.description(), "Vous êtes dans la grotte.");
  ASSERT_EQ(g.jeu->compteurs.size(), 2u);
  EXPECT_EQ(g.jeu->compteurs[0]->nom, "bourse");
  EXPECT_EQ(g.jeu->compteurs[0]->valeur, 12);
  // "score" is declared without a starting value and so begins at 0.
  EXPECT_EQ(g.jeu->compteurs[1]->valeur, 0);
}

TEST(Generateur, DirectionsEtOpposes) {
  // The phrases mix both apostrophes, hyphens and several articles, which must not change the
  // direction found. "dans" counts as inside and "hors de" as outside, while "sur" gives no
  // direction.
  const std::pair<std::string, ELocalisation> cas[] = {
      {"au nord du", ELocalisation::nord},
      {"à l’ouest de la", ELocalisation::ouest},
      {"au-dessus du", ELocalisation::haut},
      {"en bas de l'", ELocalisation::bas},
      {"à l'intérieur de", ELocalisation::interieur},
      {"hors de la", ELocalisation::exterieur},
      {"dans le", ELocalisation::interieur},
      {"sur la", ELocalisation::inconnu},
  };
  for (const auto& [texte, attendu] : cas) {
    SCOPED_TRACE(texte);
    EXPECT_EQ(Generateur::getLocalisation(texte), attendu);
  }
  EXPECT_EQ(Generateur::getOpposePosition(ELocalisation::est), ELocalisation::ouest);
  // dessus has no opposite here, even though the phrase "au-dessus du" is read as haut.
  EXPECT_EQ(Generateur::getOpposePosition(ELocalisation::dessus), ELocalisation::inconnu);
}

}  // namespace
}  // namespace grivon

namespace grivon {
namespace {

// Binary mode keeps the "\r\n" breaks that the test counts. A file that cannot be opened gives an
// empty text, which the line count then rejects. GRIVON_RACINE must be defined by the build as the
// root folder.
std::string lireModele(const std::string& nom) {
  std::ifstream flux(std::string(GRIVON_RACINE) + "/ressources/modeles/" + nom, std::ios::binary);
  std::ostringstream contenu;
  contenu << flux.rdbuf();
  return contenu.str();
}

TEST(Generateur, ModeleNouveauScenario) {
  const std::string source = lireModele("nouveau.gvn");
  ASSERT_EQ(std::count(source.begin(), source.end(), '\n'), 25);
  // As many "\r\n" as "\n" means that each line ends with the two characters, so the template is
  // compiled with Windows line breaks.
  ASSERT_EQ(texte::compter(source, "\r\n"), 25u);
  const ResultatCompilation resultat = Compilateur::analyserScenario(source, false, sansRessources);
  const auto jeu = Generateur::genererJeu(resultat);
  EXPECT_EQ(jeu->titre, "Nouveau jeu");
  EXPECT_EQ(jeu->auteur, "Anonyme");
  ASSERT_EQ(jeu->lieux.size(), 1u);
  const Lieu& salon = *jeu->lieux.front();
  EXPECT_EQ(salon.nom, "salon");
  EXPECT_EQ(salon.description(), "Vous êtes dans un salon.");
  EXPECT_EQ(jeu->joueur->position->cibleId, salon.id);

  std::vector<std::string> noms;
  for (const auto& objet : jeu->objets) noms.push_back(objet->nom);
  // The inventory and the player come before the objects of the scenario, so those start at index
  // 2; the three references below rest on this order.
  EXPECT_EQ(noms, (std::vector<std::string>{"inventaire", "joueur", "table basse", "pomme", "magazine"}));
  const Objet& table = *jeu->objets[2];
  const Objet& pomme = *jeu->objets[3];
  const Objet& magazine = *jeu->objets[4];
  EXPECT_EQ(table.classe->nom, "support");
  EXPECT_EQ(table.position->cibleId, salon.id);
  EXPECT_EQ(table.description(), "Il s’agit d’une table basse en bois clair.");
  ASSERT_TRUE(table.synonymes);
  EXPECT_EQ(table.synonymes->front().nom, "table");
  EXPECT_EQ(pomme.position->cibleType, EClasseRacine::objet);
  // The apple's target is the table and not the room, so its cibleId must be an object's id, as
  // cibleType says.
  EXPECT_EQ(pomme.position->cibleId, table.id);
  EXPECT_EQ(pomme.position->pre, PrepositionSpatiale::sur);
  const Etat* mangeable = jeu->etats.trouverEtat("mangeable");
  ASSERT_NE(mangeable, nullptr);
  EXPECT_NE(std::find(pomme.etats.begin(), pomme.etats.end(), mangeable->id), pomme.etats.end());
  // Each of the magazine's texts ends its sentence, so each one is the magazine's own.
  EXPECT_EQ(magazine.apercu(), "[initialement]Un magazine traîne sur le sol.[fin choix]");
  EXPECT_EQ(magazine.description(), "Il s’agit des programmes TV de la semaine dernière.");
  EXPECT_EQ(magazine.texte(), "Ils repassent un film de Noël ce soir.");
  ASSERT_TRUE(magazine.synonymes);
  EXPECT_EQ(magazine.synonymes->size(), 3u);
}

}  // namespace
}  // namespace grivon
