/*
 * Checks the sentences that begin with a pronoun and complete the element declared just before
 * them. Each case compiles a small scenario: the accepted forms are checked through the one-line
 * description of the element, the refused ones through the full list of errors.
 */
#include "compilateur/AnalyseurAttributs.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioEssai.hpp"

namespace grivon {
namespace {

using essai::compiler;
using essai::decrire;
using essai::verifierElements;

TEST(AnalyseurAttributs, PronomPersonnelAttributs) {
  // New attributes follow those of the declaration: "caché" comes first, then "ouvrable" and
  // "fermé". In the malle case "Ils" changes the gender to m, while "s 1" stays as the declaration
  // set it.
  verifierElements({
      {{"Le coquillage est un contenant caché dans le sable.", "Il est ouvrable et fermé."},
       "coquillage",
       "",
       "le |coquillage|~|contenant|m s 1|coquillage/~|coquillage/dans le /sable|caché,ouvrable,fermé"},
      {{"La porte est une porte.", "Elle est fermée, verrouillée et invisible."},
       "porte",
       "",
       "la |porte|~|porte|f s 1|porte/~|~|fermée,verrouillée,invisible"},
      // The pronoun tells the gender.
      {{"Le coffre est un objet.", "Elle est lourde."},
       "coffre",
       "",
       "le |coffre|~|objet|f s 1|coffre/~|~|lourde"},
      {{"La malle est un objet.", "Ils sont lourds."},
       "malle",
       "",
       "la |malle|~|objet|m s 1|malle/~|~|lourds"},
      // A demonstrative pronoun speaks of the last element instead of naming a new one.
      {{"Le coffre est un objet.", "Celle-ci est lourde et vieille."},
       "coffre",
       "",
       "le |coffre|~|objet|f s 1|coffre/~|~|lourde,vieille"},
  });
  // An element wrongly made from the pronoun would stand beside the coffre, so it is looked up
  // under its own name.
  EXPECT_TRUE(compiler({"Le coffre est un objet.", "Celle-ci est lourde."}).elements("celle-ci").empty());
}

// The class named after the pronoun takes the place of "objet", and the words after it become
// attributes: "un lieu sombre et humide" gives the class "lieu" with "sombre,humide".
TEST(AnalyseurAttributs, PronomDemonstratifClasseEtAttributs) {
  verifierElements({
      {{"Le grenier est un objet.", "C'est un lieu sombre et humide."},
       "grenier",
       "",
       "le |grenier|~|lieu|m s 1|grenier/~|~|sombre,humide"},
      // The class word is kept as written.
      {{"Le truc est un objet.", "C’est une Personne."}, "truc", "", "le |truc|~|Personne|m s 1|truc/~|~|"},
      {{"Les outils sont des objets.", "Ce sont des marchandises."},
       "outils",
       "",
       "les |outils|~|marchandises|m p -1|~/outils|~|"},
  });
}

TEST(AnalyseurAttributs, PhrasesNonComprises) {
  struct Cas {
    std::vector<std::string> lignes;
    std::vector<std::string> erreurs;
  };
  // The first line given is reported as 00002. A case of two lines therefore expects 00003 alone,
  // which also shows that its declaration was accepted. "Une" with a capital counts as an article
  // too.
  const Cas cas[] = {
      // No element yet: the pronoun speaks of nothing.
      {{"Elle est fermée."}, {"00002 : Elle est fermée"}},
      {{"C'est un objet."}, {"00002 : C'est un objet"}},
      // An attribute list may not begin with an article.
      {{"Le coffre est un objet.", "Il est un contenant."}, {"00003 : Il est un contenant"}},
      {{"Les coffres sont des objets.", "Ils sont des contenants."}, {"00003 : Ils sont des contenants"}},
      {{"La malle est un objet.", "Elle est Une malle."}, {"00003 : Elle est Une malle"}},
  };
  for (const auto& [lignes, erreurs] : cas) {
    // The last line is the sentence under test; the lines before it only supply the element.
    SCOPED_TRACE(lignes.back());
    EXPECT_EQ(compiler(lignes).erreurs(), erreurs);
  }
}

}  // namespace
}  // namespace grivon
