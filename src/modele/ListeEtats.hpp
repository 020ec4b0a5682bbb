#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "langue/Genre.hpp"
#include "modele/Condition.hpp"
#include "modele/ContexteEtats.hpp"
#include "modele/ElementJeu.hpp"
#include "modele/Etat.hpp"

namespace grivon {

// The registry of the states of one game. It starts with the 47 built-in states, always created in
// the same order so that their ids never change, and grows with the states that the scenario and the
// instructions name. It keeps the relations between states (toggle pairs, exclusive groups,
// contradictions) and applies them whenever a state is added to or removed from an element.
//
// States live in a deque: a state found or created stays at the same address for the whole game, even
// when other states are created after it.
class ListeEtats {
 public:
  // Ids of the built-in states that the engine tests directly.
  int presentID = -1, visiteID = -1, intactID = -1, deplaceID = -1, modifieID = -1, cacheID = -1;
  int couvrantID = -1, couvertID = -1, visibleID = -1, invisibleID = -1, accessibleID = -1;
  int inaccessibleID = -1, possedeID = -1, disponibleID = -1, occupeID = -1, porteID = -1;
  int ouvertID = -1, ouvrableID = -1, fermeID = -1, verrouilleID = -1, verrouillableID = -1;
  int opaqueID = -1, transparentID = -1, transportableID = -1, adjacentID = -1, fixeID = -1;
  int decoratifID = -1, clairID = -1, eclaireID = -1, obscurID = -1;

  // A registry holding the built-in states.
  ListeEtats();

  // --- Creation ---

  const Etat& creerEtat(std::string_view nom, Genre genre = Genre::m, Nombre nombre = Nombre::s,
                        bool calcule = false);
  // Two states, each the other's opposite: having one means not having the other.
  std::pair<const Etat*, const Etat*> creerBasculeEtats(std::string_view nom1, std::string_view nom2,
                                                        Genre genre = Genre::m, Nombre nombre = Nombre::s);
  // States of which an element holds at most one.
  std::vector<const Etat*> creerGroupeEtats(const std::vector<std::string_view>& noms, Genre genre = Genre::m,
                                            Nombre nombre = Nombre::s);
  void ajouterContradiction(std::string_view nom1, std::string_view nom2);
  const Etat& trouverOuCreerEtat(std::string_view nom, Genre genre, Nombre nombre);

  // --- Look-ups ---

  // The state named `nom` in any of its forms, or null.
  const Etat* trouverEtat(std::string_view nom) const;
  const std::deque<Etat>& obtenirListeDesEtats() const { return etats_; }
  const Etat* obtenirEtat(int id) const;
  std::vector<const Etat*> obtenirEtatsElementJeu(const ElementJeu& element) const;
  // The form of the state that agrees with the element; absent for an unknown id.
  std::optional<std::string> obtenirIntituleEtatPourElementJeu(const ElementJeu& element, int id) const;
  // "ouvert, opaque et fixé.", or "(aucun)".
  std::string obtenirIntitulesEtatsElementJeu(const ElementJeu& element) const;

  // The stem that recognises the inflected forms of a state name: ouvertes -> ouvert, opaques -> opaque.
  static std::string calculerNomTronque(std::string_view nom);

  // --- Changing an element's states (`forcer` lets the engine change computed states) ---

  // Creates the state on the fly, with the element's gender and number, when it does not exist yet.
  void ajouterEtatElement(ElementJeu& element, std::string_view nom, bool forcer = false);
  void retirerEtatElement(ElementJeu& element, std::string_view nom, bool forcer = false);
  // The same for a registered state given by id (the engine's own updates, such as "présent").
  void ajouterEtatIdElement(ElementJeu& element, int id, bool forcer = false);
  void retirerEtatIdElement(ElementJeu& element, int id, bool forcer = false);

  // --- Tests; the element utilities of the game derive the computed states ---

  bool possedeEtatIdElement(const ElementJeu* element, int id, ContexteEtats& eju) const;
  bool possedeEtatElement(const ElementJeu* element, std::string_view nom, ContexteEtats& eju) const;
  bool possedeCesEtatsElement(const ElementJeu* element, std::string_view nom1, std::string_view nom2,
                              LienCondition lien, ContexteEtats& eju) const;
  // Stored states only: false for an empty list or an unknown state.
  bool possedentTousCetEtatElements(const std::vector<const ElementJeu*>& elements,
                                    std::string_view nom) const;

  bool estVisible(const Objet& objet, ContexteEtats& eju) const;
  // The same for an object held directly by `contenant`, when all its contents are looked at in turn:
  // whether the holder itself is shut away is worked out once, into `contenantMasque`, instead of
  // walking up the holders again from each object (a deep nest made listing it quadratic).
  bool estVisibleDans(const Objet& objet, const ElementJeu& contenant, std::optional<bool>& contenantMasque,
                      ContexteEtats& eju) const;
  bool estAccessible(const Objet& objet, ContexteEtats& eju) const;
  // Whether a closed container between the object and its place hides it (`verifierOpacite`: only an
  // opaque one counts) or blocks access to it (any closed one counts).
  bool estObjetDansUnContenantFermeEtOpaque(const Objet& objet, ContexteEtats& eju,
                                            bool verifierOpacite) const;

 private:
  std::deque<Etat> etats_;
  int nextEtat_ = 1;
  int nextGroupe_ = 1;

  const Etat& enregistrer(std::string_view nom, Genre genre, Nombre nombre, bool calcule,
                          std::optional<int> groupe, std::optional<int> bascule);
  Etat* etatModifiable(int id);
  void creerEtatsDeBase();
  void retenirIdsDeBase();
  int idDe(std::string_view nom) const;

  void appliquerAjout(ElementJeu& element, const Etat& etat, std::string_view nom, bool forcer);
  void appliquerRetrait(ElementJeu& element, const Etat& etat, std::string_view nom, bool forcer);
  void retirerContradictions(ElementJeu& element, const Etat& etat) const;
  // "visible" and "accessible" mean one thing for a place and another for an object.
  bool estVisibleSelonNature(const ElementJeu& element, ContexteEtats& eju) const;
  bool estAccessibleSelonNature(const ElementJeu& element, ContexteEtats& eju) const;
  bool estPresentEtDecouvert(const Objet& objet) const;
  // The container walk; absent when the holders loop back (an object positioned on itself).
  std::optional<bool> chercherContenantFerme(const Objet& objet, ContexteEtats& eju,
                                             bool verifierOpacite) const;
};

}  // namespace grivon
