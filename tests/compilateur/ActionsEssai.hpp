/*
 * Turns compiled actions, conditions, instruction lists and events into text, so that a test can
 * compare a whole result with one expected string. The overloads of decrire build on each other:
 * an action describes its two targets, a conditional instruction describes its condition and then
 * both of its branches, and an event describes its two arguments. Conditions and instruction lists
 * nest, so their overloads call themselves. The functions keep no state and only read what they
 * are given.
 */
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "compilateur/AnalyseurCondition.hpp"
#include "modele/Action.hpp"
#include "modele/Regle.hpp"

// One-line descriptions of actions, bodies, conditions and events, so that a failing test shows every
// field at once. An absent field is "~".
namespace grivon::essai_actions {

inline std::string ouTiret(const std::optional<std::string>& texte) {
  // A text that is present but empty stays empty, so it can be told from an absent one.
  return texte ? *texte : "~";
}

// determinant/nom/epithete/priorite
inline std::string decrire(const std::optional<GroupeNominalScore>& cible) {
  if (!cible) return "~";
  // The determinant brings its own trailing space: "un objet mangeable" gives "un
  // /objet/mangeable/~".
  return ouTiret(cible->determinant) + "/" + cible->nom + "/" + ouTiret(cible->epithete) + "/" +
         ouTiret(cible->priorite);
}

// infinitif|prepositionCeci|ceci|prepositionCela|cela|cibleCeci|cibleCela|simplifiee
inline std::string decrire(const Action& action) {
  return action.infinitif + "|" + ouTiret(action.prepositionCeci) + "|" + (action.ceci ? "ceci" : "-") + "|" +
         ouTiret(action.prepositionCela) + "|" + (action.cela ? "cela" : "-") + "|" +
         decrire(action.cibleCeci) + "|" + decrire(action.cibleCela) + "|" +
         (action.simplifiee ? "simplifiée" : "complète");
}

// A leaf: "sujet verbe negation «complement»"; a group: "lien{enfant ; enfant}".
inline std::string decrire(const ConditionMulti& condition) {
  std::string texte;
  // The first part of a group has no link to an elder, so only the later parts begin with their
  // link: "ceci vaut 1 ou 2" gives "ou{ceci vaut ~ «1» ; ou ceci vaut ~ «2»}".
  if (condition.lienFrereAine != LienCondition::aucun) {
    texte += std::string(AnalyseurCondition::texteLien(condition.lienFrereAine)) + " ";
  }
  // A leaf wins over children: if an entry had both, its children would not appear in the text.
  if (condition.condition) {
    const Condition& c = *condition.condition;
    texte += (c.sujet ? c.sujet->enTexte() : "~") + " " + c.verbe + " " + ouTiret(c.negation) + " «" +
             ouTiret(c.complement) + "»";
  } else if (!condition.sousConditions.empty()) {
    texte += std::string(AnalyseurCondition::texteLien(condition.typeLienSousConditions)) + "{";
    for (std::size_t i = 0; i < condition.sousConditions.size(); ++i) {
      texte += (i ? " ; " : "") + decrire(condition.sousConditions[i]);
    }
    texte += "}";
  } else {
    // Neither a leaf nor children: the entry left for a condition that gave no tree.
    texte += "(vide)";
  }
  // Each level appends its own count, so an error counted both in a part and in its group appears
  // at both levels. A count of zero adds nothing, which keeps the expected texts of correct
  // conditions short.
  if (condition.nbErreurs > 0) texte += " !" + std::to_string(condition.nbErreurs);
  return texte;
}

// A plain instruction: "infinitif[sujet|verbe|negation|complement1]"; a conditional:
// "si(condition){…}sinon{…}".
inline std::string decrire(const std::vector<Instruction>& instructions) {
  std::string texte;
  for (std::size_t i = 0; i < instructions.size(); ++i) {
    const Instruction& instruction = instructions[i];
    if (i) texte += " ; ";
    // Whatever is not a plain instruction is written as a conditional. The recursion ends on an
    // empty list, which gives an empty text, so an entry with nothing set reads "si(~){}sinon{}".
    if (instruction.instruction) {
      const ElementsPhrase& e = *instruction.instruction;
      texte += e.infinitif + "[" + (e.sujet ? e.sujet->enTexte() : "~") + "|" + ouTiret(e.verbe) + "|" +
               ouTiret(e.negation) + "|" + ouTiret(e.complement1) + "]";
    } else {
      texte += "si(" + (instruction.condition ? decrire(*instruction.condition) : "~") + "){" +
               decrire(instruction.instructionsSiConditionVerifiee) + "}sinon{" +
               decrire(instruction.instructionsSiConditionPasVerifiee) + "}";
    }
  }
  return texte;
}

// Zero is a value like the others and gives "0"; only an absent number gives "~".
inline std::string decrire(const std::optional<int>& nombre) {
  return nombre ? std::to_string(*nombre) : "~";
}

// One argument of an event: "preposition/texte/quantité"; "-" for an argument the event does not take
// (anything left set on such an argument is shown after it).
inline std::string decrireArgument(bool present, const std::optional<std::string>& preposition,
                                   const std::optional<std::string>& texte,
                                   const std::optional<int>& quantite) {
  const std::string details = ouTiret(preposition) + "/" + ouTiret(texte) + "/" + decrire(quantite);
  if (present) return details;
  // Comparing with the text of three absent fields tells whether something was left behind. A
  // quantity of 2 on an argument that is not taken gives "-(~/~/2)", which differs from the
  // expected "-".
  return details == "~/~/~" ? "-" : "-(" + details + ")";
}

// type|infinitif|ceci|cela
inline std::string decrire(const Evenement& evenement) {
  // A type other than the two tested here is shown as "action".
  std::string texte = evenement.type == TypeEvenement::deplacement ? "déplacement"
                      : evenement.type == TypeEvenement::jeu       ? "jeu"
                                                                   : "action";
  // This preposition is a plain string whose emptiness means absence, so it is made optional
  // first. Passed as it is, an empty one would give "//" style details instead of "~", and an
  // argument not taken would no longer be reduced to "-".
  const std::optional<std::string> prepositionCela =
      evenement.prepositionCela.empty() ? std::nullopt
                                        : std::optional<std::string>(evenement.prepositionCela);
  return texte + "|" + ouTiret(evenement.infinitif) + "|" +
         decrireArgument(evenement.isCeci, evenement.prepositionCeci, evenement.ceci,
                         evenement.quantiteCeci) +
         "|" + decrireArgument(evenement.isCela, prepositionCela, evenement.cela, evenement.quantiteCela);
}

// One text per event, in the order given, so a test checks the number and the order of events too.
inline std::vector<std::string> decrire(const std::vector<Evenement>& evenements) {
  std::vector<std::string> textes;
  for (const Evenement& evenement : evenements) textes.push_back(decrire(evenement));
  return textes;
}

}  // namespace grivon::essai_actions
