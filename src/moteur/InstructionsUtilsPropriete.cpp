/*
 * Turns a property phrase into a value, either a property held by an element or a count made on
 * the spot. The names of the element and of the class are resolved first and written into the
 * reference, because the counting functions and the switch read them from there. The type of the
 * reference then picks the way to the value. A count belongs to the returned CibleValeur, while a
 * property is only pointed to; when resolution fails, trouvee() is false.
 */
#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "modele/ClasseUtils.hpp"
#include "moteur/InstructionsUtils.hpp"

namespace grivon {

namespace {

// The number is fixed when the counter is made, so a later change in the game needs a new call to
// be seen.
std::unique_ptr<Compteur> proprieteCalculee(std::size_t nombre) {
  return std::make_unique<Compteur>("propriété calculée", static_cast<double>(nombre));
}

// The elements of the class: objects for a class of objects, places for a class of places.
std::optional<std::vector<ElementJeu*>> elementsDeLaClasse(const Classe* classe, Jeu& jeu) {
  // An empty list and nullopt differ: the first is a valid class without members, which counts as
  // 0, the second a class that is neither of objects nor of places.
  std::vector<ElementJeu*> elements;
  if (ClasseUtils::heriteDe(classe, "objet")) {
    for (const auto& objet : jeu.objets) {
      // Descent is tested, not equality, so objects of a derived class are counted too.
      if (ClasseUtils::heriteDe(objet->classe, classe->nom)) elements.push_back(objet.get());
    }
  } else if (ClasseUtils::heriteDe(classe, "lieu")) {
    for (const auto& lieu : jeu.lieux) {
      if (ClasseUtils::heriteDe(lieu->classe, classe->nom)) elements.push_back(lieu.get());
    }
  } else {
    return std::nullopt;
  }
  return elements;
}

CibleValeur compterClasse(ProprieteJeu& propriete, ElementsJeuUtils& eju, Jeu& jeu) {
  const auto elements = elementsDeLaClasse(propriete.classe, jeu);
  if (!elements) {
    console::erreur(
        "trouverProprieteCible > nombreDeClasseAttributs > la classe n’hérite pas de « élément »: " +
        propriete.intituleClasse);
    return {};
  }
  CibleValeur valeur;
  // Only elements that have all the named states count: of 6 doors, 2 of them open, "ouverte"
  // leaves 2. An unknown state name gives a count of 0 here, not an empty target.
  valeur.compte = proprieteCalculee(
      InstructionsUtils::filtrerElementsSurEtats(*elements, propriete.nomsEtats, eju, jeu).size());
  return valeur;
}

CibleValeur compterPosition(ProprieteJeu& propriete, ElementsJeuUtils& eju, Jeu& jeu) {
  // Places are refused here, unlike in compterClasse, because only objects are looked for in the
  // content of an element.
  if (!ClasseUtils::heriteDe(propriete.classe, "objet")) {
    console::erreur(
        "trouverProprieteCible > nombreDeClasseAttributsPosition > la classe n’hérite pas de « objet »: " +
        propriete.intituleClasse);
    return {};
  }
  // For a place the preposition of the phrase is set aside and "dans" is used; for another element
  // the phrase decides.
  const bool estLieu = dynamic_cast<Lieu*>(propriete.element) != nullptr;
  const PrepositionSpatiale preposition = estLieu ? PrepositionSpatiale::dans : propriete.prepositionSpatiale;
  const auto contenu = eju.trouverContenu(propriete.element, true, true, true, preposition);
  // Only the objects of the named class are counted: "le nombre de pommes dans le panier" leaves out
  // the poires of the panier.
  std::vector<ElementJeu*> elements;
  // When no content comes back the list stays empty, and the value is a count of 0 and not a
  // failure.
  if (contenu) {
    for (Objet* objet : *contenu) {
      if (ClasseUtils::heriteDe(objet->classe, propriete.classe->nom)) elements.push_back(objet);
    }
  }
  CibleValeur valeur;
  valeur.compte = proprieteCalculee(
      InstructionsUtils::filtrerElementsSurEtats(elements, propriete.nomsEtats, eju, jeu).size());
  return valeur;
}

std::string nomPropriete(const ProprieteJeu& propriete) {
  return propriete.intituleProprieteElement ? propriete.intituleProprieteElement->nom : std::string();
}

}  // namespace

CibleValeur InstructionsUtils::trouverProprieteCible(ProprieteJeu& propriete, const ContexteTour& contexte,
                                                     ElementsJeuUtils& eju, Jeu& jeu) {
  if (propriete.intituleElement) {
    // The search runs at each call, so a reference to ceci or cela follows the current turn. A
    // reference without an element name keeps the element it already holds.
    propriete.element = trouverElementCible(*propriete.intituleElement, contexte, eju, jeu);
    // The function does not return here, since counting a whole class needs no element; the cases
    // that do need one test it themselves.
    if (propriete.element == nullptr) {
      console::erreur("trouverProprieteCible > élément pas trouvé: " + propriete.intituleElement->enTexte());
    }
  }
  if (!propriete.intituleClasse.empty()) {
    propriete.classe = ClasseUtils::trouverClasse(jeu.classes, propriete.intituleClasse);
    if (propriete.classe == nullptr) {
      console::erreur("trouverProprieteCible > classe pas trouvée: " + propriete.intituleClasse);
      // A class that was named but not found ends the resolution at once, whatever the type.
      return {};
    }
  }
  switch (propriete.type) {
    case TypeProprieteJeu::nombreDeClasseAttributs:
      // The class can still be null when the reference carries no class name.
      if (propriete.classe == nullptr) return {};
      return compterClasse(propriete, eju, jeu);
    case TypeProprieteJeu::nombreDeClasseAttributsPosition:
      if (propriete.classe == nullptr || propriete.element == nullptr) return {};
      return compterPosition(propriete, eju, jeu);
    case TypeProprieteJeu::nombreDeProprieteElement: {
      if (propriete.element == nullptr) return {};
      ProprieteElement* trouvee = propriete.element->propriete(nomPropriete(propriete));
      if (trouvee == nullptr) {
        console::erreur("trouverProprieteCible > nombreDeProprieteElement > propriété non trouvée : " +
                        nomPropriete(propriete));
        return {};
      }
      // This case promises a number, so a property of another type is refused; the
      // proprieteElement case below accepts any type.
      if (trouvee->type != TypeValeur::nombre) {
        console::erreur(
            "trouverProprieteCible > nombreDeProprieteElement > la propriété n’est pas un nombre : " +
            nomPropriete(propriete));
        return {};
      }
      // The property is kept in the reference as well as returned, so both point to the one held
      // by the element.
      propriete.proprieteElement = trouvee;
      return CibleValeur{trouvee, nullptr};
    }
    case TypeProprieteJeu::proprieteElement: {
      if (propriete.element == nullptr) return {};
      ProprieteElement* trouvee = propriete.element->propriete(nomPropriete(propriete));
      if (trouvee == nullptr) {
        console::erreur("trouverProprieteCible > proprieteElement > propriété non trouvée : " +
                        nomPropriete(propriete));
        return {};
      }
      propriete.proprieteElement = trouvee;
      return CibleValeur{trouvee, nullptr};
    }
    case TypeProprieteJeu::inconnu:
      // Leaving the switch leads to the message below; the other cases have all returned by then.
      break;
  }
  console::erreur("trouverProprieteCible > type de propriété inconnu : " +
                  std::string(versTexte(propriete.type)));
  return {};
}

}  // namespace grivon
