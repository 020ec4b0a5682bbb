/*
 * Carries out the verbs that speak, save a text, run another body or steer the turn. Each function
 * receives a phrase that is already parsed and answers with a Resultat. Stopping or closing an
 * action only sets a flag there for the caller to apply, and waiting for a key is returned as a
 * cut. A saved text and the end of the game are written directly to jeu_.
 */
#include <string>

#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "moteur/CoupuresAuteur.hpp"
#include "moteur/Instructions.hpp"

namespace grivon {

namespace {

// An absent subject gives an empty name, which matches no expected word and so leads each verb to
// its error branch.
std::string nomSujet(const ElementsPhrase& phrase) {
  return phrase.sujet ? phrase.sujet->nom : std::string();
}

std::string texteSujet(const ElementsPhrase& phrase) {
  return phrase.sujet ? phrase.sujet->enTexte() : "(aucun)";
}

// The text between the quotes of "dire \"…\"": the first and the last character go, whatever they are.
std::string sansGuillemets(std::string_view complement) {
  // Characters are removed whole, not byte by byte. For "«a»", 5 bytes in UTF-8, debut moves to 2;
  // fin steps back over the continuation byte to 4, then over the lead byte to 3, which leaves
  // "a".
  const std::string rogne = utf8::rogner(complement);
  std::size_t debut = 0;
  if (rogne.empty()) return rogne;
  utf8::lireCaractere(rogne, debut);
  std::size_t fin = rogne.size();
  while (fin > debut && (static_cast<unsigned char>(rogne[fin - 1]) & 0xC0) == 0x80) --fin;
  if (fin > debut) --fin;
  // A text of one character leaves fin equal to debut and gives an empty text. Spaces just inside
  // the quotes are trimmed as well.
  return utf8::rogner(std::string_view(rogne).substr(debut, fin > debut ? fin - debut : 0));
}

}  // namespace

Resultat Instructions::executerDire(const ElementsPhrase& phrase, int nbExecutions,
                                    const ContexteTour& contexte) {
  const std::string texte = sansGuillemets(phrase.complement1.value_or(""));
  return resultatAvecCoupures(dire_.interpreterContenuDire(texte, nbExecutions, contexte));
}

// The text is trimmed and put in lower case before it is kept. Nothing checks for duplicates, so
// saving the same text twice adds two entries.
Resultat Instructions::executerSauver(const ElementsPhrase& phrase) {
  if (!phrase.complement1) return Resultat(false, "", 1);
  // The quotes stay: the history condition compares the text as written between them.
  jeu_.sauvegardes.push_back(utf8::minuscules(utf8::rogner(*phrase.complement1)));
  return Resultat(true, "", 1);
}

Resultat Instructions::executerExecuter(const ElementsPhrase& phrase, int nbExecutions,
                                        const ContexteTour& contexte) {
  if (!phrase.execution) {
    console::erreur(
        "executerInfinitif >> exécuter >> complément autre que  « réaction de … », « l’action xxxx… » ou « "
        "la "
        "commande \"xxx…\" » pas pris en charge. sujet=" +
        phrase.complement1.value_or(""));
    return Resultat(false, "", 1);
  }
  // Only an action receives the number of executions, and a command is run without the context of
  // this turn.
  switch (phrase.execution->sorte) {
    case SorteExecution::reaction:
      return executer_.executerReaction(*phrase.execution, contexte);
    case SorteExecution::action:
      return executer_.executerAction(*phrase.execution, nbExecutions, contexte);
    case SorteExecution::commande:
      return executer_.executerCommande(*phrase.execution);
  }
  return Resultat(false, "", 1);
}

Resultat Instructions::executerStopper(const ElementsPhrase& phrase) {
  Resultat resultat(true, "", 1);
  if (utf8::minuscules(nomSujet(phrase)) == "action") {
    // Nothing is interrupted here: the flag travels with the result, and the action stops only
    // when the caller reads it.
    resultat.stopperApresRegle = true;
  } else {
    console::erreur("executerInfinitif >> stopper >> sujet autre que  « action » pas pris en charge. sujet=" +
                    texteSujet(phrase));
    resultat.succes = false;
  }
  return resultat;
}

// "terminer" and "continuer" mean the same: the game ends, or the closing block of the action is placed
// before or after the text of the rule.
Resultat Instructions::executerTerminer(const ElementsPhrase& phrase) {
  Resultat resultat(true, "", 1);
  const std::string nom = nomSujet(phrase);
  if (nom == "jeu") {
    jeu_.termine = true;
  } else if (utf8::minuscules(nom) == "action") {
    // The subject needs no test, since its name has just been found to be "action". Only the
    // epithet "avant" places the closing block before the rule; another epithet, or none, places
    // it after.
    const bool avant = phrase.sujet->epithete && utf8::minuscules(*phrase.sujet->epithete) == "avant";
    if (avant) {
      resultat.terminerAvantRegle = true;
    } else {
      resultat.terminerApresRegle = true;
    }
  } else {
    console::erreur(
        "executerInfinitif >> terminer >> sujet autre que  « action » ou « jeu » pas pris en charge. sujet=" +
        texteSujet(phrase));
    resultat.succes = false;
  }
  return resultat;
}

Resultat Instructions::executerAttendre(const ElementsPhrase& phrase) {
  // No waiting happens in this function; the cut tells the caller where the turn must pause.
  if (utf8::minuscules(nomSujet(phrase)) == "touche") return Resultat::coupure(GenreCoupure::attendreTouche);
  console::erreur("executerInfinitif >> attenre >> sujet autre que  « touche » pas pris en charge. sujet=" +
                  texteSujet(phrase));
  return Resultat(false, "", 1);
}

}  // namespace grivon
