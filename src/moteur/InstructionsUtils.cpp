/*
 * Finds what the words of an instruction or a condition point to. Special words are tried first
 * against the turn and the game, and a noun group is searched through ElementsJeuUtils only when
 * they give nothing. The finders of elements and objects set aside the quantity words, which would
 * otherwise produce a temporary copy. A lookup that fails gives a null pointer or an empty target,
 * so callers must test the result before using it.
 */
#include "moteur/InstructionsUtils.hpp"

#include <algorithm>

#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "modele/ClasseUtils.hpp"
#include "modele/EEtatsBase.hpp"

namespace grivon {

namespace {

// The copy of ceci or cela that carries the quantity typed in the command ("prendre 3 pommes").
Cible copieAvecQuantite(Intitule* argument, std::optional<int> quantiteCommande, ElementsJeuUtils& eju,
                        Jeu& jeu) {
  // A null argument fails this cast as well, so an unset ceci or cela gives an empty target.
  auto* element = dynamic_cast<ElementJeu*>(argument);
  if (element == nullptr) return {};
  auto copie = InstructionsUtils::copierElementTemp(*element);
  const int quantiteCopie = copie->quantite().value_or(-1);
  const int demandee = quantiteCommande.value_or(-1);
  // Here -1 means that no quantity is known. With 5 on the element and 3 typed the result is 3;
  // with neither it is 1; with 5 on the element and nothing typed it stays -1.
  const int quantite = (quantiteCopie == -1 && demandee == -1) ? 1 : demandee;
  // Some bread stays "du pain" and one pair of sandals ("unique" yet plural) stays "les sandales",
  // whatever was typed.
  const bool nombreFixe =
      element->nombre == Nombre::i ||
      (element->nombre == Nombre::p && jeu.etats.possedeEtatElement(element, EEtatsBase::unique, eju));
  copie->setQuantite(nombreFixe ? 1 : quantite);
  // The grammatical number copied from the element is kept in this case, so the name reads as
  // before.
  if (nombreFixe) return Cible(std::unique_ptr<Intitule>(std::move(copie)));
  // A quantity of 3 makes the copy plural, 1 or 0 makes it singular, and -1 leaves the number of
  // the element.
  if (quantite > 1) {
    copie->nombre = Nombre::p;
  } else if (quantite != -1) {
    copie->nombre = Nombre::s;
  }
  return Cible(std::unique_ptr<Intitule>(std::move(copie)));
}

std::string nomDuGroupe(const GroupeNominal& groupe) {
  return groupe.enTexte();
}

}  // namespace

// A known word whose target is null gives the same empty target as an unknown word, so callers
// cannot tell the two apart and go on to their next way of searching.
Cible InstructionsUtils::trouverCibleSpeciale(std::optional<std::string_view> mot,
                                              const ContexteTour& contexte, ElementsJeuUtils& eju, Jeu& jeu) {
  if (!mot || mot->empty()) return {};
  const std::string cle = utf8::minuscules(*mot);
  if (cle == "ici") return Cible(eju.curLieu());
  if (cle == "ceci" || cle == "ceci?") return Cible(contexte.ceci);
  if (cle == "cela" || cle == "cela?") return Cible(contexte.cela);
  if (cle == "quantitéceci") {
    // Without an event the quantity counts as not typed, but a copy is still made.
    return copieAvecQuantite(contexte.ceci,
                             contexte.evenement ? contexte.evenement->quantiteCeci : std::nullopt, eju, jeu);
  }
  if (cle == "quantitécela") {
    return copieAvecQuantite(contexte.cela,
                             contexte.evenement ? contexte.evenement->quantiteCela : std::nullopt, eju, jeu);
  }
  if (cle == "inventaire" || cle == "joueur") return Cible(jeu.joueur);
  return {};
}

ElementJeu* InstructionsUtils::trouverElementCible(const GroupeNominal& groupe, const ContexteTour& contexte,
                                                   ElementsJeuUtils& eju, Jeu& jeu) {
  // Without the command's event a "quantité" word would only give a short-lived copy: the caller of an
  // element wants the element itself, so these words stand for ceci and cela here.
  ContexteTour sansEvenement = contexte;
  sansEvenement.evenement = nullptr;
  std::string mot = utf8::minuscules(groupe.nom);
  if (mot == "quantitéceci") mot = "ceci";
  if (mot == "quantitécela") mot = "cela";
  // Once the quantity words are replaced, the target found here does not own its element, so the
  // pointer returned below outlives this local variable.
  const Cible speciale = trouverCibleSpeciale(mot, sansEvenement, eju, jeu);
  if (speciale) {
    auto* element = dynamic_cast<ElementJeu*>(speciale.intitule);
    // A special word that leads to something other than an element ends the search; the noun group
    // is not tried after it.
    if (element == nullptr || !ClasseUtils::heriteDe(element->classe, "element")) {
      console::erreur("Instructions > trouverElementCible > la cible n’est pas un élément: " + groupe.nom);
      return nullptr;
    }
    return element;
  }
  const auto correspondance = eju.trouverCorrespondance(&groupe, false, false);
  // Only a single match is accepted: with two candidates the function reports the ambiguity and
  // returns null instead of picking one.
  if (correspondance && correspondance->elements.size() == 1) return correspondance->elements.front();
  if (!correspondance || correspondance->elements.empty()) {
    console::erreur("trouverElementCible >>> je n’ai pas trouvé l’élément: " + nomDuGroupe(groupe));
  } else {
    console::erreur("trouverElementCible >>> j’ai trouvé plusieurs correspondances pour l’élément: " +
                    nomDuGroupe(groupe));
  }
  return nullptr;
}

// The word and the noun group are separate because the group may be null: then only the special
// words can give an object.
Objet* InstructionsUtils::trouverObjetCible(std::string_view mot, const GroupeNominal* groupe,
                                            const ContexteTour& contexte, ElementsJeuUtils& eju, Jeu& jeu) {
  ContexteTour sansEvenement = contexte;
  sansEvenement.evenement = nullptr;
  std::string cle = utf8::minuscules(mot);
  if (cle == "quantitéceci") cle = "ceci";
  if (cle == "quantitécela") cle = "cela";
  Objet* objet = nullptr;
  const Cible speciale = trouverCibleSpeciale(cle, sansEvenement, eju, jeu);
  if (speciale) {
    // A place, as "ici" gives, fails this cast and leaves the object null, without a search by
    // noun group.
    objet = dynamic_cast<Objet*>(speciale.intitule);
    if (objet == nullptr)
      console::erreur("Instructions > trouverObjetCible > la cible n’est pas un objet: " + std::string(mot));
  } else if (groupe != nullptr) {
    const std::vector<Objet*> objets = eju.trouverObjet(*groupe, false);
    // No match and several matches end alike, with the object left null.
    if (objets.size() == 1) {
      objet = objets.front();
    } else {
      console::avertissement("Instructions > trouverObjetCible > plusieurs correspondances trouvées pour :" +
                             groupe->enTexte());
    }
  } else {
    console::erreur("Instructions > trouverObjetCible > objet spécial pas pris en change :" +
                    std::string(mot));
  }
  // Every failure above also comes through here, so the console shows this line after the more
  // precise one.
  if (objet == nullptr)
    console::erreur("Instructions > trouverObjetCible > pas pu trouver :" + std::string(mot));
  return objet;
}

std::vector<ElementJeu*> InstructionsUtils::filtrerElementsSurEtats(const std::vector<ElementJeu*>& elements,
                                                                    const std::vector<std::string>& nomsEtats,
                                                                    ElementsJeuUtils& eju, Jeu& jeu) {
  // The filter works on its own list and leaves the one of the caller whole. The states add up: of
  // 5 elements, 3 with the first state and 2 of those with the second, 2 remain. Without state
  // names all of them remain.
  std::vector<ElementJeu*> restants = elements;
  for (const std::string& nom : nomsEtats) {
    const Etat* etat = jeu.etats.trouverEtat(nom);
    if (etat == nullptr) {
      console::erreur("trouverProprieteCible > nombreDeClasseAttributs > état non trouvé: " + nom);
      // One unknown state name empties the whole result, even if the other states were found.
      return {};
    }
    std::erase_if(restants, [&](const ElementJeu* element) {
      return !jeu.etats.possedeEtatIdElement(element, etat->id, eju);
    });
  }
  return restants;
}

// The copy is a plain ElementJeu even when the source is an Objet, so a cast to Objet fails on it.
// Members are carried over one by one: a field neither given to the constructor nor assigned here
// keeps its default.
std::unique_ptr<ElementJeu> InstructionsUtils::copierElementTemp(const ElementJeu& element) {
  auto copie = std::make_unique<ElementJeu>(0, element.nom, element.intitule, element.classe);
  copie->nombre = element.nombre;
  copie->genre = element.genre;
  copie->intituleS = element.intituleS;
  copie->intituleP = element.intituleP;
  copie->etats = element.etats;
  copie->capacites = element.capacites;
  copie->proprietes = element.proprietes;
  return copie;
}

int InstructionsUtils::corrigerQuantite(const Objet& objet, int quantite) {
  const int disponible = objet.quantite().value_or(-1);
  // A request below 1 takes all that is available: with 5 available, 0 gives 5, 8 is cut down to 5
  // and 3 stays 3. Without a known quantity, 0 gives 1 and 8 stays 8.
  if (quantite < 1) return disponible != -1 ? disponible : 1;
  if (disponible != -1 && quantite > disponible) return disponible;
  return quantite;
}

}  // namespace grivon
