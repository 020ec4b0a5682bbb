// Moving and copying one object: splitting and merging stacks, then the derived states.

#include <algorithm>

#include "commun/Console.hpp"
#include "modele/ClasseUtils.hpp"
#include "moteur/InstructionDeplacerCopier.hpp"

namespace grivon {

namespace {

// The number of a stack of that many exemplars; some bread stays uncountable however much of it.
Nombre nombrePour(const Objet& objet, int quantite) {
  // Uncountable things keep their number. Otherwise only exactly 1 is singular, so -1 also gives
  // the plural.
  if (objet.nombre == Nombre::i) return Nombre::i;
  return quantite == 1 ? Nombre::s : Nombre::p;
}

// An object without a position matches nowhere. Preposition, kind of target and target id must all
// agree: on a chest and in the same chest are two positions.
bool memePosition(const std::optional<PositionObjet>& position, const PositionObjet& autre) {
  return position && position->pre == autre.pre && position->cibleType == autre.cibleType &&
         position->cibleId == autre.cibleId;
}

// A stack moves whole, or in part; asking for nothing, or for more than there is, moves it whole.
int quantiteBornee(int quantite, int disponible) {
  // A quantity of -1 marks a stack that is never used up, so there is no upper bound: 3 asked of
  // it stays 3. With 5 available, 8 or 0 becomes 5 and 3 stays 3.
  if (disponible == -1) return quantite;
  if (quantite < 1 || quantite > disponible) return disponible;
  return quantite;
}

}  // namespace

Resultat InstructionDeplacerCopier::exectuterDeplacerObjetVersDestination(Objet& objet,
                                                                          std::string_view preposition,
                                                                          ElementJeu& destination,
                                                                          int quantite) {
  // A null result is the sole sign of a refused move.
  const bool deplace = deplacerObjetVersDestination(objet, preposition, destination, quantite) != nullptr;
  return Resultat(deplace, "", 1);
}

Objet* InstructionDeplacerCopier::deplacerObjetVersDestination(Objet& objet, std::string_view preposition,
                                                               ElementJeu& destination, int quantite) {
  // Tested before anything is changed, so a refusal leaves the game as it was.
  if (contientDeja(objet, destination)) {
    console::erreur(
        "exectuterDeplacerObjetVersDestination >> un objet ne peut pas aller dans lui-même ni dans ce "
        "qu’il contient: " +
        objet.nom + " → " + destination.nom);
    return nullptr;
  }
  const PositionObjet position = positionVers(preposition, destination);
  // An object with no quantity counts as a single exemplar.
  const int disponible = objet.quantite().value_or(1);
  const int deplacee = quantiteBornee(quantite, disponible);
  if (verbeux_) {
    console::trace("exectuterDeplacerObjetVersDestination: " + std::to_string(deplacee) + " de " + objet.nom +
                   " " + std::string(PositionObjet::prepositionSpacialeToString(position.pre)) + " " +
                   destination.nom);
  }

  Objet* arrive = &objet;
  // Must be read before the position changes, since afterwards the place the player left could no
  // longer be found. It stays empty for other objects.
  const std::optional<int> lieuQuitte = &objet == jeu_.joueur ? eju_.getLieuObjet(&objet) : std::nullopt;
  const bool toutLeTas = deplacee == disponible;
  // An object put back where it already is stays whole: it must not be merged into itself.
  if (memePosition(objet.position, position) ||
      (toutLeTas && eju_.getExemplaireDejaContenu(objet, position.pre, &destination) == nullptr)) {
    // The object keeps its identity and id here. When the position is unchanged this holds even
    // for a part: 2 of 5 apples put back where they lie remain one stack of 5.
    jeu_.contenus.deplacer(objet, position);
  } else {
    // Taken for a part of a stack, or for a whole stack when a matching one already waits at the
    // destination.
    arrive = separerOuFusionner(objet, position, destination, deplacee);
  }

  // Comes after the move because the states are derived from the new position.
  majEtatsApresDeplacement(*arrive, destination, lieuQuitte);
  ListeEtats& etats = jeu_.etats;
  // An emptied stack has left the game: only what stays in it is marked.
  if (arrive == &objet || !toutLeTas) etats.ajouterEtatIdElement(objet, etats.modifieID, true);
  etats.ajouterEtatIdElement(*arrive, etats.deplaceID, true);
  etats.ajouterEtatIdElement(destination, etats.modifieID, true);
  return arrive;
}

// Expects a quantity already bounded by the caller, and an object not yet at the position. The
// result is the existing stack that grew, or a new one split off.
Objet* InstructionDeplacerCopier::separerOuFusionner(Objet& objet, const PositionObjet& position,
                                                     ElementJeu& destination, int quantite) {
  const int disponible = objet.quantite().value_or(1);
  Objet* tas = eju_.getExemplaireDejaContenu(objet, position.pre, &destination);
  Objet* arrive = tas;
  if (tas != nullptr) {
    const int quantiteTas = tas->quantite().value_or(1);
    // An endless stack absorbs what arrives without changing.
    if (quantiteTas != -1) {
      // Only a whole endless stack makes the receiving one endless. Otherwise the counts add up: 3
      // there and 2 arriving give 5.
      tas->setQuantite(quantite == -1 && disponible == -1 ? -1 : quantiteTas + quantite);
      // The 2 stands for "more than one": it yields the plural, or leaves an uncountable thing as
      // it is, without needing the exact sum.
      tas->nombre = nombrePour(*tas, 2);
    }
  } else {
    arrive = &ajouterExemplaire(objet, quantite);
    jeu_.contenus.deplacer(*arrive, position);
  }

  // A stack merged whole has nothing left and leaves the game. It remains alive among the retired
  // objects, so the caller's reference still holds.
  if (arrive != &objet && quantite == disponible) {
    if (!retirerObjetDuJeu(jeu_, objet)) {
      console::erreur("exectuterDeplacerObjetVersDestination >> pas pu retrouver l’objet à supprimer.");
    }
  } else if (disponible != -1) {
    // What was taken is subtracted from a finite source: 5 less 2 leaves 3, and 5 less 4 leaves 1,
    // which turns the number back to singular. An endless source is not reduced.
    objet.setQuantite(disponible - quantite);
    if (disponible - quantite == 1) objet.nombre = nombrePour(objet, 1);
  }
  return arrive;
}

Resultat InstructionDeplacerCopier::exectuterCopierObjetVersDestination(Objet& objet,
                                                                        std::string_view preposition,
                                                                        ElementJeu& destination,
                                                                        int quantite) {
  // At least one copy is made, even for a quantity of zero or less.
  const int copiee = std::max(quantite, 1);
  if (&objet == jeu_.joueur) {
    console::erreur("exectuterCopierObjetVersDestination >> Le joueur ne peut pas être copié !");
  }
  const PositionObjet position = positionVers(preposition, destination);
  // When the copy is to land where the original already lies, the original itself is the stack
  // that grows: 3 there and 2 copied give 5, with no new object.
  Objet* tas = memePosition(objet.position, position)
                   ? &objet
                   : eju_.getExemplaireDejaContenu(objet, position.pre, &destination);
  if (tas != nullptr) {
    if (tas->quantite().value_or(1) != -1) {
      tas->setQuantite(tas->quantite().value_or(1) + copiee);
      tas->nombre = nombrePour(*tas, 2);
    }
  } else {
    Objet& copie = ajouterExemplaire(objet, copiee);
    // The new stack is asked to move by its full quantity, so it counts as whole and is not split
    // a second time. Going through the ordinary move also gives it its position and derived
    // states.
    deplacerObjetVersDestination(copie, preposition, destination, copiee);
  }
  return Resultat(true, "", 1);
}

PositionObjet InstructionDeplacerCopier::positionVers(std::string_view preposition,
                                                      const ElementJeu& destination) const {
  PrepositionSpatiale pre = PositionObjet::getPrepositionSpatiale(preposition);
  // Without a usable spatial preposition the class of the destination decides: things go onto a
  // support and into anything else.
  if (pre == PrepositionSpatiale::inconnu) {
    pre = ClasseUtils::heriteDe(destination.classe, "support") ? PrepositionSpatiale::sur
                                                               : PrepositionSpatiale::dans;
  }
  // Ids alone do not tell a place from an object, so the kind of target is stored beside the id.
  const bool estLieu = dynamic_cast<const Lieu*>(&destination) != nullptr;
  return PositionObjet{pre, estLieu ? EClasseRacine::lieu : EClasseRacine::objet, destination.id};
}

bool InstructionDeplacerCopier::contientDeja(const Objet& objet, const ElementJeu& destination) const {
  // Up from the destination through its holders, never more steps than there are objects: a loop
  // already in the game cannot hold the walk, and a deep nest costs its depth, not its square.
  const auto* courant = dynamic_cast<const Objet*>(&destination);
  for (std::size_t pas = 0; courant != nullptr && pas <= jeu_.objets.size(); ++pas) {
    // Also true on the first step, when the object is its own destination. For a box put into a
    // bag lying in that box, the walk goes bag, then box, and stops here.
    if (courant == &objet) return true;
    // A holder that has no position, or sits directly in a place, ends the chain: nothing above it
    // can be the object.
    if (!courant->position || courant->position->cibleType != EClasseRacine::objet) return false;
    courant = eju_.getObjet(courant->position->cibleId);
  }
  return false;
}

Objet& InstructionDeplacerCopier::ajouterExemplaire(const Objet& objet, int quantite) {
  std::unique_ptr<Objet> copie = eju_.copierObjet(objet);
  // Each exemplar needs its own id, since positions refer to their holder by id.
  copie->id = jeu_.nextID++;
  copie->setQuantite(quantite);
  copie->nombre = nombrePour(*copie, quantite);
  jeu_.objets.push_back(std::move(copie));
  ++jeu_.versionObjets;
  // The list holds pointers, so this reference, like the ones callers already have, survives later
  // growth of the list.
  return *jeu_.objets.back();
}

void InstructionDeplacerCopier::majEtatsApresDeplacement(Objet& deplace, const ElementJeu& destination,
                                                         std::optional<int> lieuQuitte) {
  // The player is handled apart: a change of place affects the presence of things around them, not
  // possession of the player.
  if (&deplace == jeu_.joueur) {
    eju_.majPresenceApresDeplacementJoueur(lieuQuitte);
    return;
  }
  ListeEtats& etats = jeu_.etats;
  if (deplace.position && deplace.position->cibleType == EClasseRacine::lieu) {
    // Something lying directly in a place is held by nobody, so possession and wearing end, and it
    // is no longer hidden.
    etats.retirerEtatIdElement(deplace, etats.possedeID, true);
    etats.retirerEtatIdElement(deplace, etats.porteID, true);
    etats.retirerEtatIdElement(deplace, etats.cacheID, true);
    const Lieu* courant = eju_.curLieu();
    // Present only if that place is the current one; with no current place it counts as absent.
    if (courant != nullptr && courant->id == deplace.position->cibleId) {
      etats.ajouterEtatIdElement(deplace, etats.presentID, true);
    } else {
      etats.retirerEtatIdElement(deplace, etats.presentID, true);
    }
    etats.ajouterEtatIdElement(deplace, etats.disponibleID, true);
  } else if (&destination == jeu_.joueur) {
    // What the player receives is present wherever the player stands, so no place is compared.
    etats.ajouterEtatIdElement(deplace, etats.presentID, true);
    etats.ajouterEtatIdElement(deplace, etats.possedeID, true);
    etats.retirerEtatIdElement(deplace, etats.cacheID, true);
  } else {
    etats.retirerEtatIdElement(deplace, etats.possedeID, true);
    etats.retirerEtatIdElement(deplace, etats.porteID, true);
    etats.ajouterEtatIdElement(deplace, etats.disponibleID, true);
    // Inside or on another object, presence cannot be read from the position directly, so it is
    // left to the helper.
    eju_.majPresenceObjet(deplace);
  }
  // What it holds, at any depth, comes and goes with it.
  eju_.majPresenceDuContenu(deplace);
}

}  // namespace grivon
