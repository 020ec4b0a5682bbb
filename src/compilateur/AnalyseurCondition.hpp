#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compilateur/ConditionMultiBrute.hpp"
#include "modele/Condition.hpp"

namespace grivon {

// Reads the French conditions written after "si" ("le joueur ne porte ni la veste ni le pantalon",
// "(a vaut 1 ou 2) et si b vaut 3") into a ConditionMulti tree whose leaves are Condition records.
//
// The text is first cut into parts at link words, parenthesised groups set aside; each part is then
// read as a full condition (subject, verb, negation, complement) or as a continuation (a complement
// only); finally the tree is simplified so that the engine sees only the links et, ou and soit and
// every continuation carries the subject and verb it borrows. The author's mistakes never throw:
// they give no tree or a tree whose nbErreurs is not 0.
class AnalyseurCondition {
 public:
  // Deeper nesting of parentheses than this is refused, so that no input can exhaust the stack.
  static constexpr int PROFONDEUR_MAX_PARENTHESES = 32;

  // The whole condition, simplified when it holds no error; nothing when the text is empty, its
  // parentheses are unbalanced or nested too deep.
  static std::optional<ConditionMulti> getConditionMulti(std::string_view conditionString);

  // What a condition's subject names, from its noun ("ici", "quantité de ceci", "la sortie vers …"):
  // the engine finds the subject by that kind, by its name only when it is none of the turn's words.
  static SujetCondition sorteSujet(std::string_view nomSujet);

  // True when every ")" closes an earlier "(" and every "(" is closed.
  static bool parenthesesValides(std::string_view texte);

  // The raw decomposition of a whole condition, or nothing (with a console message) when the text is
  // empty, its parentheses are unbalanced or nested too deep.
  static std::optional<ConditionMultiBrute> decomposerConditionBrute(std::string_view conditionString);

  // Decomposes one part. `estSuite`: the part is a continuation; `estDernier`: it is the last of its
  // siblings; `typeLienAttendu`: the kind its link should have; `lien`: its link to the elder sibling;
  // `sousConditionsCachees`: the parenthesised texts set aside so far, reached through the
  // placeholders "@sc<index>@" written in their place.
  static ConditionMultiBrute decomposerMorceauConditionBrute(std::string_view morceau, bool estSuite,
                                                             bool estDernier, LienCondition typeLienAttendu,
                                                             LienCondition lien,
                                                             std::vector<std::string>& sousConditionsCachees);

  // The tree of a decomposition: leaves read as full conditions or continuations, each unreadable
  // leaf counted in nbErreurs and described in erreurs.
  static ConditionMulti genererConditionMulti(const ConditionMultiBrute& conditionBrute);

  // A full condition: subject, verb, negation, complement; nothing when the text is not one.
  static std::optional<Condition> obtenirConditionSoloDebut(std::string_view conditionString);
  // A continuation: the complement alone; nothing for an empty text.
  static std::optional<Condition> obtenirConditionSoloSuite(std::string_view conditionString);

  // Leaves only the links aucun, et, ou, soit, applies the negations that link words imply and lends
  // each continuation the subject, verb and negation of the last full condition before it.
  static void simplifierConditionMulti(ConditionMulti& conditionMulti);
  // One entry of the tree; returns the last full condition seen, for the entries that follow.
  static std::optional<Condition> simplifierMorceauConditionMulti(
      ConditionMulti& morceau, std::optional<Condition> dernierDebutCondition, bool forcerNegation,
      bool retirerNegation);

  // The link of a link word as written ("mais pas" → maisPas); anything else is aucun.
  static LienCondition getLien(std::string_view texteLien);
  // The kind of a link word: ou, et, soit or aucun.
  static LienCondition getTypeLien(std::string_view texteLien);
  static LienCondition getTypeLien(LienCondition lien);
  // After these links a part is a full condition again, not a continuation.
  static bool estLienNouvelleCondition(LienCondition lien);
  // The text of a link: "-", "et", "ou", …, "ou si".
  static std::string_view texteLien(LienCondition lien);
};

}  // namespace grivon
