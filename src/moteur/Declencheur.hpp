#pragma once

#include <vector>

#include "modele/Jeu.hpp"
#include "modele/Regle.hpp"

namespace grivon {

// Finds the rules that listen to an event and ranks them: a rule written for the very element outranks
// one written for its class, which outranks one written for any argument ("ceci"). Equally good rules
// all fire, in the order of the scenario. A rule for any action ("une action quelconque") fires with
// every action, before the "avant" rules and after the "après" ones.
//
// The listeners belong to the game; the only thing changed here is how many times each one has fired.
class Declencheur {
 public:
  // Score of a rule event that names the very arguments of the command.
  static constexpr int SCORE_NOM = 4000;
  // Bonus of a rule event that names the command's verb.
  static constexpr int BONUS_VERBE = 100;

  explicit Declencheur(std::vector<Auditeur>& auditeurs, bool verbeux = false);

  std::vector<Declenchement> avant(const Evenement& evenement);
  std::vector<Declenchement> apres(const Evenement& evenement);
  // Filed but never run by the turn.
  std::vector<Declenchement> remplacer(const Evenement& evenement);
  std::vector<Declenchement> retrouverInstructions(const Evenement& evenement, TypeRegle typeRegle);

  // How well one event of a rule fits the command's event; 0 when it does not apply.
  static int calculerScore(const Evenement& regle, const Evenement& commande);

  const std::vector<Auditeur*>& auditeursAvant() const { return auditeursAvant_; }
  const std::vector<Auditeur*>& auditeursApres() const { return auditeursApres_; }
  const std::vector<Auditeur*>& auditeursRemplacer() const { return auditeursRemplacer_; }

 private:
  bool verbeux_;
  std::vector<Auditeur*> auditeursAvant_;
  std::vector<Auditeur*> auditeursApres_;
  std::vector<Auditeur*> auditeursRemplacer_;

  const std::vector<Auditeur*>& auditeursDe(TypeRegle typeRegle) const;
};

}  // namespace grivon
