#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "modele/Jeu.hpp"
#include "modele/Regle.hpp"
#include "moteur/AnalyseurCommande.hpp"
#include "moteur/ConditionsUtils.hpp"
#include "moteur/Debogueur.hpp"
#include "moteur/ElementsJeuUtils.hpp"
#include "moteur/LectureJoueur.hpp"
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

  // Whether the last answer was a question ("Laquelle voulez-vous dire : … ?") that the next line may
  // answer.
  bool questionEnAttente() const { return question_.has_value(); }

 private:
  // A command left waiting because its words fit several things: the player's next line may choose
  // among them, else it is a new command.
  struct Question {
    std::string commande;
    bool pourCela = false;
    std::vector<ElementJeu*> choix;
  };
  // The things the pronouns of the next commands stand for: the last ones named in a command that was
  // understood, one per gender and number.
  struct Referents {
    ElementJeu* masculin = nullptr;
    ElementJeu* feminin = nullptr;
    ElementJeu* pluriel = nullptr;
    ElementJeu* singulier = nullptr;
    ElementJeu* personne = nullptr;
  };
  // The choice the answer to a question imposes on the command it completes.
  struct ChoixImpose {
    bool pourCela = false;
    ElementJeu* element = nullptr;
  };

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
  std::optional<LectureJoueur> lecture_;
  std::optional<Question> question_;
  std::optional<ChoixImpose> choixImpose_;
  Referents referents_;
  // What the word "-tout" stands for in the command run for one of the things "tout" covers.
  ElementJeu* elementImpose_ = nullptr;
  bool enListe_ = false;
  std::string derniereLigne_;  // the player's previous line, for "encore"
  std::optional<std::pair<std::string, std::optional<ElementsPhrase>>> decompositionListe_;

  Resultat executerTour(std::string_view commande);
  const LectureJoueur& lecture();
  // The line read as the answer to the waiting question: the completed command's result, or nothing
  // when the line is a new command.
  std::optional<Resultat> repondreQuestion(std::string_view ligne);
  // "prendre tout", "poser tout sauf la pomme", "prendre la pomme, la poire et la clé": the command run
  // once for each thing, each answer after the thing's name. Nothing when the command names one thing.
  std::optional<Resultat> executerPlusieurs(const std::string& commande);
  // The things "tout" covers for the verb: those the action prefers (available ones for "prendre",
  // held ones for "poser"), at hand, neither scenery nor fixed nor alive when they are to be taken.
  std::optional<std::vector<ElementJeu*>> chosesPourTout(std::string_view verbe);
  Resultat executerPour(std::string_view nom, const std::string& commande);
  // What a noun group of the command designates; a pronoun ("-la") stands for the thing last named.
  // False when a pronoun stands for nothing.
  // The refusal when a pronoun reaches nothing the player can see; nothing when the words are read.
  std::optional<std::string> resoudre(const Boite<GroupeNominal>& groupe,
                                      std::optional<Correspondance>& correspondance);
  ElementJeu* referent(std::string_view pronom) const;
  void retenirReferent(Argument* argument);
  // "Laquelle voulez-vous dire : la clé rouillée ou la clé de cuivre ?"
  std::string poserQuestion(std::string commande, bool pourCela, std::vector<ElementJeu*> choix);
  std::string expliquerRefus(const ElementsPhrase& commande, std::optional<Correspondance>& ceci,
                             std::optional<Correspondance>& cela);
  // One of the equally good arguments, drawn by the game's random source; a warning names the words.
  // The choice imposed by the answer to a question comes first.
  Argument* choisirArgument(const std::vector<Argument*>& arguments, const Boite<GroupeNominal>& groupe,
                            std::string& sortie, bool pourCela);
  // Whether the things have at least two different names, so that a question can tell them apart.
  bool distinguables(const std::vector<ElementJeu*>& choix);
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
