#pragma once

#include <string>
#include <string_view>

namespace grivon {

// The work one turn may do: nested commands, rules fired and instructions run all spend from it. An
// author's text has no loop, but a command that runs itself twice doubles its work at every level; the
// depth limit of nested commands bounds the depth, not the work, so the total is bounded here. When the
// budget runs out, every further step of the turn is skipped and the turn ends with one message naming
// the command that was running.
class BudgetTour {
 public:
  // Far above what any real turn does (a few hundred steps), and small enough that a runaway turn ends
  // in a few tens of milliseconds.
  static constexpr int PAS_MAX = 10000;
  // Instructions run inside instructions ("exécuter l’action" inside its own body): deeper is a loop.
  static constexpr int PROFONDEUR_MAX = 400;

  // A new turn: the whole budget, nothing told yet.
  void recommencer() {
    pasRestants_ = PAS_MAX;
    commandeEnCause_.clear();
    signale_ = false;
  }

  // Spends one step; false when the budget is (or just became) exhausted.
  bool depenser() {
    if (pasRestants_ <= 0) return false;
    if (--pasRestants_ > 0) return true;
    commandeEnCause_ = commandeCourante_;
    return false;
  }
  // Ends the turn at once: work nested too deeply.
  void epuiser() {
    if (pasRestants_ > 0) commandeEnCause_ = commandeCourante_;
    pasRestants_ = 0;
  }
  bool epuise() const { return pasRestants_ <= 0; }
  int pasDepenses() const { return PAS_MAX - pasRestants_; }

  // The command running now, innermost first; the host restores the outer one when it ends.
  const std::string& commandeCourante() const { return commandeCourante_; }
  void commandeCourante(std::string commande) { commandeCourante_ = std::move(commande); }

  // Instruction nesting, kept by the instruction runner.
  bool entrer() {
    if (++profondeur_ <= PROFONDEUR_MAX) return true;
    epuiser();
    return false;
  }
  void sortir() { --profondeur_; }

  // The message of an exhausted turn, given once per turn: empty otherwise, or once given.
  std::string message() {
    if (!epuise() || signale_) return "";
    signale_ = true;
    const std::string commande = commandeEnCause_.empty() ? commandeCourante_ : commandeEnCause_;
    if (commande.empty()) {
      return "{+[Le tour est arrêté : les règles en cours font trop de travail pour un seul tour (boucle "
             "sans "
             "fin ?).]+}";
    }
    return "{+[Le tour est arrêté : la commande « " + commande +
           " » fait trop de travail pour un seul tour (elle se relance sans fin ?).]+}";
  }

 private:
  int pasRestants_ = PAS_MAX;
  int profondeur_ = 0;
  std::string commandeCourante_;
  std::string commandeEnCause_;
  bool signale_ = false;
};

}  // namespace grivon
