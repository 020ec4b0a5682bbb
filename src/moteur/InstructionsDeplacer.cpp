/*
 * Prepares move and copy instructions before deplacerCopier_ carries them out. The quantity typed
 * in the command replaces the determinant of the subject, and a destination said as ceci, cela or
 * ici is looked up in the turn to learn its kind. A game element, or a noun that is none of these
 * words, goes on with the complement of the phrase as it stands. A direction is first turned into
 * the place it leads to, and a target of another kind is refused on the console.
 */
#include <string>

#include "commun/Console.hpp"
#include "modele/ClasseUtils.hpp"
#include "moteur/Instructions.hpp"
#include "moteur/InstructionsUtils.hpp"

namespace grivon {

namespace {

// "déplacer quantitéCeci ceci vers le joueur": the quantity typed in the command becomes the
// determinant, which the mover reads.
Boite<GroupeNominal> sujetAvecQuantite(const Boite<GroupeNominal>& sujet, const ContexteTour& contexte) {
  if (!sujet || !sujet->determinant || contexte.evenement == nullptr) return sujet;
  std::optional<int> quantite;
  // The determinant is compared with its trailing space, and the number built below keeps one too:
  // 3 gives "3 ".
  if (*sujet->determinant == "quantitéCeci ") {
    quantite = contexte.evenement->quantiteCeci;
  } else if (*sujet->determinant == "quantitéCela ") {
    quantite = contexte.evenement->quantiteCela;
  } else {
    return sujet;
  }
  // When no quantity was typed, the subject keeps its "quantitéCeci " or "quantitéCela "
  // determinant.
  if (!quantite) return sujet;
  return GroupeNominal{std::to_string(*quantite) + " ", sujet->nom, sujet->epithete};
}

// An element without a noun group is named by its bare noun, with neither determinant nor epithet.
GroupeNominal groupeDe(const Intitule& intitule) {
  return intitule.intitule ? *intitule.intitule : GroupeNominal{std::nullopt, intitule.nom, std::nullopt};
}

}  // namespace

Resultat Instructions::executerCopier(const ElementsPhrase& phrase, const ContexteTour& contexte) {
  const Resultat copie = deplacerCopier_.executerCopier(
      sujetAvecQuantite(phrase.sujet, contexte), phrase.preposition1, phrase.sujetComplement1, contexte);
  // Only the success of the copy is passed on, with an empty text.
  return Resultat(copie.succes, "", 1);
}

Resultat Instructions::executerDeplacer(const ElementsPhrase& phrase, const ContexteTour& contexte) {
  const Boite<GroupeNominal> sujet = sujetAvecQuantite(phrase.sujet, contexte);
  const std::string mot = phrase.sujetComplement1 ? phrase.sujetComplement1->nom : std::string();
  Intitule* destination = nullptr;
  if (mot == "ceci") {
    destination = contexte.ceci;
  } else if (mot == "cela") {
    destination = contexte.cela;
  } else if (mot == "ici") {
    destination = eju_.curLieu();
  }
  // Null covers both an ordinary noun and a ceci, cela or ici that has no target this turn; the
  // mover then searches with the complement itself.
  if (destination == nullptr || dynamic_cast<ElementJeu*>(destination) != nullptr) {
    return deplacerCopier_.executerDeplacer(sujet, phrase.preposition1, phrase.sujetComplement1, contexte);
  }
  // Both tests are needed: the cast gives access to the id of the Localisation, and the class
  // tells that it is a direction.
  if (const auto* direction = dynamic_cast<const Localisation*>(destination);
      direction != nullptr && ClasseUtils::heriteDe(destination->classe, "direction")) {
    return deplacerVersDirection(sujet, phrase, *direction, contexte);
  }
  console::erreur(
      "Exécuter infinitif: déplacer: la destination (ceci, cela ou ici) doit être soit un lieu, soit un "
      "objet, "
      "soit une direction. destination=" +
      destination->nom);
  return Resultat(false, "", 1);
}

Resultat Instructions::deplacerVersDirection(const Boite<GroupeNominal>& sujet, const ElementsPhrase& phrase,
                                             const Localisation& direction, const ContexteTour& contexte) {
  Lieu* lieu = eju_.getLieu(eju_.getVoisinDirectionID(direction, EClasseRacine::lieu));
  // Going out of a place with a single visible way out needs no further precision.
  if (lieu == nullptr && direction.id == ELocalisation::exterieur) {
    if (Lieu* ici = eju_.curLieu()) {
      const std::vector<Voisin> voisins = eju_.getLieuxVoisinsVisibles(*ici);
      // With two or more visible neighbours the way out stays ambiguous, so no place is chosen and
      // the move fails below.
      if (voisins.size() == 1) lieu = eju_.getLieu(voisins.front().id);
    }
  }
  if (lieu == nullptr) return Resultat(false, "", 1);
  // The mover takes its destination as a noun group, so the place found is handed over by name in
  // place of the direction word.
  return deplacerCopier_.executerDeplacer(sujet, phrase.preposition1, groupeDe(*lieu), contexte);
}

}  // namespace grivon
