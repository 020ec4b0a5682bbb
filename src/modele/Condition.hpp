#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commun/Boite.hpp"
#include "modele/GroupeNominal.hpp"
#include "modele/ProprieteJeu.hpp"
#include "modele/ValeurLue.hpp"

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

// What the subject of a condition names, as the compiler read it: a word of the turn, or (par nom) an
// element, a counter or a property found by its name.
enum class SujetCondition : unsigned char {
  parNom,
  ici,
  ceci,
  cela,
  quantiteTapeeCeci,  // "quantitéCeci": the quantity the player typed
  quantiteTapeeCela,
  quantiteDeCeci,  // "quantité de ceci": the quantity the element holds
  quantiteDeCela,
  prepositionCeci,  // "la préposition de ceci": the preposition typed before ceci
  prepositionCela,
  regle,            // "la règle se déclenche …"
  infinitifAction,  // "l’infinitif de l’action"
  vers              // "la sortie vers ceci", "la porte vers le nord", "l’obstacle vers …"
};

// One elementary condition: subject, verb, negation, complement.
struct Condition {
  Boite<GroupeNominal> sujet;
  std::string verbe;
  std::optional<std::string> negation;  // "pas", "plus", "ni", "aucun", "aucune"
  std::optional<std::string> complement;
  Boite<GroupeNominal> sujetComplement;
  // The subject read as a value of the game ("le prix de ceci"), by the compiler, when it reads as one.
  Boite<ProprieteJeu> proprieteSujet;
  SujetCondition sorteSujet = SujetCondition::parNom;
  // The complement read as a value, for the verbs that compare one ("vaut", "dépasse", "atteint").
  Boite<ValeurLue> valeurComplement;
};

// An entry of a parsed condition tree: a leaf holds a condition, a group holds sub-conditions.
struct ConditionMulti {
  LienCondition lienFrereAine = LienCondition::aucun;
  Boite<Condition> condition;  // on the heap: a group holds none
  std::vector<ConditionMulti> sousConditions;
  LienCondition typeLienSousConditions = LienCondition::aucun;
  int nbErreurs = 0;
  std::vector<std::string> erreurs;
};

}  // namespace grivon
