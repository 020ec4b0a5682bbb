/*
 * Plays small games written in French source and compares each reply with the exact sentence the
 * player should read. A case given to jouerCas holds a title, the source of the game, and the
 * commands with their replies; one case adds a list saying where a thing ends up. The sources mix
 * nouns that elide with nouns that do not, uncountable things, and names in the plural. The
 * replies then pin the article, the agreement of the participle and the singular form. CUISINE
 * serves the last three tests, so a change to its sentences touches them all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BibliothequeEssai.hpp"
#include "compilateur/Compilateur.hpp"

// The names the player reads: elided articles before a vowel or a mute h, partitives for what cannot
// be counted, and the singular and plural forms of the names, played in small games.
namespace grivon {
namespace {

using essai::jouerCas;

// Replaces the answer to looking with the title and the description, so the first reply of the
// workshop game shows the article both at the start of a sentence (L’horloge) and inside one
// (l’horloge).
const std::string REGARD = "exécuter regarder: dire \"Regard sur [titre ici]. [description ici]\".\n";

TEST(ElisionEtNombre, ArticlesElides) {
  // L’ hides the gender, so (f) marks île and œuvre as feminine: their replies end in "ajoutée",
  // while âtre and hameçon, left unmarked, get "ajouté". Hache, héros and hibou also begin with h
  // but must keep their full article.
  const std::string atelier = "La horloge est un lieu.\n" + REGARD +
                              "La hache est un objet dans la horloge.\n"
                              "Le héros est un objet dans la horloge.\n"
                              "Le hibou est un objet dans la horloge.\n"
                              "L’île (f) est un objet dans la horloge.\n"
                              "L’âtre est un objet dans la horloge.\n"
                              "L’hameçon est un objet dans la horloge.\n"
                              "L’œuvre (f) est un objet dans la horloge.\n";
  // In the second case the command repeats the unelided article, and "prendre la horloge" must
  // still find the object that the reply calls L’horloge.
  jouerCas({
      {"un mute h et une voyelle accentuée élident, un h aspiré non",
       atelier,
       {{"regarder", "Regard sur L’horloge. Vous êtes dans l’horloge.{N}{N}Il n’y a pas de sortie."},
        {"prendre l’île", "L’île a été ajoutée à votre inventaire."},
        {"prendre l’âtre", "L’âtre a été ajouté à votre inventaire."},
        {"prendre l’hameçon", "L’hameçon a été ajouté à votre inventaire."},
        {"prendre l’œuvre", "L’œuvre a été ajoutée à votre inventaire."},
        {"prendre la hache", "La hache a été ajoutée à votre inventaire."},
        {"prendre le héros", "Le héros a été ajouté à votre inventaire."},
        {"prendre le hibou", "Le hibou a été ajouté à votre inventaire."}}},
      // The article written by the author is corrected too.
      {"article écrit sans élision",
       "Le salon est un lieu.\nLa horloge est un objet dans le salon.\nLe homme est un objet dans le "
       "salon.\n",
       {{"prendre la horloge", "L’horloge a été ajoutée à votre inventaire."},
        {"prendre le homme", "L’homme a été ajouté à votre inventaire."}}},
  });
}

TEST(ElisionEtNombre, MotAvantUneBalise) {
  // The rule answers before any action and then stops it, so its sentence is the whole reply. "de"
  // and "le" stand right before a tag, so whether they elide depends on the word that replaces it:
  // "de" gives "d’effacer" but "de prendre".
  const std::string pressé =
      "Le salon est un lieu.\n"
      "La hache est un objet dans le salon.\n"
      "avant une action quelconque:\n"
      "  dire \"Pas le temps de [infinitif action] : je ne veux pas le [infinitif action].\";\n"
      "  stopper l’action.\n";
  // Only the infinitive decides the elision, not the complement: the hache is the target in three
  // of the commands, with and without elision.
  jouerCas({
      {"de et le devant un infinitif",
       pressé,
       {{"effacer", "Pas le temps d’effacer : je ne veux pas l’effacer."},
        {"examiner la hache", "Pas le temps d’examiner : je ne veux pas l’examiner."},
        {"prendre la hache", "Pas le temps de prendre : je ne veux pas le prendre."},
        {"ouvrir la hache", "Pas le temps d’ouvrir : je ne veux pas l’ouvrir."}}},
  });
}

// "Les sandales sont un objet" makes one thing with a plural name, whereas "sont des objets" makes
// things that can be taken one by one. (f) gives the gender where "les" or "l’" cannot, and
// "portable" is what lets the sandales be worn.
const std::string CUISINE =
    "La cuisine est un lieu.\n"
    "Du pain est un objet dans la cuisine.\n"
    "De la farine est un objet dans la cuisine.\n"
    "De l’eau (f) est un objet dans la cuisine.\n"
    "Les sandales (f) sont un objet portable dans la cuisine.\n"
    "Les clous de girofle sont des objets dans la cuisine.\n"
    "Les bijoux sont des objets dans la cuisine.\n"
    "Les souris (f) sont des objets dans la cuisine.\n"
    "La boîte est un contenant ouvert dans la cuisine.\n";

TEST(ElisionEtNombre, Partitifs) {
  // The partitive belongs to the name shown, not to the words typed: "prendre le pain" finds the
  // same object, and both the reply and the inventory still say "du pain".
  jouerCas({
      {"nommés et trouvés par leur partitif",
       CUISINE,
       {{"prendre du pain", "Du pain a été ajouté à votre inventaire."},
        {"prendre de la farine", "De la farine a été ajoutée à votre inventaire."},
        {"prendre de l’eau", "De l’eau a été ajoutée à votre inventaire."},
        {"afficher inventaire",
         "Votre inventaire contient : \n {r}- du pain\n {r}- de la farine\n {r}- de l’eau"}}},
      {"trouvé par son article défini",
       CUISINE,
       {{"prendre le pain", "Du pain a été ajouté à votre inventaire."},
        {"afficher inventaire", "Votre inventaire contient : \n {r}- du pain"}}},
  });
}

TEST(ElisionEtNombre, UneChoseAuPluriel) {
  // The commands follow on from one another: taken, worn, taken off, put down, then taken again by
  // the singular "la sandale". The reply stays plural, yet the closing list expects a quantity of
  // 1 in the player.
  jouerCas({
      {"les sandales",
       CUISINE,
       {{"prendre les sandales", "Les sandales ont été ajoutées à votre inventaire."},
        {"mettre les sandales", "Vous portez les sandales."},
        {"enlever les sandales", "Vous ne portez plus les sandales."},
        {"poser les sandales", "Vous les avez posées."},
        {"prendre la sandale", "Les sandales ont été ajoutées à votre inventaire."}},
       {{"sandales", "1 dans joueur"}}},
  });
}

TEST(ElisionEtNombre, FormesDuSingulier) {
  // In "clous de girofle" only the head noun changes, "bijoux" drops its x and "souris" stays as
  // it is. The last command takes 2 after 1 has been taken, and the reply counts the 2 just moved.
  jouerCas({
      {"noms composés et pluriels en -oux, -s",
       CUISINE,
       {{"prendre un clou de girofle", "Un clou de girofle a été ajouté à votre inventaire."},
        {"prendre un bijou", "Un bijou a été ajouté à votre inventaire."},
        {"prendre une souris", "Une souris a été ajoutée à votre inventaire."},
        {"prendre 2 clous de girofle", "2 clous de girofle ont été ajoutés à votre inventaire."}}},
  });
}

}  // namespace
}  // namespace grivon
