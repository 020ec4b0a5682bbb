/*
 * Turns a game's places into a JSON map with three lists: places, passages between them, and
 * obstacles. One walk over the places fills all three, sorting each neighbour by its type. A
 * passage is described from the side it leaves, so a two-way link appears twice, once from each
 * place.
 */
#include "editeur/CarteLieux.hpp"

#include <algorithm>

namespace grivon {

namespace {

// There is no default case, so compilers can warn when an enumerator is left out; inconnu falls
// through to the final return.
const char* nomDirection(ELocalisation direction) {
  switch (direction) {
    case ELocalisation::nord:
      return "nord";
    case ELocalisation::sud:
      return "sud";
    case ELocalisation::est:
      return "est";
    case ELocalisation::ouest:
      return "ouest";
    case ELocalisation::haut:
      return "haut";
    case ELocalisation::bas:
      return "bas";
    case ELocalisation::interieur:
      return "interieur";
    case ELocalisation::exterieur:
      return "exterieur";
    case ELocalisation::dessus:
      return "dessus";
    case ELocalisation::dessous:
      return "dessous";
    case ELocalisation::inconnu:
      break;
  }
  return "inconnu";
}

// Applying it twice gives the first direction back. inconnu is its own opposite.
ELocalisation opposee(ELocalisation direction) {
  switch (direction) {
    case ELocalisation::nord:
      return ELocalisation::sud;
    case ELocalisation::sud:
      return ELocalisation::nord;
    case ELocalisation::est:
      return ELocalisation::ouest;
    case ELocalisation::ouest:
      return ELocalisation::est;
    case ELocalisation::haut:
      return ELocalisation::bas;
    case ELocalisation::bas:
      return ELocalisation::haut;
    case ELocalisation::interieur:
      return ELocalisation::exterieur;
    case ELocalisation::exterieur:
      return ELocalisation::interieur;
    case ELocalisation::dessus:
      return ELocalisation::dessous;
    case ELocalisation::dessous:
      return ELocalisation::dessus;
    case ELocalisation::inconnu:
      break;
  }
  return ELocalisation::inconnu;
}

// Gives null when no place has this id. The pointer is borrowed from jeu.lieux and must not
// outlive it.
const Lieu* lieuNumero(const Jeu& jeu, int id) {
  for (const auto& lieu : jeu.lieux) {
    if (lieu->id == id) return lieu.get();
  }
  return nullptr;
}

bool menePar(const Lieu& lieu, int vers, ELocalisation direction) {
  return std::any_of(lieu.voisins.begin(), lieu.voisins.end(), [&](const Voisin& voisin) {
    // The type is compared too, because a neighbour's id may refer to an object instead of a
    // place.
    return voisin.type == EClasseRacine::lieu && voisin.id == vers && voisin.localisation == direction;
  });
}

}  // namespace

nlohmann::ordered_json carteDesLieux(const Jeu& jeu) {
  using Json = nlohmann::ordered_json;
  // Created as arrays so that a game without places, passages or obstacles gives [] and not null.
  Json lieux = Json::array();
  Json passages = Json::array();
  Json obstacles = Json::array();
  for (const auto& lieu : jeu.lieux) {
    lieux.push_back({{"id", lieu->id}, {"titre", lieu->titre().value_or(lieu->enTexte())}});
    for (const Voisin& voisin : lieu->voisins) {
      if (voisin.type == EClasseRacine::lieu) {
        const Lieu* autre = lieuNumero(jeu, voisin.id);
        // A neighbour whose place no longer resolves is left out, as there is nothing to draw a
        // passage to.
        if (!autre) continue;
        // retour is true only if the other place leads back in the opposite direction: for 1 to 2
        // by nord, place 2 needs place 1 at sud. A way back by est does not count.
        passages.push_back({{"de", lieu->id},
                            {"vers", voisin.id},
                            {"direction", nomDirection(voisin.localisation)},
                            {"retour", menePar(*autre, lieu->id, opposee(voisin.localisation))}});
        continue;
      }
      // Neighbours that are not places are looked up by id among the objects, and skipped when
      // none matches.
      const auto objet = std::find_if(jeu.objets.begin(), jeu.objets.end(),
                                      [&](const auto& o) { return o->id == voisin.id; });
      if (objet == jeu.objets.end()) continue;
      // Every such object is listed, door or not; porte tells them apart.
      obstacles.push_back({{"lieu", lieu->id},
                           {"direction", nomDirection(voisin.localisation)},
                           {"nom", (*objet)->enTexte()},
                           {"porte", voisin.type == EClasseRacine::porte}});
    }
  }
  return Json{{"lieux", lieux}, {"passages", passages}, {"obstacles", obstacles}};
}

}  // namespace grivon
