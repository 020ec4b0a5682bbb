/*
 * Names the game's elements, works out where they are, keeps the states that depend on position
 * and finds elements from words. Location rests on getLieuObjet(), which climbs from holder to
 * holder, and on contenuIndexe(), which goes the other way. The present and adjacent states record
 * the result, so they must be refreshed with the maj methods after a move, before a look-up sorts
 * by nearness. Indexes by id and by name are rebuilt on demand when a version or a size has
 * changed. Look-ups for the player try whole names first, then single words.
 */
#include "moteur/ElementsJeuUtils.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "langue/MotUtils.hpp"
#include "langue/MotsDuJoueur.hpp"
#include "modele/ClasseUtils.hpp"
#include "modele/EEtatsBase.hpp"

namespace grivon {

namespace {

std::string premiereLettreMajuscule(std::string_view texte) {
  std::size_t fin = 0;
  if (texte.empty()) return std::string();
  // Moves fin past the first whole character, not the first byte: in "échelle" fin becomes 2, so
  // both bytes of "é" are put in upper case together.
  utf8::lireCaractere(texte, fin);
  return utf8::majuscules(texte.substr(0, fin)) + std::string(texte.substr(fin));
}

// Names are compared in lower case; an empty adjective is no adjective.
std::optional<std::string> epitheteComparable(const std::optional<std::string>& epithete) {
  // Absent and empty both become nullopt, so that correspond() finds them equal.
  if (!epithete || epithete->empty()) return std::nullopt;
  return utf8::minuscules(*epithete);
}

bool correspond(const GroupeNominal& groupe, std::string_view nom,
                const std::optional<std::string>& epithete) {
  // The determiner plays no part: "la clé" and "une clé" match the same element. The adjective
  // does, so "clé" alone does not match "clé rouge" here.
  return utf8::minuscules(groupe.nom) == utf8::minuscules(nom) &&
         epitheteComparable(groupe.epithete) == epitheteComparable(epithete);
}

bool correspondUnSynonyme(const ElementJeu& element, std::string_view nom,
                          const std::optional<std::string>& epithete) {
  if (!element.synonymes) return false;
  return std::any_of(element.synonymes->begin(), element.synonymes->end(),
                     [&](const GroupeNominal& synonyme) { return correspond(synonyme, nom, epithete); });
}

bool aUnDeterminant(const GroupeNominal& groupe) {
  return groupe.determinant && !groupe.determinant->empty();
}

// "la horloge" is written "l’horloge" whatever article the author declared.
std::string assembler(std::string_view determinant, std::string_view nom,
                      const std::optional<std::string>& epithete) {
  // The determiner brings its own trailing space ("la ", "des "), so only the adjective needs one
  // added.
  std::string texte = MotUtils::eliderDeterminant(determinant, nom) + std::string(nom);
  if (epithete && !epithete->empty()) texte += " " + *epithete;
  return texte;
}

// "La petite clé" is read with the noun "petite" and the adjective "clé": the player who types "la clé"
// names it by the word written after the adjective.
std::vector<Objet*> trouverParMotApresAdjectif(const std::vector<Objet*>& objets, std::string_view nom,
                                               Nombre nombre) {
  std::vector<Objet*> trouves;
  const std::string cherche = utf8::minuscules(nom);
  for (Objet* objet : objets) {
    // The form compared follows the number asked for; any number other than singular or plural
    // falls back on the declared form.
    const std::optional<GroupeNominal>& forme =
        nombre == Nombre::s ? objet->intituleS : (nombre == Nombre::p ? objet->intituleP : objet->intitule);
    if (forme && epitheteComparable(forme->epithete) == cherche) trouves.push_back(objet);
  }
  return trouves;
}

// The name indexes follow the list they cover when it has changed: objects with the game's version of
// its list, places (which never change during a game) with their number.
void indexerNomsObjets(IndexNoms<Objet>& index, const Jeu& jeu, int& version, std::size_t& taille) {
  // Both the version and the size must agree with the last indexing; a difference in either one
  // refreshes the index.
  if (version == jeu.versionObjets && taille == jeu.objets.size()) return;
  index.suivre(jeu.objets);
  version = jeu.versionObjets;
  taille = jeu.objets.size();
}

void indexerNomsLieux(IndexNoms<Lieu>& index, const Jeu& jeu, bool& indexes, std::size_t& taille) {
  // The flag tells an index never built from one built over an empty list, as both would have a
  // size of 0.
  if (indexes && taille == jeu.lieux.size()) return;
  index.indexer(jeu.lieux);
  indexes = true;
  taille = jeu.lieux.size();
}

// Places and objects are looked up by id in separate tables, so an id means something only
// together with its type.
bool estLeVoisin(const Voisin& voisin, int id, EClasseRacine type) {
  return voisin.id == id && voisin.type == type;
}

}  // namespace

// --- Naming ---

std::string ElementsJeuUtils::calculerIntituleGenerique(const Intitule& element, bool majuscule) {
  std::string texte = element.nom.empty() ? "???" : element.nom;
  if (element.intitule) {
    const GroupeNominal& groupe = *element.intitule;
    texte = assembler(groupe.determinant.value_or(""), groupe.nom, groupe.epithete);
  }
  return majuscule ? premiereLettreMajuscule(texte) : texte;
}

// The article and the form are chosen by the first case that fits: uncountable, single thing named
// in the plural, singular, unnumbered plural, no quantity, then a number. The order matters: bread
// with a quantity of 1 must come out as "du pain", which the singular case would turn into "un
// pain" or "le pain".
std::string ElementsJeuUtils::calculerIntituleElement(const ElementJeu& element, bool majuscule,
                                                      bool forcerDefini, std::optional<Nombre> forcerNombre) {
  std::string texte = element.nom.empty() ? "???" : element.nom;
  if (element.intitule) {
    const GroupeNominal& groupe = *element.intitule;
    // Objects always have their singular and plural forms; a place may lack them.
    const GroupeNominal& singulier = element.intituleS ? *element.intituleS : groupe;
    const GroupeNominal& pluriel = element.intituleP ? *element.intituleP : groupe;
    // A gender that was never settled is treated as masculine.
    const bool feminin = element.genre == Genre::f;
    const std::optional<int> quantite = element.quantite();
    ListeEtats& etats = jeu_.etats;

    std::string determinant = groupe.determinant.value_or("");
    const GroupeNominal* forme = &groupe;
    // An element declared with a partitive ("du pain", "de la farine") is uncountable as well.
    if (element.nombre == Nombre::i || etats.possedeEtatElement(&element, EEtatsBase::indenombrable, *this)) {
      determinant = feminin ? "de la " : "du ";
      forme = &singulier;
    } else if (element.nombre == Nombre::p && forcerNombre != Nombre::s &&
               etats.possedeEtatElement(&element, EEtatsBase::unique, *this)) {
      // One thing named in the plural ("les sandales"): introduced as "des sandales", then named.
      forme = &pluriel;
      // An element declared without a determiner, such as a proper name, does not gain one.
      if (aUnDeterminant(groupe)) {
        // The "multiple" state keeps the indefinite article even when the caller forces the
        // definite one; forcerDefini only cancels the effect of the "intact" state.
        const bool indefini = etats.possedeEtatElement(&element, EEtatsBase::multiple, *this) ||
                              (!forcerDefini && etats.possedeEtatIdElement(&element, etats.intactID, *this));
        determinant = indefini ? "des " : "les ";
      }
    } else if (forcerNombre == Nombre::s || (forcerNombre != Nombre::p && quantite == 1)) {
      // A forced singular wins over the quantity, so one of 5 coins can be named "une pièce"; a
      // forced plural likewise keeps a quantity of 1 out of this case.
      forme = &singulier;
      if (aUnDeterminant(groupe)) {
        // An object not moved yet is introduced ("une veste"), then named ("la veste").
        const bool indefini = etats.possedeEtatElement(&element, EEtatsBase::multiple, *this) ||
                              (!forcerDefini && etats.possedeEtatIdElement(&element, etats.intactID, *this));
        if (indefini) {
          determinant = feminin ? "une " : "un ";
        } else {
          determinant = feminin ? "la " : "le ";
        }
      }
    } else if (quantite == -1 || forcerNombre == Nombre::p) {
      // A quantity of -1 has no figure to show, so it is written "des ", as a forced plural is.
      determinant = "des ";
      forme = &pluriel;
    } else if (!quantite) {
      // Places have no quantity: they keep their noun group as declared.
    } else {
      // The figure takes the place of the declared article: a quantity of 3 gives "3 pièces". A
      // quantity of 0 also comes here and is written with the plural.
      determinant = std::to_string(*quantite) + " ";
      forme = &pluriel;
    }
    // Elision comes last, once the noun is settled, because it depends on the form chosen above.
    texte = assembler(determinant, forme->nom, forme->epithete);
  }
  return majuscule ? premiereLettreMajuscule(texte) : texte;
}

// --- Position and neighbourhood ---

Lieu* ElementsJeuUtils::curLieu() {
  const std::optional<int> id = getLieuObjet(jeu_.joueur);
  Lieu* lieu = id ? getLieu(*id) : nullptr;
  if (!lieu) {
    console::avertissement("Pas trouvé la curLieu: " + (id ? std::to_string(*id) : std::string("?")));
    return nullptr;
  }
  // Asking for the current place also marks it as visited, so this is not a pure query;
  // estAPortee() gets the place through getLieuObjet() and leaves that state alone.
  jeu_.etats.ajouterEtatIdElement(*lieu, jeu_.etats.visiteID, true);
  return lieu;
}

std::optional<int> ElementsJeuUtils::getLieuObjet(const Objet* objet) {
  return getLieuObjet(objet, nullptr);
}

std::optional<int> ElementsJeuUtils::getLieuObjet(const Objet* objet,
                                                  std::unordered_map<int, std::optional<int>>* memoire) {
  // No object gives no place, which lets curLieu() pass the player without testing the pointer.
  if (!objet) return std::nullopt;
  // Up through the holders (the player among them) to a place; a holder met twice means a loop. Short
  // chains are searched in the list of holders met, long ones in a set.
  constexpr std::size_t CHAINE_COURTE = 16;
  // The list starts with the object itself, so an object placed on itself is caught at the first
  // step.
  std::vector<int> parcourus{objet->id};
  std::unordered_map<int, bool> dejaVus;
  const auto dejaVu = [&](int id) {
    if (parcourus.size() <= CHAINE_COURTE)
      return std::find(parcourus.begin(), parcourus.end(), id) != parcourus.end();
    // The table is filled once, with all the holders met so far, when the chain first grows past
    // 16; later holders are added as the climb goes on.
    if (dejaVus.empty()) {
      for (const int vu : parcourus) dejaVus.emplace(vu, true);
    }
    return dejaVus.contains(id);
  };
  const auto retenir = [&](std::optional<int> lieu) {
    if (memoire) {
      // Everything on the path shares the answer: for a key in a box in place 3, both the key and
      // the box are remembered as being in 3. The memory is only right while no object moves, so
      // callers make a new one for each series.
      for (const int id : parcourus) memoire->emplace(id, lieu);
    }
    return lieu;
  };
  const Objet* courant = objet;
  while (courant->position) {
    const PositionObjet& position = *courant->position;
    if (position.cibleType == EClasseRacine::lieu) return retenir(position.cibleId);
    // A holder already solved ends the climb, so a walk over many objects does not follow the same
    // upper chain again and again.
    if (memoire) {
      if (const auto connu = memoire->find(position.cibleId); connu != memoire->end())
        return retenir(connu->second);
    }
    if (dejaVu(position.cibleId)) {
      console::erreur("getLieuObjet >>> l’objet est positionné sur lui même ! " + serialiserObjet(*courant));
      // The members of the loop are remembered as being nowhere; with a shared memory, the others
      // then get that answer without a second error.
      return retenir(std::nullopt);
    }
    const Objet* porteur = getObjet(position.cibleId);
    if (!porteur) {
      console::avertissement("getLieuObjet: contenant pas trouvé pour " + courant->nom);
      return retenir(std::nullopt);
    }
    parcourus.push_back(porteur->id);
    if (!dejaVus.empty()) dejaVus.emplace(porteur->id, true);
    // From here the question is where the holder is, and the answer holds for the first object as
    // well.
    courant = porteur;
  }
  // The last holder has no position, so the whole chain is nowhere; this is the usual case for
  // doors and for the inventory.
  return retenir(std::nullopt);
}

void ElementsJeuUtils::indexerLieux() const {
  lieuxParId_.clear();
  // If two places had the same id, emplace would keep the first, as a walk through the list would.
  // The table only borrows the pointers; the game's list owns the places.
  for (const auto& lieu : jeu_.lieux) lieuxParId_.emplace(lieu->id, lieu.get());
  nbLieuxIndexes_ = jeu_.lieux.size();
  lieuxIndexes_ = true;
}

void ElementsJeuUtils::indexerObjets() const {
  objetsParId_.clear();
  for (const auto& objet : jeu_.objets) objetsParId_.emplace(objet->id, objet.get());
  nbObjetsIndexes_ = jeu_.objets.size();
  // The version and the size are stored together with the table, so that getObjet() can tell when
  // it no longer matches the list.
  versionObjetsIndexes_ = jeu_.versionObjets;
}

Lieu* ElementsJeuUtils::getLieu(int id) const {
  // The index is built at the first request, then only when the number of places differs.
  if (!lieuxIndexes_ || nbLieuxIndexes_ != jeu_.lieux.size()) indexerLieux();
  const auto trouve = lieuxParId_.find(id);
  return trouve == lieuxParId_.end() ? nullptr : trouve->second;
}

Objet* ElementsJeuUtils::getObjet(int id) const {
  // An index out of date may hold pointers to objects that have left the list, so this check must
  // come before the search.
  if (versionObjetsIndexes_ != jeu_.versionObjets || nbObjetsIndexes_ != jeu_.objets.size()) indexerObjets();
  const auto trouve = objetsParId_.find(id);
  // An id changed after the index was built (a copy is numbered once in the list) is found by a walk.
  if (trouve != objetsParId_.end() && trouve->second->id == id) return trouve->second;
  for (const auto& objet : jeu_.objets) {
    if (objet->id == id) {
      // Indexing again makes the next search for this id direct. An id that no object has costs a
      // full walk each time.
      indexerObjets();
      return objet.get();
    }
  }
  return nullptr;
}

int ElementsJeuUtils::getVoisinDirectionID(const Localisation& direction, EClasseRacine type) {
  return getVoisinDirectionID(direction.id, type);
}

int ElementsJeuUtils::getVoisinDirectionID(ELocalisation direction, EClasseRacine type) {
  const Lieu* lieu = curLieu();
  // -1 stands both for no current place and for no such neighbour, so callers must test for it
  // before using the id.
  if (!lieu) return -1;
  for (const Voisin& voisin : lieu->voisins) {
    if (voisin.type == type && voisin.localisation == direction) return voisin.id;
  }
  return -1;
}

std::vector<Voisin> ElementsJeuUtils::getLieuxVoisinsVisibles(const Lieu& lieu) {
  // A closed door hides the exit only when it cannot be seen; an obstacle only when it covers it.
  auto masque = [&](const Voisin& entree) {
    const Objet* barriere = getObjet(entree.id);
    // A barrier whose id matches no object hides nothing.
    if (!barriere) return false;
    if (ClasseUtils::heriteDe(barriere->classe, "porte")) {
      // Both conditions are needed: a closed door that can be seen still shows that there is a way
      // out.
      return possede(*barriere, jeu_.etats.fermeID) && !jeu_.etats.estVisible(*barriere, *this);
    }
    return possede(*barriere, jeu_.etats.couvrantID);
  };
  std::vector<Voisin> visibles;
  for (const Voisin& voisin : lieu.voisins) {
    if (voisin.type != EClasseRacine::lieu) continue;
    // A barrier concerns an exit only if it lies in the same direction, and one masking barrier is
    // enough to leave the exit out.
    const bool cache = std::any_of(lieu.voisins.begin(), lieu.voisins.end(), [&](const Voisin& entree) {
      const bool barriere = entree.type == EClasseRacine::porte || entree.type == EClasseRacine::obstacle;
      return barriere && entree.localisation == voisin.localisation && masque(entree);
    });
    if (!cache) visibles.push_back(voisin);
  }
  return visibles;
}

bool ElementsJeuUtils::estLieuAccessible(const Lieu& lieu) {
  const Lieu* courant = curLieu();
  if (!courant) return false;
  // The place where the player stands needs no exit to be reached.
  if (courant->id == lieu.id) return true;
  const auto sortie =
      std::find_if(courant->voisins.begin(), courant->voisins.end(),
                   [&](const Voisin& voisin) { return estLeVoisin(voisin, lieu.id, EClasseRacine::lieu); });
  if (sortie == courant->voisins.end()) return false;
  const ELocalisation direction = sortie->localisation;
  const Voisin* porte = nullptr;
  for (const Voisin& voisin : courant->voisins) {
    if (voisin.localisation != direction) continue;
    // Whatever its states, an obstacle bars the way.
    if (voisin.type == EClasseRacine::obstacle) return false;
    // The scan goes on after a door is found, because an obstacle listed later in the same
    // direction still bars the way.
    if (voisin.type == EClasseRacine::porte && !porte) porte = &voisin;
  }
  if (!porte) return true;
  const Objet* objetPorte = getObjet(porte->id);
  // The door must have the "ouvert" state: lacking the "fermé" state is not enough, and a door
  // that cannot be found blocks the exit.
  return objetPorte && possede(*objetPorte, jeu_.etats.ouvertID);
}

void ElementsJeuUtils::majAdjacenceLieux() {
  // The current place is worked out once and handed to each update, which avoids a climb from the
  // player for every place.
  const Lieu* courant = curLieu();
  for (const auto& lieu : jeu_.lieux) majAdjacenceLieu(*lieu, courant);
}

void ElementsJeuUtils::majAdjacenceLieu(Lieu& lieu) {
  majAdjacenceLieu(lieu, curLieu());
}

void ElementsJeuUtils::majAdjacenceLieu(Lieu& lieu, const Lieu* lieuCourant) {
  const bool adjacent = lieuCourant && std::any_of(lieuCourant->voisins.begin(), lieuCourant->voisins.end(),
                                                   [&](const Voisin& voisin) {
                                                     return estLeVoisin(voisin, lieu.id, EClasseRacine::lieu);
                                                   });
  // The state is removed as well as added, since it may remain from an earlier place. Without a
  // current place, it is removed from whatever place is given.
  if (adjacent) {
    jeu_.etats.ajouterEtatIdElement(lieu, jeu_.etats.adjacentID, true);
  } else {
    jeu_.etats.retirerEtatIdElement(lieu, jeu_.etats.adjacentID, true);
  }
}

void ElementsJeuUtils::majPresenceDesObjets() {
  const Lieu* courant = curLieu();
  // One memory serves the whole walk, so holders shared by many objects are climbed once.
  std::unordered_map<int, std::optional<int>> lieux;
  for (const auto& objet : jeu_.objets) majPresenceObjet(*objet, courant, &lieux);
  // This walk over the whole world happens as a game starts: the indexes the turns look things up in
  // are built with it, so that no turn pays for them.
  indexerNomsObjets(objetsParNom_, jeu_, versionNomsObjets_, nbObjetsNommes_);
  indexerNomsLieux(lieuxParNom_, jeu_, lieuxNommes_, nbLieuxNommes_);
  // The list returned is dropped; the call is made for the index behind it. With no current place,
  // 0 is passed as the id.
  contenuIndexe(EClasseRacine::lieu, courant ? courant->id : 0);
}

// Must be called once the player's position has changed, as curLieu() reads the new place while
// ancienLieu gives the one left. Returns how many objects were looked at.
std::size_t ElementsJeuUtils::majPresenceApresDeplacementJoueur(std::optional<int> ancienLieu) {
  const Lieu* courant = curLieu();
  const Lieu* ancien = ancienLieu ? getLieu(*ancienLieu) : nullptr;
  // Without both places, the set of things affected cannot be narrowed, so everything is updated.
  if (!ancien || !courant) {
    majPresenceDesObjets();
    majAdjacenceLieux();
    return jeu_.objets.size();
  }
  // Only what is in, or at the exits of, the place left and the place reached can change: elsewhere
  // an object is present exactly when it is possessed, before the move as after it.
  std::vector<Objet*> concernes;
  // Shared by the two places, so a door listed on both sides, or an object met twice, is updated
  // once.
  std::unordered_set<const Objet*> vus;
  for (const Lieu* lieu : {ancien, courant}) {
    ajouterToutLeContenu(EClasseRacine::lieu, lieu->id, concernes, vus);
    for (const Voisin& voisin : lieu->voisins) {
      if (voisin.type != EClasseRacine::porte && voisin.type != EClasseRacine::obstacle) continue;
      if (Objet* barriere = getObjet(voisin.id); barriere && vus.insert(barriere).second) {
        concernes.push_back(barriere);
      }
    }
  }
  std::unordered_map<int, std::optional<int>> lieux;
  for (Objet* objet : concernes) majPresenceObjet(*objet, courant, &lieux);
  // Likewise only the two places and their neighbours can change adjacency.
  for (const Lieu* lieu : {ancien, courant}) {
    // Moving from the kitchen to the corridor, the kitchen gains the adjacent state if the
    // corridor lists it, the corridor loses it unless it lists itself, and neighbours of the
    // kitchen alone lose it.
    majAdjacenceLieu(*getLieu(lieu->id), courant);
    for (const Voisin& voisin : lieu->voisins) {
      if (voisin.type != EClasseRacine::lieu) continue;
      if (Lieu* proche = getLieu(voisin.id)) majAdjacenceLieu(*proche, courant);
    }
  }
  return concernes.size();
}

void ElementsJeuUtils::majPresenceDuContenu(const Objet& objet) {
  std::vector<Objet*> contenu;
  // Starting with the container itself stops a loop of holders and keeps the container out of the
  // list; its own presence is left to majPresenceObjet().
  std::unordered_set<const Objet*> vus{&objet};
  ajouterToutLeContenu(EClasseRacine::objet, objet.id, contenu, vus);
  const Lieu* courant = curLieu();
  std::unordered_map<int, std::optional<int>> lieux;
  for (Objet* contenuObjet : contenu) majPresenceObjet(*contenuObjet, courant, &lieux);
}

void ElementsJeuUtils::ajouterToutLeContenu(EClasseRacine type, int id, std::vector<Objet*>& contenu,
                                            std::unordered_set<const Objet*>& vus) const {
  // contenu may already hold things from an earlier call; only what this call adds is opened in
  // turn.
  const std::size_t debut = contenu.size();
  for (Objet* objet : contenuIndexe(type, id)) {
    if (vus.insert(objet).second) contenu.push_back(objet);
  }
  // Breadth first: a deep nesting needs no deep stack.
  for (std::size_t i = debut; i < contenu.size(); ++i) {
    // contenu grows while it is walked, so it is read by position: push_back may move its storage
    // and would invalidate an iterator. The vus set makes the walk end even when objects hold each
    // other.
    for (Objet* objet : contenuIndexe(EClasseRacine::objet, contenu[i]->id)) {
      if (vus.insert(objet).second) contenu.push_back(objet);
    }
  }
}

void ElementsJeuUtils::majPresenceObjet(Objet& objet) {
  majPresenceObjet(objet, curLieu());
}

void ElementsJeuUtils::majPresenceObjet(Objet& objet, const Lieu* lieuCourant,
                                        std::unordered_map<int, std::optional<int>>* lieux) {
  // Something possessed is present wherever the player goes, so the search for its place can be
  // skipped.
  bool present = possede(objet, jeu_.etats.possedeID);
  // An object that is nowhere gives nullopt, which equals no place id.
  if (!present && lieuCourant && objet.position) present = getLieuObjet(&objet, lieux) == lieuCourant->id;
  if (!present && lieuCourant) {
    // Doors and obstacles have no position: they are present where the current place lists them.
    present =
        std::any_of(lieuCourant->voisins.begin(), lieuCourant->voisins.end(), [&](const Voisin& voisin) {
          return estLeVoisin(voisin, objet.id, EClasseRacine::porte) ||
                 estLeVoisin(voisin, objet.id, EClasseRacine::obstacle);
        });
  }
  // Written both ways, so that an object that has just left loses the state.
  if (present) {
    jeu_.etats.ajouterEtatIdElement(objet, jeu_.etats.presentID, true);
  } else {
    jeu_.etats.retirerEtatIdElement(objet, jeu_.etats.presentID, true);
  }
}

// --- Look-up by name ---

std::optional<Correspondance> ElementsJeuUtils::trouverCorrespondance(const GroupeNominal* groupeNominal,
                                                                      bool prioriteObjetsPresents,
                                                                      bool prioriteLieuxProches) {
  if (!groupeNominal) return std::nullopt;
  const GroupeNominal& groupe = *groupeNominal;
  Correspondance cor{Intitule(groupe.nom, groupe, &ClassesRacines::Intitule), nullptr, {}, {}, {}, {}, 0};
  // A direction word is a direction, whatever the elements of the game are called.
  if (const Localisation* localisation = trouverLocalisation(groupe)) {
    cor.localisation = localisation;
    cor.nbCor = 1;
    return cor;
  }
  // Places go into elements before objects; trouverCorrespondanceJoueur() rebuilds the list in the
  // same order.
  cor.lieux = trouverLieu(groupe, prioriteLieuxProches);
  cor.elements.insert(cor.elements.end(), cor.lieux.begin(), cor.lieux.end());

  Nombre nombre = MotUtils::estFormePlurielle(groupe.nom) ? Nombre::p : Nombre::s;
  // A determiner settles the number, whatever the noun alone suggested; the noun's form is used
  // only when there is none.
  if (aUnDeterminant(groupe)) nombre = MotUtils::getNombre(*groupe.determinant);
  cor.objets = trouverObjet(groupe, prioriteObjetsPresents, nombre);
  cor.elements.insert(cor.elements.end(), cor.objets.begin(), cor.objets.end());

  cor.compteurs = trouverCompteur(groupe);
  // Counters are counted here though they are not in elements: one place, two objects and one
  // counter give 4.
  cor.nbCor = static_cast<int>(cor.elements.size() + cor.compteurs.size());

  if (verbeux_) {
    std::string trouves = " >>>> éléments trouvés:";
    for (const ElementJeu* element : cor.elements) trouves += " " + element->nom;
    console::trace(trouves);
  }
  return cor;
}

bool ElementsJeuUtils::estAPortee(const ElementJeu& element) {
  if (dynamic_cast<const Lieu*>(&element) != nullptr) {
    // Asked for without curLieu(), which would mark the place as visited. The current place is
    // tested by its id, because the adjacent state speaks only of what its exits lead to.
    const std::optional<int> ici = getLieuObjet(jeu_.joueur);
    return (ici && *ici == element.id) || possede(element, jeu_.etats.adjacentID);
  }
  // Presence is read from the state, not worked out again, so it is as fresh as the last
  // majPresence call.
  return possede(element, jeu_.etats.presentID);
}

std::vector<ElementJeu*> ElementsJeuUtils::trouverParMots(const std::vector<std::string>& mots,
                                                          bool sansAccents) {
  indexerNomsObjets(objetsParNom_, jeu_, versionNomsObjets_, nbObjetsNommes_);
  indexerNomsLieux(lieuxParNom_, jeu_, lieuxNommes_, nbLieuxNommes_);
  // Results at hand are put first, and trouverCorrespondanceJoueur() relies on this when it tests
  // the front element only. Within each group, places come before objects.
  std::vector<ElementJeu*> proches;
  std::vector<ElementJeu*> autres;
  for (Lieu* lieu : lieuxParNom_.candidatsParMots(mots, sansAccents))
    (estAPortee(*lieu) ? proches : autres).push_back(lieu);
  for (Objet* objet : objetsParNom_.candidatsParMots(mots, sansAccents))
    (estAPortee(*objet) ? proches : autres).push_back(objet);
  proches.insert(proches.end(), autres.begin(), autres.end());
  return proches;
}

std::optional<std::string> ElementsJeuUtils::motInconnu(const GroupeNominal& groupeNominal) {
  indexerNomsObjets(objetsParNom_, jeu_, versionNomsObjets_, nbObjetsNommes_);
  indexerNomsLieux(lieuxParNom_, jeu_, lieuxNommes_, nbLieuxNommes_);
  std::string texte = groupeNominal.nom;
  if (groupeNominal.epithete) texte += " " + *groupeNominal.epithete;
  // Gives back the first word that neither a place nor an object has in its names; nullopt means
  // that all the words are known to one index or the other.
  for (const std::string& mot : MotsDuJoueur::motsSignificatifs(texte)) {
    if (!objetsParNom_.connaitMot(mot) && !lieuxParNom_.connaitMot(mot)) return mot;
  }
  return std::nullopt;
}

std::optional<Correspondance> ElementsJeuUtils::trouverCorrespondanceJoueur(
    const GroupeNominal* groupeNominal) {
  // Exact names are tried first, with priority to what is near. The search by words below is
  // reached only when they gave nothing, or only things out of reach.
  std::optional<Correspondance> cor = trouverCorrespondance(groupeNominal, true, true);
  if (!cor || cor->localisation) return cor;
  // An object that is nowhere (the inventory) is never elsewhere: its own name keeps it.
  const bool unAPortee =
      std::any_of(cor->elements.begin(), cor->elements.end(), [&](const ElementJeu* element) {
        const auto* objet = dynamic_cast<const Objet*>(element);
        return estAPortee(*element) || (objet && !objet->position);
      });
  // A counter has no place, so finding one is enough to keep the exact result.
  if (unAPortee || !cor->compteurs.empty()) return cor;

  std::string texte = groupeNominal->nom;
  if (groupeNominal->epithete) texte += " " + *groupeNominal->epithete;
  const std::vector<std::string> mots = MotsDuJoueur::motsSignificatifs(texte);
  // This first search by words respects accents; the looser one below runs only if neither names
  // nor words have given anything.
  std::vector<ElementJeu*> trouves = trouverParMots(mots, false);
  if (trouves.empty() && cor->elements.empty()) {
    // Without accents, a word may fit several things the author wrote apart ("pécher", "pêcher"): it
    // counts only when it designates one thing (or one at hand).
    trouves = trouverParMots(mots, true);
    const auto aPortee = std::count_if(trouves.begin(), trouves.end(),
                                       [&](const ElementJeu* element) { return estAPortee(*element); });
    // Two at hand, or none at hand and two elsewhere, are ambiguous and dropped. A single one
    // elsewhere is kept.
    if (aPortee > 1 || (aPortee == 0 && trouves.size() > 1)) trouves.clear();
    // The one at hand is the first in the list, so cutting to one element drops those that are
    // elsewhere.
    if (aPortee == 1) trouves.resize(1);
  }
  if (trouves.empty()) return cor;
  // Things found by their words replace things elsewhere found by their exact name only when some are at
  // hand.
  const bool trouvesAPortee = estAPortee(*trouves.front());
  if (!cor->elements.empty() && !trouvesAPortee) return cor;
  if (trouvesAPortee) {
    trouves.erase(std::remove_if(trouves.begin(), trouves.end(),
                                 [&](const ElementJeu* element) { return !estAPortee(*element); }),
                  trouves.end());
  }
  cor->lieux.clear();
  cor->objets.clear();
  cor->elements.clear();
  // Two passes bring back the order used everywhere else, places then objects, which the sort by
  // nearness had mixed.
  for (ElementJeu* element : trouves) {
    if (auto* lieu = dynamic_cast<Lieu*>(element)) cor->lieux.push_back(lieu);
  }
  for (ElementJeu* element : trouves) {
    if (auto* objet = dynamic_cast<Objet*>(element)) cor->objets.push_back(objet);
  }
  cor->elements.insert(cor->elements.end(), cor->lieux.begin(), cor->lieux.end());
  cor->elements.insert(cor->elements.end(), cor->objets.begin(), cor->objets.end());
  // Counters need no count here: a result that had some was returned earlier.
  cor->nbCor = static_cast<int>(cor->elements.size());
  return cor;
}

const Localisation* ElementsJeuUtils::trouverLocalisation(const GroupeNominal& groupeNominal) {
  struct MotDirection {
    std::string_view mot;
    const Localisation* direction;
  };
  static const MotDirection mots[] = {
      {"sud", &Localisations::Sud},
      {"nord", &Localisations::Nord},
      {"est", &Localisations::Est},
      {"ouest", &Localisations::Ouest},
      {"bas", &Localisations::Bas},
      {"dessous", &Localisations::Bas},
      {"au-dessous", &Localisations::Bas},
      {"haut", &Localisations::Haut},
      {"dessus", &Localisations::Haut},
      {"au-dessus", &Localisations::Haut},
      {"exterieur", &Localisations::Exterieur},
      {"extérieur", &Localisations::Exterieur},
      {"dehors", &Localisations::Exterieur},
      {"hors", &Localisations::Exterieur},
      {"interieur", &Localisations::Interieur},
      {"intérieur", &Localisations::Interieur},
      {"dedans", &Localisations::Interieur},
      {"dans", &Localisations::Interieur},
  };
  for (const MotDirection& mot : mots) {
    // The comparison is exact, which is why the table lists the spellings with and without accents
    // ("exterieur", "extérieur"). The adjective is not looked at.
    if (mot.mot == groupeNominal.nom) return mot.direction;
  }
  return nullptr;
}

std::vector<Objet*> ElementsJeuUtils::trouverObjet(const GroupeNominal& groupeNominal,
                                                   bool prioriteObjetsPresents, Nombre nombre) {
  indexerNomsObjets(objetsParNom_, jeu_, versionNomsObjets_, nbObjetsNommes_);
  std::vector<Objet*> presents;
  std::vector<Objet*> absents;
  // The index only narrows the search; suiteTrouverObjet() decides, since it also checks the
  // number of the form.
  for (Objet* objet : objetsParNom_.candidats(groupeNominal.nom, groupeNominal.epithete)) {
    (possede(*objet, jeu_.etats.presentID) ? presents : absents).push_back(objet);
  }
  std::vector<Objet*> trouves =
      suiteTrouverObjet(presents, groupeNominal.nom, groupeNominal.epithete, nombre);
  // With priority to present objects, absent ones are searched only when no present one matches.
  // Without it, both are returned, present ones first.
  if (trouves.empty() || !prioriteObjetsPresents) {
    const std::vector<Objet*> autres =
        suiteTrouverObjet(absents, groupeNominal.nom, groupeNominal.epithete, nombre);
    trouves.insert(trouves.end(), autres.begin(), autres.end());
  }
  // Only for a request without an adjective: the single word typed may be the one that was read as
  // an adjective.
  if (trouves.empty() && !epitheteComparable(groupeNominal.epithete)) {
    // The index knows objects by their noun, not by the word after an adjective: this last resort,
    // taken only when nothing else matched, looks at the objects that have the word somewhere in their
    // names (in the order of the game's list), and keeps those whose adjective it is.
    presents.clear();
    absents.clear();
    for (Objet* objet :
         objetsParNom_.candidatsParMots(MotsDuJoueur::motsSignificatifs(groupeNominal.nom), false)) {
      (possede(*objet, jeu_.etats.presentID) ? presents : absents).push_back(objet);
    }
    // Same rule of priority as above, applied to the adjective instead of the noun.
    trouves = trouverParMotApresAdjectif(presents, groupeNominal.nom, nombre);
    if (trouves.empty() || !prioriteObjetsPresents) {
      const std::vector<Objet*> autres = trouverParMotApresAdjectif(absents, groupeNominal.nom, nombre);
      trouves.insert(trouves.end(), autres.begin(), autres.end());
    }
  }
  return trouves;
}

std::vector<Objet*> ElementsJeuUtils::suiteTrouverObjet(const std::vector<Objet*>& objets,
                                                        std::string_view nom,
                                                        const std::optional<std::string>& epithete,
                                                        Nombre nombre) {
  std::vector<Objet*> trouves;
  for (Objet* objet : objets) {
    // Synonyms are compared whatever the number; only the object's own name has to be in the form
    // asked for.
    const std::optional<GroupeNominal>& forme =
        nombre == Nombre::s ? objet->intituleS : (nombre == Nombre::p ? objet->intituleP : objet->intitule);
    // An object is found once, however many of its synonyms match.
    if ((forme && correspond(*forme, nom, epithete)) || correspondUnSynonyme(*objet, nom, epithete)) {
      trouves.push_back(objet);
    }
  }
  return trouves;
}

std::vector<Lieu*> ElementsJeuUtils::trouverLieu(const GroupeNominal& groupeNominal,
                                                 bool prioriteLieuxProches) {
  const Lieu* courant = curLieu();
  indexerNomsLieux(lieuxParNom_, jeu_, lieuxNommes_, nbLieuxNommes_);
  std::vector<Lieu*> proches;
  std::vector<Lieu*> autres;
  for (Lieu* lieu : lieuxParNom_.candidats(groupeNominal.nom, groupeNominal.epithete)) {
    // The adjacent state comes from the exits of the current place, so that place itself needs its
    // own test.
    const bool proche = lieu == courant || possede(*lieu, jeu_.etats.adjacentID);
    (proche ? proches : autres).push_back(lieu);
  }
  std::vector<Lieu*> trouves = suiteTrouverLieu(proches, groupeNominal.nom, groupeNominal.epithete);
  // As for objects, distant places are left out when a near one matches and priority is asked for.
  if (trouves.empty() || !prioriteLieuxProches) {
    const std::vector<Lieu*> loin = suiteTrouverLieu(autres, groupeNominal.nom, groupeNominal.epithete);
    trouves.insert(trouves.end(), loin.begin(), loin.end());
  }
  return trouves;
}

std::vector<Lieu*> ElementsJeuUtils::suiteTrouverLieu(const std::vector<Lieu*>& lieux, std::string_view nom,
                                                      const std::optional<std::string>& epithete) {
  std::vector<Lieu*> trouves;
  for (Lieu* lieu : lieux) {
    // A place is compared by its declared form alone, so no number is needed here.
    if ((lieu->intitule && correspond(*lieu->intitule, nom, epithete)) ||
        correspondUnSynonyme(*lieu, nom, epithete)) {
      trouves.push_back(lieu);
    }
  }
  return trouves;
}

std::vector<Compteur*> ElementsJeuUtils::trouverCompteur(const GroupeNominal& groupeNominal) const {
  std::vector<Compteur*> trouves;
  for (const auto& compteur : jeu_.compteurs) {
    // A counter without a noun group is compared by its bare name, as a group without determiner
    // or adjective. A request with an adjective then does not match it.
    const GroupeNominal groupe =
        compteur->intitule.value_or(GroupeNominal{std::nullopt, compteur->nom, std::nullopt});
    if (correspond(groupe, groupeNominal.nom, groupeNominal.epithete)) trouves.push_back(compteur.get());
  }
  return trouves;
}

// --- Contents ---

bool ElementsJeuUtils::verifierContientObjet(const ElementJeu& element) const {
  // What the inventory holds is held by the player.
  const ElementJeu* cible = &element;
  // The inventory element holds nothing itself, so the question is passed on to the player.
  if (element.nom == versTexte(EClasseRacine::inventaire) && jeu_.joueur) cible = jeu_.joueur;
  const EClasseRacine type = dynamic_cast<const Lieu*>(cible) ? EClasseRacine::lieu : EClasseRacine::objet;
  // The preposition does not matter here: one thing inside, on top or underneath is enough.
  return !contenuIndexe(type, cible->id).empty();
}

std::vector<Objet*> ElementsJeuUtils::contenuDirect(const ElementJeu& element,
                                                    PrepositionSpatiale preposition) const {
  const bool estLieu = dynamic_cast<const Lieu*>(&element) != nullptr;
  // In a place everything counts; on an object only the asked preposition.
  std::vector<Objet*> contenu =
      contenuIndexe(estLieu ? EClasseRacine::lieu : EClasseRacine::objet, element.id);
  // Works on a copy, so the shared index is not altered. position is read without a test because
  // whatever is listed under a holder has a position.
  if (!estLieu)
    std::erase_if(contenu, [&](const Objet* objet) { return objet->position->pre != preposition; });
  return contenu;
}

const std::vector<Objet*>& ElementsJeuUtils::contenuIndexe(EClasseRacine type, int id) const {
  // The current version goes with each request, so the index can tell that the list of objects has
  // changed. The result is a reference to a shared list: copy it before filtering it.
  return jeu_.contenus.contenu(jeu_.objets, jeu_.versionObjets, type, id);
}

std::optional<std::vector<Objet*>> ElementsJeuUtils::obtenirContenu(const ElementJeu* element,
                                                                    PrepositionSpatiale preposition) const {
  // nullopt means that there was no element to ask about; an element that holds nothing gives an
  // empty list.
  if (!element) return std::nullopt;
  return contenuDirect(*element, preposition);
}

std::optional<std::vector<Objet*>> ElementsJeuUtils::trouverContenu(const Intitule* element,
                                                                    bool inclureCaches,
                                                                    bool inclureNonVisibles, bool recursif,
                                                                    PrepositionSpatiale preposition,
                                                                    std::optional<bool> elementMasque) {
  if (!element) return std::nullopt;
  const auto* contenant = dynamic_cast<const ElementJeu*>(element);
  // Also protects the line below: a place or an object is an ElementJeu, so contenant is not null
  // once this test is passed.
  if (!dynamic_cast<const Lieu*>(element) && !dynamic_cast<const Objet*>(element)) {
    console::erreur("executerAfficherContenu: classe racine pas pris en charge: " +
                    (element->classe ? element->classe->nom : std::string("?")));
    return std::nullopt;
  }
  // The container counts as already met, so something deep inside that claims to hold it is not
  // listed again.
  std::vector<int> parcourus{contenant->id};
  return listerContenu(*contenant, inclureCaches, inclureNonVisibles, recursif, preposition, parcourus,
                       elementMasque);
}

// Lists the direct contents, filters them, then calls itself on each object kept. Things filtered
// out are not opened, so what lies inside them is left out as well.
std::vector<Objet*> ElementsJeuUtils::listerContenu(const ElementJeu& element, bool inclureCaches,
                                                    bool inclureNonVisibles, bool recursif,
                                                    PrepositionSpatiale preposition,
                                                    std::vector<int>& parcourus,
                                                    std::optional<bool> elementMasque) {
  std::vector<Objet*> contenu = contenuDirect(element, preposition);
  std::optional<bool> contenantMasque = elementMasque;
  std::erase_if(contenu, [&](const Objet* objet) {
    // The two flags act separately: inclureNonVisibles lifts the test of visibility, inclureCaches
    // the test of the hidden state, and an object must pass both.
    return (!inclureNonVisibles && !jeu_.etats.estVisibleDans(*objet, element, contenantMasque, *this)) ||
           (!inclureCaches && possede(*objet, jeu_.etats.cacheID));
  });
  if (recursif) {
    // An object met again holds what holds it: listing it would loop for ever.
    std::erase_if(contenu, [&](const Objet* objet) {
      if (std::find(parcourus.begin(), parcourus.end(), objet->id) == parcourus.end()) return false;
      console::erreur("trouverContenu >>> l’objet est positionné sur lui même ! " + serialiserObjet(*objet));
      return true;
    });
    // All the direct contents are recorded before going deeper, so that none of them can turn up
    // again inside another.
    for (const Objet* objet : contenu) parcourus.push_back(objet->id);
    // The contents of each object follow all the direct contents, in the order dans, sur, sous.
    const std::size_t nbDirects = contenu.size();
    // Stops at the direct contents: what is added beyond them has already been explored by the
    // nested call. For a box with a purse and a key, the purse holding a coin, the result is
    // purse, key, coin.
    for (std::size_t i = 0; i < nbDirects; ++i) {
      const Objet& objet = *contenu[i];
      for (const auto pre :
           {PrepositionSpatiale::dans, PrepositionSpatiale::sur, PrepositionSpatiale::sous}) {
        // elementMasque is not handed down, because it describes the outer container and not the
        // object being opened.
        const std::vector<Objet*> sousContenu =
            listerContenu(objet, inclureCaches, inclureNonVisibles, recursif, pre, parcourus);
        contenu.insert(contenu.end(), sousContenu.begin(), sousContenu.end());
      }
    }
  }
  // The player is an object standing in a place, but is not part of what the place is said to
  // contain.
  std::erase(contenu, jeu_.joueur);
  return contenu;
}

Objet* ElementsJeuUtils::getExemplaireDejaContenu(const Objet& objet, PrepositionSpatiale preposition,
                                                  const ElementJeu* destination) const {
  // Original and copies are recognised by the original's id. For copy 57 of object 12 the
  // reference is 12, so the search accepts object 12 itself and other copies of 12.
  const int reference = objet.idOriginal.value_or(objet.id);
  const std::optional<std::vector<Objet*>> contenu = obtenirContenu(destination, preposition);
  if (!contenu) return nullptr;
  for (Objet* candidat : *contenu) {
    if (candidat->id == reference || candidat->idOriginal == reference) return candidat;
  }
  return nullptr;
}

// The copy is made with id 0, a quantity of 1 and no position set here; the caller owns it and has
// to number it and add it to the game.
std::unique_ptr<Objet> ElementsJeuUtils::copierObjet(const Objet& objet) {
  // A copy of some bread is some bread: an uncountable thing stays uncountable.
  const Nombre nombre = objet.nombre == Nombre::i ? Nombre::i : Nombre::s;
  auto copie = std::make_unique<Objet>(0, objet.nom, objet.intitule, objet.classe, 1, objet.genre, nombre);
  copie->intituleS = objet.intituleS;
  copie->intituleP = objet.intituleP;
  // A copy of a copy refers to the first original, never to the copy in between, which
  // getExemplaireDejaContenu() relies on.
  copie->idOriginal = objet.idOriginal.value_or(objet.id);
  copie->etats = objet.etats;
  // One exemplar of an unlimited supply is itself a single thing.
  jeu_.etats.retirerEtatElement(*copie, EEtatsBase::illimite);
  copie->capacites = objet.capacites;
  for (const ProprieteElement& propriete : objet.proprietes) {
    // The quantity is left out because the copy has its own, set to 1 above; the original's figure
    // would contradict it.
    if (propriete.nom != "quantité") copie->proprietes.push_back(propriete);
  }
  return copie;
}

// --- Helpers ---

bool ElementsJeuUtils::possede(const ElementJeu& element, int idEtat) const {
  // Reads the element's own list of state ids and nothing else, so it changes nothing and can be
  // used inside filters.
  return std::find(element.etats.begin(), element.etats.end(), idEtat) != element.etats.end();
}

}  // namespace grivon
