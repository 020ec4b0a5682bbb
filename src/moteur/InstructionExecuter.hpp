#pragma once

#include "modele/ElementJeu.hpp"
#include "modele/Instruction.hpp"
#include "modele/Jeu.hpp"
#include "moteur/AnalyseurCommande.hpp"
#include "moteur/ContexteTour.hpp"
#include "moteur/ElementsJeuUtils.hpp"
#include "moteur/Resultat.hpp"

namespace grivon {

class Commandeur;
class Instructions;

// The instruction "exécuter": the reaction of a character, another action, or a whole command.
//
// The dispatcher and the turn are handed over after construction (each of them needs the other); until
// then a reaction or an action runs nothing and a command answers nothing.
class InstructionExecuter {
 public:
  InstructionExecuter(Jeu& jeu, ElementsJeuUtils& eju, bool verbeux = false);

  void instructions(Instructions* instructions) { instructions_ = instructions; }
  void commandeur(Commandeur* commandeur) { commandeur_ = commandeur; }

  // "exécuter réaction de ceci", "… de cela", "… de ceci concernant cela", "… de cela à ceci".
  Resultat executerReaction(const ExecutionLue& execution, const ContexteTour& contexte);
  // The reaction of `personne` about `sujet` (null: no subject), with the "sujet inconnu" and
  // "aucun sujet" reactions as fallbacks.
  Resultat suiteExecuterReaction(Intitule* personne, Intitule* sujet);
  // "exécuter l’action regarder", "exécuter l’action aller vers ceci": the body and the closing block
  // of the action, without its refusal checks and without rules.
  Resultat executerAction(const ExecutionLue& execution, int nbExecutions, const ContexteTour& contexte);
  // "exécuter la commande \"…\"": a whole nested turn.
  Resultat executerCommande(const ExecutionLue& execution);

 private:
  Jeu& jeu_;
  ElementsJeuUtils& eju_;
  bool verbeux_;
  AnalyseurCommande analyseur_;
  Instructions* instructions_ = nullptr;
  Commandeur* commandeur_ = nullptr;

  Resultat reactionDe(Intitule* personne, Intitule* sujet, const char* messageSiPasObjet);
  Resultat executerActionTrouvee(Action& action, const ContexteTour& contexte);
  Action* actionDuJeu(const Action* action);
};

}  // namespace grivon
