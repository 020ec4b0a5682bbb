/*
 * Starts, restarts and resumes a game in the player view, and runs the reactions that were put
 * off. A change of game or of setting goes through the same restart, which rebuilds the engine and
 * then either opens the game or resumes it, depending on a flag stored in the game itself. Text
 * gathers in the transcript, while pieces held back by a pause wait in a separate queue that
 * changes the prompt and the closing markup.
 */
#include "lecteur/Lecteur.hpp"

#include <utility>

#include "commun/Console.hpp"
#include "lecteur/MoteurLecteur.hpp"
#include "moteur/BalisesHtml.hpp"

namespace grivon {

Lecteur::Lecteur(bool verbeux, bool debogueur) : verbeux_(verbeux), debogueur_(debogueur) {}

// Defined here, where MoteurLecteur is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
Lecteur::~Lecteur() = default;

void Lecteur::changerJeu(Jeu* jeu) {
  jeu_ = jeu;
  recommencer();
}

void Lecteur::changerVerbeux(bool verbeux) {
  verbeux_ = verbeux;
  recommencer();
}

void Lecteur::changerDebogueur(bool debogueur) {
  debogueur_ = debogueur;
  recommencer();
}

void Lecteur::recommencer() {
  if (!jeu_) {
    moteur_.reset();
    console::trace("Lecteur: Pas de jeu chargé.");
    return;
  }
  console::trace("jeu: " + jeu_->titre.value_or("(jeu sans titre)"));
  initialiserJeu();
}

std::string_view Lecteur::texteIndication() const {
  return sortieEnAttente() ? "Appuyez sur une touche…"
                           : "Entrez une commande (infinitif + compl. direct + compl. indirect)";
}

bool Lecteur::executerActionsDifferees() {
  // The queue is emptied before anything runs, so an action that defers another adds to the member
  // and not to the vector being looped over.
  const std::vector<ActionDifferee> actions = std::exchange(actionsDifferees_, {});
  bool rendreLaMain = false;
  for (const ActionDifferee action : actions) {
    switch (action) {
      case ActionDifferee::finirCommande:
        etat_.commandeEnCours = false;
        rendreLaMain = true;
        break;
      case ActionDifferee::rendreFocus:
        rendreLaMain = true;
        break;
      case ActionDifferee::lancerTriche:
        lancerTriche();
        break;
      case ActionDifferee::lancerAutoTriche:
        lancerAutoTriche();
        break;
    }
  }
  return rendreLaMain;
}

void Lecteur::setCommande(std::string commande) {
  etat_.commande = std::move(commande);
}

void Lecteur::initialiserJeu() {
  if (!jeu_) return;
  etat_.sortieJoueur.clear();
  // The transcript was just cleared, so a view that only appends its new end must be told to start
  // over.
  ++etat_.recommencements;
  etat_.resteDeLaSortie.clear();
  etat_.historiqueCommandesPartie.clear();
  etat_.commandeEnCours = false;
  // The old engine is destroyed before the new one is built on the same game; assignment alone
  // would let both exist for a moment.
  moteur_.reset();
  moteur_ = std::make_unique<MoteurLecteur>(*jeu_, verbeux_);
  etat_.sortieJoueur += enTeteJeu(*jeu_);
  // Changing the verbose setting in mid-game lands here with the flag already set, so the opening
  // rules are not run a second time.
  if (jeu_->commence) {
    reprendrePartie();
  } else {
    commencerPartie();
  }
  differer(ActionDifferee::rendreFocus);
}

void Lecteur::reprendrePartie() {
  etat_.sortieJoueur += "<p>" + BalisesHtml::doHtml("{/{+(reprise de la partie)+}/}") + "</p>";
  const Resultat regard = moteur_->regarder();
  ajouterSortieJoueur("<p>", regard.sortie, regard.coupures, "</p>");
}

namespace {

bool aActionRegarderSansArgument(const Jeu& jeu) {
  for (const Action& action : jeu.actions) {
    if (action.infinitif == "regarder" && !action.ceci && !action.cela) return true;
  }
  return false;
}

}  // namespace

void Lecteur::commencerPartie() {
  etat_.sortieJoueur += "<p>";
  const Evenement commencer = Evenement::commencerJeu();
  moteur_->ouvrirTour();
  const Resultat avant = moteur_->executerDeclenchements(moteur_->avant(commencer));
  if (!avant.sortieVide()) ajouterSortieJoueur("", avant.sortie, avant.coupures);
  moteur_->majPresenceEtAdjacence();
  // A rule that stops the start skips the first look, the started flag and the rules that follow;
  // no answer counts as going on.
  if (!avant.stopperApresRegle.value_or(false)) {
    if (aActionRegarderSansArgument(*jeu_)) {
      const Resultat regard = moteur_->regarder();
      ajouterSortieJoueur("<p>", regard.sortie, regard.coupures, "</p>");
    }
    jeu_->commence = true;
    const Resultat apres = moteur_->executerDeclenchements(moteur_->apres(commencer));
    if (!apres.sortieVide()) ajouterSortieJoueur("", apres.sortie, apres.coupures);
  }
  // Reached on both paths, so the turn opened above is closed even when a rule stopped the start.
  moteur_->fermerTour();
  // Closes the paragraph opened at the top, unless the look already ended with one or a pause
  // still holds back text.
  if (!sortieEnAttente() && !etat_.sortieJoueur.ends_with("</p>")) etat_.sortieJoueur += "</p>";
}

}  // namespace grivon
