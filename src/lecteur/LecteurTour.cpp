#include <string>

#include "commun/ExpressionReguliere.hpp"
#include "commun/Utf8.hpp"
#include "langue/ExprReg.hpp"
#include "lecteur/Lecteur.hpp"
#include "lecteur/MoteurLecteur.hpp"
#include "moteur/BalisesHtml.hpp"
#include "moteur/CommandesUtils.hpp"
#include "moteur/Commandeur.hpp"

namespace grivon {

namespace {

// Once the game is over, only debugging, listing the commands and clearing still run.
bool resteDisponibleApresLaFin(const std::string& commandeComplete) {
  return ExprReg::catalogue().xCommandePermiseApresFin.teste(commandeComplete);
}

}  // namespace

void Lecteur::onKeyDownEnter() {
  if (sortieEnAttente() || !moteur_) return;
  etat_.curseurHistorique = -1;
  if (utf8::rogner(etat_.commande).empty()) return;
  executerTour();
  etat_.commande.clear();
  if (!sortieEnAttente()) proposerCommandeTriche();
  differer(ActionDifferee::finirCommande);
}

void Lecteur::executerTour() {
  etat_.commandeEnCours = true;
  if (etat_.commande.size() > EtatLecteur::LONGUEUR_MAX_COMMANDE &&
      utf8::versUtf16(etat_.commande).size() > EtatLecteur::LONGUEUR_MAX_COMMANDE) {
    etat_.sortieJoueur +=
        "<p><span class=\"text-danger\">La ligne tapée dépasse 10\u202F000 caractères : ce n’est pas une "
        "commande, elle est ignorée.</span></p>";
    return;
  }
  const std::string ligne = etat_.commande;
  // Cleaned first, so that "x pomme." or "p  pomme" complete as "x pomme" and "p pomme" do.
  const std::string complete = CommandesUtils::obtenirCommandeComplete(Commandeur::nettoyerCommande(ligne));
  std::string echo = " > " + BalisesHtml::texteDuJoueur(ligne);
  if (complete != ligne) echo += " (" + BalisesHtml::texteDuJoueur(complete) + ")";
  // What the player typed is shown as typed: braces and brackets are no markup there.
  etat_.sortieJoueur += "<p><span class=\"text-primary\">" + echo + "</span>";
  if (jeu_->termine && !resteDisponibleApresLaFin(complete)) {
    etat_.sortieJoueur += "<br>Le jeu est terminé.<br>" + conseilNouvellePartie_ + "</p>";
    return;
  }
  retenirCommande(complete);
  etat_.historiqueCommandesPartie.push_back(ligne);
  afficherResultat(moteur_->executerCommande(utf8::rogner(complete)));
  etat_.sortieJoueur += "</p>";
}

void Lecteur::retenirCommande(const std::string& commandeComplete) {
  std::vector<std::string>& historique = etat_.historiqueCommandes;
  std::string nettoyee = Commandeur::nettoyerCommande(commandeComplete);
  if (historique.empty() || historique.back() != nettoyee) historique.push_back(std::move(nettoyee));
  if (historique.size() > EtatLecteur::TAILLE_DERNIERES_COMMANDES) historique.erase(historique.begin());
}

void Lecteur::afficherResultat(const ResultatTour& resultat) {
  if (!resultat.texte.empty() || !resultat.coupures.empty()) {
    ajouterSortieJoueur("<br>", resultat.texte, resultat.coupures);
  } else if (!resultat.demande) {
    ajouterSortieJoueur("<br>" + BalisesHtml::doHtml("{/La commande n’a renvoyé aucun retour./}"));
  }
  if (!resultat.demande) return;
  switch (*resultat.demande) {
    case DemandeJoueur::autoTriche:
      // A solution that asks for its own replay would replay itself for ever.
      if (!etat_.autoTricheActif) differer(ActionDifferee::lancerAutoTriche);
      break;
    case DemandeJoueur::triche:
      differer(ActionDifferee::lancerTriche);
      break;
    case DemandeJoueur::sauverCommandes:
      lancerSauverCommandes();
      break;
  }
}

}  // namespace grivon
