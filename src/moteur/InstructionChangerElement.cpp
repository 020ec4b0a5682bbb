// Changing the states and the position of an element, and the value of a counter.

#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "langue/ListeIntitules.hpp"
#include "moteur/CompteursUtils.hpp"
#include "moteur/InstructionChanger.hpp"

namespace grivon {

namespace {

// The messages name the target as the instruction does, "ceci" for instance, and fall back on the
// target's own name when there is no subject.
std::string texteDuSujet(const ElementsPhrase& instruction, const Intitule& cible) {
  return instruction.sujet ? instruction.sujet->enTexte() : cible.enTexte();
}

}  // namespace

// Tells a change of state from a change of position by the verb alone. The lower-case copy serves
// the comparisons, while the verb as written goes into the error message.
Resultat InstructionChanger::changerElementJeu(ElementJeu& element, const ElementsPhrase& instruction,
                                               const ContexteTour& contexte) {
  const std::string verbe = instruction.verbe.value_or("");
  const std::string mot = utf8::minuscules(verbe);
  if (mot == "est" || mot == "sont") {
    // changerEtats returns nothing, so this branch answers with a success whatever became of the
    // states.
    changerEtats(element, instruction);
    return Resultat(true, "", 1);
  }
  if (mot == "se trouve" || mot == "se trouvent") {
    // The mover receives the subject's noun group and the context, not the element already found.
    return deplacer(instruction.sujet, instruction.preposition1, instruction.sujetComplement1, contexte);
  }
  return Resultat(false,
                  "{n}{+[Instruction « changer » : élément « " + texteDuSujet(instruction, element) +
                      " » : verbe pas pris en charge: « " + verbe + " ».]+}",
                  1);
}

void InstructionChanger::changerEtats(ElementJeu& element, const ElementsPhrase& instruction) {
  const std::string complement = instruction.complement1.value_or("");
  // Only "pas" and "plus" remove a state; with any other text, or none, the states are added. A
  // complement listing two states leads to two additions, but to a single removal under the full
  // text.
  const std::string negation = utf8::rogner(instruction.negation.value_or(""));
  // A negation removes one state, named by the whole complement; otherwise every state of the list is added.
  if (negation == "pas" || negation == "plus") {
    jeu_.etats.retirerEtatElement(element, complement);
    return;
  }
  for (const std::string& etat : ListeIntitules::separerListeIntitulesEt(complement)) {
    jeu_.etats.ajouterEtatElement(element, etat);
  }
}

Resultat InstructionChanger::changerCompteur(Compteur& compteur, const ElementsPhrase& instruction,
                                             const ContexteTour& contexte) {
  const std::string verbe = instruction.verbe.value_or("");
  const std::string mot = utf8::minuscules(verbe);
  // Stays empty when no verb matches, which is the sign of a refusal: "est" is thus rejected for a
  // counter. The view points to string literals, so it remains valid for the call below.
  std::string_view changement;
  if (mot == "augmente" || mot == "augmentent") changement = "augmente";
  if (mot == "diminue" || mot == "diminuent") changement = "diminue";
  if (mot == "vaut" || mot == "valent") changement = "vaut";
  if (changement.empty()) {
    return Resultat(false,
                    "{n}{+[Instruction « changer » : compteur « " + texteDuSujet(instruction, compteur) +
                        " » : verbe pas pris en charge: « " + verbe + " ».]+}",
                    1);
  }
  // Counters and properties share this function, so the same three verbs go through the same code
  // for both.
  CompteursUtils::changerValeurCompteurOuPropriete(&compteur, changement, valeurDe(instruction), eju_,
                                                   contexte);
  return Resultat(true, "", 1);
}

Resultat InstructionChanger::deplacer(const Boite<GroupeNominal>& sujet,
                                      const std::optional<std::string>& preposition,
                                      const Boite<GroupeNominal>& destination, const ContexteTour& contexte) {
  // The mover is null until definirDeplacerCopier has been called; a move asked for before that
  // fails here and does not dereference the pointer.
  if (deplacerCopier_ == nullptr) {
    console::erreur("InstructionChanger : pas de déplaceur pour changer une position.");
    return Resultat(false, "", 1);
  }
  return deplacerCopier_->executerDeplacer(sujet, preposition, destination, contexte);
}

}  // namespace grivon
