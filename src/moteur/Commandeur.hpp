#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modele/Jeu.hpp"
#include "modele/Regle.hpp"
#include "moteur/AnalyseurCommande.hpp"
#include "moteur/ConditionsUtils.hpp"
#include "moteur/Debogueur.hpp"
#include "moteur/ElementsJeuUtils.hpp"
#include "moteur/Resultat.hpp"

namespace grivon {

class Declencheur;
class Instructions;

// Runs the player's commands, one turn each: finds the action a command means, then runs the "avant"
// rules, the action's refusal checks, its body, the "après" rules and its closing block, in the order
// the author steers with "stopper l’action", "terminer l’action avant" and "continuer l’action".
//
// A turn may start another one ("exécuter la commande"); it runs at once, inside the instruction.
class Commandeur {
 public:
  // Deeper nested turns are refused: a rule that runs the command that triggers it would never end.
  static constexpr int PROFONDEUR_MAX_COMMANDES = 32;

  Commandeur(Jeu& jeu, Instructions& instructions, Declencheur& declencheur, bool verbeux = false);

  // What the player reads (brace markup not yet turned into HTML) with its interruptions, or what the
  // command asks of the player view ("déboguer triche", "déboguer triche auto", "sauver commandes").
  // A command run outside any other one is a turn of its own, with the whole budget of work, unless
  // the host opened a turn around it.
  ResultatTour executerCommande(std::string_view commande);
  // Work done outside a command (the rules of the game's start) and the commands it runs share one
  // budget between these two calls.
  void ouvrirTour();
  void fermerTour() { tourOuvert_ = false; }
  // The body of the chosen action.
  Resultat executerAction(const ActionCeciCela& action, const Evenement* evenement);
  // The closing block ("terminer") of the chosen action.
  Resultat finaliserAction(const ActionCeciCela& action, const Evenement* evenement);

  // The command with its narrow no-break spaces turned into blanks, every run of white space reduced to
  // one blank, and trimmed: the form kept in the player's history, and the one the instruction
  // "exécuter la commande" runs.
  static std::string nettoyerCommande(std::string_view commande);

 private:
  Jeu& jeu_;
  Instructions& instructions_;
  Declencheur& declencheur_;
  bool verbeux_;
  ElementsJeuUtils eju_;
  ConditionsUtils conditions_;
  AnalyseurCommande analyseur_;
  Debogueur debogueur_;
  int profondeur_ = 0;
  bool tourOuvert_ = false;

  Resultat executerTour(std::string_view commande);
  std::string expliquerRefus(const ElementsPhrase& commande, std::optional<Correspondance>& ceci,
                             std::optional<Correspondance>& cela);
  // One of the equally good arguments, drawn by the game's random source; a warning names the words.
  Argument* choisirArgument(const std::vector<Argument*>& arguments, const Boite<GroupeNominal>& groupe,
                            std::string& sortie);
  Evenement creerEvenement(const ActionCeciCela& action, const ElementsPhrase& commande, int quantiteCeci,
                           int quantiteCela) const;
  // The "avant" rules, the refusal checks, the body, the "après" rules and the closing block.
  Resultat executerRegles(const ActionCeciCela& action, const Evenement& evenement);
  // Whether a refusal check fired; its text is appended.
  bool verifierRefus(const ActionCeciCela& action, const Evenement& evenement, Resultat& sortie);
  Resultat executerApres(const ActionCeciCela& action, const Evenement& evenement);
  Action* actionDuJeu(const Action* action);
};

}  // namespace grivon
