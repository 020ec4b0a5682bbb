// The tags that show values of the game: named properties ([p …]), counters ([c …]), numbers of
// elements and properties written as French phrases ([le nombre de …], [la couleur du ballon],
// [prix ceci]).
#include <algorithm>

#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "moteur/CompteursUtils.hpp"
#include "moteur/InstructionDire.hpp"
#include "moteur/InstructionsUtils.hpp"

namespace grivon {

namespace {

std::string proprieteAbsente(std::string_view nom) {
  return "(propriété « " + std::string(nom) + " » pas trouvée)";
}

std::string compteurAbsent(std::string_view nom) {
  return "(compteur « " + std::string(nom) + " » pas trouvée)";
}

// The quantity typed in the command, when the tag asks for it.
std::optional<std::optional<int>> quantiteDeLaCommande(std::string_view nom, const ContexteTour& contexte) {
  const Evenement* evenement = contexte.evenement;
  if (nom == "quantitéCeci" || nom == "quantiteCeci") {
    return evenement != nullptr ? evenement->quantiteCeci : std::nullopt;
  }
  if (nom == "quantitéCela" || nom == "quantiteCela") {
    return evenement != nullptr ? evenement->quantiteCela : std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

// --- [p nom W] ---

std::string InstructionDire::traiterProprietesNommees(std::string texte, const ContexteTour& contexte) {
  if (texte.find("[p ") == std::string::npos) return texte;
  return traiterBalises<BaliseProprieteNommee>(texte, [&](const BaliseProprieteNommee& balise) {
    return valeurProprieteNommee(balise.nom, balise.cible, contexte);
  });
}

std::string InstructionDire::valeurProprieteNommee(std::string_view nom, std::string_view motCible,
                                                   const ContexteTour& contexte) {
  const Cible cible = InstructionsUtils::trouverCibleSpeciale(motCible, contexte, eju_, jeu_);
  if (!cible) return "(" + std::string(motCible) + " est null)";
  const Intitule& intitule = *cible.intitule;
  // Only places and objects have properties; a direction has none.
  auto* element = dynamic_cast<ElementJeu*>(cible.intitule);
  if (nom == "nom") return intitule.nom;
  if (nom == "intitulé" || nom == "intitule" || nom == "Intitulé" || nom == "Intitule") {
    const bool majuscule = nom.starts_with("I");
    return element != nullptr ? eju_.calculerIntituleElement(*element, majuscule, true)
                              : ElementsJeuUtils::calculerIntituleGenerique(intitule, majuscule);
  }
  if (nom == "quantité" || nom == "quantite") {
    return std::to_string(element != nullptr ? element->quantite().value_or(1) : 1);
  }
  ProprieteElement* propriete = element != nullptr ? element->propriete(nom) : nullptr;
  if (propriete == nullptr) return proprieteAbsente(nom);
  if (propriete->type == TypeValeur::mots) return afficherProprieteComptee(*propriete, *element, contexte);
  return propriete->valeur;
}

// --- [c nom] ---

std::string InstructionDire::traiterCompteurs(std::string texte, const ContexteTour& contexte) {
  if (texte.find("[c ") == std::string::npos) return texte;
  return traiterBalises<BaliseCompteur>(texte, [&](const BaliseCompteur& balise) {
    const std::string& nom = balise.nom;
    if (const auto quantite = quantiteDeLaCommande(nom, contexte)) {
      // Outside a command, or when none was typed, there is no quantity to show.
      return *quantite ? std::to_string(**quantite) : compteurAbsent(nom);
    }
    for (const auto& compteur : jeu_.compteurs) {
      if (compteur->nom == nom) return CompteursUtils::nombreVersTexte(compteur->valeur);
    }
    return compteurAbsent(nom);
  });
}

// --- Numbers and properties written as phrases ---

std::string InstructionDire::traiterProprietesDuJeu(std::string texte, const ContexteTour& contexte) {
  // Every one of these tags starts with a bracket: a text without one is left at once.
  if (texte.find('[') == std::string::npos) return texte;
  texte = suiteTraiterPropriete(std::move(texte), FormeReference::nombreDePropriete, contexte);
  texte = suiteTraiterPropriete(std::move(texte), FormeReference::nombreDeClasse, contexte);
  texte = suiteTraiterPropriete(std::move(texte), FormeReference::longue, contexte);
  return suiteTraiterPropriete(std::move(texte), FormeReference::courte, contexte);
}

std::string InstructionDire::suiteTraiterPropriete(std::string texte, FormeReference forme,
                                                   const ContexteTour& contexte) {
  std::vector<std::pair<std::string, std::string>> valeurs;
  // Found first, then evaluated: the values put in are not searched.
  std::vector<std::pair<std::string, const BaliseReference*>> trouvees;
  for (const std::string_view interieur : BalisesDesTextes::interieurs(texte)) {
    if (const BaliseReference* balise = jeu_.balisesDesTextes->reference(interieur, forme)) {
      trouvees.emplace_back("[" + std::string(interieur) + "]", balise);
    }
  }
  for (const auto& [balise, reference] : trouvees) {
    if (!dejaEvaluee(valeurs, balise))
      valeurs.emplace_back(balise, valeurProprieteDuJeu(*reference, contexte));
  }
  return remplacerOccurrences(texte, valeurs);
}

std::string InstructionDire::valeurProprieteDuJeu(const BaliseReference& balise,
                                                  const ContexteTour& contexte) {
  static constexpr std::string_view inconnue = "!?!";
  if (!balise.reference) return std::string(inconnue);
  // A copy: finding the target fills in the element, the property and the class of the reference.
  std::optional<ProprieteJeu> reference = *balise.reference;
  const CibleValeur cible = InstructionsUtils::trouverProprieteCible(*reference, contexte, eju_, jeu_);
  switch (reference->type) {
    case TypeProprieteJeu::nombreDeClasseAttributs:
    case TypeProprieteJeu::nombreDeClasseAttributsPosition:
      if (cible.compte) return CompteursUtils::nombreVersTexte(cible.compte->valeur);
      break;
    case TypeProprieteJeu::nombreDeProprieteElement:
      if (cible.propriete != nullptr) return cible.propriete->valeur;
      break;
    case TypeProprieteJeu::proprieteElement:
      if (cible.propriete == nullptr || reference->element == nullptr) break;
      if (cible.propriete->type == TypeValeur::mots) {
        return afficherProprieteComptee(*cible.propriete, *reference->element, contexte);
      }
      return cible.propriete->valeur;
    case TypeProprieteJeu::inconnu:
      break;
  }
  return std::string(inconnue);
}

}  // namespace grivon
