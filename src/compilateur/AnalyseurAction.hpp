#pragma once

#include <string_view>
#include <vector>

#include "compilateur/ContexteAnalyse.hpp"
#include "compilateur/Phrase.hpp"
#include "modele/Action.hpp"

namespace grivon {

// What the player can do:
//
//   prendre ceci est une action qui concerne un objet visible prioritairement disponible.
//   refuser prendre ceci: si ceci est fixé, dire "Impossible.".
//   exécuter prendre ceci: changer le joueur possède ceci.
//   terminer prendre ceci: dire "C’est fait.".
//   Le joueur peut soulever le fauteuil: dire "Il est trop lourd.".
//
// An action is declared once and its three bodies are given (or replaced) by later sentences, so that
// a scenario can change what the base library does. The short form "Le joueur peut" declares an action
// and its body at once; it is complete as written and takes no other body.
class AnalyseurAction {
 public:
  AnalyseurAction() = delete;

  // The action declared or completed by the sentence, or null when the sentence is none of the three
  // forms, or names a body of an action that does not exist (that is reported). The pointer is valid
  // until the next action is added to the context.
  static Action* testerAction(const Phrase& phrase, ContexteAnalyse& ctx);

  // The checks of a "refuser" body, in the order written: "si <condition>, <instructions>" separated
  // by semicolons. A piece of another form and an unreadable condition are reported with the line of
  // the sentence.
  static std::vector<Verification> testerRefuser(std::string_view refuser, const Phrase& phrase,
                                                 ContexteAnalyse& ctx);
};

}  // namespace grivon
