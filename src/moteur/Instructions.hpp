#pragma once

#include <memory>
#include <vector>

#include "modele/ElementJeu.hpp"
#include "modele/Instruction.hpp"
#include "modele/Jeu.hpp"
#include "moteur/BudgetTour.hpp"
#include "moteur/ConditionsUtils.hpp"
#include "moteur/ContexteTour.hpp"
#include "moteur/ElementsJeuUtils.hpp"
#include "moteur/InstructionChanger.hpp"
#include "moteur/InstructionDeplacerCopier.hpp"
#include "moteur/InstructionDire.hpp"
#include "moteur/InstructionExecuter.hpp"
#include "moteur/Resultat.hpp"

namespace grivon {

class Commandeur;

// Runs the bodies of rules, actions and reactions: evaluates their conditions, hands each instruction
// verb to its executor and gathers the texts and the flags that steer the turn. No instruction stops a
// list: a failure is told in the output or the console, and the next instruction runs.
class Instructions {
 public:
  Instructions(Jeu& jeu, ElementsJeuUtils& eju, bool verbeux = false);

  // Texts of the game, also those of refusals interpreted by the turn.
  InstructionDire& dire() { return dire_; }
  // The turn, for "exécuter la commande"; given once both exist.
  void commandeur(Commandeur* commandeur) { executer_.commandeur(commandeur); }
  // The work left to the turn; every instruction spends from it.
  BudgetTour& budget() { return budget_; }

  Resultat executerInstructions(std::vector<Instruction>& instructions, const ContexteTour& contexte = {});
  Resultat executerInstruction(Instruction& instruction, const ContexteTour& contexte = {});
  // `ligne`: the scenario line a console message names, 0 for none.
  Resultat executerInfinitif(const ElementsPhrase& phrase, int nbExecutions,
                             const ContexteTour& contexte = {}, int ligne = 0);
  // Takes the object out of the game, and out of the ways between places when it is a door or an
  // obstacle.
  Resultat executerEffacer(Objet& objet);

 private:
  // Writes to the console that a plain instruction failed, with the scenario line it comes from.
  static void signalerEchec(const Instruction& instruction);
  Resultat executerConditionnelle(Instruction& instruction, const ContexteTour& contexte);
  Jeu& jeu_;
  ElementsJeuUtils& eju_;
  bool verbeux_;
  BudgetTour budget_;
  ConditionsUtils conditions_;
  InstructionDire dire_;
  InstructionExecuter executer_;
  InstructionDeplacerCopier deplacerCopier_;
  InstructionChanger changer_;

  Resultat executerDire(const ElementsPhrase& phrase, int nbExecutions, const ContexteTour& contexte);
  Resultat executerSauver(const ElementsPhrase& phrase);
  Resultat executerExecuter(const ElementsPhrase& phrase, int nbExecutions, const ContexteTour& contexte);
  Resultat executerStopper(const ElementsPhrase& phrase);
  Resultat executerTerminer(const ElementsPhrase& phrase);
  Resultat executerAttendre(const ElementsPhrase& phrase);
  Resultat executerEffacerSujet(const ElementsPhrase& phrase, const ContexteTour& contexte);
  Resultat executerDeplacer(const ElementsPhrase& phrase, const ContexteTour& contexte);
  Resultat executerCopier(const ElementsPhrase& phrase, const ContexteTour& contexte);
  // Where "ceci", "cela" or "ici" sends a moved object when it is a direction: the place that way.
  Resultat deplacerVersDirection(const Boite<GroupeNominal>& sujet, const ElementsPhrase& phrase,
                                 const Localisation& direction, const ContexteTour& contexte);
};

}  // namespace grivon
