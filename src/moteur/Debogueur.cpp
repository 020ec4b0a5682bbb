/*
 * Turns the subject of a debugging command into a description of what it matches. Two reserved
 * nouns are handled first and only write to the console; any other subject goes through the
 * element look-up, and afficherTrouves then joins the details of the elements, counters and
 * direction found. The text returned keeps markup such as {n} for a later stage to render.
 */
#include "moteur/Debogueur.hpp"

#include <optional>
#include <string>

#include "commun/Console.hpp"

namespace grivon {

Debogueur::Debogueur(Jeu& jeu, Instructions& instructions, bool verbeux)
    : jeu_(jeu), instructions_(instructions), verbeux_(verbeux), eju_(jeu, verbeux) {}

std::string Debogueur::deboguer(const ElementsPhrase& commande) {
  if (!commande.sujet) return "La commande n’est pas complète.";
  const GroupeNominal& sujet = *commande.sujet;
  if (verbeux_) console::trace("deboguer >>> " + sujet.enTexte());
  // Tested before the look-up, so these two words never reach an element of the game that bears
  // the same name.
  if (sujet.nom == "ici") {
    journaliserLieuCourant();
    return "";
  }
  if (sujet.nom == "états") {
    journaliserEtats();
    return "";
  }
  // As the turn does: what is present, and the places at hand, before what is elsewhere.
  const std::optional<Correspondance> correspondance = eju_.trouverCorrespondance(&sujet, true, true);
  // A correspondence can be present and yet hold nothing, so its three kinds of result are checked
  // as well. The failure is both logged and answered.
  if (!correspondance || (correspondance->elements.empty() && correspondance->compteurs.empty() &&
                          correspondance->localisation == nullptr)) {
    console::erreur("#DEB# erreur: pas pu trouvé le sujet=" + sujet.enTexte());
    return "pas trouvé > aucune correspondance";
  }
  return afficherTrouves(*correspondance);
}

std::string Debogueur::afficherTrouves(const Correspondance& correspondance) {
  std::string sortie;
  const std::size_t nbElements = correspondance.elements.size();
  if (nbElements > 0) {
    sortie += nbElements > 1 ? std::to_string(nbElements) + " éléments trouvés :" : " 1 élément trouvé :";
    for (const ElementJeu* element : correspondance.elements) {
      sortie += "{n}{n}";
      // The list holds base pointers, so the actual type picks the detail. An element that is
      // neither a place nor an object counts in the heading but adds only the line breaks.
      if (const auto* lieu = dynamic_cast<const Lieu*>(element)) {
        sortie += afficherDetailLieu(*lieu);
      } else if (const auto* objet = dynamic_cast<const Objet*>(element)) {
        sortie += afficherDetailObjet(*objet);
      }
    }
  }
  const std::size_t nbCompteurs = correspondance.compteurs.size();
  if (nbCompteurs > 0) {
    sortie += nbCompteurs > 1 ? std::to_string(nbCompteurs) + " compteurs trouvés :" : " 1 compteur trouvé :";
    for (const Compteur* compteur : correspondance.compteurs)
      sortie += "{n}{n}" + afficherDetailCompteur(*compteur);
  }
  if (correspondance.localisation != nullptr) {
    sortie += "1 direction trouvée :{n}{n}" + afficherDetailDirection(*correspondance.localisation);
  }
  return sortie;
}

void Debogueur::journaliserLieuCourant() {
  // There may be no current place; the log then says "aucun" instead of reading a null pointer.
  const Lieu* lieu = eju_.curLieu();
  console::avertissement(
      "#DEB# ici=" + (lieu ? lieu->nom + " (id " + std::to_string(lieu->id) + ")" : std::string("aucun")));
}

void Debogueur::journaliserEtats() const {
  std::string noms;
  for (const Etat& etat : jeu_.etats.obtenirListeDesEtats()) {
    if (!noms.empty()) noms += ", ";
    noms += etat.nom + " (" + std::to_string(etat.id) + ")";
  }
  console::avertissement("#DEB# états=" + noms);
}

}  // namespace grivon
