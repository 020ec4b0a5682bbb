/*
 * Checks how the ways out of the player's place are listed and what is said to stand in the way.
 * The tests build a game from a scenario plus a few added sentences, then go either through the
 * [sorties ici] and [obstacle vers …] tags or straight to the operations of InstructionDire. The
 * two routes differ at the end of the text: the interpreter adds {N} after a closing punctuation
 * mark, the direct calls do not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContenuEssai.hpp"

namespace grivon {
namespace {

using essai::CasDire;
using essai::ContenuEssai;

// The last sentence ends with a line break because the added sentences are joined directly after
// it.
const std::string lieuxAutour =
    "La grotte est un lieu.\n"
    "La cuisine est un lieu au nord de la grotte.\n"
    "La cave est un lieu au sud de la grotte.\n"
    "Le grenier est un lieu en haut de la grotte.\n";

// Parameters and blocking things added to the places around the grotte, the kitchen being visited, and
// the list of exits.
struct CasSorties {
  // Whole sentences, each ending with its own line break, since they are appended to a scenario as
  // they are.
  std::string ajout;
  std::string attendu;
};

TEST(Sorties, ListeSelonLesParametres) {
  // In the plain list the visited kitchen is named and the unvisited cave is "?", while the
  // grenier above is named though unvisited. Without directions the names stand alone, including
  // that of the cave. The lists shown here end without punctuation, so no {N} follows them.
  const std::vector<CasSorties> cas = {
      {"", "Sorties :{n}{i}- nord − La cuisine{n}{i}- sud − ?{n}{i}- monter − Le grenier"},
      {"Activer l’affichage des lieux inconnus.\n",
       "Sorties :{n}{i}- nord − La cuisine{n}{i}- sud − La cave{n}{i}- monter − Le grenier"},
      {"Désactiver l’affichage des directions des sorties.\n",
       "Sorties :{n}{i}- La cuisine{n}{i}- La cave{n}{i}- Le grenier"},
      {"Désactiver l’affichage des sorties.\n", ""},
      // A closed visible door leaves the exit in the list, marked as blocked.
      {"La trappe est une porte en haut de la grotte.\nElle est fermée.\n",
       "Sorties :{n}{i}- nord − La cuisine{n}{i}- sud − ?{n}{i}- monter ({/obstrué/}) − Le grenier"},
      {"La trappe est une porte en haut de la grotte.\nElle est fermée.\n"
       "Désactiver l’affichage des directions des sorties.\n",
       "Sorties :{n}{i}- La cuisine{n}{i}- La cave{n}{i}- Le grenier ({/obstrué/})"},
      // Hidden exits are left out.
      {"La trappe est une porte en haut de la grotte.\nElle est fermée et invisible.\n"
       "Le rocher est un obstacle au sud de la grotte.\nIl est couvrant.\n",
       "Sorties :{n}{i}- nord − La cuisine"},
      {"Le rocher est un obstacle au nord de la grotte.\n",
       "Sorties :{n}{i}- nord ({/obstrué/}) − La cuisine{n}{i}- sud − ?{n}{i}- monter − Le grenier"},
  };
  for (const auto& [ajout, attendu] : cas) {
    SCOPED_TRACE(ajout);
    // The scenario differs from case to case, so the game is built again inside the loop.
    ContenuEssai essai(lieuxAutour + ajout);
    // Must come before the list is asked for: an unvisited kitchen would appear as "?", as the
    // cave does.
    essai.ajouterEtat(essai.lieu("cuisine"), "visité");
    EXPECT_EQ(essai.interpreter("[sorties ici]"), attendu);
  }
}

TEST(Sorties, AucuneSortie) {
  ContenuEssai essai("La grotte est un lieu.\n");
  EXPECT_EQ(essai.interpreter("[sorties ici]"), "Il n’y a pas de sortie.{N}");
  // With no position there is no place to list exits for, and the result is empty rather than the
  // sentence about having no exit.
  essai.partie.jeu->joueur->position.reset();
  EXPECT_EQ(essai.interpreter("<[sorties ici]>"), "<>");
}

TEST(Sorties, LigneDUnLieuVoisin) {
  ContenuEssai essai(
      "La grotte est un lieu.\n"
      "Le jardin est un lieu à l’extérieur de la grotte.\n"
      "Le puits est un lieu en bas de la grotte.\n"
      "La chambre est un lieu à l’intérieur de la grotte.\n"
      "Le bois est un lieu à l’ouest de la grotte.\n");
  InstructionDire& dire = essai.dire;
  const int grotte = essai.lieu("grotte").id;
  // The first half of each pair is already the text obtained, not a text to interpret: the calls
  // run while the list is built. The last argument asks for unknown places to be named, so the
  // jardin goes from "?" to "Le jardin". With false, the puits below and the chambre inside are
  // named all the same, but the bois to the west is not. The call without that argument gives the
  // bare name.
  const std::vector<CasDire> cas = {
      {dire.afficherLieuVoisinEtLocalisation(ELocalisation::exterieur, grotte, essai.lieu("jardin").id,
                                             false),
       "sortir − ?"},
      {dire.afficherLieuVoisinEtLocalisation(ELocalisation::exterieur, grotte, essai.lieu("jardin").id, true),
       "sortir − Le jardin"},
      {dire.afficherLieuVoisinEtLocalisation(ELocalisation::bas, grotte, essai.lieu("puits").id, false),
       "descendre − Le puits"},
      {dire.afficherLieuVoisinEtLocalisation(ELocalisation::interieur, grotte, essai.lieu("chambre").id,
                                             false),
       "entrer − La chambre"},
      {dire.afficherLieuVoisinEtLocalisation(ELocalisation::ouest, grotte, essai.lieu("bois").id, false),
       "ouest − ?"},
      {dire.afficherLieuVoisinEtLocalisation(ELocalisation::dessous, grotte, essai.lieu("bois").id, true),
       "d"},
      {dire.afficherLieuVoisin(ELocalisation::ouest, grotte, essai.lieu("bois").id), "Le bois"},
  };
  for (const auto& [obtenu, attendu] : cas) EXPECT_EQ(obtenu, attendu);
}

TEST(Obstacle, VersUneDirection) {
  const std::string cuisine = "La grotte est un lieu.\nLa cuisine est un lieu au nord de la grotte.\n";
  // Without an aperçu of its own, the obstacle gets a default sentence agreeing in number; an
  // aperçu replaces it. A closed door blocks and is described with its gender and number, as in
  // "fermée", "fermé" and "fermées"; an open one counts as no obstacle.
  const std::vector<CasSorties> cas = {
      {"", "(aucun obstacle)"},
      {"Le rocher est un obstacle au nord de la grotte.\n", "Le rocher est dans le chemin.{N}"},
      {"Les ronces sont des obstacles au nord de la grotte.\n", "Les ronces sont dans le chemin.{N}"},
      {"Le rocher est un obstacle au nord de la grotte.\nSon aperçu est \"Un rocher vous barre la "
       "route.\".\n",
       "Un rocher vous barre la route.{N}"},
      {"La porte est une porte au nord de la grotte.\nElle est fermée.\n", "La porte est fermée.{N}"},
      {"Le portail est une porte au nord de la grotte.\nIl est fermé.\n", "Le portail est fermé.{N}"},
      {"Les grilles sont des portes au nord de la grotte.\nElles sont fermées.\n",
       "Les grilles sont fermées.{N}"},
      {"La porte est une porte au nord de la grotte.\nElle est ouverte.\n", "(aucun obstacle)"},
      // An obstacle comes before a door in the same direction.
      {"La porte est une porte au nord de la grotte.\nElle est fermée.\n"
       "Le rocher est un obstacle au nord de la grotte.\n",
       "Le rocher est dans le chemin.{N}"},
  };
  for (const auto& [ajout, attendu] : cas) {
    SCOPED_TRACE(ajout);
    ContenuEssai essai(cuisine + ajout);
    Localisation nord = Localisations::Nord;
    // The {N} comes from the final point of the sentence; "(aucun obstacle)" ends with a
    // parenthesis and gets none.
    EXPECT_EQ(essai.interpreter("[obstacle vers ceci]", &nord), attendu);
    // Towards the place that lies that way, the same.
    EXPECT_EQ(essai.interpreter("[obstacle vers cela]", nullptr, &essai.lieu("cuisine")), attendu);
  }
}

TEST(Obstacle, ApercuCompte) {
  ContenuEssai essai(
      "La grotte est un lieu.\nLa cuisine est un lieu au nord de la grotte.\n"
      "Le rocher est un obstacle au nord de la grotte.\n"
      "Son aperçu est \"[1ère fois]Un rocher énorme.[puis]Encore ce rocher.[fin choix]\".\n");
  // Each direct call evaluates the aperçu again and counts one display, so the second call moves
  // on to the later wording and the count ends at 2.
  EXPECT_EQ(essai.dire.afficherObstacle(ELocalisation::nord), "Un rocher énorme.");
  EXPECT_EQ(essai.dire.afficherObstacle(ELocalisation::nord), "Encore ce rocher.");
  EXPECT_EQ(essai.objet("rocher").nbAffichageApercu(), 2);
}

TEST(Obstacle, VersLExterieur) {
  const std::string grotte =
      "La grotte est un lieu.\n"
      "Le jardin est un lieu au nord de la grotte.\n"
      "Le rocher est un obstacle au nord de la grotte.\n";
  // The only way out the player can see is the one "sortir" takes.
  ContenuEssai seule(grotte);
  EXPECT_EQ(seule.dire.afficherObstacle(ELocalisation::exterieur), "Le rocher est dans le chemin.");
  ContenuEssai deux(grotte + "La plage est un lieu au sud de la grotte.\n");
  // With a second way out, no single exit stands for the outside, so the rock to the north is no
  // longer reported.
  EXPECT_EQ(deux.dire.afficherObstacle(ELocalisation::exterieur), "(aucun obstacle)");
}

TEST(Obstacle, LieuQuiNEstPasVoisin) {
  ContenuEssai essai(
      "La grotte est un lieu.\nLa cuisine est un lieu au nord de la grotte.\n"
      "Le rocher est un obstacle au nord de la grotte.\n"
      "La cave est un lieu au nord de la cuisine.\n");
  // The cave lies two steps north, beyond the kitchen, so the rock at the grotte's own exit does
  // not count for it. The second argument is the text returned when there is no obstacle to
  // report; it replaces "(aucun obstacle)".
  EXPECT_EQ(essai.dire.afficherObstacle(essai.lieu("cave"), "rien"), "rien");
  EXPECT_EQ(essai.dire.afficherObstacle(essai.lieu("cuisine"), "rien"), "Le rocher est dans le chemin.");
}

}  // namespace
}  // namespace grivon
