#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "moteur/ResultatTour.hpp"

namespace grivon {

// What running one instruction, or a list of them, gave: the text the player reads, the points where
// the player view interrupts it, and the flags that steer the rest of the turn. The flags stay unset
// until an instruction sets them.
struct Resultat {
  bool succes = true;  // diagnostics only: no step of the turn depends on it
  std::string sortie;
  std::vector<Coupure> coupures;
  // What a command run inside an instruction asked of the player view.
  std::optional<DemandeJoueur> demande;
  int nombre = 0;  // how many instructions ran
  std::optional<bool> stopperApresRegle;
  std::optional<bool> terminerAvantRegle;
  std::optional<bool> terminerApresRegle;
  std::optional<bool> terminerAvantRegleGenerique;  // set by the turn only
  std::optional<bool> terminerApresRegleGenerique;  // set by the turn only

  Resultat() = default;
  Resultat(bool sonSucces, std::string saSortie, int sonNombre)
      : succes(sonSucces), sortie(std::move(saSortie)), nombre(sonNombre) {}

  // Nothing but an interruption: "attendre une touche", "effacer l’écran".
  static Resultat coupure(GenreCoupure genre) {
    Resultat resultat(true, "", 1);
    resultat.coupures.push_back({genre, 0});
    return resultat;
  }

  // What a command run inside an instruction answered.
  static Resultat depuisTour(ResultatTour tour) {
    Resultat resultat(true, std::move(tour.texte), 1);
    resultat.coupures = std::move(tour.coupures);
    resultat.demande = tour.demande;
    return resultat;
  }

  ResultatTour enTour() && { return {std::move(sortie), std::move(coupures), demande}; }

  // Whether the player view would get nothing at all: no text, no interruption, no request.
  bool sortieVide() const { return sortie.empty() && coupures.empty() && !demande; }

  // Appends the text of a later step with its interruptions, and its request if none came before.
  void ajouterSortie(const Resultat& suite) {
    for (const Coupure& ajoutee : suite.coupures)
      coupures.push_back({ajoutee.genre, sortie.size() + ajoutee.position});
    sortie += suite.sortie;
    if (!demande) demande = suite.demande;
  }

  // The same, taking the text when there is none yet: a nested output is moved up, not copied.
  void ajouterSortie(Resultat&& suite) {
    if (!sortie.empty() || !coupures.empty()) {
      ajouterSortie(static_cast<const Resultat&>(suite));
      return;
    }
    sortie = std::move(suite.sortie);
    coupures = std::move(suite.coupures);
    if (!demande) demande = suite.demande;
  }

  // Appends what a later instruction gave: texts in order, successes and-ed, counts added, flags or-ed.
  void ajouter(const Resultat& suite) {
    succes = succes && suite.succes;
    ajouterSortie(suite);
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
