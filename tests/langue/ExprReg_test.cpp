#include "langue/ExprReg.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ExprRegCas.hpp"
#include "commun/Utf8.hpp"

namespace grivon {
namespace {

using namespace cas_exprreg;

TEST(ExprReg, ChaqueLigneSeCompile) {
  ASSERT_FALSE(ExprReg::lignes().empty());
  for (const LigneExprReg& ligne : ExprReg::lignes()) {
    SCOPED_TRACE(std::string(ligne.nom));
    EXPECT_TRUE(ExpressionReguliere::creer(ligne.source, ligne.drapeaux).has_value());
  }
}

TEST(ExprReg, LeCatalogueCompileChaqueLigneUneFoisDansLOrdre) {
  const ExprReg& catalogue = ExprReg::catalogue();
  EXPECT_EQ(&catalogue, &ExprReg::catalogue());
  ASSERT_EQ(catalogue.motifs().size(), ExprReg::lignes().size());
  std::set<std::string_view> noms;
  for (std::size_t i = 0; i < catalogue.motifs().size(); ++i) {
    const MotifExprReg& motif = catalogue.motifs()[i];
    const LigneExprReg& ligne = ExprReg::lignes()[i];
    SCOPED_TRACE(std::string(ligne.nom));
    EXPECT_EQ(motif.nom, ligne.nom);
    EXPECT_EQ(motif.source, ligne.source);
    EXPECT_EQ(motif.drapeaux, ligne.drapeaux);
    EXPECT_EQ(motif.expression.motif(), ligne.source);
    EXPECT_EQ(motif.expression.drapeaux(), ligne.drapeaux);
    EXPECT_TRUE(noms.insert(ligne.nom).second) << "nom en double";
    EXPECT_EQ(catalogue.trouver(ligne.nom), &motif);
  }
  EXPECT_EQ(catalogue.trouver("xInexistant"), nullptr);
}

// Each named member is the compiled row of the same name, and every row has its member.
TEST(ExprReg, ChaqueMembreDesigneLaLigneDeSonNom) {
  const ExprReg& catalogue = ExprReg::catalogue();
  // The same list as the catalogue's: a row without a member, or the reverse, does not compile.
  const std::vector<std::pair<std::string_view, const ExpressionReguliere*>> membres = {
#define MOTIF_EXPR_REG(nom, source, drapeaux) {#nom, &catalogue.nom},
#include "langue/ExprRegMotifs.inc"
#undef MOTIF_EXPR_REG
  };

  EXPECT_EQ(membres.size(), ExprReg::lignes().size());
  std::set<const ExpressionReguliere*> distincts;
  for (const auto& [nom, expression] : membres) {
    SCOPED_TRACE(std::string(nom));
    const MotifExprReg* motif = catalogue.trouver(nom);
    ASSERT_NE(motif, nullptr);
    EXPECT_EQ(expression, &motif->expression);
    EXPECT_TRUE(distincts.insert(expression).second);
    // The name's enumerator reaches the same row.
    EXPECT_EQ(&catalogue.motif(static_cast<NomMotif>(motif - catalogue.motifs().data())), expression);
  }
}

// Two dialogue patterns reuse the source of a third one, under their own names.
TEST(ExprReg, LesAliasDeDialogueOntLaSourceDeParlerSujetAvecInterlocuteur) {
  const ExprReg& catalogue = ExprReg::catalogue();
  const std::string& source = catalogue.xCommandeParlerSujetAvecInterlocuteur.motif();
  EXPECT_EQ(catalogue.xCommandeParlerAvecInterlocuteurDeSujet.motif(), source);
  EXPECT_EQ(catalogue.xCommandeDemanderAInterlocuteurSujet.motif(), source);
  EXPECT_EQ(catalogue.xCommandeDemanderAInterlocuteurSujet.drapeaux(), "i");
}

// ---- Placeholder characters

struct CaractereDeRemplacement {
  std::string_view caractere;
  char32_t pointDeCode;
  const ExpressionReguliere& expression;
};

std::vector<CaractereDeRemplacement> caracteresDeRemplacement() {
  const ExprReg& c = ExprReg::catalogue();
  return {
      {ExprReg::caractereDebutTexte, U'\u01B5', c.xCaractereDebutCommentaire},
      {ExprReg::caractereFinTexte, U'\u01B6', c.xCaractereFinCommentaire},
      {ExprReg::caractereRetourLigne, U'\u01B7', c.xCaractereRetourLigne},
      {ExprReg::caractereVirgule, U'\u0294', c.xCaractereVirgule},
      {ExprReg::caracterePointVirgule, U'\u0296', c.xCaracterePointVirgule},
  };
}

TEST(ExprReg, ChaqueCaractereDeRemplacementEstUnSeulPointDeCode) {
  for (const CaractereDeRemplacement& cas : caracteresDeRemplacement()) {
    SCOPED_TRACE(std::string(cas.caractere));
    std::size_t i = 0;
    EXPECT_EQ(utf8::lireCaractere(cas.caractere, i), cas.pointDeCode);
    EXPECT_EQ(i, cas.caractere.size());
  }
}

// Each global pattern finds every occurrence of its own character and of no other: Ƶ and ƶ are a
// case pair, and the patterns do not ignore case.
TEST(ExprReg, ChaqueMotifDeRemplacementTrouveToutesLesOccurrencesDeSonSeulCaractere) {
  const std::vector<CaractereDeRemplacement> tous = caracteresDeRemplacement();
  for (const CaractereDeRemplacement& cas : tous) {
    SCOPED_TRACE(std::string(cas.caractere));
    std::string lesAutres;
    for (const CaractereDeRemplacement& autre : tous)
      if (autre.pointDeCode != cas.pointDeCode) lesAutres += autre.caractere;
    const std::string c(cas.caractere);
    const std::string texte = c + "a" + lesAutres + c + "b" + c;
    EXPECT_TRUE(cas.expression.global());
    EXPECT_FALSE(cas.expression.teste(lesAutres));
    const std::vector<ResultatRegex> trouves = cas.expression.toutes(texte);
    ASSERT_EQ(trouves.size(), 3u);
    EXPECT_EQ(trouves[0].debut, 0u);
    EXPECT_EQ(trouves[1].debut, 1 + c.size() + lesAutres.size());
    EXPECT_EQ(trouves[2].fin, texte.size());
    EXPECT_EQ(cas.expression.remplacer(texte, ""), "a" + lesAutres + "b");
  }
}

// Restoring a quoted text: remove both quote marks, then put back line breaks, semicolons and commas.
TEST(ExprReg, LesMotifsDeRemplacementRestaurentUnTexteCite) {
  const ExprReg& c = ExprReg::catalogue();
  std::string texte =
      std::string(ExprReg::caractereDebutTexte) + "Miam" + std::string(ExprReg::caractereVirgule) + " bon" +
      std::string(ExprReg::caracterePointVirgule) + std::string(ExprReg::caractereRetourLigne) + "fin" +
      std::string(ExprReg::caractereVirgule) + std::string(ExprReg::caractereFinTexte);
  texte = c.xCaractereDebutCommentaire.remplacer(texte, "");
  texte = c.xCaractereFinCommentaire.remplacer(texte, "");
  texte = c.xCaractereRetourLigne.remplacer(texte, "\n");
  texte = c.xCaracterePointVirgule.remplacer(texte, ";");
  texte = c.xCaractereVirgule.remplacer(texte, ",");
  EXPECT_EQ(texte, "Miam, bon;\nfin,");
}

// ---- Numbers, nouns and verbs, noun groups

TEST(ExprReg, NombresNomsEtVerbes) {
  // clang-format off
  verifierCas({
      // Whole numbers: no leading zero, no "-0", "$" only at the very end.
      {"xNombreEntier", "0", {{"0"}}},
      {"xNombreEntier", "42", {{"42"}}},
      {"xNombreEntier", "-17", {{"-17"}}},
      {"xNombreEntier", "007", REFUS},
      {"xNombreEntier", "-0", REFUS},
      {"xNombreEntier", "3.5", REFUS},
      {"xNombreEntier", "", REFUS},
      {"xNombreEntier", "12 ", REFUS},
      {"xNombreEntier", "1\n", REFUS},
      // Decimals: "0" alone has no decimal form; "|" is a separator as well as "." and ",".
      {"xNombreDecimal", "0", {{"0", ABSENT, ABSENT}}},
      {"xNombreDecimal", "3.5", {{"3.5", "3.5", "3"}}},
      {"xNombreDecimal", "0,25", {{"0,25", "0,25", "0"}}},
      {"xNombreDecimal", "3|5", {{"3|5", "3|5", "3"}}},
      {"xNombreDecimal", "12", REFUS},
      {"xNombreDecimal", "03.5", REFUS},
      {"xNombreDecimal", "-3.5", REFUS},
      {"xNombreDecimal", "3.", REFUS},
      {"xNombreDecimal", "3;5", REFUS},

      // Infinitives, maybe pronominal; never a word that begins with an elided article.
      {"xVerbeInfinitif", "manger", {{"manger"}}},
      {"xVerbeInfinitif", "Prendre", {{"Prendre"}}},
      {"xVerbeInfinitif", "se cacher", {{"se cacher"}}},
      {"xVerbeInfinitif", "s’asseoir", {{"s’asseoir"}}},
      {"xVerbeInfinitif", "s'enfuir", {{"s'enfuir"}}},
      {"xVerbeInfinitif", "l'arbre", REFUS},
      {"xVerbeInfinitif", "l’ouvrir", REFUS},
      {"xVerbeInfinitif", "pomme", REFUS},
      {"xVerbeInfinitif", "manger la pomme", REFUS},

      // Noun groups: article, noun (one word or two joined), one epithet.
      {"xGroupeNominal", "la table basse", {{"la ", "table", "basse"}}},
      {"xGroupeNominal", "le gros rocher", {{"le ", "gros", "rocher"}}},
      {"xGroupeNominal", "toiles d’araignées", {{ABSENT, "toiles d’araignées", ABSENT}}},
      {"xGroupeNominal", "L’échoppe", {{"L’", "échoppe", ABSENT}}},
      {"xGroupeNominal", "les pierres", {{"les ", "pierres", ABSENT}}},
      {"xGroupeNominal", "la chambre à coucher", {{"la ", "chambre à coucher", ABSENT}}},
      {"xGroupeNominal", "le bout de papier", {{"le ", "bout de papier", ABSENT}}},
      {"xGroupeNominal", "pomme rouge", {{ABSENT, "pomme", "rouge"}}},
      {"xGroupeNominal", "LA TABLE", {{"LA ", "TABLE", ABSENT}}},
      {"xGroupeNominal", "uniforme", REFUS},
      {"xGroupeNominal", "desserte", REFUS},
      {"xGroupeNominal", "une", REFUS},
      {"xGroupeNominal", "des", REFUS},
      {"xGroupeNominal", "3 pommes", REFUS},
      {"xGroupeNominal", "4x4", REFUS},
      {"xGroupeNominal", "la pomme et la poire", REFUS},
      {"xGroupeNominal", "la porte (f)", REFUS},
      // Ignoring case never turns a non-ASCII letter into an ASCII one: "ſ" is not "s".
      {"xGroupeNominal", "deſ", {{ABSENT, "deſ", ABSENT}}},
  });
  // clang-format on
}

// The prefixes of noun groups are not anchored: the first place where one of them fits is found.
TEST(ExprReg, MotifsDesGroupesNominaux) {
  // clang-format off
  verifierCas({
      {"xDeterminantsArticles", "la pomme", {{"la "}}},
      {"xDeterminantsArticles", "de la farine", {{"de la "}}},
      {"xDeterminantsArticles", "de l’eau", {{"de l’"}}},
      {"xDeterminantsArticles", "Les clés", {{"Les "}}},
      {"xDeterminantsArticles", "Une clé", {{"Une "}}},
      {"xDeterminantsArticles", "l'arbre", {{"l'"}}},
      {"xDeterminantsArticles", "prendre du pain", {{"du "}}},
      {"xDeterminantsArticles", "sa pomme", REFUS},
      {"xDeterminantsAdjectifsPossessifs", "sa description", {{"sa "}}},
      {"xDeterminantsAdjectifsPossessifs", "Leurs chaussures", {{"Leurs "}}},
      {"xDeterminantsAdjectifsPossessifs", "ses clés", {{"ses "}}},
      {"xDeterminantsAdjectifsPossessifs", "la clé", REFUS},
      {"xPronomsPersonnels", "Elle est ici", {{"Elle "}}},
      {"xPronomsPersonnels", "ils sont là", {{"ils "}}},
      {"xPronomsPersonnels", "celui-ci est là", REFUS},
      {"xPronomsDemonstratif", "C’est un objet", {{"C’"}}},
      {"xPronomsDemonstratif", "ce sont des pommes", {{"ce "}}},
      {"xPronomsDemonstratif", "c'est", {{"c'"}}},
      {"xPronomsDemonstratif", "cet objet", REFUS},
      {"xDeterminantsEtPronoms", "son épée", {{"son "}}},
      {"xDeterminantsEtPronoms", "elles sont là", {{"elles "}}},
      {"xDeterminantsEtPronoms", "de l'eau", {{"de l'"}}},
      {"xDeterminantsEtPronoms", "C'est", {{"C'"}}},
      {"xDeterminantsEtPronoms", "pomme", REFUS},

      // Complement of an instruction or condition: preposition, determinant or digits, noun, epithet.
      {"xPrepositionDeterminantArticleNomEpithete", "dans le salon", {{"dans", "le ", "salon", ABSENT}}},
      {"xPrepositionDeterminantArticleNomEpithete", "sur la table basse", {{"sur", "la ", "table", "basse"}}},
      {"xPrepositionDeterminantArticleNomEpithete", "vers le nord", {{"vers", "le ", "nord", ABSENT}}},
      {"xPrepositionDeterminantArticleNomEpithete", "l’inventaire", {{ABSENT, "l’", "inventaire", ABSENT}}},
      {"xPrepositionDeterminantArticleNomEpithete", "de la farine", {{ABSENT, "de la ", "farine", ABSENT}}},
      {"xPrepositionDeterminantArticleNomEpithete", "une pomme rouge", {{ABSENT, "une ", "pomme", "rouge"}}},
      {"xPrepositionDeterminantArticleNomEpithete", "Sous le tapis", {{"Sous", "le ", "tapis", ABSENT}}},
      {"xPrepositionDeterminantArticleNomEpithete", "le chat et le chien", REFUS},
      {"xPrepositionDeterminantArticleNomEpithete", "la porte (f)", REFUS},
      {"xPrepositionDeterminantArticleNomEpithete", "le coffre\n", REFUS},
  });
  // clang-format on
}

}  // namespace
}  // namespace grivon
