#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "compilateur/ContexteAnalyse.hpp"
#include "compilateur/MessagesCompilateur.hpp"
#include "modele/ElementGenerique.hpp"
#include "modele/Instruction.hpp"
#include "modele/Regle.hpp"

namespace grivon {

// Turns the body of an action, a rule or a reaction into a tree of instructions:
//
//   si la bourse vaut 0: dire "Vide !"; sinonsi la bourse vaut 1: dire "Presque."; sinon continuer
//   l’action après; fin si; si ceci est ouvert, dire "Déjà ouvert."
//
// The body is cut at the author's own semicolons (those of quoted texts are hidden behind a
// placeholder), every piece is read as an instruction, a "si", a "sinon"/"sinonsi" or a "fin si", and
// the pieces are placed into the branches of the open blocks. A "sinonsi" becomes a conditional nested
// in the "otherwise" branch of the previous one; "si …," takes exactly the one next instruction. The
// author's mistakes never stop the cutting: each is reported, and what could be placed stays placed.
class AnalyseurConsequences {
 public:
  // Conditionals nested deeper than this are reported and dropped with their contents. A chain of
  // "sinonsi" is one level, however long; but each of its cases nests in the one before in the tree, so
  // the tree's depth, chains counted, has its own bound: no body can exhaust the stack of whoever walks
  // the tree. Real scenarios stay far below both.
  static constexpr int PROFONDEUR_MAX_BLOCS = 100;
  static constexpr int NIVEAU_MAX_ARBRE = 2000;

  // The instructions of a body. `ligne` is the line of the sentence for bodies of actions, refusals
  // and "Le joueur peut", -1 for rules and reactions; the rule, the reaction and its element only name
  // the body in error messages.
  static std::vector<Instruction> separerConsequences(std::string_view consequencesBrutes,
                                                      ContexteAnalyse& ctx, int ligne,
                                                      const Regle* regle = nullptr,
                                                      const Reaction* reaction = nullptr,
                                                      const ElementGenerique* element = nullptr);

  // Adds one error about a body, prefixed so that the author can find it: its line, or the rule, or
  // the element and the reaction, or a row of dashes when nothing names the body. `valeur`, `valeur2`
  // and `valeur3` fill the message's places after that prefix.
  static void afficherErreurBloc(CodeMessage code, std::string_view valeur, ContexteAnalyse& ctx,
                                 const Regle* regle, const Reaction* reaction,
                                 const ElementGenerique* element, int ligne, std::string_view valeur2 = {},
                                 std::string_view valeur3 = {});

  // A "fin si" (or "finsi") outside quoted texts that no ";", "]" or "." follows gets its own ";",
  // so that "fin si" at the end of a line needs none.
  static std::string marquerFinsDeBlocs(std::string_view consequencesBrutes);

  // The bodies of the rules, parsed once every sentence has been read.
  static void analyserConsequencesRegles(ContexteAnalyse& ctx);
  // The reactions of the world's objects; a reaction that is a bare quoted text is said.
  static void analyserReactionsObjets(const std::vector<ElementGenerique*>& objets, ContexteAnalyse& ctx);
};

}  // namespace grivon
