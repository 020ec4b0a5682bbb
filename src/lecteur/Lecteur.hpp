#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "modele/Jeu.hpp"
#include "moteur/ResultatTour.hpp"

namespace grivon {

class MoteurLecteur;

// A part of an answer shown after a pause, in HTML. When the answer clears the transcript in that part,
// only what follows the last clearing is kept, and it replaces the transcript.
struct MorceauSortie {
  std::string html;
  bool efface = false;
};

// What the player view shows and remembers. The transcript is HTML; everything else is what the view
// binds to its controls or needs to decide what a key does.
struct EtatLecteur {
  static constexpr std::size_t TAILLE_DERNIERES_COMMANDES = 20;
  // Longer lines are no command: the turn says so rather than echo, keep and decompose them.
  static constexpr std::size_t LONGUEUR_MAX_COMMANDE = 10000;

  std::string sortieJoueur;  // the transcript, as HTML
  // How many times the transcript started over (cleared screen, list of commands); between two, it
  // only grows at its end, so that a view can show the new end without comparing the whole of it.
  int recommencements = 0;
  std::string commande;                                // the command line
  std::vector<std::string> historiqueCommandes;        // last distinct commands, cleaned, oldest first
  int curseurHistorique = -1;                          // distance from the newest entry; -1 when not browsing
  std::vector<std::string> historiqueCommandesPartie;  // every command of this game, as typed
  std::optional<std::vector<std::string>> autoCommandes;  // the commands of the loaded solution
  bool autoTricheActif = false;
  bool tricheActif = false;
  int indexTriche = 0;
  std::vector<MorceauSortie> resteDeLaSortie;  // pieces still to show after a pause
  bool commandeEnCours = false;                // from a validated command until its deferred end
};

// What the view must do a while (100 ms) after the event that asked for it.
enum class ActionDifferee {
  rendreFocus,    // scroll the transcript to its end and focus the command line, caret at the end
  finirCommande,  // the same, and the command is no longer in progress
  lancerTriche,   // start the step-by-step replay asked for by the command that just ended
  lancerAutoTriche,
};

// The logic of the player view for one game at a time, without any user interface: the view sends in
// the events (the command line changed, a key was pressed, a solution file was opened) and renders
// `etat()`: the transcript, the command line and the placeholder.
//
// Some reactions are deliberately late, so that the event that caused them is over first: the command
// that asks for a replay must end before the replay starts, and the focus returns to the command line
// only once the key has had its own effect. Such reactions are queued in `actionsDifferees()`. After
// each event the view waits about 100 ms and then calls `executerActionsDifferees()`, which runs what
// was queued until then; its answer says whether to scroll the transcript to its end and focus the
// command line. A host without timers (the command line) simply calls it right after each event, as
// long as something is queued.
//
// The game belongs to the caller and must outlive the player, or be replaced first.
class Lecteur {
 public:
  explicit Lecteur(bool verbeux = false, bool debogueur = false);
  ~Lecteur();
  Lecteur(const Lecteur&) = delete;
  Lecteur& operator=(const Lecteur&) = delete;

  // --- Inputs: each change starts the view over ---

  void changerJeu(Jeu* jeu);
  void changerVerbeux(bool verbeux);
  void changerDebogueur(bool debogueur);
  // What the player is told to do for a new game once this one has ended: the page is reloaded, a
  // terminal starts the command again.
  void changerConseilNouvellePartie(std::string conseil) { conseilNouvellePartie_ = std::move(conseil); }
  const Jeu* jeu() const { return jeu_; }
  bool verbeux() const { return verbeux_; }
  bool debogueur() const { return debogueur_; }

  // --- What the view renders ---

  const EtatLecteur& etat() const { return etat_; }
  // A view that has shown the transcript and keeps what it showed (a terminal) lets the engine forget
  // it: nothing reads it back, and a long session would hold it twice. It goes on growing from empty,
  // without counting as a restart.
  void oublierTranscription() { std::string().swap(etat_.sortieJoueur); }
  bool sortieEnAttente() const { return !etat_.resteDeLaSortie.empty(); }
  // The placeholder of the command line.
  std::string_view texteIndication() const;
  const std::vector<ActionDifferee>& actionsDifferees() const { return actionsDifferees_; }
  // Runs the actions queued so far (not those they queue in turn); true when the view must scroll
  // to the end of the transcript and focus the command line.
  bool executerActionsDifferees();

  // --- Events ---

  // The player edited the command line.
  void setCommande(std::string commande);
  void initialiserJeu();
  void onKeyDownEnter();
  // Any key, after its own handler: true when the key only continued the output and its own effect
  // must be cancelled.
  bool onKeyDown();
  // The "Valider" button: true when it only continued the output.
  bool onClickValidate();
  void onKeyDownArrowUp();
  void onKeyDownArrowDown();
  void onKeyDownTab();

  // The text of a solution file: one command per line (CR LF, CR or LF) or separated by "@;@".
  void setAutoCommandes(std::string_view texte);
  void lancerTriche();
  void lancerAutoTriche();
  void lancerSauverCommandes();

  // Shows HTML that never pauses nor clears the transcript.
  void ajouterSortieJoueur(std::string_view html);
  // Shows an answer of the game between two pieces of HTML: its markup is turned into HTML, and the view
  // pauses and clears the transcript where the answer says.
  void ajouterSortieJoueur(std::string_view avant, std::string_view texte,
                           const std::vector<Coupure>& coupures, std::string_view apres = "");
  void afficherSuiteSortie();

 private:
  EtatLecteur etat_;
  std::vector<ActionDifferee> actionsDifferees_;
  Jeu* jeu_ = nullptr;
  bool verbeux_;
  bool debogueur_;
  std::string conseilNouvellePartie_ = "Pour débuter une nouvelle partie veuillez actualiser la page web.";
  std::unique_ptr<MoteurLecteur> moteur_;

  void recommencer();
  void commencerPartie();
  void reprendrePartie();
  void executerTour();
  void afficherResultat(const ResultatTour& resultat);
  std::vector<MorceauSortie> decouperReponse(std::string_view html) const;
  void ajouterMorceaux(std::vector<MorceauSortie> morceaux);
  void retenirCommande(const std::string& commandeComplete);
  void proposerCommandeTriche();
  void proposerCommandeHistorique();
  void differer(ActionDifferee action) { actionsDifferees_.push_back(action); }
};

// The header of the transcript: title, version, author, site and licence of the game.
std::string enTeteJeu(const Jeu& jeu);

// The commands of a solution file.
std::vector<std::string> decouperSolution(std::string_view texte);

}  // namespace grivon
