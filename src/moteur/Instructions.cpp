#include "moteur/Instructions.hpp"

#include <string>

#include "commun/Console.hpp"
#include "commun/Utf8.hpp"

namespace grivon {

Instructions::Instructions(Jeu& jeu, ElementsJeuUtils& eju, bool verbeux)
    : jeu_(jeu),
      eju_(eju),
      verbeux_(verbeux),
      conditions_(jeu, verbeux),
      dire_(jeu, eju, verbeux),
      executer_(jeu, eju, verbeux),
      deplacerCopier_(jeu, eju, verbeux),
      changer_(jeu, eju, verbeux) {
  changer_.definirDeplacerCopier(&deplacerCopier_);
  executer_.instructions(this);
}

Resultat Instructions::executerInstructions(std::vector<Instruction>& instructions,
                                            const ContexteTour& contexte) {
  Resultat resultat(true, "", 0);
  for (Instruction& instruction : instructions) resultat.ajouter(executerInstruction(instruction, contexte));
  return resultat;
}

Resultat Instructions::executerInstruction(Instruction& instruction, const ContexteTour& contexte) {
  // A turn that has done too much runs nothing more; the turn says so once.
  if (!budget_.depenser()) return Resultat(true, "", 0);
  // Counted before anything else, so that the first execution reads 1.
  ++instruction.nbExecutions;
  Resultat sousResultat;
  const bool entre = budget_.entrer();
  if (!entre) {
    console::erreur("executerInstruction : trop d’instructions imbriquées, le tour est arrêté.");
  } else if (instruction.condition) {
    const bool vraie = conditions_.siEstVrai(*instruction.condition, contexte).value_or(false);
    sousResultat = executerInstructions(
        vraie ? instruction.instructionsSiConditionVerifiee : instruction.instructionsSiConditionPasVerifiee,
        contexte);
  } else if (instruction.instruction && !instruction.instruction->infinitif.empty()) {
    sousResultat = executerInfinitif(*instruction.instruction, instruction.nbExecutions, contexte);
  } else {
    console::avertissement("executerInstruction : pas d'infinitif :");
  }
  budget_.sortir();
  Resultat resultat(true, sousResultat.sortie, 1);
  resultat.stopperApresRegle = sousResultat.stopperApresRegle;
  resultat.terminerAvantRegle = sousResultat.terminerAvantRegle;
  resultat.terminerApresRegle = sousResultat.terminerApresRegle;
  return resultat;
}

Resultat Instructions::executerInfinitif(const ElementsPhrase& phrase, int nbExecutions,
                                         const ContexteTour& contexte) {
  const std::string verbe = utf8::minuscules(phrase.infinitif);
  if (verbeux_) console::trace("executerInfinitif >> " + verbe + " " + phrase.complement1.value_or(""));
  if (verbe == "dire") return executerDire(phrase, nbExecutions, contexte);
  if (verbe == "changer") return changer_.executerChanger(phrase, contexte);
  if (verbe == "déplacer") return executerDeplacer(phrase, contexte);
  if (verbe == "copier") return executerCopier(phrase, contexte);
  if (verbe == "effacer") return executerEffacerSujet(phrase, contexte);
  if (verbe == "sauver") return executerSauver(phrase);
  if (verbe == "exécuter") return executerExecuter(phrase, nbExecutions, contexte);
  if (verbe == "stopper") return executerStopper(phrase);
  if (verbe == "terminer" || verbe == "continuer") return executerTerminer(phrase);
  if (verbe == "attendre") return executerAttendre(phrase);
  console::avertissement("executerVerbe : pas compris instruction: " + phrase.infinitif);
  return Resultat(true, "", 1);
}

}  // namespace grivon
