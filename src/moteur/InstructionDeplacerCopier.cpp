/*
 * Resolves the subject of a move or copy instruction to a list of objects and its destination to
 * one element, then hands each object in turn to the single-object operation and combines the
 * outcomes. Both instructions follow the same path: report a bad preposition, resolve both ends,
 * give up if either is missing, then loop. The list holds plain pointers while the game owns the
 * objects. Removal therefore parks an object among the retired ones instead of destroying it, so a
 * stack emptied during the loop leaves no dangling pointer.
 */
#include "moteur/InstructionDeplacerCopier.hpp"

#include <algorithm>

#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "langue/MotUtils.hpp"
#include "moteur/InstructionsUtils.hpp"

namespace grivon {

namespace {

// An absent preposition counts as unknown, and case is ignored.
bool prepositionConnue(const std::optional<std::string>& preposition) {
  if (!preposition) return false;
  const std::string mot = utf8::minuscules(*preposition);
  return mot == "vers" || mot == "dans" || mot == "sur" || mot == "sous";
}

// An unknown preposition would leave the object at a position no listing shows: it is moved as with "vers".
std::string prepositionRetenue(const std::optional<std::string>& preposition) {
  return prepositionConnue(preposition) ? utf8::minuscules(*preposition) : std::string("vers");
}

// Expects a name already in lower case. Anything but the two tested prefixes means "dans": "objets
// sur ceci" gives sur, while "objets dans ceci" falls through to the last line.
PrepositionSpatiale prepositionDuContenu(std::string_view nom) {
  if (nom.starts_with("objets sur ")) return PrepositionSpatiale::sur;
  if (nom.starts_with("objets sous ")) return PrepositionSpatiale::sous;
  return PrepositionSpatiale::dans;
}

}  // namespace

Resultat InstructionDeplacerCopier::executerDeplacer(const Boite<GroupeNominal>& sujet,
                                                     const std::optional<std::string>& preposition,
                                                     const Boite<GroupeNominal>& destination,
                                                     const ContexteTour& contexte) {
  // An unknown preposition is only reported here; the move goes on with the one prepositionRetenue
  // supplies.
  if (!prepositionConnue(preposition)) {
    console::erreur("executerDeplacer >>> préposition pas reconnue: " + preposition.value_or("(aucune)"));
  }
  const auto objets = sujet ? trouverObjetsDeplacementCopie(*sujet, contexte) : std::nullopt;
  ElementJeu* cible =
      destination ? InstructionsUtils::trouverElementCible(*destination, contexte, eju_, jeu_) : nullptr;
  // Past this test the subject is known to be non-null, since a null one gave no list; the
  // dereferences below rely on it.
  if (!objets || objets->empty() || cible == nullptr) return Resultat(false, "", 1);

  const int demandee = MotUtils::getQuantite(sujet->determinant.value_or(""), 1);
  const std::string pre = prepositionRetenue(preposition);
  Resultat resultat(true, "", 1);
  // "les objets ici vers le joueur": the player is among the objects of the place, and stays out of it.
  const bool listeDeContenu = utf8::minuscules(sujet->nom).starts_with("objets");
  for (Objet* objet : *objets) {
    // Applies to any destination, not just the player: with "objets ici" sent into a chest
    // standing here, the chest is skipped and does not turn the result into a failure.
    if (listeDeContenu && objet == cible) continue;
    // Worked out per object, because each stack in the list has its own quantity.
    const int quantite = InstructionsUtils::corrigerQuantite(*objet, demandee);
    // The call stands to the left of && so that it runs even after an earlier failure: one refused
    // object does not stop the others, but the final result is still a failure.
    resultat.succes =
        exectuterDeplacerObjetVersDestination(*objet, pre, *cible, quantite).succes && resultat.succes;
  }
  return resultat;
}

Resultat InstructionDeplacerCopier::executerCopier(const Boite<GroupeNominal>& sujet,
                                                   const std::optional<std::string>& preposition,
                                                   const Boite<GroupeNominal>& destination,
                                                   const ContexteTour& contexte) {
  if (!prepositionConnue(preposition)) {
    console::erreur("executerCopier >>> préposition pas reconnue: " + preposition.value_or("(aucune)"));
  }
  const auto objets = sujet ? trouverObjetsDeplacementCopie(*sujet, contexte) : std::nullopt;
  ElementJeu* cible =
      destination ? InstructionsUtils::trouverElementCible(*destination, contexte, eju_, jeu_) : nullptr;
  if (!objets || objets->empty() || cible == nullptr) return Resultat(false, "", 1);

  // A copy is made from nothing: the quantity asked for is not bounded by what the original has.
  const int quantite = MotUtils::getQuantite(sujet->determinant.value_or(""), 1);
  const std::string pre = prepositionRetenue(preposition);
  Resultat resultat(true, "", 1);
  // As for a move, all objects are tried and a single failure marks the whole result.
  for (Objet* objet : *objets) {
    resultat.succes =
        exectuterCopierObjetVersDestination(*objet, pre, *cible, quantite).succes && resultat.succes;
  }
  return resultat;
}

std::optional<std::vector<Objet*>> InstructionDeplacerCopier::trouverObjetsDeplacementCopie(
    const GroupeNominal& sujet, const ContexteTour& contexte) {
  const std::string nom = utf8::minuscules(sujet.nom);
  const std::string epithete = utf8::minuscules(sujet.epithete.value_or(""));
  // The casts give null when the context names nothing or names something that is not an object,
  // such as a place; the branches below test for that before using them.
  Objet* ceci = dynamic_cast<Objet*>(contexte.ceci);
  Objet* cela = dynamic_cast<Objet*>(contexte.cela);

  // Matches the word alone and also any phrase ending in it: "ceci" is the object itself, "objets
  // sous ceci" is what lies under it.
  if (nom == "ceci" || nom.ends_with(" ceci")) {
    if (ceci == nullptr) {
      console::erreur("Copier/Déplacer ceci ou contenu ceci: ceci n'est pas un objet.");
      return std::nullopt;
    }
    if (nom == "ceci") return std::vector<Objet*>{ceci};
    return eju_.obtenirContenu(ceci, prepositionDuContenu(nom));
  }
  if (nom == "cela" || nom.ends_with(" cela")) {
    if (cela == nullptr) {
      console::erreur("Copier/Déplacer cela ou contenu cela: cela n'est pas un objet.");
      return std::nullopt;
    }
    if (nom == "cela") return std::vector<Objet*>{cela};
    return eju_.obtenirContenu(cela, prepositionDuContenu(nom));
  }
  if (nom == "joueur") {
    if (jeu_.joueur == nullptr) return std::nullopt;
    return std::vector<Objet*>{jeu_.joueur};
  }
  // The instruction is read with "ici" as the adjective of "objets".
  if (nom == "objets ici" || (nom == "objets" && epithete == "ici")) {
    return eju_.obtenirContenu(eju_.curLieu(), PrepositionSpatiale::dans);
  }

  // Reached only by names that are none of the special forms above, so those words take precedence
  // over a game object bearing the same name.
  const auto correspondance = eju_.trouverCorrespondance(&sujet, false, false);
  if (!correspondance || correspondance->elements.empty()) {
    console::erreur("trouverObjetsDeplacementCopie >>> je n’ai pas trouvé l’objet: " + sujet.enTexte());
    return std::nullopt;
  }
  // An ambiguous name is refused, not settled by taking the first match.
  if (correspondance->elements.size() > 1) {
    console::erreur("trouverObjetsDeplacementCopie >>> j’ai trouvé plusieurs correspondances pour l’objet: " +
                    sujet.enTexte());
    return std::nullopt;
  }
  if (correspondance->objets.size() == 1) return std::vector<Objet*>{correspondance->objets.front()};
  // A place cannot be moved.
  return std::nullopt;
}

// Compares addresses, not ids or names, so only this very object can be removed.
bool InstructionDeplacerCopier::retirerObjetDuJeu(Jeu& jeu, const Objet& objet) {
  const auto trouve =
      std::find_if(jeu.objets.begin(), jeu.objets.end(),
                   [&](const std::unique_ptr<Objet>& candidat) { return candidat.get() == &objet; });
  if (trouve == jeu.objets.end()) return false;
  // Ownership is handed over before the erase, which then drops only an emptied pointer; erasing
  // first would destroy the object while callers still hold references to it.
  jeu.objetsRetires.push_back(std::move(*trouve));
  jeu.objets.erase(trouve);
  // Raised whenever the list changes, here as in ajouterExemplaire; a failed search leaves it
  // alone.
  ++jeu.versionObjets;
  return true;
}

}  // namespace grivon
