#pragma once

#include <optional>
#include <string>

namespace grivon {

// What running one instruction, or a list of them, gave: the text the player reads and the flags that
// steer the rest of the turn. The flags stay unset until an instruction sets them.
struct Resultat {
  bool succes = true;  // diagnostics only: no step of the turn depends on it
  std::string sortie;
  int nombre = 0;  // how many instructions ran
  std::optional<bool> stopperApresRegle;
  std::optional<bool> terminerAvantRegle;
  std::optional<bool> terminerApresRegle;
  std::optional<bool> terminerAvantRegleGenerique;  // set by the turn only
  std::optional<bool> terminerApresRegleGenerique;  // set by the turn only

  Resultat() = default;
  Resultat(bool succes, std::string sortie, int nombre)
      : succes(succes), sortie(std::move(sortie)), nombre(nombre) {}

  // Appends what a later instruction gave: texts in order, successes and-ed, counts added, flags or-ed.
  void ajouter(const Resultat& suite) {
    succes = succes && suite.succes;
    sortie += suite.sortie;
    nombre += suite.nombre;
    stopperApresRegle = ou(stopperApresRegle, suite.stopperApresRegle);
    terminerAvantRegle = ou(terminerAvantRegle, suite.terminerAvantRegle);
    terminerApresRegle = ou(terminerApresRegle, suite.terminerApresRegle);
    terminerAvantRegleGenerique = ou(terminerAvantRegleGenerique, suite.terminerAvantRegleGenerique);
    terminerApresRegleGenerique = ou(terminerApresRegleGenerique, suite.terminerApresRegleGenerique);
  }

 private:
  // An unset flag counts as false, but stays unset when neither side sets it.
  static std::optional<bool> ou(std::optional<bool> a, std::optional<bool> b) {
    if (a.value_or(false) || b.value_or(false)) return true;
    if (a || b) return false;
    return std::nullopt;
  }
};

}  // namespace grivon
