#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modele/ElementJeu.hpp"
#include "modele/GroupeNominal.hpp"
#include "modele/Jeu.hpp"
#include "modele/ProprieteJeu.hpp"
#include "moteur/ContexteTour.hpp"
#include "moteur/ElementsJeuUtils.hpp"

namespace grivon {

// A target found for an instruction or a condition. Most targets belong to the game; a few are made on
// the spot (the copy behind "quantitéCeci", a computed count) and are then owned here, so the pointer
// stays valid for as long as the target lives.
struct Cible {
  Intitule* intitule = nullptr;
  std::unique_ptr<Intitule> possede;

  Cible() = default;
  explicit Cible(Intitule* existant) : intitule(existant) {}
  explicit Cible(std::unique_ptr<Intitule> nouveau) : intitule(nouveau.get()), possede(std::move(nouveau)) {}

  explicit operator bool() const { return intitule != nullptr; }
};

// A value named by a property phrase: a property of an element, or a computed count.
struct CibleValeur {
  ProprieteElement* propriete = nullptr;
  std::unique_ptr<Compteur> compte;  // "propriété calculée"

  bool trouvee() const { return propriete != nullptr || compte != nullptr; }
};

// The targets of instructions and conditions: special words, noun groups, objects and properties.
struct InstructionsUtils {
  // "ici", "ceci", "ceci?", "cela", "cela?", "quantitéceci", "quantitécela", "joueur", "inventaire";
  // anything else gives no target.
  static Cible trouverCibleSpeciale(std::optional<std::string_view> mot, const ContexteTour& contexte,
                                    ElementsJeuUtils& eju, Jeu& jeu);
  static ElementJeu* trouverElementCible(const GroupeNominal& groupe, const ContexteTour& contexte,
                                         ElementsJeuUtils& eju, Jeu& jeu);
  static Objet* trouverObjetCible(std::string_view mot, const GroupeNominal* groupe,
                                  const ContexteTour& contexte, ElementsJeuUtils& eju, Jeu& jeu);
  // Resolves the reference in place (element, class, property) and returns what it names.
  static CibleValeur trouverProprieteCible(ProprieteJeu& propriete, const ContexteTour& contexte,
                                           ElementsJeuUtils& eju, Jeu& jeu);
  static std::vector<ElementJeu*> filtrerElementsSurEtats(const std::vector<ElementJeu*>& elements,
                                                          const std::vector<std::string>& nomsEtats,
                                                          ElementsJeuUtils& eju, Jeu& jeu);
  // A copy that is not part of the game (id 0).
  static std::unique_ptr<ElementJeu> copierElementTemp(const ElementJeu& element);
  static int corrigerQuantite(const Objet& objet, int quantite);
};

}  // namespace grivon
