/*
 * Checks the two ways of telling what a place, a container, a support or the inventory holds: an
 * indented list and a description in sentences. Most cases are rows of scenario, text, ceci and
 * expected result, each run in a game of its own by a shared helper. The expected strings keep the
 * layout codes, such as {r} for one step of indentation, so spacing and order are compared
 * exactly. Where a row cannot express the case, a test changes states or display counts by hand,
 * or calls the instruction directly to see its success flag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ContenuEssai.hpp"
#include "moteur/InstructionDire.hpp"

namespace grivon {
namespace {

using essai::ContenuEssai;

// A scenario after "La grotte est un lieu.", a text, the object that is ceci (none when empty) and
// what the text becomes.
struct CasContenu {
  std::string scenario;
  std::string texte;
  std::string ceci;
  std::string attendu;
};

// The cave always comes first, so a row may place things in it without declaring it. The trace
// joins scenario and text, because several rows use the same tag and could not be told apart by it
// alone.
void verifier(const std::vector<CasContenu>& cas) {
  for (const auto& [scenario, texte, ceci, attendu] : cas) {
    SCOPED_TRACE(scenario + " / " + texte);
    ContenuEssai essai("La grotte est un lieu.\n" + scenario);
    Intitule* argument = ceci.empty() ? nullptr : &essai.objet(ceci);
    EXPECT_EQ(essai.interpreter(texte, argument), attendu);
  }
}

// The first level is marked "- " and anything deeper "> ", with one {r} more per container: the
// apple in the bag gets two. What lies on a support is not indented further, so the glass appears
// at the same level as the tray. An empty inventory gives no text at all.
TEST(ListerContenu, LignesEnRetrait) {
  verifier({
      {"La lampe est un objet dans l’inventaire.\n"
       "Le sac est un contenant ouvert dans l’inventaire.\n"
       "La pomme est un objet dans le sac.\n"
       "Le plateau est un support dans l’inventaire.\n"
       "Le verre est un objet sur le plateau.\n",
       "[lister objets inventaire]", "",
       "\n {r}- une lampe\n {r}- un sac\n {r}{r}> une pomme\n {r}- un plateau\n {r}- un verre"},
      {"Le sac est un contenant ouvert dans l’inventaire.\n"
       "La boîte est un contenant ouvert dans le sac.\n"
       "La bague est un objet dans la boîte.\n",
       "[lister objets inventaire]", "", "\n {r}- un sac\n {r}{r}> une boîte\n {r}{r}{r}> une bague"},
      {"", "[lister objets inventaire]", "", ""},
      {"La pierre est un objet dans la grotte.\n", "[lister objets ici]", "", "\n {r}- une pierre"},
      {"Le coffre est un contenant ouvert dans la grotte.\nLa clé est un objet dans le coffre.\n",
       "[lister objets dans ceci]", "coffre", "\n {r}- une clé"},
      {"La table est un support dans la grotte.\nLe vase est un objet sur la table.\n",
       "[lister objets sur ceci]", "table", "\n {r}- un vase"},
  });
}

TEST(ListerContenu, UnNidProfondEcritChaqueNiveauUneFoisEtBorneSonRetrait) {
  // Each level handed its whole text up to the one above: the deepest lines were copied once per level.
  std::string scenario = "La boîte 0 est un contenant ouvert dans l’inventaire.\n";
  std::string attendu;
  // Scenario and expected text grow together. Box 0 is declared before the loop because it lies in
  // the inventory, while box k lies in box k - 1. Its line has k + 1 steps of indentation until
  // RETRAIT_MAX is reached, after which deeper lines stop moving to the right.
  for (int k = 0; k < 40; ++k) {
    if (k > 0) {
      scenario += "La boîte " + std::to_string(k) + " est un contenant ouvert dans la boîte " +
                  std::to_string(k - 1) + ".\n";
    }
    attendu += "\n " + InstructionDire::getRetrait(std::min(k + 1, InstructionDire::RETRAIT_MAX)) +
               (k == 0 ? "- " : "> ") + "une boîte " + std::to_string(k);
  }
  // Only the innermost box has nothing in it, so the remark appears once, at the very end.
  attendu += " (vide)";
  ContenuEssai essai("La grotte est un lieu.\n" + scenario);
  EXPECT_EQ(essai.interpreter("[lister objets inventaire]"), attendu);
}

// "porté" is worked out by the game, not declared: the state is set as wearing it would.
TEST(ListerContenu, ObjetPorte) {
  ContenuEssai essai("La grotte est un lieu.\nLa cape est un objet dans l’inventaire.\n");
  essai.ajouterEtat(essai.objet("cape"), "porté");
  // The remark agrees with the object, hence "portée" for the feminine cape.
  EXPECT_EQ(essai.interpreter("[lister objets inventaire]"), "\n {r}- une cape (portée)");
}

// A hidden object is listed unless the tag says "sauf cachés", while an invisible one is left out
// of both results.
TEST(ListerContenu, ObjetsCachesEtInvisibles) {
  const std::string scenario =
      "La clé est un objet caché dans l’inventaire.\nLe fantôme est un objet invisible dans l’inventaire.\n";
  verifier({
      {scenario, "[lister objets inventaire]", "", "\n {r}- une clé"},
      {scenario, "[lister objets inventaire sauf cachés]", "", ""},
  });
}

// A closed container keeps its contents out of the list, unless it is transparent: the jar is
// marked as closed and its fish is still shown. An open one with nothing inside is marked as
// empty. Both remarks agree in gender and number, as in "fermées" and "vides".
TEST(ListerContenu, ContenantsFermesOuVides) {
  verifier({
      {"La boîte est un contenant fermé dans l’inventaire.\nLa bague est un objet dans la boîte.\n",
       "[lister objets inventaire]", "", "\n {r}- une boîte (fermée)"},
      {"Le bocal est un contenant dans l’inventaire.\nIl est fermé et transparent.\n"
       "Le poisson est un objet dans le bocal.\n",
       "[lister objets inventaire]", "", "\n {r}- un bocal (fermé)\n {r}{r}> un poisson"},
      {"La boîte est un contenant ouvert dans l’inventaire.\n", "[lister objets inventaire]", "",
       "\n {r}- une boîte (vide)"},
      {"Les paniers sont des contenants ouverts dans l’inventaire.\n", "[lister objets inventaire]", "",
       "\n {r}- des paniers (vides)"},
      {"Les caisses (f) sont des contenants fermés dans l’inventaire.\n", "[lister objets inventaire]", "",
       "\n {r}- des caisses (fermées)"},
  });
}

TEST(ListerContenu, ObjetDeplaceNommeAvecLArticleDefini) {
  ContenuEssai essai("La grotte est un lieu.\nLa lampe est un objet dans l’inventaire.\n");
  // Losing "intact" is what switches the article from "une" to "la"; the lamp's position is the
  // same as before.
  essai.retirerEtat(essai.objet("lampe"), "intact");
  EXPECT_EQ(essai.interpreter("[lister objets inventaire]"), "\n {r}- la lampe");
}

TEST(ListerContenu, RienAExaminer) {
  ContenuEssai essai("La grotte est un lieu.\nLe score est un compteur.\n");
  // The vector's type is written out because a null pointer and the address of a counter have no
  // common type to deduce.
  for (const Intitule* contenant : std::vector<const Intitule*>{nullptr, &essai.partie.compteur("score")}) {
    const Resultat resultat =
        essai.dire.executerListerContenu(contenant, true, false, false, PrepositionSpatiale::dans);
    EXPECT_FALSE(resultat.succes);
    EXPECT_EQ(resultat.sortie, "");
    EXPECT_EQ(resultat.nombre, 1);
  }
  // An empty inventory gives the same empty text as a target that cannot be examined, so succes is
  // the only way for a caller to tell them apart.
  const Resultat vide = essai.dire.executerListerContenu(essai.partie.jeu->joueur, true, false, false,
                                                         PrepositionSpatiale::dans);
  EXPECT_TRUE(vide.succes);
  EXPECT_EQ(vide.sortie, "");
}

TEST(ListerContenu, Retrait) {
  EXPECT_EQ(InstructionDire::getRetrait(0), "");
  EXPECT_EQ(InstructionDire::getRetrait(1), "{r}");
  EXPECT_EQ(InstructionDire::getRetrait(3), "{r}{r}{r}");
}

// Objects are joined by commas with "et" before the last. A support in the place also gets a
// sentence of its own, which tells what lies on it or that there is nothing particular there. Each
// sentence opens with {U} and the whole closes with a single {N}.
TEST(DecrireContenu, ObjetsSansApercu) {
  verifier({
      {"La table est un support dans la grotte.\nLe vase est un objet sur la table.\n",
       "[décrire objets ici]", "", "{U}Vous voyez une table.{U}Sur la table il y a un vase.{N}"},
      {"La table est un support dans la grotte.\n", "[décrire objets ici]", "",
       "{U}Vous voyez une table.{U}Il n’y a rien de particulier sur la table.{N}"},
      {"La pierre est un objet dans la grotte.\nLe bâton est un objet dans la grotte.\n"
       "La corde est un objet dans la grotte.\n",
       "[décrire objets ici]", "", "{U}Vous voyez une pierre, un bâton et une corde.{N}"},
      {"La pierre est un objet dans la grotte.\nLe bâton est un objet dans la grotte.\n",
       "[décrire objets ici]", "", "{U}Vous voyez une pierre et un bâton.{N}"},
      {"La pierre est un objet dans la grotte.\n", "[décrire objets ici]", "",
       "{U}Vous voyez une pierre.{N}"},
      {"Le coffre est un contenant ouvert dans la grotte.\nLa clé est un objet dans le coffre.\n",
       "[décrire objets dans ceci]", "coffre", "{U}Vous voyez une clé.{N}"},
      // The player's own things are named without "Vous voyez".
      {"La lampe est un objet dans l’inventaire.\nLe sac est un objet dans l’inventaire.\n",
       "[décrire objets inventaire]", "", "une lampe et un sac.{N}"},
  });
}

// An object with its own "aperçu" is taken out of the "Vous voyez" list, while what lies on it is
// still told. A decorative object is not named for itself either, but the cheminée still gets a
// sentence because a candlestick lies on it.
TEST(DecrireContenu, Apercus) {
  verifier({
      {"Le coffre est un contenant dans la grotte.\nSon aperçu est \"Un vieux coffre traîne ici.\".\n"
       "La pierre est un objet dans la grotte.\n",
       "[décrire objets ici]", "", "{U}Un vieux coffre traîne ici.{U}Vous voyez une pierre.{N}"},
      {"La table est un support dans la grotte.\nSon aperçu est \"Une table occupe la pièce.\".\n"
       "Le vase est un objet sur la table.\n",
       "[décrire objets ici]", "", "{U}Une table occupe la pièce.{U}Sur la table il y a un vase.{N}"},
      // "-": neither the table nor what lies on it is mentioned.
      {"La table est un support dans la grotte.\nSon aperçu est \"-\".\nLe vase est un objet sur la table.\n",
       "[décrire objets ici]", "", ""},
      {"La cheminée est un support décoratif dans la grotte.\nLe chandelier est un objet sur la cheminée.\n"
       "Le tableau est un objet décoratif dans la grotte.\n",
       "[décrire objets ici]", "", "{U}Sur la cheminée il y a un chandelier.{N}"},
  });
}

TEST(DecrireContenu, ApercuSansRienADireCetteFois) {
  ContenuEssai essai(
      "La grotte est un lieu.\n"
      "La statue est un objet dans la grotte.\n"
      "Son aperçu est \"[1ère fois]Une statue vous fixe.[fin choix]\".\n"
      "La pierre est un objet dans la grotte.\n");
  ProprieteElement& apercu = *essai.objet("statue").propriete("aperçu");
  // The count is set by hand to 1, which selects the "1ère fois" part of the aperçu. The statue
  // then speaks for itself and only the stone is left for the list.
  apercu.nbAffichage = 1;
  EXPECT_EQ(essai.interpreter("[décrire objets ici]"),
            "{U}Une statue vous fixe.{U}Vous voyez une pierre.{N}");
  // Describing the place does not count as showing the aperçu.
  EXPECT_EQ(apercu.nbAffichage, 1);
  apercu.nbAffichage = 2;
  // At count 2 the aperçu gives an empty text, so the statue returns to the list instead of
  // disappearing. It comes after the stone although the scenario declares it first, so the order
  // of declaration is not kept here.
  EXPECT_EQ(essai.interpreter("[décrire objets ici]"), "{U}Vous voyez une pierre et une statue.{N}");
}

TEST(DecrireContenu, ObjetsCaches) {
  const std::string scenario = "La clé est un objet caché dans la grotte.\n";
  verifier({
      {scenario, "[décrire objets ici]", "", "{U}Vous voyez une clé.{N}"},
      {scenario, "[décrire objets ici sauf cachés]", "", ""},
      {"Le fantôme est un objet invisible dans la grotte.\n", "[décrire objets ici]", "", ""},
  });
}

TEST(DecrireContenu, PortesEtObstaclesDuLieu) {
  // Gives the cave an exit to the north, the direction in which the doors and most of the
  // obstacles of the rows stand.
  const std::string cuisine = "La cuisine est un lieu au nord de la grotte.\n";
  // A door is told with its state, an obstacle with the exit it blocks, shortened to "n" or "e",
  // and the verbs agree with plural names. An aperçu replaces the standard sentence, and an
  // invisible door is not mentioned. When there are objects as well, they come before the
  // obstacle.
  verifier({
      {cuisine + "La porte est une porte au nord de la grotte.\nElle est fermée.\n", "[décrire objets ici]",
       "", "{U}La porte est fermée.{N}"},
      {cuisine + "La porte est une porte au nord de la grotte.\nElle est ouverte.\n", "[décrire objets ici]",
       "", "{U}La porte est ouverte.{N}"},
      {cuisine + "Les grilles sont des portes au nord de la grotte.\nElles sont fermées.\n",
       "[décrire objets ici]", "", "{U}Les grilles sont fermées.{N}"},
      {cuisine + "La porte est une porte au nord de la grotte.\nElle est fermée.\n"
                 "Son aperçu est \"Une lourde porte garde le passage.\".\n",
       "[décrire objets ici]", "", "{U}Une lourde porte garde le passage.{N}"},
      {cuisine + "La porte est une porte au nord de la grotte.\nElle est fermée et invisible.\n",
       "[décrire objets ici]", "", ""},
      {cuisine + "Le rocher est un obstacle au nord de la grotte.\n", "[décrire objets ici]", "",
       "{U}Le rocher bloque la sortie (n).{N}"},
      {"La plage est un lieu à l’est de la grotte.\nLes ronces sont des obstacles à l’est de la grotte.\n",
       "[décrire objets ici]", "", "{U}Les ronces bloquent la sortie (e).{N}"},
      {cuisine + "La pierre est un objet dans la grotte.\nLe rocher est un obstacle au nord de la grotte.\n",
       "[décrire objets ici]", "", "{U}Vous voyez une pierre.{U}Le rocher bloque la sortie (n).{N}"},
  });
}

// What is said about nothing depends on what was examined. An empty place adds no text, so the
// marks around the tag end up side by side. A container is called empty with a pronoun that agrees
// with it, and a support gets "dessus" or "dessous" according to the preposition.
TEST(DecrireContenu, RienADecrire) {
  verifier({
      {"", "<[décrire objets ici]>", "", "<>"},
      {"Le coffre est un contenant ouvert dans la grotte.\n", "[décrire objets dans ceci]", "coffre",
       "Il est vide.{N}"},
      {"La boîte est un contenant ouvert dans la grotte.\n", "[décrire objets dans ceci]", "boîte",
       "Elle est vide.{N}"},
      {"Les caisses (f) sont des contenants ouverts dans la grotte.\n", "[décrire objets dans ceci]",
       "caisses", "Elles sont vides.{N}"},
      {"La table est un support dans la grotte.\n", "[décrire objets sur ceci]", "table",
       "Il n’y a rien dessus.{N}"},
      {"La table est un support dans la grotte.\n", "[décrire objets sous ceci]", "table",
       "Il n’y a rien dessous.{N}"},
  });
}

TEST(DecrireContenu, RienAExaminer) {
  ContenuEssai essai("La grotte est un lieu.\nLe score est un compteur.\n");
  for (const Intitule* contenant : std::vector<const Intitule*>{nullptr, &essai.partie.compteur("score")}) {
    const Resultat resultat = essai.dire.executerDecrireContenu(
        contenant, "{U}Vous voyez ", "Il est vide.", true, false, false, PrepositionSpatiale::dans);
    // The text for nothing is for what could be examined.
    EXPECT_FALSE(resultat.succes);
    EXPECT_EQ(resultat.sortie, "");
  }
  // A place can be examined even when nothing is in it, so the call succeeds and returns the text
  // passed for that case. It comes back exactly as given, without {N}, because the instruction is
  // called directly here.
  const Resultat lieu = essai.dire.executerDecrireContenu(&essai.lieu("grotte"), "{U}Vous voyez ", "Rien.",
                                                          true, false, false, PrepositionSpatiale::dans);
  EXPECT_TRUE(lieu.succes);
  EXPECT_EQ(lieu.sortie, "Rien.");
}

}  // namespace
}  // namespace grivon
