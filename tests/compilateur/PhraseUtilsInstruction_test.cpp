/*
 * Checks how scenario instructions and the pieces inside them are parsed: the whole instruction,
 * the article to store, property references and noun groups. Structured results are flattened to
 * one line by the overloads of decrire, which call one another for nested groups and properties,
 * and that line is compared with the expected one. The tables share this notation, so a change to
 * one overload alters the expected text of many cases at once.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "compilateur/PhraseUtils.hpp"

namespace grivon {
namespace {

// ---- One line per record, so that a failing case shows every field at once; ~ marks an absent field.

std::string decrire(const std::optional<std::string>& texte) {
  return texte ? "«" + *texte + "»" : "~";
}

// The bars make a blank inside the determinant visible: "(le |joueur|~)" has an article with its
// trailing blank and no epithet. A missing group is a lone ~, without brackets.
std::string decrire(const Boite<GroupeNominal>& groupe) {
  if (!groupe) return "~";
  return "(" + groupe->determinant.value_or("~") + "|" + groupe->nom + "|" + groupe->epithete.value_or("~") +
         ")";
}

std::string nomType(TypeProprieteJeu type) {
  // There is no default case, so a compiler that checks switches over enums can point out a new
  // kind that has no name here.
  switch (type) {
    case TypeProprieteJeu::proprieteElement:
      return "proprieteElement";
    case TypeProprieteJeu::nombreDeProprieteElement:
      return "nombreDeProprieteElement";
    case TypeProprieteJeu::nombreDeClasseAttributs:
      return "nombreDeClasseAttributs";
    case TypeProprieteJeu::nombreDeClasseAttributsPosition:
      return "nombreDeClasseAttributsPosition";
    case TypeProprieteJeu::inconnu:
      break;
  }
  return "inconnu";
}

// kind: property (determinant|noun) → element, or class [states] preposition element.
std::string decrire(const Boite<ProprieteJeu>& propriete) {
  if (!propriete) return "~";
  std::string texte = nomType(propriete->type) + ":";
  // Only the parts that are filled get printed, so a part set by mistake shows up as extra text
  // and fails the comparison.
  if (propriete->intituleProprieteElement) texte += decrire(propriete->intituleProprieteElement);
  if (!propriete->intituleClasse.empty()) {
    texte += propriete->intituleClasse + "[";
    // States are joined in the order they are stored: "pommes rouges et mûres" shows as
    // "pommes[rouges,mûres]". A class without states keeps its empty brackets.
    for (std::size_t i = 0; i < propriete->nomsEtats.size(); ++i)
      texte += (i ? "," : "") + propriete->nomsEtats[i];
    texte += "]";
  }
  if (propriete->prepositionSpatiale != PrepositionSpatiale::inconnu) {
    texte += " " + std::string(PositionObjet::prepositionSpacialeToString(propriete->prepositionSpatiale));
  }
  if (propriete->intituleElement) texte += " → " + decrire(propriete->intituleElement);
  return texte;
}

// infinitif sujet verbe negation complement1 preposition1 sujetComplement1 proprieteSujet
std::string decrire(const std::optional<ElementsPhrase>& elements) {
  if (!elements) return "(pas une instruction)";
  // The order of the fields is fixed, since the expected lines name none of them. preposition0 is
  // not printed, so these cases do not pin it.
  return elements->infinitif + " " + decrire(elements->sujet) + " " + decrire(elements->verbe) + " " +
         decrire(elements->negation) + " " + decrire(elements->complement1) + " " +
         decrire(elements->preposition1) + " " + decrire(elements->sujetComplement1) + " " +
         decrire(elements->proprieteSujet);
}

struct CasInstruction {
  std::string instruction;
  std::string attendu;
};

// In these cases an instruction fills either the subject or proprieteSujet, not both. "le prix de
// ceci vaut 10" gives a property and no subject, while "le coffre n’est plus invisible" gives the
// subject "le coffre", the verb "est", the negation "plus" and the complement "invisible", with
// the "n’" dropped. Without a conjugated verb, complement1 includes the subject when a second noun
// follows: "ceci vers le joueur" stays whole, and "vers" and "le joueur" are also given apart.
TEST(PhraseUtilsInstruction, decomposerInstructionLitSujetVerbeComplementsEtPropriete) {
  // The second reading of a complement follows word positions, not meaning: "de 50" becomes the
  // noun "de" with the epithet "50", and complement1 is the field that still holds the phrase as
  // written.
  const std::vector<CasInstruction> cas = {
      // A subject and a conjugated verb; the complement is read again as a noun group.
      {"changer le joueur possède ceci", "changer (le |joueur|~) «possède» ~ «ceci» ~ (~|ceci|~) ~"},
      {"changer le coffre n’est plus invisible",
       "changer (le |coffre|~) «est» «plus» «invisible» ~ (~|invisible|~) ~"},
      {"changer le joueur ne possède pas la clé rouillée",
       "changer (le |joueur|~) «possède» «pas» «la clé rouillée» ~ (la |clé|rouillée) ~"},
      {"changer le joueur se trouve dans le salon",
       "changer (le |joueur|~) «se trouve» ~ «dans le salon» «dans» (le |salon|~) ~"},
      {"changer la bourse diminue du prix de ceci",
       "changer (la |bourse|~) «diminue» ~ «du prix de ceci» ~ (du |prix de ceci|~) ~"},
      {"changer ceci est ouvert", "changer (~|ceci|~) «est» ~ «ouvert» ~ (~|ouvert|~) ~"},
      {"changer les pommes sont mûres", "changer (les |pommes|~) «sont» ~ «mûres» ~ (~|mûres|~) ~"},
      {"changer la porte n'est pas verrouillée",
       "changer (la |porte|~) «est» «pas» «verrouillée» ~ (~|verrouillée|~) ~"},
      // One or two noun groups without verb: the complement stays whole only with a second noun.
      {"déplacer le message dans l'inventaire",
       "déplacer (le |message|~) ~ ~ «le message dans l'inventaire» «dans» (l'|inventaire|~) ~"},
      {"déplacer ceci vers le joueur",
       "déplacer (~|ceci|~) ~ ~ «ceci vers le joueur» «vers» (le |joueur|~) ~"},
      {"effacer le gros rocher", "effacer (le |gros|rocher) ~ ~ ~ ~ ~ ~"},
      {"stopper l’action", "stopper (l’|action|~) ~ ~ ~ ~ ~ ~"},
      {"continuer l’action après", "continuer (l’|action|après) ~ ~ ~ ~ ~ ~"},
      {"effacer ceci", "effacer (~|ceci|~) ~ ~ ~ ~ ~ ~"},
      // A property or a counter changed.
      {"changer le prix de ceci vaut 10",
       "changer ~ «vaut» ~ «10» ~ ~ proprieteElement:(le |prix|~) → (~|ceci|~)"},
      {"changer le nombre de pièces de la bourse augmente de 2",
       "changer ~ «augmente» ~ «2» ~ ~ nombreDeProprieteElement:(~|pièces|~) → (la |bourse|~)"},
      {"changer la description du coffre est \"Un coffre.\"",
       "changer ~ «est» ~ «\"Un coffre.\"» ~ ~ proprieteElement:(la |description|~) → (le |coffre|~)"},
      // "est" changes a property only before a quoted text; otherwise it is a state.
      {"changer la couleur du coffre est rouge",
       "changer (la |couleur du coffre|~) «est» ~ «rouge» ~ (~|rouge|~) ~"},
      // A counter that is no property reference is a subject with a conjugated verb.
      {"changer la bourse augmente de 50", "changer (la |bourse|~) «augmente» ~ «de 50» ~ (~|de|50) ~"},
      // Quoted texts and "exécuter" are taken as they are.
      {"dire \"Miam ! C’était bien bon !\"", "dire ~ ~ ~ «\"Miam ! C’était bien bon !\"» ~ ~ ~"},
      {"dire   \"x\"  ", "dire ~ ~ ~ «\"x\"» ~ ~ ~"},
      {"exécuter l’action regarder", "exécuter ~ ~ ~ «l’action regarder» ~ ~ ~"},
      {"exécuter la commande \"prendre la pomme\"",
       "exécuter ~ ~ ~ «la commande \"prendre la pomme\"» ~ ~ ~"},
      {"Exécuter le joueur possède ceci", "Exécuter ~ ~ ~ «le joueur possède ceci» ~ ~ ~"},
      // The infinitive is kept as written; a verb with nothing after its space has no complement.
      {"Dire \"Bonjour\"", "Dire ~ ~ ~ «\"Bonjour\"» ~ ~ ~"},
      {"continuer ", "continuer ~ ~ ~ ~ ~ ~ ~"},
      // A text that matches no complement pattern keeps its complement whole.
      {"dire bonjour à tous les amis", "dire ~ ~ ~ «bonjour à tous les amis» ~ ~ ~"},
      // Not instructions: one word without a following space, no infinitive ending, "si", "sinon".
      {"continuer", "(pas une instruction)"},
      {"si ceci est ouvert: dire \"x\"", "(pas une instruction)"},
      {"sinon dire \"x\"", "(pas une instruction)"},
      {"fin si", "(pas une instruction)"},
      {"", "(pas une instruction)"},
  };
  for (const auto& [instruction, attendu] : cas) {
    SCOPED_TRACE(instruction);
    EXPECT_EQ(decrire(PhraseUtils::decomposerInstruction(instruction)), attendu);
  }
}

// A preposition with its article, or a possessive, is reduced to the plain article: "dans la",
// "d'une" and "ma" all give "la ". The elided form has no blank and comes out with the curved
// apostrophe whichever one was typed. A preposition alone gives an absent value, whereas a blank
// text gives an empty one, so a caller must not treat the two as the same.
TEST(PhraseUtilsInstruction, trouverDeterminantDonneLArticleAStocker) {
  const std::vector<std::pair<std::vector<std::string>, std::optional<std::string>>> cas = {
      {{"la", "à la", "avec la", "sur la", "sous la", "dans la", "concernant la", "de la", "d'une", "d’une",
        "ma", "sa", " la ", "Dans La "},
       "la "},
      {{"le", "au", "avec le", "sur le", "sous le", "dans le", "du", "d'un", "d’un", "mon", "son", "DU"},
       "le "},
      {{"les", "aux", "avec les", "sur les", "sous les", "dans les", "des", "mes", "ses"}, "les "},
      {{"l'", "l’", "à l'", "à l’", "avec l'", "avec l’", "sur l'", "sur l’", "sous l'", "sous l’", "dans l'",
        "dans l’", "de l'", "de l’"},
       "l’"},
      {{"à", "de", "se", "avec", "sur", "sous", "dans"}, std::nullopt},
      {{"  ", ""}, ""},
  };
  for (const auto& [ecrits, attendu] : cas) {
    for (const std::string& ecrit : ecrits) {
      SCOPED_TRACE("«" + ecrit + "»");
      EXPECT_EQ(PhraseUtils::trouverDeterminant(ecrit), attendu);
    }
  }
  // Surrounding spaces and case do not count. Anything else is the trimmed text itself; an absent text gives
  // nothing.
  EXPECT_EQ(PhraseUtils::trouverDeterminant(" quelques "), "quelques");
  // No trailing blank is added to a text the table does not know, so a quantity comes back as "3"
  // where an article would come back as "le ".
  EXPECT_EQ(PhraseUtils::trouverDeterminant("3"), "3");
  // Unlike "avec" or "sur", this word without an article comes back as itself and not as an absent
  // value.
  EXPECT_EQ(PhraseUtils::trouverDeterminant("concernant"), "concernant");
  EXPECT_EQ(PhraseUtils::trouverDeterminant(std::nullopt), std::nullopt);
}

// What follows the first noun decides the form. "le nombre de pièces de la bourse" goes on with a
// second "de" group, so it is a counter held by the purse. "le nombre de pommes sur la table" goes
// on with a place, so it counts a class at a position, and "le nombre de pommes" counts the class
// alone. States may stand between the class and the place. A text without any such link, like "le
// joueur", gives no property.
TEST(PhraseUtilsInstruction, trouverProprieteReconnaitLesTroisFormes) {
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"le prix de ceci", "proprieteElement:(le |prix|~) → (~|ceci|~)"},
      {"la couleur du bouclier", "proprieteElement:(la |couleur|~) → (le |bouclier|~)"},
      {"les pièces de la bourse rouge", "proprieteElement:(les |pièces|~) → (la |bourse|rouge)"},
      {"la taille de l’épée", "proprieteElement:(la |taille|~) → (l’|épée|~)"},
      {"le poids des pommes", "proprieteElement:(le |poids|~) → (les |pommes|~)"},
      {"le nombre de pièces de la bourse", "nombreDeProprieteElement:(~|pièces|~) → (la |bourse|~)"},
      {"le nombre d’étoiles du ciel", "nombreDeProprieteElement:(~|étoiles|~) → (le |ciel|~)"},
      {"le nombre d’objets disponibles", "nombreDeClasseAttributs:objets[disponibles]"},
      {"le nombre de pommes", "nombreDeClasseAttributs:pommes[]"},
      {"le nombre de pommes rouges et mûres dans le panier",
       "nombreDeClasseAttributsPosition:pommes[rouges,mûres] dans → (le |panier|~)"},
      {"le nombre de pommes sur la table", "nombreDeClasseAttributsPosition:pommes[] sur → (la |table|~)"},
      {"le nombre de pommes sous la table", "nombreDeClasseAttributsPosition:pommes[] sous → (la |table|~)"},
      {"le nombre de pommes dans panier", "nombreDeClasseAttributsPosition:pommes[] dans → (~|panier|~)"},
      {"Le nombre de pommes Dans le panier",
       "nombreDeClasseAttributsPosition:pommes[] dans → (le |panier|~)"},
      // Without "le", "nombre" is an ordinary property name.
      {"nombre de pommes", "proprieteElement:(~|nombre|~) → (~|pommes|~)"},
      {"le joueur", "~"},
      {"ceci", "~"},
      {"", "~"},
  };
  for (const auto& [texte, attendu] : cas) {
    SCOPED_TRACE(texte);
    EXPECT_EQ(decrire(PhraseUtils::trouverPropriete(texte)), attendu);
  }
}

// The flag asks for lower case, accented letters included: "L’Épée" becomes "l’" and "épée".
// Without it the capitals stay as written, in the article too.
TEST(PhraseUtilsInstruction, getGroupeNominalLitArticleNomEpithete) {
  EXPECT_EQ(decrire(PhraseUtils::getGroupeNominal("le gros rocher", false)), "(le |gros|rocher)");
  EXPECT_EQ(decrire(PhraseUtils::getGroupeNominal("La Table Basse", false)), "(La |Table|Basse)");
  EXPECT_EQ(decrire(PhraseUtils::getGroupeNominal("La Table Basse", true)), "(la |table|basse)");
  EXPECT_EQ(decrire(PhraseUtils::getGroupeNominal("L’Épée", true)), "(l’|épée|~)");
  // The elided "d’" holds both words together as one noun, so the second is not taken for an
  // epithet.
  EXPECT_EQ(decrire(PhraseUtils::getGroupeNominal("toiles d’araignées", false)), "(~|toiles d’araignées|~)");
  EXPECT_EQ(decrire(PhraseUtils::getGroupeNominal("ceci", true)), "(~|ceci|~)");
  // Refused: indefinite articles, numbers, a noun that begins with "un", an empty or absent text.
  for (const std::string refuse :
       {"une pomme", "des pommes", "3 pommes", "uniforme", "", "le joueur possède ceci"}) {
    SCOPED_TRACE(refuse);
    // "le joueur possède ceci" has three words after its article and is refused, where "le gros
    // rocher", with two, is read as a noun and its epithet.
    EXPECT_EQ(PhraseUtils::getGroupeNominal(refuse, false), std::nullopt);
  }
  EXPECT_EQ(PhraseUtils::getGroupeNominal(std::nullopt, true), std::nullopt);
}

}  // namespace
}  // namespace grivon
