#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commun/Boite.hpp"
#include "modele/Condition.hpp"
#include "modele/ExecutionLue.hpp"
#include "modele/GroupeNominal.hpp"
#include "modele/ProprieteJeu.hpp"
#include "modele/ValeurLue.hpp"

namespace grivon {

// What an instruction does, resolved from its verb by the compiler.
enum class VerbeInstruction {
  inconnu,  // a command's or a condition's parts, never an instruction the compiler accepted
  dire,
  changer,
  deplacer,
  copier,
  effacer,
  sauver,
  executer,
  stopper,
  terminer,
  continuer,
  attendre
};

// The parts of one instruction (also of a command and of a single condition).
struct ElementsPhrase {
  std::string infinitif;
  VerbeInstruction verbeInstruction = VerbeInstruction::inconnu;
  // Noun groups are on the heap, where there is one: most instructions have neither.
  Boite<GroupeNominal> sujet;
  std::optional<std::string> verbe;
  std::optional<std::string> negation;
  std::optional<std::string> complement1;
  std::optional<std::string> preposition0;  // commands only
  std::optional<std::string> preposition1;
  Boite<GroupeNominal> sujetComplement1;
  Boite<ProprieteJeu> proprieteSujet;
  Boite<ExecutionLue> execution;  // "exécuter" only: its complement as the compiler read it
  Boite<ValeurLue> valeur;        // "changer … vaut/augmente/diminue …": the complement read as a value
};

// One entry of a body: a plain instruction, or a conditional with its two branches.
struct Instruction {
  Boite<ElementsPhrase> instruction;
  Boite<ConditionMulti> condition;
  std::vector<Instruction> instructionsSiConditionVerifiee;
  std::vector<Instruction> instructionsSiConditionPasVerifiee;
  int nbExecutions = 0;
  int ligne = 0;  // of the sentence that holds its body (a rule's own line), 0 when unknown
};

}  // namespace grivon
