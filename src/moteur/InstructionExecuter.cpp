/*
 * Runs a character's reaction, another action or a whole command from inside an instruction.
 * Reactions and actions go back through the `Instructions` dispatcher, which owns this object,
 * while a command goes to the `Commandeur`; both pointers are null until they are handed over, so
 * each path tests its own before using it. Reactions pass through two checks before their
 * instructions run, and actions are first matched against the game's list. Failures come back as
 * an unsuccessful `Resultat` counting one instruction.
 */
#include "moteur/InstructionExecuter.hpp"

#include <string>

#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "modele/ClasseUtils.hpp"
#include "modele/ElementGenerique.hpp"
#include "moteur/Commandeur.hpp"
#include "moteur/Instructions.hpp"
#include "moteur/InstructionsUtils.hpp"
#include "moteur/Reactions.hpp"

namespace grivon {

InstructionExecuter::InstructionExecuter(Jeu& jeu, ElementsJeuUtils& eju, bool verbeux)
    : jeu_(jeu), eju_(eju), verbeux_(verbeux), analyseur_(jeu, verbeux) {}

// Only the two forms with a second element pass a subject; the others pass null, which asks for
// the reaction without one. The message goes along because `reactionDe` cannot tell which word of
// the phrase was wrong.
Resultat InstructionExecuter::executerReaction(const ExecutionLue& execution, const ContexteTour& contexte) {
  switch (execution.reaction) {
    case ReactionExecutee::ceci:
      return reactionDe(contexte.ceci, nullptr, "Exécuter réaction de ceci: ceci n'est pas un objet");
    case ReactionExecutee::cela:
      return reactionDe(contexte.cela, nullptr, "Exécuter réaction de cela: cela n'est pas un objet");
    case ReactionExecutee::ceciACela:
      return reactionDe(contexte.ceci, contexte.cela,
                        "Exécuter réaction de ceci à cela: ceci n'est pas un objet");
    case ReactionExecutee::celaACeci:
      return reactionDe(contexte.cela, contexte.ceci,
                        "Exécuter réaction de cela à ceci: cela n'est pas un objet");
  }
  return Resultat(false, "", 1);
}

// Stops on null or on anything outside the class "objet", so from here `suiteExecuterReaction`
// always receives an object.
Resultat InstructionExecuter::reactionDe(Intitule* personne, Intitule* sujet, const char* messageSiPasObjet) {
  if (personne == nullptr || !ClasseUtils::heriteDe(personne->classe, "objet")) {
    console::erreur(messageSiPasObjet);
    return Resultat(false, "", 1);
  }
  return suiteExecuterReaction(personne, sujet);
}

Resultat InstructionExecuter::suiteExecuterReaction(Intitule* personne, Intitule* sujet) {
  const std::string nomPersonne = personne ? personne->nom : "(aucune)";
  // Neither branch returns. An object that is not a person gets a warning and may still react;
  // null gets an error, then fails below, since the cast of null gives null and no reaction is
  // looked up.
  if (personne == nullptr || !ClasseUtils::heriteDe(personne->classe, "personne")) {
    if (personne != nullptr && ClasseUtils::heriteDe(personne->classe, "objet")) {
      console::avertissement("suiteExecuterReaction: la personne qui doit réagir n’est pas une personne: " +
                             nomPersonne);
    } else {
      console::erreur(
          "suiteExecuterReaction: la personne qui doit réagir n’est ni une personne, ni un objet: " +
          nomPersonne);
    }
  }
  auto* objet = dynamic_cast<Objet*>(personne);
  Reaction* reaction = objet != nullptr ? reactions::reactionQuiRepond(*objet, sujet) : nullptr;
  if (reaction == nullptr || instructions_ == nullptr) {
    console::erreur("suiteExecuterReaction : cette personne n’a pas de réaction par défaut: " + nomPersonne);
    return Resultat(false, "", 1);
  }
  // The reaction starts with an empty context: the caller's ceci, cela and event do not reach its
  // instructions.
  return instructions_->executerInstructions(reaction->instructions, ContexteTour{});
}

// Running an action needs mutable access, because each instruction counts its executions, but the
// parser's candidate is const. The match is by address, so a copy of an action, even an identical
// one, gives null.
Action* InstructionExecuter::actionDuJeu(const Action* action) {
  for (Action& candidate : jeu_.actions) {
    if (&candidate == action) return &candidate;
  }
  return nullptr;
}

// The count of executions is part of the call, but the other action's texts count their own.
Resultat InstructionExecuter::executerAction(const ExecutionLue& execution, int /*nbExecutions*/,
                                             const ContexteTour& contexte) {
  const std::string& verbe = execution.texte;
  if (verbeux_) console::trace("executerAction >>> " + verbe);
  // Whether ceci and cela are present is part of the search, so a known verb can still end with no
  // compatible candidate.
  const CandidatCommande candidats = analyseur_.chercherCandidatsActionSansControle(
      verbe, execution.ceci.has_value(), execution.cela.has_value());
  if (!candidats.verbeConnu) {
    return Resultat(false, "{+[{_Exécuter Action_} : Action pas trouvée : " + verbe + "]+}", 1);
  }
  if (candidats.candidatsEnLice.empty()) {
    console::erreur("Exécuter l’action: Action pas compatible.");
    return Resultat(false, "{+[{_Exécuter Action_} : Action pas compatible : " + verbe + "]+}", 1);
  }
  // Several matches are refused rather than taking the first, so `front()` below is the only
  // candidate.
  if (candidats.candidatsEnLice.size() > 1) {
    return Resultat(
        false, "{+Aïe: {_Exécuter Action_} : Plusieurs actions compatibles trouvées pour : " + verbe + ".+}",
        1);
  }
  // The special words may stand for a copy made on the spot: it must live while the action runs.
  const Cible ceci = InstructionsUtils::trouverCibleSpeciale(execution.ceci, contexte, eju_, jeu_);
  const Cible cela = InstructionsUtils::trouverCibleSpeciale(execution.cela, contexte, eju_, jeu_);
  // The targets are replaced by those of the phrase, while the event and the triggers remain those
  // of the calling turn.
  const ContexteTour contexteAction{ceci.intitule, cela.intitule, contexte.evenement,
                                    contexte.declenchements};
  Action* action = actionDuJeu(candidats.candidatsEnLice.front());
  if (action == nullptr || instructions_ == nullptr) return Resultat(false, "", 1);
  return executerActionTrouvee(*action, contexteAction);
}

// The closing block is run even if the body failed, and success needs both. The count adds one for
// the action itself: a body of 2 and a closing block of 1 give 4. Texts are joined body first.
Resultat InstructionExecuter::executerActionTrouvee(Action& action, const ContexteTour& contexte) {
  const Resultat corps = instructions_->executerInstructions(action.instructions, contexte);
  const Resultat fin = instructions_->executerInstructions(action.instructionsFinales, contexte);
  // The flags of the other action belong to it: they do not steer the turn that runs it.
  Resultat resultat(corps.succes && fin.succes, "", 1 + corps.nombre + fin.nombre);
  resultat.ajouterSortie(corps);
  resultat.ajouterSortie(fin);
  return resultat;
}

Resultat InstructionExecuter::executerCommande(const ExecutionLue& execution) {
  if (commandeur_ == nullptr) return Resultat(false, "", 1);
  return Resultat::depuisTour(commandeur_->executerCommande(Commandeur::nettoyerCommande(execution.texte)));
}

}  // namespace grivon
