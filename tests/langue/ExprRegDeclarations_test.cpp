#include <gtest/gtest.h>

#include "ExprRegCas.hpp"

// Patterns of the declarations, tried on part 0 of a sentence: without its final period and without
// the quoted text that may follow.
namespace grivon {
namespace {

using namespace cas_exprreg;

TEST(ExprReg, DeclarationsDElementsAvecPosition) {
  // clang-format off
  verifierCas({
      // 1 article, 2 noun, 3 epithet, 4 gender note, 5 class, 6 attribute, 7 position words, 8 complement, 9 "ici"…
      {"xPositionElementGeneriqueDefini", "Le séjour est un lieu au nord du hall",
       {{"Le ", "séjour", ABSENT, ABSENT, "lieu", ABSENT, "au nord du ", "hall", ABSENT}}},
      {"xPositionElementGeneriqueDefini", "Le joueur se trouve dans la chambre",
       {{"Le ", "joueur", ABSENT, ABSENT, ABSENT, ABSENT, "dans la ", "chambre", ABSENT}}},
      {"xPositionElementGeneriqueDefini", "Les pierres en croix (f) sont des décors sur la plage",
       {{"Les ", "pierres en croix", ABSENT, "(f)", "décors", ABSENT, "sur la ", "plage", ABSENT}}},
      {"xPositionElementGeneriqueDefini", "Le téléphone est un objet parlant ici",
       {{"Le ", "téléphone", ABSENT, ABSENT, "objet", "parlant", ABSENT, ABSENT, "ici"}}},
      {"xPositionElementGeneriqueDefini", "La chambre à coucher est un lieu à l’ouest du hall",
       {{"La ", "chambre à coucher", ABSENT, ABSENT, "lieu", ABSENT, "à l’ouest du ", "hall", ABSENT}}},
      {"xPositionElementGeneriqueDefini", "Le bout de papier est un objet caché sur le fauteuil",
       {{"Le ", "bout de papier", ABSENT, ABSENT, "objet", "caché", "sur le ", "fauteuil", ABSENT}}},
      {"xPositionElementGeneriqueDefini", "La clé dorée est au-dessous de l’armoire",
       {{"La ", "clé", "dorée", ABSENT, ABSENT, ABSENT, "au-dessous de l’", "armoire", ABSENT}}},
      {"xPositionElementGeneriqueDefini", "Le sac est de la farine",
       {{"Le ", "sac", ABSENT, ABSENT, ABSENT, ABSENT, "de la ", "farine", ABSENT}}},
      {"xPositionElementGeneriqueDefini", "Un chat est dans le jardin", REFUS},
      {"xPositionElementGeneriqueDefini", "Il est dans la cuisine", REFUS},
      {"xPositionElementGeneriqueDefini", "Le chat est noir", REFUS},
      {"xPositionElementGeneriqueDefini", "Le sac est de la farine\r", REFUS},

      // "il y a": 1 article or number, 2 noun, 3 epithet, 4 note; "un … est": 5 article, 6 noun,
      // 7 epithet, 8 note; then 9 position words, 10 complement.
      {"xPositionElementGeneriqueIndefini", "Il y a 3 pommes dans le panier",
       {{"3 ", "pommes", ABSENT, ABSENT, ABSENT, ABSENT, ABSENT, ABSENT, "dans le ", "panier"}}},
      {"xPositionElementGeneriqueIndefini", "Il y a du pain sur la table",
       {{"du ", "pain", ABSENT, ABSENT, ABSENT, ABSENT, ABSENT, ABSENT, "sur la ", "table"}}},
      {"xPositionElementGeneriqueIndefini", "Une clé rouillée est sous le paillasson",
       {{ABSENT, ABSENT, ABSENT, ABSENT, "Une ", "clé", "rouillée", ABSENT, "sous le ", "paillasson"}}},
      {"xPositionElementGeneriqueIndefini", "Des pommes rouges sont dans le panier",
       {{ABSENT, ABSENT, ABSENT, ABSENT, "Des ", "pommes", "rouges", ABSENT, "dans le ", "panier"}}},
      {"xPositionElementGeneriqueIndefini", "Un lit est à l’intérieur de la cabane",
       {{ABSENT, ABSENT, ABSENT, ABSENT, "Un ", "lit", ABSENT, ABSENT, "à l’intérieur de la ", "cabane"}}},
      {"xPositionElementGeneriqueIndefini", "Le chat est dans le jardin", REFUS},
      {"xPositionElementGeneriqueIndefini", "Il y a une pomme ici", REFUS},
      {"xPositionElementGeneriqueIndefini", "Une pomme est de la confiture", REFUS},
      {"xPositionElementGeneriqueIndefini", "Il y a 0 pomme dans le panier", REFUS},
  });
  // clang-format on
}

TEST(ExprReg, DeclarationsDElementsSansPosition) {
  // clang-format off
  verifierCas({
      // 1 article, 2 noun, 3 epithet, 4 gender note, 5 class, 6 attribute list.
      {"xDefinitionElementAvecType", "La bouteille est un contenant transparent",
       {{"La ", "bouteille", ABSENT, ABSENT, "contenant", "transparent"}}},
      {"xDefinitionElementAvecType", "La bourse est un compteur initialisé à 100",
       {{"La ", "bourse", ABSENT, ABSENT, "compteur", "initialisé à 100"}}},
      {"xDefinitionElementAvecType", "L’échoppe (f) est un lieu", {{"L’", "échoppe", ABSENT, "(f)", "lieu", ABSENT}}},
      {"xDefinitionElementAvecType", "Les bottes sont des vêtements", {{"Les ", "bottes", ABSENT, ABSENT, "vêtements", ABSENT}}},
      // No ASCII word boundary follows "à", so "à l’" is not refused.
      {"xDefinitionElementAvecType", "La chambre est un lieu à l’ouest du hall",
       {{"La ", "chambre", ABSENT, ABSENT, "lieu", "à l’ouest du hall"}}},
      {"xDefinitionElementAvecType", "Le salon est un lieu au nord du hall", REFUS},
      {"xDefinitionElementAvecType", "Le coffre est un objet dans le salon", REFUS},
      {"xDefinitionElementAvecType", "Le téléphone est un objet ici", REFUS},
      {"xDefinitionElementAvecType", "Un chat est un animal", REFUS},
      {"xDefinitionElementAvecType", "Le sable est fixé", REFUS},

      // 1 article, 2 noun, 3 epithet, 4 gender note, 5 attribute list.
      {"xElementSimpleAttribut", "Le sable est fixé", {{"Le ", "sable", ABSENT, ABSENT, "fixé"}}},
      {"xElementSimpleAttribut", "La racine est inaccessible", {{"La ", "racine", ABSENT, ABSENT, "inaccessible"}}},
      {"xElementSimpleAttribut", "La couleur du bouclier est brun",
       {{"La ", "couleur du bouclier", ABSENT, ABSENT, "brun"}}},
      {"xElementSimpleAttribut", "La porte est fermée et verrouillée",
       {{"La ", "porte", ABSENT, ABSENT, "fermée et verrouillée"}}},
      {"xElementSimpleAttribut", "La porte est fermée, verrouillée et invisible",
       {{"La ", "porte", ABSENT, ABSENT, "fermée, verrouillée et invisible"}}},
      // A property whose value is the quoted text that follows.
      {"xElementSimpleAttribut", "La couleur du bouclier est", REFUS},
      {"xElementSimpleAttribut", "La porte est une porte", REFUS},
      {"xElementSimpleAttribut", "Le chat est dans le jardin", REFUS},
      {"xElementSimpleAttribut", "Le coffre est au salon", REFUS},
      {"xElementSimpleAttribut", "La porte est fermée,", REFUS},
      {"xElementSimpleAttribut", "Elle est fermée", REFUS},
  });
  // clang-format on
}

TEST(ExprReg, DeclarationsParPronoms) {
  // clang-format off
  verifierCas({
      // 1 directional words, or 2 "dans"/"sur"/"sous"; 3 complement; or 4 "ici"…
      {"xPronomPersonnelPosition", "Il est dans la cuisine", {{ABSENT, "dans", "cuisine", ABSENT}}},
      {"xPronomPersonnelPosition", "Elle est ici", {{ABSENT, ABSENT, ABSENT, "ici"}}},
      {"xPronomPersonnelPosition", "Elles sont dessous", {{ABSENT, ABSENT, ABSENT, "dessous"}}},
      {"xPronomPersonnelPosition", "Ils sont au nord du hall", {{"au nord", ABSENT, "hall", ABSENT}}},
      {"xPronomPersonnelPosition", "Celle-ci est à l’intérieur de la tour", {{"à l’intérieur", ABSENT, "tour", ABSENT}}},
      {"xPronomPersonnelPosition", "Il est de la famille", {{ABSENT, ABSENT, "famille", ABSENT}}},
      {"xPronomPersonnelPosition", "Il est dans cuisine", REFUS},
      {"xPronomPersonnelPosition", "Il est rouge", REFUS},
      {"xPronomPersonnelPosition", "Ils est ici", REFUS},

      // 1 "c’est un(e)" or "ce sont des", 2 class, 3 attribute list with its space.
      {"xPronomDemonstratifTypeAttributs", "C'est un objet", {{"C'est un", "objet", ABSENT}}},
      {"xPronomDemonstratifTypeAttributs", "C’est une personne bavarde et souriante",
       {{"C’est une", "personne", " bavarde et souriante"}}},
      {"xPronomDemonstratifTypeAttributs", "Ce sont des pommes rouges", {{"Ce sont des", "pommes", " rouges"}}},
      {"xPronomDemonstratifTypeAttributs", "C'est le salon", REFUS},
      {"xPronomDemonstratifTypeAttributs", "Cest un objet", REFUS},

      // 1 attribute list with its leading space: two characters at least, no final comma.
      {"xPronomPersonnelAttribut", "Elle est fermée, verrouillée et invisible", {{" fermée, verrouillée et invisible"}}},
      {"xPronomPersonnelAttribut", "Il est ouvrable et fermé", {{" ouvrable et fermé"}}},
      {"xPronomPersonnelAttribut", "Ceux-ci sont lourds", {{" lourds"}}},
      // The look-ahead on "une "/"un "/"des " stands before the leading space, so it refuses nothing.
      {"xPronomPersonnelAttribut", "Il est une pomme", {{" une pomme"}}},
      {"xPronomPersonnelAttribut", "Il est x", REFUS},
      {"xPronomPersonnelAttribut", "Il est fermé,", REFUS},
      {"xPronomPersonnelAttribut", "Ils est lourds", REFUS},
  });
  // clang-format on
}

TEST(ExprReg, ProprietesCapacitesEtSynonymes) {
  // clang-format off
  verifierCas({
      // 1 property after a possessive, or 2 property and 3 element; 4 "concernant"…, 5 subjects;
      // 6 verb; 7 value, absent when the quoted text follows.
      {"xProprieteReaction", "Son prix vaut 100", {{"prix", ABSENT, ABSENT, ABSENT, ABSENT, "vaut", "100"}}},
      {"xProprieteReaction", "La couleur du bouclier est", {{ABSENT, "couleur", "bouclier", ABSENT, ABSENT, "est", ABSENT}}},
      {"xProprieteReaction", "La réaction de l'armurier concernant un sujet inconnu est",
       {{ABSENT, "réaction", "armurier", "concernant", "sujet inconnu", "est", ABSENT}}},
      {"xProprieteReaction", "Sa réaction concernant le pantalon, la veste, le bonnet ou les bottes est",
       {{"réaction", ABSENT, ABSENT, "concernant", "pantalon, la veste, le bonnet ou les bottes", "est", ABSENT}}},
      {"xProprieteReaction", "Sa réaction est: si ceci est ouvert, dire",
       {{"réaction", ABSENT, ABSENT, ABSENT, ABSENT, "est", "si ceci est ouvert, dire"}}},
      {"xProprieteReaction", "Leur description sont", {{"description", ABSENT, ABSENT, ABSENT, ABSENT, "sont", ABSENT}}},
      {"xProprieteReaction", "Le prix vaut 100", REFUS},
      {"xProprieteReaction", "Son prix", REFUS},
      {"xProprieteReaction", "La pomme est rouge", REFUS},

      // 1 verb, 2 the rest with its space: empty, never absent, when nothing follows the verb.
      {"xCapacite", "Il permet d’ouvrir la porte", {{"ouvrir", " la porte"}}},
      {"xCapacite", "Il permet de sortir", {{"sortir", ""}}},
      {"xCapacite", "Elles permettent de se cacher", {{"se cacher", ""}}},
      {"xCapacite", "Ils permet de sortir", REFUS},
      {"xCapacite", "Il permet sortir", REFUS},

      // 1 list of synonyms, 2 what they stand for.
      {"xSynonymes", "Interpréter la revue, l'hebdomadaire et le livre comme le magazine",
       {{"la revue, l'hebdomadaire et le livre", "le magazine"}}},
      {"xSynonymes", "interpréter croquer comme manger", {{"croquer", "manger"}}},
      {"xSynonymes", "INTERPRÉTER croquer comme manger", {{"croquer", "manger"}}},
      {"xSynonymes", "Interpreter croquer comme manger", REFUS},
      {"xSynonymes", "interpréter comme manger", REFUS},
  });
  // clang-format on
}

TEST(ExprReg, Types) {
  // clang-format off
  verifierCas({
      // 1 "un"/"une", 2 new type, 3 parent type, 4 attribute list.
      {"xNouveauType", "Un lutin est une personne", {{"Un", "lutin", "personne", ABSENT}}},
      {"xNouveauType", "Un vêtement est un objet portable", {{"Un", "vêtement", "objet", "portable"}}},
      {"xNouveauType", "Une marchandise est portable", REFUS},
      {"xNouveauType", "Un chat noir est un animal", REFUS},

      // 1 "un"/"une", 2 type, 3 attribute list.
      {"xPrecisionType", "Une marchandise est portable", {{"Une", "marchandise", "portable"}}},
      {"xPrecisionType", "Un vêtement est portable et mettable", {{"Un", "vêtement", "portable et mettable"}}},
      {"xPrecisionType", "Un lutin est une personne", REFUS},

      // 1 the digits, found at the end of a counter's attributes.
      {"xInitialiseA", "initialisé à 100", {{"100"}}},
      {"xInitialiseA", "La bourse est un compteur initialisé à 100", {{"100"}}},
      {"xInitialiseA", "initialisées à 12", {{"12"}}},
      {"xInitialiseA", "initialisé à 100 euros", REFUS},
      {"xInitialiseA", "initialisé à -3", REFUS},
      {"xInitialiseA", "initialisé 100", REFUS},
  });
  // clang-format on
}

}  // namespace
}  // namespace grivon
