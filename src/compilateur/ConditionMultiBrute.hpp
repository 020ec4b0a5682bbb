#pragma once

#include <string>
#include <vector>

#include "modele/Condition.hpp"

namespace grivon {

// The raw decomposition of a condition text into parts and link words, before any part is read as a
// subject, a verb and a complement. It lives only while a condition is parsed.
struct ConditionMultiBrute {
  // False for a continuation: a part that gives only a complement and borrows the subject, the verb
  // and the negation of the last full condition before it.
  bool estDebutCondition = true;
  // True for the last of its siblings.
  bool estFrereCadet = false;
  // The link word that joins this part to its elder sibling.
  LienCondition lien = LienCondition::aucun;
  // The text of this part, without a leading "si ".
  std::string conditionBrute;
  // The parts of a group; empty for a leaf.
  std::vector<ConditionMultiBrute> sousConditions;
  // The kind of the links between the children: et, ou, soit, or aucun for an unknown link word.
  LienCondition typeLienSousConditions = LienCondition::aucun;
  // Problems met while decomposing this part (they are not carried into the generated tree).
  int nbErreurs = 0;
};

}  // namespace grivon
