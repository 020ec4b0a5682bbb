#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commun/Boite.hpp"
#include "modele/GroupeNominal.hpp"
#include "modele/ProprieteJeu.hpp"

namespace grivon {

// The link word that joins a part of a condition to its elder sibling. After simplification only
// aucun, et, ou and soit remain.
enum class LienCondition {
  aucun,
  et,
  ou,
  ni,
  soit,
  ainsiQue,
  maisPas,
  maisPlus,
  maisBien,
  maisNi,
  maisSoit,
  etSi,
  ouSi
};

// One elementary condition: subject, verb, negation, complement.
struct Condition {
  std::optional<GroupeNominal> sujet;
  std::string verbe;
  std::optional<std::string> negation;  // "pas", "plus", "ni", "aucun", "aucune"
  std::optional<std::string> complement;
  std::optional<GroupeNominal> sujetComplement;
  // The subject read as a value of the game ("le prix de ceci"), by the compiler, when it reads as one.
  Boite<ProprieteJeu> proprieteSujet;
};

// An entry of a parsed condition tree: a leaf holds a condition, a group holds sub-conditions.
struct ConditionMulti {
  LienCondition lienFrereAine = LienCondition::aucun;
  std::optional<Condition> condition;
  std::vector<ConditionMulti> sousConditions;
  LienCondition typeLienSousConditions = LienCondition::aucun;
  int nbErreurs = 0;
  std::vector<std::string> erreurs;
};

}  // namespace grivon
