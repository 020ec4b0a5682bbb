#include "moteur/Instructions.hpp"

#include <string>

#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "modele/MessageCompilation.hpp"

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
  for (Instruction& instruction : instructions) {
    if (budget_.epuise()) break;
    resultat.ajouter(executerInstruction(instruction, contexte));
  }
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
    console::erreur(prefixeLigne(instruction.ligne) +
                    "executerInstruction : trop d’instructions imbriquées, le tour est arrêté.");
  } else if (instruction.condition) {
    sousResultat = executerConditionnelle(instruction, contexte);
  } else if (instruction.instruction && !instruction.instruction->infinitif.empty()) {
    sousResultat =
        executerInfinitif(*instruction.instruction, instruction.nbExecutions, contexte, instruction.ligne);
    if (!sousResultat.succes) signalerEchec(instruction);
  } else {
    console::avertissement(prefixeLigne(instruction.ligne) + "executerInstruction : pas d'infinitif :");
  }
  budget_.sortir();
  // Its text goes up one level: counted, so that a text doubled at every level cannot outgrow the turn.
  // The text written so far still goes up (nothing more runs), so that the turn shows it and its end.
  const bool dejaEpuise = budget_.epuise();
  if (!budget_.depenserOctets(sousResultat.sortie.size()) && !dejaEpuise) {
    console::erreur(prefixeLigne(instruction.ligne) +
                    "executerInstruction : le tour a écrit trop de texte, il est arrêté.");
  }
  Resultat resultat(true, "", 1);
  resultat.stopperApresRegle = sousResultat.stopperApresRegle;
  resultat.terminerAvantRegle = sousResultat.terminerAvantRegle;
  resultat.terminerApresRegle = sousResultat.terminerApresRegle;
  resultat.ajouterSortie(std::move(sousResultat));
  return resultat;
}

// A chain of "sinonsi" nests each case in the one before: it is walked case after case rather than
// entered level after level, so that its length never counts as nesting.
Resultat Instructions::executerConditionnelle(Instruction& instruction, const ContexteTour& contexte) {
  Instruction* cas = &instruction;
  while (true) {
    const bool vraie = conditions_.siEstVrai(*cas->condition, contexte).value_or(false);
    std::vector<Instruction>& branche =
        vraie ? cas->instructionsSiConditionVerifiee : cas->instructionsSiConditionPasVerifiee;
    if (vraie || branche.size() != 1 || !branche.front().condition)
      return executerInstructions(branche, contexte);
    cas = &branche.front();
    if (!budget_.depenser()) return Resultat(true, "", 0);
    ++cas->nbExecutions;
  }
}

void Instructions::signalerEchec(const Instruction& instruction) {
  // The author finds the instruction by the line of the sentence that holds it (or of its rule).
  const ElementsPhrase& phrase = *instruction.instruction;
  std::string texte = phrase.infinitif;
  if (phrase.sujet) texte += " " + phrase.sujet->enTexte();
  if (phrase.verbe) texte += " " + *phrase.verbe;
  if (phrase.complement1) texte += " " + *phrase.complement1;
  console::erreur(prefixeLigne(instruction.ligne) + "l’instruction « " + texte + " » a échoué.");
}

Resultat Instructions::executerInfinitif(const ElementsPhrase& phrase, int nbExecutions,
                                         const ContexteTour& contexte, int ligne) {
  if (verbeux_)
    console::trace("executerInfinitif >> " + phrase.infinitif + " " + phrase.complement1.value_or(""));
  switch (phrase.verbeInstruction) {
    case VerbeInstruction::dire:
      return executerDire(phrase, nbExecutions, contexte);
    case VerbeInstruction::changer:
      return changer_.executerChanger(phrase, contexte);
    case VerbeInstruction::deplacer:
      return executerDeplacer(phrase, contexte);
    case VerbeInstruction::copier:
      return executerCopier(phrase, contexte);
    case VerbeInstruction::effacer:
      return executerEffacerSujet(phrase, contexte);
    case VerbeInstruction::sauver:
      return executerSauver(phrase);
    case VerbeInstruction::executer:
      return executerExecuter(phrase, nbExecutions, contexte);
    case VerbeInstruction::stopper:
      return executerStopper(phrase);
    case VerbeInstruction::terminer:
    case VerbeInstruction::continuer:
      return executerTerminer(phrase);
    case VerbeInstruction::attendre:
      return executerAttendre(phrase);
    case VerbeInstruction::inconnu:
      // The compiler refuses an instruction whose verb it does not know: only a hand-made one gets here.
      break;
  }
  console::avertissement(prefixeLigne(ligne) +
                         "executerVerbe : pas compris instruction: " + phrase.infinitif);
  return Resultat(true, "", 1);
}

}  // namespace grivon
