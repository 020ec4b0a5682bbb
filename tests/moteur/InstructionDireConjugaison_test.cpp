/*
 * Checks that a verb tag in a text becomes the right conjugated form for the object it refers to.
 * The fixture offers a masculine singular and a feminine plural object, and each tag in the table
 * is interpreted for both, so person, agreement of the participle, negation and elision are
 * checked side by side. The remaining tests cover whole sentences and the two fallbacks, a form
 * missing from the table and a target that is not an element of the game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DireEssai.hpp"
#include "PetitJeu.hpp"

namespace grivon {
namespace {

using essai::ConsoleCapturee;
using essai::DireEssai;

const std::string& scenarioVerbes() {
  static const std::string scenario =
      "La grotte est un lieu.\n"
      "Le coffre est un contenant dans la grotte.\n"
      "Les fenêtres (f) sont des objets dans la grotte.\n"
      "Le score est un compteur.\n";
  return scenario;
}

struct Conjugue : ::testing::Test {
  DireEssai essai{scenarioVerbes()};
  // The references are taken from essai and so have to be declared after it. The "(f)" in the
  // scenario gives the windows their gender, on which forms such as "tombées" depend.
  Objet& coffre = essai.objet("coffre");
  Objet& fenetres = essai.objet("fenêtres");
};

TEST_F(Conjugue, PersonneNegationEtPronom) {
  struct Cas {
    std::string texte;
    std::string singulier;  // for le coffre
    std::string pluriel;    // for les fenêtres
  };
  // With être the participle agrees ("sont tombées"), with avoir it does not ("ont disparu"), and
  // reflexive verbs take être. "ne" shortens before a vowel but not before "hait". The output has
  // the typographic apostrophe even when the tag was typed with a straight one.
  const std::vector<Cas> cas = {
      {"[v être ipr pas ceci]", "n’est pas", "ne sont pas"},
      {"[v avoir ipr pas ceci]", "n’a pas", "n’ont pas"},
      {"[v être ipac ceci]", "a été", "ont été"},
      {"[v se fermer ipr pas ceci]", "ne se ferme pas", "ne se ferment pas"},
      {"[v s’ouvrir ipr pas ceci]", "ne s’ouvre pas", "ne s’ouvrent pas"},
      {"[v s'ouvrir ipr ceci]", "s’ouvre", "s’ouvrent"},
      {"[v vivre ipr pas ceci]", "ne vit pas", "ne vivent pas"},
      {"[v tomber ipac plus ceci]", "n’est plus tombé", "ne sont plus tombées"},
      {"[v se laver ipac ceci]", "s’est lavé", "se sont lavées"},
      {"[v se laver ipac pas ceci]", "ne s’est pas lavé", "ne se sont pas lavées"},
      {"[v venir ipr ceci]", "vient", "viennent"},
      {"[v haïr ipr pas ceci]", "ne hait pas", "ne haïssent pas"},
      {"[v apparaître ipqp ceci]", "était apparu", "étaient apparues"},
      {"[v disparaître ipac ceci]", "a disparu", "ont disparu"},
      // "que" follows the whole verb: what it restricts comes after the participle.
      {"[v avoir ipac que ceci]", "n’a eu que", "n’ont eu que"},
      {"[v s’ouvrir ipac que ceci]", "ne s’est ouvert que", "ne se sont ouvertes que"},
      {"[v prendre ipac ni ceci]", "n’a ni pris", "n’ont ni pris"},
      {"[v parler ipas ceci]", "parla", "parlèrent"},
      {"[v finir ipr que ceci]", "ne finit que", "ne finissent que"},
  };
  for (const auto& [texte, singulier, pluriel] : cas) {
    SCOPED_TRACE(texte);
    EXPECT_EQ(essai.interpreter(texte, &coffre), singulier);
    EXPECT_EQ(essai.interpreter(texte, &fenetres), pluriel);
  }
}

TEST_F(Conjugue, PhrasesEntieres) {
  // The ending tag completes the word in front of it, so "ouvert" becomes "ouvertes" for the
  // windows. These sentences end with a full stop and come back with {N}, which the bare verb tags
  // above do not.
  EXPECT_EQ(essai.interpreter("[Intitulé ceci] [v être ipr pas ceci] ouvert[es ceci].", &fenetres),
            "Des fenêtres ne sont pas ouvertes.{N}");
  EXPECT_EQ(essai.interpreter("[Il ceci] [v avoir ipr pas ceci] de prix.", &coffre),
            "Il n’a pas de prix.{N}");
  EXPECT_EQ(essai.interpreter("[Il ceci] [v avoir ipr pas ceci] de prix.", &fenetres),
            "Elles n’ont pas de prix.{N}");
}

TEST_F(Conjugue, FormeAbsenteDeLaTable) {
  // Tense codes keep their case: the tag is read, the table has no such entry.
  EXPECT_EQ(essai.interpreter("[v être IPR ceci]", &coffre), "(forme pas prise en charge : être: IPR 3ps)");
}

TEST_F(Conjugue, CibleQuiNEstPasUnElement) {
  ConsoleCapturee console;
  // A counter has no grammatical number to agree with, so the verb falls back to the third person
  // singular, and the console names the word that caused it.
  EXPECT_EQ(essai.interpreter("[v être ipr cela]", &coffre, &essai.partie.compteur("score")), "est");
  EXPECT_TRUE(console.contient("calculerConjugaison > «cela» n’est pas un élément du jeu"));
}

}  // namespace
}  // namespace grivon
