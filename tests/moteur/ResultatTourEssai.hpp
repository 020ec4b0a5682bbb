#pragma once

#include <string>

#include "moteur/ResultatTour.hpp"

namespace grivon::essai {

// A turn's answer as one line a test can compare: its interruptions and its request written in where
// they fall, as ⟨attendre touche⟩, ⟨effacer écran⟩, ⟨triche⟩, ⟨triche auto⟩ or ⟨sauver commandes⟩.
inline std::string enTexte(const ResultatTour& resultat) {
  std::string texte;
  std::size_t debut = 0;
  for (const Coupure& coupure : resultat.coupures) {
    texte.append(resultat.texte, debut, coupure.position - debut);
    texte += coupure.genre == GenreCoupure::attendreTouche ? "⟨attendre touche⟩" : "⟨effacer écran⟩";
    debut = coupure.position;
  }
  texte.append(resultat.texte, debut);
  if (resultat.demande == DemandeJoueur::triche) texte += "⟨triche⟩";
  if (resultat.demande == DemandeJoueur::autoTriche) texte += "⟨triche auto⟩";
  if (resultat.demande == DemandeJoueur::sauverCommandes) texte += "⟨sauver commandes⟩";
  return texte;
}

}  // namespace grivon::essai
