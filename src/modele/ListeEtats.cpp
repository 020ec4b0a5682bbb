#include "modele/ListeEtats.hpp"

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_set>

#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "langue/MotUtils.hpp"
#include "modele/ClasseUtils.hpp"
#include "modele/EEtatsBase.hpp"

namespace grivon {

namespace {

bool possede(const ElementJeu& element, int id) {
  return std::find(element.etats.begin(), element.etats.end(), id) != element.etats.end();
}

void retirerId(ElementJeu& element, int id) {
  std::erase(element.etats, id);
}

// An element of uncountable number agrees like a singular one ("la farine est mouillée").
bool estPluriel(const ElementJeu& element) {
  return element.nombre == Nombre::p;
}

bool estFeminin(const ElementJeu& element) {
  return element.genre == Genre::f;
}

std::string messageEtatCalcule(std::string_view operation, std::string_view nom) {
  return std::string(operation) + " >> L’état « " + std::string(nom) +
         " » est un état calculé. Cela signifie qu’on ne peut pas le modifier directement.";
}

}  // namespace

ListeEtats::ListeEtats() {
  creerEtatsDeBase();
  retenirIdsDeBase();
}

// The order of these calls fixes the ids and the group numbers of the built-in states.
void ListeEtats::creerEtatsDeBase() {
  using E = EEtatsBase;
  creerBasculeEtats(E::present, E::absent);
  creerEtat(E::visite);
  creerEtat(E::intact);
  creerEtat(E::deplace);
  creerEtat(E::modifie);
  ajouterContradiction(E::intact, E::deplace);
  ajouterContradiction(E::intact, E::modifie);
  creerEtat(E::decoratif);
  creerEtat(E::cache);
  creerEtat(E::couvert);
  creerEtat(E::couvrant);
  creerEtat(E::visible, Genre::m, Nombre::s, true);
  creerEtat(E::invisible);
  creerEtat(E::accessible, Genre::m, Nombre::s, true);
  creerEtat(E::inaccessible);
  creerGroupeEtats({E::possede, E::disponible, E::occupe});
  creerEtat(E::porte, Genre::m, Nombre::s, true);
  creerBasculeEtats(E::denombrable, E::indenombrable);
  creerBasculeEtats(E::unique, E::multiple);
  creerEtat(E::illimite);
  ajouterContradiction(E::unique, E::illimite);
  creerEtat(E::mangeable);
  creerEtat(E::buvable);
  creerEtat(E::portable);
  creerEtat(E::ouvrable);
  creerBasculeEtats(E::ouvert, E::ferme);
  creerEtat(E::verrouillable);
  creerBasculeEtats(E::verrouille, E::deverrouille);
  creerBasculeEtats(E::transportable, E::fixe);
  creerBasculeEtats(E::opaque, E::transparent);
  creerBasculeEtats(E::clair, E::obscur);
  creerEtat(E::eclaire);
  creerBasculeEtats(E::allume, E::eteint);
  creerBasculeEtats(E::actionne, E::arrete);
  creerBasculeEtats(E::parlant, E::muet);
  creerEtat(E::adjacent, Genre::m, Nombre::s, true);
  creerEtat(E::lu);
  ajouterContradiction(E::intact, E::lu);
}

void ListeEtats::retenirIdsDeBase() {
  using E = EEtatsBase;
  presentID = idDe(E::present);
  visiteID = idDe(E::visite);
  intactID = idDe(E::intact);
  deplaceID = idDe(E::deplace);
  modifieID = idDe(E::modifie);
  cacheID = idDe(E::cache);
  couvrantID = idDe(E::couvrant);
  couvertID = idDe(E::couvert);
  visibleID = idDe(E::visible);
  invisibleID = idDe(E::invisible);
  accessibleID = idDe(E::accessible);
  inaccessibleID = idDe(E::inaccessible);
  possedeID = idDe(E::possede);
  disponibleID = idDe(E::disponible);
  occupeID = idDe(E::occupe);
  porteID = idDe(E::porte);
  ouvertID = idDe(E::ouvert);
  ouvrableID = idDe(E::ouvrable);
  fermeID = idDe(E::ferme);
  verrouilleID = idDe(E::verrouille);
  verrouillableID = idDe(E::verrouillable);
  opaqueID = idDe(E::opaque);
  transparentID = idDe(E::transparent);
  transportableID = idDe(E::transportable);
  adjacentID = idDe(E::adjacent);
  fixeID = idDe(E::fixe);
  decoratifID = idDe(E::decoratif);
  clairID = idDe(E::clair);
  eclaireID = idDe(E::eclaire);
  obscurID = idDe(E::obscur);
}

int ListeEtats::idDe(std::string_view nom) const {
  const Etat* etat = trouverEtat(nom);
  return etat ? etat->id : -1;
}

// --- Creation ---

namespace {

// True when `nom` ends with `fin` (ASCII letters, either case) after at least one other character.
bool finitPar(std::string_view nom, std::string_view fin) {
  if (nom.size() <= fin.size()) return false;
  const std::string_view queue = nom.substr(nom.size() - fin.size());
  for (std::size_t i = 0; i < fin.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(queue[i])) != fin[i]) return false;
  }
  return true;
}

}  // namespace

std::string ListeEtats::calculerNomTronque(std::string_view nom) {
  // A final "s" goes, then a final "e", except that "ble" and "que" keep their "e"; at least one character
  // stays. Names are looked up during play: plain comparisons keep a look-up free of any pattern.
  if (nom.find_first_of("\r\n") != std::string_view::npos) return std::string(nom);
  std::size_t retire = 0;
  std::size_t garde = 0;
  for (const std::string_view racine : {"ble", "que", ""}) {
    for (const std::string_view e : {"e", ""}) {
      for (const std::string_view s : {"s", ""}) {
        const std::string fin = std::string(racine) + std::string(e) + std::string(s);
        if (fin.size() > retire && finitPar(nom, fin)) {
          retire = fin.size();
          garde = racine.size();
        }
      }
    }
  }
  return std::string(nom.substr(0, nom.size() - retire + garde));
}

const Etat& ListeEtats::enregistrer(std::string_view nom, Genre genre, Nombre nombre, bool calcule,
                                    std::optional<int> groupe, std::optional<int> bascule) {
  Etat etat;
  etat.id = nextEtat_++;
  etat.calcule = calcule;
  etat.nomTronque = calculerNomTronque(nom);
  etat.nom = std::string(nom);
  etat.groupe = groupe;
  etat.bascule = bascule;
  // The name is taken as the form that the gender and number describe; the other forms follow from it
  // only when it is the masculine singular (the feminine of a feminine name is not its masculine).
  const bool pluriel = nombre == Nombre::p;
  if (genre == Genre::f && pluriel) {
    etat.nomFP = etat.nom;
  } else if (genre == Genre::f) {
    etat.nomFS = etat.nom;
    etat.nomFP = MotUtils::getPluriel(nom);
  } else if (pluriel) {
    etat.nomMP = etat.nom;
  } else {
    const std::string feminin = MotUtils::getFeminin(nom);
    etat.nomMS = etat.nom;
    etat.nomFS = feminin;
    etat.nomMP = MotUtils::getPluriel(nom);
    etat.nomFP = MotUtils::getPluriel(feminin);
  }
  etats_.push_back(std::move(etat));
  return etats_.back();
}

const Etat& ListeEtats::creerEtat(std::string_view nom, Genre genre, Nombre nombre, bool calcule) {
  return enregistrer(nom, genre, nombre, calcule, std::nullopt, std::nullopt);
}

std::pair<const Etat*, const Etat*> ListeEtats::creerBasculeEtats(std::string_view nom1,
                                                                  std::string_view nom2, Genre genre,
                                                                  Nombre nombre) {
  const Etat& premier = enregistrer(nom1, genre, nombre, false, std::nullopt, nextEtat_ + 1);
  const Etat& second = enregistrer(nom2, genre, nombre, false, std::nullopt, nextEtat_ - 1);
  return {&premier, &second};
}

std::vector<const Etat*> ListeEtats::creerGroupeEtats(const std::vector<std::string_view>& noms, Genre genre,
                                                      Nombre nombre) {
  const int groupe = nextGroupe_++;
  std::vector<const Etat*> crees;
  for (const std::string_view nom : noms) {
    crees.push_back(&enregistrer(nom, genre, nombre, false, groupe, std::nullopt));
  }
  return crees;
}

void ListeEtats::ajouterContradiction(std::string_view nom1, std::string_view nom2) {
  const Etat* trouve1 = trouverEtat(nom1);
  const Etat* trouve2 = trouverEtat(nom2);
  if (!trouve1 || !trouve2) {
    console::erreur("ajouterContradiction >> pas trouvé au moins un des états: " + std::string(nom1) + ", " +
                    std::string(nom2));
    return;
  }
  Etat* etat1 = etatModifiable(trouve1->id);
  Etat* etat2 = etatModifiable(trouve2->id);
  auto ajouterUneFois = [](Etat& etat, int id) {
    if (!etat.contradictions) etat.contradictions.emplace();
    if (std::find(etat.contradictions->begin(), etat.contradictions->end(), id) ==
        etat.contradictions->end()) {
      etat.contradictions->push_back(id);
    }
  };
  ajouterUneFois(*etat1, etat2->id);
  ajouterUneFois(*etat2, etat1->id);
}

const Etat& ListeEtats::trouverOuCreerEtat(std::string_view nom, Genre genre, Nombre nombre) {
  if (const Etat* existant = trouverEtat(nom)) return *existant;
  return creerEtat(nom, genre, nombre);
}

// --- Look-ups ---

const Etat* ListeEtats::trouverEtat(std::string_view nom) const {
  // A form written exactly wins over a shared stem; among equals, the state created last wins.
  const std::string tronque = calculerNomTronque(nom);
  const Etat* parTronque = nullptr;
  const Etat* parForme = nullptr;
  for (const Etat& etat : etats_) {
    if (etat.nomTronque == tronque) parTronque = &etat;
    if (etat.nomMS == nom || etat.nomMP == nom || etat.nomFS == nom || etat.nomFP == nom) parForme = &etat;
  }
  return parForme ? parForme : parTronque;
}

const Etat* ListeEtats::obtenirEtat(int id) const {
  // Ids are given in order from 1 and states are never deleted.
  if (id < 1 || id > static_cast<int>(etats_.size())) return nullptr;
  return &etats_[static_cast<std::size_t>(id - 1)];
}

Etat* ListeEtats::etatModifiable(int id) {
  return const_cast<Etat*>(obtenirEtat(id));
}

std::vector<const Etat*> ListeEtats::obtenirEtatsElementJeu(const ElementJeu& element) const {
  std::vector<const Etat*> liste;
  for (const int id : element.etats) {
    if (const Etat* etat = obtenirEtat(id)) {
      liste.push_back(etat);
    } else {
      console::erreur("obtenirLesEtats > etat pas trouvé: " + std::to_string(id));
    }
  }
  return liste;
}

std::optional<std::string> ListeEtats::obtenirIntituleEtatPourElementJeu(const ElementJeu& element,
                                                                         int id) const {
  const Etat* etat = obtenirEtat(id);
  if (!etat) return std::nullopt;
  const std::optional<std::string>& forme = estFeminin(element)
                                                ? (estPluriel(element) ? etat->nomFP : etat->nomFS)
                                                : (estPluriel(element) ? etat->nomMP : etat->nomMS);
  return forme ? *forme : etat->nom;
}

std::string ListeEtats::obtenirIntitulesEtatsElementJeu(const ElementJeu& element) const {
  const std::vector<const Etat*> liste = obtenirEtatsElementJeu(element);
  if (liste.empty()) return "(aucun)";
  std::string phrase;
  for (std::size_t i = 0; i < liste.size(); ++i) {
    if (i > 0) phrase += (i + 1 == liste.size()) ? " et " : ", ";
    phrase += *obtenirIntituleEtatPourElementJeu(element, liste[i]->id);
  }
  return phrase + ".";
}

// --- Changing an element's states ---

void ListeEtats::ajouterEtatElement(ElementJeu& element, std::string_view nom, bool forcer) {
  const Etat& etat =
      trouverOuCreerEtat(nom, element.genre.value_or(Genre::m), element.nombre.value_or(Nombre::s));
  appliquerAjout(element, etat, nom, forcer);
}

void ListeEtats::retirerEtatElement(ElementJeu& element, std::string_view nom, bool forcer) {
  const Etat* etat = trouverEtat(nom);
  if (!etat) {
    console::avertissement("retirerEtatElement >>> état pas trouvé: " + std::string(nom));
    return;
  }
  appliquerRetrait(element, *etat, nom, forcer);
}

void ListeEtats::ajouterEtatIdElement(ElementJeu& element, int id, bool forcer) {
  const Etat* etat = obtenirEtat(id);
  if (!etat) {
    console::erreur("ajouterEtatElement >>> état pas trouvé: " + std::to_string(id));
    return;
  }
  appliquerAjout(element, *etat, etat->nom, forcer);
}

void ListeEtats::retirerEtatIdElement(ElementJeu& element, int id, bool forcer) {
  const Etat* etat = obtenirEtat(id);
  if (!etat) {
    console::avertissement("retirerEtatElement >>> état pas trouvé: " + std::to_string(id));
    return;
  }
  appliquerRetrait(element, *etat, etat->nom, forcer);
}

void ListeEtats::appliquerAjout(ElementJeu& element, const Etat& etat, std::string_view nom, bool forcer) {
  if (etat.calcule && !forcer) {
    console::erreur(messageEtatCalcule("ajouterEtatElement", nom));
    return;
  }
  if (etat.groupe) {
    // The state moves to the end of the list even when the element already had it.
    std::erase_if(element.etats, [&](int id) {
      const Etat* autre = obtenirEtat(id);
      return autre && autre->groupe == etat.groupe;
    });
    element.etats.push_back(etat.id);
  } else if (!possede(element, etat.id)) {
    element.etats.push_back(etat.id);
    if (etat.bascule) retirerId(element, *etat.bascule);
  }
  retirerContradictions(element, etat);
}

void ListeEtats::appliquerRetrait(ElementJeu& element, const Etat& etat, std::string_view nom, bool forcer) {
  if (etat.calcule && !forcer) {
    console::erreur(messageEtatCalcule("retirerEtatElement", nom));
    return;
  }
  retirerId(element, etat.id);
  // Losing one state of a toggle pair always leaves the element with the other one.
  if (etat.bascule && !possede(element, *etat.bascule)) {
    element.etats.push_back(*etat.bascule);
    if (const Etat* oppose = obtenirEtat(*etat.bascule)) retirerContradictions(element, *oppose);
  }
}

void ListeEtats::retirerContradictions(ElementJeu& element, const Etat& etat) const {
  if (!etat.contradictions) return;
  for (const int id : *etat.contradictions) retirerId(element, id);
}

// --- Tests ---

bool ListeEtats::possedeEtatIdElement(const ElementJeu* element, int id, ContexteEtats& eju) const {
  if (!element) {
    console::avertissement("possedeEtatIdElement >> element null.");
    return false;
  }
  if (id == visibleID) return estVisibleSelonNature(*element, eju);
  // A place is never "présent", so the object rule would never hold for it: a place is accessible
  // when the player can reach it, as when the state is named.
  if (id == accessibleID) return estAccessibleSelonNature(*element, eju);
  return possede(*element, id);
}

bool ListeEtats::possedeEtatElement(const ElementJeu* element, std::string_view nom,
                                    ContexteEtats& eju) const {
  if (!element) {
    console::avertissement("possedeCetEtatElement >> element null.");
    return false;
  }
  if (nom == "visible" || nom == "visibles") return estVisibleSelonNature(*element, eju);
  const std::string minuscule = utf8::minuscules(nom);
  if (minuscule == "accessible" || minuscule == "accessibles") return estAccessibleSelonNature(*element, eju);
  // "obstrué" is no registered state: it is the opposite of "accessible".
  if (minuscule == "obstrué" || minuscule == "obstruée" || minuscule == "obstrués" ||
      minuscule == "obstruées") {
    return !estAccessibleSelonNature(*element, eju);
  }
  const Etat* etat = trouverEtat(nom);
  if (!etat) {
    console::avertissement("possedeCetEtatElement >> état introuvable: " + std::string(nom));
    return false;
  }
  return possede(*element, etat->id);
}

bool ListeEtats::possedeCesEtatsElement(const ElementJeu* element, std::string_view nom1,
                                        std::string_view nom2, LienCondition lien, ContexteEtats& eju) const {
  for (const std::string_view nom : {nom1, nom2}) {
    if (!trouverEtat(nom)) {
      console::avertissement("possedeCetEtatElement >> état introuvable: " + std::string(nom));
      return false;
    }
  }
  switch (lien) {
    case LienCondition::et:
      return possedeEtatElement(element, nom1, eju) && possedeEtatElement(element, nom2, eju);
    case LienCondition::ou:
      return possedeEtatElement(element, nom1, eju) || possedeEtatElement(element, nom2, eju);
    case LienCondition::soit:
      return possedeEtatElement(element, nom1, eju) != possedeEtatElement(element, nom2, eju);
    default:  // two states are joined by et, ou or soit only: every other link is refused alike
      console::erreur("possedeCesEtatsElement >> lien pas pris en charge entre " + std::string(nom1) +
                      " et " + std::string(nom2));
      return false;
  }
}

bool ListeEtats::possedentTousCetEtatElements(const std::vector<const ElementJeu*>& elements,
                                              std::string_view nom) const {
  if (elements.empty()) return false;
  const Etat* etat = trouverEtat(nom);
  if (!etat) {
    console::avertissement("possedeCetEtatElement >> état introuvable: " + std::string(nom));
    return false;
  }
  return std::all_of(elements.begin(), elements.end(),
                     [&](const ElementJeu* element) { return element && possede(*element, etat->id); });
}

bool ListeEtats::estVisibleSelonNature(const ElementJeu& element, ContexteEtats& eju) const {
  if (const auto* objet = dynamic_cast<const Objet*>(&element)) return estVisible(*objet, eju);
  return &element == eju.curLieu();
}

bool ListeEtats::estAccessibleSelonNature(const ElementJeu& element, ContexteEtats& eju) const {
  if (const auto* objet = dynamic_cast<const Objet*>(&element)) return estAccessible(*objet, eju);
  if (const auto* lieu = dynamic_cast<const Lieu*>(&element)) return eju.estLieuAccessible(*lieu);
  return false;
}

bool ListeEtats::estPresentEtDecouvert(const Objet& objet) const {
  return possede(objet, presentID) && !possede(objet, invisibleID) && !possede(objet, couvertID);
}

bool ListeEtats::estVisible(const Objet& objet, ContexteEtats& eju) const {
  if (!estPresentEtDecouvert(objet)) return false;
  // Doors and obstacles stand between places, with no position of their own.
  if (ClasseUtils::heriteDe(objet.classe, "obstacle")) return true;
  return objet.position && !estObjetDansUnContenantFermeEtOpaque(objet, eju, true);
}

bool ListeEtats::estVisibleDans(const Objet& objet, const ElementJeu& contenant,
                                std::optional<bool>& contenantMasque, ContexteEtats& eju) const {
  if (!estPresentEtDecouvert(objet)) return false;
  if (ClasseUtils::heriteDe(objet.classe, "obstacle")) return true;
  if (!objet.position) return false;
  const auto* porteur = dynamic_cast<const Objet*>(&contenant);
  if (porteur == nullptr || objet.position->cibleType != EClasseRacine::objet ||
      objet.position->cibleId != porteur->id) {
    return !estObjetDansUnContenantFermeEtOpaque(objet, eju, true);
  }
  // As chercherContenantFerme decides it: the first closed container around the object.
  if (objet.position->pre == PrepositionSpatiale::dans && possede(*porteur, fermeID) &&
      ClasseUtils::heriteDe(porteur->classe, "contenant")) {
    return !possede(*porteur, opaqueID);
  }
  if (!contenantMasque) contenantMasque = estObjetDansUnContenantFermeEtOpaque(*porteur, eju, true);
  return !*contenantMasque;
}

bool ListeEtats::estAccessible(const Objet& objet, ContexteEtats& eju) const {
  if (!estPresentEtDecouvert(objet) || possede(objet, inaccessibleID)) return false;
  if (ClasseUtils::heriteDe(objet.classe, "obstacle")) return true;
  return objet.position && !estObjetDansUnContenantFermeEtOpaque(objet, eju, false);
}

bool ListeEtats::estObjetDansUnContenantFermeEtOpaque(const Objet& objet, ContexteEtats& eju,
                                                      bool verifierOpacite) const {
  // An object whose holders loop back belongs to no place: it counts as shut away, so that it is
  // neither visible nor accessible.
  return chercherContenantFerme(objet, eju, verifierOpacite).value_or(true);
}

std::optional<bool> ListeEtats::chercherContenantFerme(const Objet& objet, ContexteEtats& eju,
                                                       bool verifierOpacite) const {
  // A loop of holders is found without remembering the walk (Brent): a landmark is dropped at every
  // power of two of steps, and meeting it again means a loop. The walk up a deep nest then costs its
  // steps only, not a table of every holder seen, at each object looked at.
  int repere = objet.id;
  std::size_t etape = 0;
  std::size_t prochainRepere = 1;
  const Objet* courant = &objet;
  while (courant->position && courant->position->cibleType == EClasseRacine::objet) {
    const int idParent = courant->position->cibleId;
    if (idParent == repere) {
      console::erreur("estObjetDansUnContenantFermeEtOpaque >>> l’objet est positionné sur lui même ! " +
                      serialiserObjet(*courant));
      return std::nullopt;
    }
    const Objet* parent = eju.getObjet(idParent);
    if (!parent) {
      console::erreur("estObjetMasqueParUnContenantOpaqueFerme > Pas trouvé le parent " +
                      std::to_string(idParent));
      return false;
    }
    // The first closed container that encloses the object decides: it always blocks access, and hides
    // from sight when opaque. What lies on or under a closed box is not shut in it.
    const bool dedans = courant->position->pre == PrepositionSpatiale::dans;
    if (dedans && possede(*parent, fermeID) && ClasseUtils::heriteDe(parent->classe, "contenant")) {
      return !verifierOpacite || possede(*parent, opaqueID);
    }
    if (++etape == prochainRepere) {
      repere = idParent;
      prochainRepere *= 2;
    }
    courant = parent;
  }
  return false;
}

}  // namespace grivon
