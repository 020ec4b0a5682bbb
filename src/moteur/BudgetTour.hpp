#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace grivon {

// The work one turn may do: nested commands, rules fired and instructions run all spend from it, and so
// does the text they write. An author's text has no loop, but a command that runs itself twice doubles
// its work at every level; the depth limit of nested commands bounds the depth, not the work, so the
// total is bounded here. A step is cheap but a text is not: a command that writes 30 kB and runs itself
// twice doubles its text at each level within a few steps, so every byte an instruction hands to the
// one that runs it is counted too, as often as it is handed up. When the budget runs out, every further
// step of the turn is skipped and the turn ends with one message naming the command that was running.
class BudgetTour {
 public:
  // Far above what any real turn does (a few hundred steps), and small enough that a runaway turn ends
  // in a few tens of milliseconds.
  static constexpr int PAS_MAX = 10000;
  // Instructions run inside instructions ("exécuter l’action" inside its own body): deeper is a loop.
  static constexpr int PROFONDEUR_MAX = 400;
  // Text written or handed up in one turn: a real turn writes a few kilobytes; a page or a terminal
  // given more than this would be of no use to the player anyway.
  static constexpr std::size_t OCTETS_MAX = 1 << 20;

  // A new turn: the whole budget, nothing told yet.
  void recommencer() {
    pasRestants_ = PAS_MAX;
    octetsRestants_ = OCTETS_MAX;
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
  // Spends the bytes of a text handed from one step to the one that runs it; false when the budget is
  // (or just became) exhausted.
  bool depenserOctets(std::size_t octets) {
    if (pasRestants_ <= 0) return false;
    if (octets < octetsRestants_) {
      octetsRestants_ -= octets;
      return true;
    }
    epuiser();
    return false;
  }
  std::size_t octetsDepenses() const { return OCTETS_MAX - octetsRestants_; }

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
  std::size_t octetsRestants_ = OCTETS_MAX;
  int profondeur_ = 0;
  std::string commandeCourante_;
  std::string commandeEnCause_;
  bool signale_ = false;
};

}  // namespace grivon
