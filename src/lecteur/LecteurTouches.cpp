#include <string>

#include "lecteur/Lecteur.hpp"
#include "moteur/CommandesUtils.hpp"

namespace grivon {

bool Lecteur::onKeyDown() {
  // The Enter key that ran a command which paused must not also continue it: the command stays in
  // progress until its deferred end.
  if (etat_.commandeEnCours || !sortieEnAttente()) return false;
  // The line is emptied first: the end of the output may put the next command of a replay on it.
  etat_.commande.clear();
  afficherSuiteSortie();
  return true;
}

bool Lecteur::onClickValidate() {
  if (sortieEnAttente()) {
    afficherSuiteSortie();
    return true;
  }
  onKeyDownEnter();
  return false;
}

void Lecteur::onKeyDownArrowUp() {
  if (sortieEnAttente()) return;
  if (etat_.curseurHistorique < static_cast<int>(etat_.historiqueCommandes.size()) - 1) {
    ++etat_.curseurHistorique;
    proposerCommandeHistorique();
  }
  differer(ActionDifferee::rendreFocus);
}

void Lecteur::onKeyDownArrowDown() {
  if (sortieEnAttente()) return;
  if (etat_.curseurHistorique < 0) {
    etat_.commande.clear();
    return;
  }
  --etat_.curseurHistorique;
  proposerCommandeHistorique();
  differer(ActionDifferee::rendreFocus);
}

void Lecteur::onKeyDownTab() {
  if (sortieEnAttente()) return;
  std::string complete = CommandesUtils::obtenirCommandeComplete(etat_.commande);
  if (complete != etat_.commande) etat_.commande = std::move(complete);
  differer(ActionDifferee::rendreFocus);
}

// The entry at the cursor's distance from the newest one, or an empty line when not browsing.
void Lecteur::proposerCommandeHistorique() {
  const int taille = static_cast<int>(etat_.historiqueCommandes.size());
  const int curseur = etat_.curseurHistorique;
  etat_.commande =
      curseur < 0 || curseur >= taille ? std::string() : etat_.historiqueCommandes[taille - 1 - curseur];
}

}  // namespace grivon
