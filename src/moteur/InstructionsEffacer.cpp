/*
 * Carries out the erasing of the screen or of an object. The screen only yields a cut for the
 * caller to act on, while an object is looked up from the subject and then withdrawn from the game
 * along with the passages that use it.
 */
#include <algorithm>
#include <string>

#include "commun/Console.hpp"
#include "modele/ClasseUtils.hpp"
#include "moteur/Instructions.hpp"
#include "moteur/InstructionsUtils.hpp"

namespace grivon {

Resultat Instructions::executerEffacerSujet(const ElementsPhrase& phrase, const ContexteTour& contexte) {
  // This test comes before the search, so an object named "écran" is not reached by this
  // instruction.
  if (phrase.sujet && phrase.sujet->nom == "écran") return Resultat::coupure(GenreCoupure::effacerEcran);
  Objet* objet = nullptr;
  if (phrase.sujet) {
    objet = InstructionsUtils::trouverObjetCible(phrase.sujet->nom, &*phrase.sujet, contexte, eju_, jeu_);
  }
  // A phrase without a subject ends here too, as does a search that found no object.
  if (objet == nullptr) {
    console::erreur("Exécuter infinitif: Seuls les objets ou l’écran peuvent être effacés.");
    return Resultat(false, "{+[Seuls les objets ou l’écran peuvent être effacés]+}", 1);
  }
  return executerEffacer(*objet);
}

Resultat Instructions::executerEffacer(Objet& objet) {
  // The ways between places that went through a door or an obstacle go with it; those towards places stay.
  std::optional<EClasseRacine> passage;
  if (ClasseUtils::heriteDe(objet.classe, "porte")) {
    passage = EClasseRacine::porte;
  } else if (ClasseUtils::heriteDe(objet.classe, "obstacle")) {
    passage = EClasseRacine::obstacle;
  }
  if (passage) {
    for (const auto& lieu : jeu_.lieux) {
      std::erase_if(lieu->voisins,
                    [&](const Voisin& voisin) { return voisin.type == *passage && voisin.id == objet.id; });
    }
  }
  // The object is withdrawn last, since the loop above still reads its id.
  const bool retire = InstructionDeplacerCopier::retirerObjetDuJeu(jeu_, objet);
  return Resultat(retire, "", 1);
}

}  // namespace grivon
