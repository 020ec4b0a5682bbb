/*
 * Loads a solution file, replays it, and lists the commands of the current game so that they can
 * be saved as one. A replay is either step by step, where each command is placed in the command
 * line for the player to validate, or automatic, where all are run in a row through the handler of
 * the Enter key. Both read the loaded commands and need at least one, or they show a message
 * instead.
 */
#include <string>
#include <string_view>
#include <vector>

#include "commun/Console.hpp"
#include "commun/ExpressionReguliere.hpp"
#include "lecteur/Lecteur.hpp"
#include "moteur/BalisesHtml.hpp"

namespace grivon {

std::vector<std::string> decouperSolution(std::string_view texte) {
  // CR LF comes first among the choices, so that it counts as one break and not as two with an
  // empty command between them.
  static const ExpressionReguliere separateur(R"(\r\n|\r|\n|@;@)");
  std::vector<std::string> commandes = separateur.decouper(texte);
  // A file ending with a line break gives an empty last piece: "nord", "sud", "" becomes two
  // commands. Blank lines elsewhere stay as empty commands.
  if (!commandes.empty() && commandes.back().empty()) commandes.pop_back();
  return commandes;
}

void Lecteur::setAutoCommandes(std::string_view texte) {
  etat_.autoCommandes = decouperSolution(texte);
  console::trace("Fichier auto commandes chargé : " + std::to_string(etat_.autoCommandes->size()) +
                 " commande(s).");
  etat_.sortieJoueur +=
      "<p>" +
      BalisesHtml::doHtml(
          "{/Fichier solution chargé./}{n}Vous pouvez utiliser {-triche-} ou {-triche auto-} "
          "pour tester le jeu à l’aide de ce fichier.") +
      "</p>";
}

namespace {

const std::string& aucuneSolution() {
  static const std::string html = "<br>" + BalisesHtml::doHtml("{/Aucun fichier solution (.sol) chargé./}");
  return html;
}

}  // namespace

void Lecteur::lancerTriche() {
  if (!etat_.autoCommandes || etat_.autoCommandes->empty()) {
    ajouterSortieJoueur(aucuneSolution());
    return;
  }
  etat_.tricheActif = true;
  etat_.indexTriche = 0;
  // The command is only proposed, not run; index 0 is the one now on display.
  etat_.commande = etat_.autoCommandes->front();
}

void Lecteur::lancerAutoTriche() {
  if (!etat_.autoCommandes || etat_.autoCommandes->empty()) {
    ajouterSortieJoueur(aucuneSolution());
    return;
  }
  etat_.autoTricheActif = true;
  // A copy: a command of the solution may load another one.
  const std::vector<std::string> commandes = *etat_.autoCommandes;
  for (const std::string& commande : commandes) {
    etat_.commande = commande;
    onKeyDownEnter();
  }
  etat_.autoTricheActif = false;
}

// After a turn, or after the last pause of its output: the next command of a step-by-step replay.
void Lecteur::proposerCommandeTriche() {
  if (!etat_.tricheActif) return;
  // The index moves first, since the current command has just been played. With two commands it
  // goes from 0 to 1 and offers the second, then to 2, where the command line is left alone.
  ++etat_.indexTriche;
  if (etat_.autoCommandes && etat_.indexTriche < static_cast<int>(etat_.autoCommandes->size())) {
    etat_.commande = (*etat_.autoCommandes)[etat_.indexTriche];
  }
}

void Lecteur::lancerSauverCommandes() {
  // The transcript is replaced below instead of extended, so the view has to redraw it.
  ++etat_.recommencements;
  etat_.sortieJoueur =
      "<p><b>Commandes utilisées durant la partie :</b><br><i>Sauvez ces commandes dans un fichier texte "
      "dont le "
      "nom se termine par l’extension <b>.sol</b> afin de pouvoir utiliser votre solution avec le mode "
      "<b>triche</b>.</i></p>";
  std::vector<std::string>& commandes = etat_.historiqueCommandesPartie;
  // This works on the history itself, not on a copy, so the request stays out of later lists too.
  if (!commandes.empty()) commandes.pop_back();  // the request itself
  if (commandes.empty()) {
    ajouterSortieJoueur("<br>(Aucune commande à afficher.)");
    return;
  }
  std::string liste;
  for (const std::string& commande : commandes) {
    if (!liste.empty()) liste += "<br>";
    // Commands are kept as typed, so tags are removed before they enter the HTML.
    liste += BalisesHtml::retirerBalisesHtml(commande);
  }
  ajouterSortieJoueur("<code>" + liste + "</code>");
}

}  // namespace grivon
