/*
 * Unit tests of the model classes, run without compiling a scenario. They cover class lookup and
 * inheritance, the classes a new world starts with, the properties held by game elements, and the
 * French texts produced for groups, positions, rules and reactions. Each test builds its own
 * values, so none depends on another having run. Shared constants such as ClassesRacines and
 * Localisations are compared by address, which makes identity, not just equal content, part of
 * what is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modele/ClasseUtils.hpp"
#include "modele/ElementJeu.hpp"
#include "modele/Intitule.hpp"
#include "modele/Monde.hpp"
#include "modele/ProprieteJeu.hpp"
#include "modele/Regle.hpp"

namespace grivon {
namespace {

// The name may match the class itself or an ancestor, and may carry capitals and accents. A null
// class inherits from nothing and gives false.
TEST(ClasseUtils, HeriteDe) {
  struct Cas {
    const Classe* classe;
    std::string nom;
    bool attendu;
  };
  const Cas cas[] = {
      {&ClassesRacines::Porte, "élément", true},
      {&ClassesRacines::Porte, "Objet", true},
      {&ClassesRacines::Porte, "porte", true},
      {&ClassesRacines::Porte, "objets", false},  // no plural reduction
      {&ClassesRacines::Porte, "intitulé", true},
      {&ClassesRacines::Porte, "lieu", false},
      {nullptr, "objet", false},
      {&ClassesRacines::Personne, "vivant", true},
  };
  for (const auto& [classe, nom, attendu] : cas) {
    // The rows share one EXPECT line, so the trace is what tells which row failed.
    SCOPED_TRACE(nom);
    EXPECT_EQ(ClasseUtils::heriteDe(classe, nom), attendu);
  }
}

// Normalising drops the article, capitals and accents, reduces plurals, and maps "homme" and
// "femme" to "personne". An empty or blank title falls back to "objet", and "souris" must keep its
// final s although it looks like a plural.
TEST(ClasseUtils, IntituleNormalise) {
  const std::pair<std::string, std::string> cas[] = {
      {"Hommes", "personne"}, {"une femme", "personne"}, {"", "objet"},         {"   ", "objet"},
      {"Élément", "element"}, {"les Coffres", "coffre"}, {"chevaux", "cheval"}, {"souris", "souris"},
  };
  for (const auto& [intitule, attendu] : cas) {
    SCOPED_TRACE(intitule);
    EXPECT_EQ(ClasseUtils::getIntituleNormalise(intitule), attendu);
  }
}

TEST(ClasseUtils, TrouverOuCreerClasse) {
  Monde monde;
  const std::size_t avant = monde.classes.size();
  Classe& coffre = ClasseUtils::trouverOuCreerClasse(monde.classes, "coffre");
  // Comparing addresses proves that the plural finds the class just created instead of adding a
  // second one. The size check below confirms it: one more class after two calls.
  EXPECT_EQ(&ClasseUtils::trouverOuCreerClasse(monde.classes, "coffres"), &coffre);
  EXPECT_EQ(monde.classes.size(), avant + 1);
  EXPECT_EQ(coffre.intitule, "coffre");
  // The level is not the count of ancestors: coffre has objet, élément and intitulé above it, yet
  // its level is 2.
  EXPECT_EQ(coffre.niveau, 2);
  // The new class hangs under the world's own copy of Objet.
  EXPECT_EQ(coffre.parent, monde.classeNommee("objet"));
  EXPECT_EQ(ClasseUtils::trouverClasse(monde.classes, "Coffres"), &coffre);
  // A plain lookup gives null for an unknown name, where trouverOuCreerClasse would add a class.
  EXPECT_EQ(ClasseUtils::trouverClasse(monde.classes, "armoire"), nullptr);
  // The chain runs from the class up to its root and shows accented titles ("élément"), not the
  // unaccented names ("element").
  EXPECT_EQ(ClasseUtils::getHierarchieClasse(&ClassesRacines::Porte),
            "porte → obstacle → objet → élément → intitulé");
  EXPECT_EQ(ClasseUtils::getHierarchieClasse(nullptr), "−");
}

// The comparison includes order, so adding or moving an initial class means updating this list.
// ClassesRacines::Direction exists but is not among a world's classes.
TEST(Monde, ClassesInitiales) {
  Monde monde;
  std::vector<std::string> noms;
  for (const auto& classe : monde.classes) noms.push_back(classe->nom);
  EXPECT_EQ(noms,
            (std::vector<std::string>{"compteur", "intitule", "element", "special", "lieu", "objet", "vivant",
                                      "animal", "personne", "obstacle", "porte", "contenant", "support"}));
  // Copies, linked among themselves: giving ids to a world's classes never touches the shared ones.
  const Classe* porte = monde.classeNommee("porte");
  EXPECT_NE(porte, &ClassesRacines::Porte);
  EXPECT_EQ(porte->parent, monde.classeNommee("obstacle"));
  EXPECT_EQ(porte->etats, (std::vector<std::string>{"ouvert", "ouvrable", "déverrouillé"}));
  EXPECT_EQ(monde.classeNommee("element")->parent, monde.classeNommee("intitule"));
}

TEST(ElementJeu, ProprietesEtQuantite) {
  Objet pommes(7, "pomme", GroupeNominal{"des ", "pommes", std::nullopt}, &ClassesRacines::Objet, 3, Genre::f,
               Nombre::p);
  // ASSERT stops the test here, because front() on an empty vector is undefined behaviour.
  ASSERT_FALSE(pommes.proprietes.empty());
  EXPECT_EQ(pommes.proprietes.front().nom, "quantité");
  EXPECT_EQ(pommes.proprietes.front().valeur, "3");
  EXPECT_EQ(pommes.proprietes.front().type, TypeValeur::nombre);
  EXPECT_EQ(pommes.quantite(), 3);
  // The quantity lives as text in its property: the setter rewrites "3" as "-1", and quantite()
  // reads it back as a number, sign included.
  pommes.setQuantite(-1);
  EXPECT_EQ(pommes.proprietes.front().valeur, "-1");
  EXPECT_EQ(pommes.quantite(), -1);
  EXPECT_EQ(pommes.description(), std::nullopt);
  // Without a description there is no display count either. Once a description is set, the count
  // exists and starts at 0.
  EXPECT_EQ(pommes.nbAffichageDescription(), std::nullopt);
  pommes.setDescription("Des pommes.");
  pommes.setDescription("Des pommes rouges.");
  EXPECT_EQ(pommes.proprietes.size(), 2u);  // the setter updates an existing property
  EXPECT_EQ(pommes.description(), "Des pommes rouges.");
  EXPECT_EQ(pommes.nbAffichageDescription(), 0);

  // A place puts its title first among its properties, and its constructor sets the class without
  // being given one.
  Lieu salon(1, "salon", GroupeNominal{"le ", "salon", std::nullopt}, "Salon");
  EXPECT_EQ(salon.proprietes.front().nom, "titre");
  EXPECT_EQ(salon.titre(), "Salon");
  EXPECT_EQ(salon.classe, &ClassesRacines::Lieu);
}

TEST(Intitules, FormesTextes) {
  // The determiner carries its own spacing: "le " ends with a space and "l’" does not, so it is
  // joined to the noun as it is. A space is added only before the epithet.
  EXPECT_EQ((GroupeNominal{"l’", "épée", std::nullopt}).enTexte(), "l’épée");
  EXPECT_EQ((GroupeNominal{std::nullopt, "épée", "rouge"}).enTexte(), "épée rouge");
  EXPECT_EQ((GroupeNominal{"le ", "bâton", "rouge"}).enTexte(), "le bâton rouge");
  EXPECT_EQ(Localisations::Ouest.enTexte(), "l'ouest");
  EXPECT_EQ(Localisations::Ouest.classe, &ClassesRacines::Direction);
  // A location without a matching constant gives null, so callers must check. Otherwise the result
  // is the address of the shared constant.
  EXPECT_EQ(Localisations::depuis(ELocalisation::dessus), nullptr);
  EXPECT_EQ(Localisations::depuis(ELocalisation::interieur), &Localisations::Interieur);
  Compteur bourse("bourse", 100);
  EXPECT_EQ(bourse.enTexte(), "bourse");
  EXPECT_EQ(bourse.classe, &ClassesRacines::Compteur);
}

// Both apostrophe forms are accepted, as are the accent on "sûr" and a preposition with nothing
// after it. Compass wording is not a spatial preposition and gives inconnu.
TEST(PositionObjet, Prepositions) {
  const std::pair<std::string, PrepositionSpatiale> cas[] = {
      {"à l’intérieur du coffre", PrepositionSpatiale::dans},
      {"à l'intérieur", PrepositionSpatiale::dans},
      {"sûr la table", PrepositionSpatiale::sur},
      {"sous le lit", PrepositionSpatiale::sous},
      {"dans", PrepositionSpatiale::dans},
      {"au nord du", PrepositionSpatiale::inconnu},
  };
  for (const auto& [texte, attendu] : cas) {
    SCOPED_TRACE(texte);
    EXPECT_EQ(PositionObjet::getPrepositionSpatiale(texte), attendu);
  }
  EXPECT_EQ(PositionObjet::prepositionSpacialeToString(PrepositionSpatiale::inconnu), "??");
  EXPECT_EQ(PositionObjet::prepositionSpacialeToString(PrepositionSpatiale::sous), "sous");
  EXPECT_EQ(PositionSujet::getPosition("au-dessus"), "sur");
  EXPECT_EQ(PositionSujet::getPosition("dedans"), "dans");
  EXPECT_EQ(PositionSujet::getPosition("hors"), "??");
  EXPECT_EQ(PositionSujet::getPosition(""), "?");
}

TEST(Intitules, ReglesReactionsProprietes) {
  EXPECT_EQ(Regle::regleIntitule(nullptr), "(aucune règle)");
  Regle regle;
  regle.typeRegle = TypeRegle::avant;
  Evenement donner;
  donner.infinitif = "donner";
  donner.isCeci = true;
  donner.ceci = "pomme";
  donner.isCela = true;
  donner.prepositionCela = "à";
  donner.cela = "garde";
  regle.evenements.push_back(donner);
  EXPECT_EQ(Regle::regleIntitule(&regle), "avant donner pomme à garde");
  regle.typeRegle = TypeRegle::apres;
  // An event without an infinitive reads as "une action quelconque". Filling ceci alone, with
  // isCeci left at its default, turns it into "une action impliquant troll".
  regle.evenements = {Evenement{}};
  EXPECT_EQ(Regle::regleIntitule(&regle), "apres une action quelconque");
  regle.evenements.front().ceci = "troll";
  EXPECT_EQ(Regle::regleIntitule(&regle), "apres une action impliquant troll");

  EXPECT_EQ(Reaction::reactionIntitule(nullptr), "(aucun sujet)");
  Reaction reaction;
  reaction.sujets.push_back(GroupeNominal{"la ", "lettre", "rouge"});
  EXPECT_EQ(Reaction::reactionIntitule(&reaction), "la lettre rouge");

  ProprieteJeu propriete;
  propriete.type = TypeProprieteJeu::nombreDeProprieteElement;
  propriete.intituleProprieteElement = GroupeNominal{std::nullopt, "objets", std::nullopt};
  propriete.intituleElement = GroupeNominal{"le ", "coffre", std::nullopt};
  // "de" is elided before the vowel of "objets". The "pomme" case below keeps the full "de".
  EXPECT_EQ(propriete.enTexte(), "nombre d’objets → le coffre");
  // The same object is reused, so the earlier fields are still filled. The type decides which are
  // read: "objets" disappears from the text, while "le coffre" now follows the preposition.
  propriete.type = TypeProprieteJeu::nombreDeClasseAttributsPosition;
  propriete.intituleClasse = "pomme";
  propriete.nomsEtats = {"rouge", "mûre"};
  propriete.prepositionSpatiale = PrepositionSpatiale::dans;
  EXPECT_EQ(propriete.enTexte(), "nombre de pomme rouge mûre dans le coffre");
  propriete.type = TypeProprieteJeu::inconnu;
  EXPECT_EQ(propriete.enTexte(), "???");

  const Evenement debut = Evenement::commencerJeu();
  EXPECT_EQ(debut.type, TypeEvenement::jeu);
  EXPECT_EQ(debut.ceci, "jeu");
  EXPECT_EQ(debut.quantiteCeci, 0);
}

}  // namespace
}  // namespace grivon
