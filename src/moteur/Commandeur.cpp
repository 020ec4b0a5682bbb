/*
 * Runs the two instruction blocks of a chosen action, settles which of several matching arguments
 * is used, and describes a command as an event. Both blocks go through the game's own action entry
 * and are handed to the instruction runner with the same arguments and event. The choice of an
 * argument depends on shared state: an imposed choice is tried first, and the game's random source
 * is drawn from only when several candidates remain.
 */
#include "moteur/Commandeur.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "langue/MotUtils.hpp"
#include "moteur/BalisesHtml.hpp"
#include "moteur/Declencheur.hpp"
#include "moteur/Instructions.hpp"

namespace grivon {

Commandeur::Commandeur(Jeu& jeu, Instructions& instructions, Declencheur& declencheur, bool verbeux)
    : jeu_(jeu),
      instructions_(instructions),
      declencheur_(declencheur),
      verbeux_(verbeux),
      eju_(jeu, verbeux),
      conditions_(jeu, verbeux),
      analyseur_(jeu, verbeux),
      debogueur_(jeu, instructions, verbeux) {}

// The analyser hands out the game's actions read-only; running one counts the executions of its
// instructions, so the game's own entry is used.
Action* Commandeur::actionDuJeu(const Action* action) {
  for (Action& candidate : jeu_.actions) {
    // Identity is the address, not the content: a copy of an action is not found, and the callers
    // then return a false result with empty text.
    if (&candidate == action) return &candidate;
  }
  return nullptr;
}

Resultat Commandeur::executerAction(const ActionCeciCela& action, const Evenement* evenement) {
  Action* duJeu = actionDuJeu(action.action);
  if (duJeu == nullptr) return Resultat(false, "", 0);
  return instructions_.executerInstructions(duJeu->instructions,
                                            ContexteTour{action.ceci, action.cela, evenement, std::nullopt});
}

Resultat Commandeur::finaliserAction(const ActionCeciCela& action, const Evenement* evenement) {
  Action* duJeu = actionDuJeu(action.action);
  if (duJeu == nullptr) return Resultat(false, "", 0);
  return instructions_.executerInstructions(duJeu->instructionsFinales,
                                            ContexteTour{action.ceci, action.cela, evenement, std::nullopt});
}

Argument* Commandeur::choisirArgument(const std::vector<Argument*>& arguments,
                                      const Boite<GroupeNominal>& groupe, std::string& sortie,
                                      bool pourCela) {
  if (arguments.empty()) return nullptr;
  // The imposed choice counts only for its own side of the command and only if it is among the
  // candidates; otherwise the ordinary choice follows.
  if (choixImpose_ && choixImpose_->pourCela == pourCela) {
    for (Argument* argument : arguments) {
      if (argument == choixImpose_->element) return argument;
    }
  }
  // A single candidate returns before the warning and the draw, so the random sequence does not
  // advance.
  if (arguments.size() == 1) return arguments.front();
  sortie += "{+{/Il y a plusieurs résultats équivalents pour « " +
            (groupe ? BalisesHtml::texteDuJoueur(groupe->enTexte()) : std::string()) +
            " ». Je choisis au hasard./}+}{n}";
  // With three candidates, a draw of 0.5 gives floor(1.5) = 1, the second one. The min below keeps
  // the index on the last entry should the product reach the size.
  const auto indice = static_cast<std::size_t>(std::floor(jeu_.hasard.tirer() * arguments.size()));
  return arguments[std::min(indice, arguments.size() - 1)];
}

namespace {

// An object taken as a whole ("les pommes") counts for its own quantity.
int quantiteArgument(int quantiteTapee, const Argument* argument) {
  // -1 means that no quantity was typed. A typed 3 stays 3; with -1, an object whose quantity is 5
  // gives 5, while a null argument or one that is not an Objet leaves -1.
  if (quantiteTapee != -1) return quantiteTapee;
  if (const auto* objet = dynamic_cast<const Objet*>(argument)) return objet->quantite().value_or(-1);
  return quantiteTapee;
}

}  // namespace

// The action pointer must not be null here, whereas ceci and cela may be: their names and classes
// are then left unset, and isCeci and isCela tell the difference.
Evenement Commandeur::creerEvenement(const ActionCeciCela& action, const ElementsPhrase& commande,
                                     int quantiteCeci, int quantiteCela) const {
  Evenement evenement;
  evenement.type = TypeEvenement::action;
  evenement.infinitif = action.action->infinitif;
  evenement.isCeci = action.ceci != nullptr;
  evenement.prepositionCeci = commande.preposition0;
  evenement.quantiteCeci = quantiteArgument(quantiteCeci, action.ceci);
  if (action.ceci != nullptr) {
    evenement.ceci = action.ceci->nom;
    evenement.classeCeci = action.ceci->classe;
  }
  evenement.isCela = action.cela != nullptr;
  evenement.prepositionCela = commande.preposition1.value_or("");
  evenement.quantiteCela = quantiteArgument(quantiteCela, action.cela);
  if (action.cela != nullptr) {
    evenement.cela = action.cela->nom;
    evenement.classeCela = action.cela->classe;
  }
  return evenement;
}

}  // namespace grivon
