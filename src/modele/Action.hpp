#pragma once

#include <optional>
#include <string>
#include <vector>

#include "modele/Condition.hpp"
#include "modele/GroupeNominal.hpp"
#include "modele/Instruction.hpp"

namespace grivon {

// One check of an action: when the condition holds, its results run and the action is refused.
struct Verification {
  std::vector<ConditionMulti> conditions;  // one element
  std::vector<Instruction> resultats;
};

// An action that a command can trigger.
struct Action {
  std::string infinitif;
  std::optional<std::string> prepositionCeci;
  bool ceci = false;
  std::optional<std::string> prepositionCela;
  bool cela = false;
  std::optional<GroupeNominalScore> cibleCeci;
  std::optional<GroupeNominalScore> cibleCela;
  std::optional<std::string> verificationsBrutes;
  std::vector<Verification> verifications;
  std::optional<std::string> instructionsBrutes;
  std::vector<Instruction> instructions;
  std::optional<std::string> instructionsFinalesBrutes;
  std::vector<Instruction> instructionsFinales;
  std::vector<std::string> synonymes;
  bool simplifiee = false;  // declared in the short form; a full action of the same verb is preferred
  int ligne = 0;            // of the sentence that declares it, 0 when unknown
};

// A help entry: the command it documents and its text.
struct Aide {
  std::string infinitif;
  std::string informations;
};

// Display settings of a game.
struct Parametres {
  bool activerAffichageSorties = true;
  bool activerAffichageDirectionSorties = true;
  bool activerAffichageLieuxInconnus = false;
};

}  // namespace grivon
