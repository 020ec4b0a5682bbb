#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "generateur/IndexLieux.hpp"
#include "modele/Jeu.hpp"
#include "modele/Monde.hpp"

namespace grivon {

// Turns a compiled world into a fresh playable game. Generation never fails as a whole: what it cannot
// resolve (an unknown place, an unknown direction) is logged to the console and left out.
struct Generateur {
  // The game of one compilation result; the actions are expected in the order the caller wants them.
  static std::unique_ptr<Jeu> genererJeu(const ResultatCompilation& resultat);

  // Records the neighbourhood declared by one place, door or obstacle whose game id is `id`.
  static void ajouterVoisin(const IndexLieux& lieux, const ElementGenerique& element, int id);
  static Auditeur getAuditeur(const Regle& regle);
  // The id of the place named `intitule` (exact name first, else a single name that begins with it), or -1.
  static int getLieuID(const IndexLieux& lieux, std::string_view intitule, bool verbeux);
  // The last object so far named `intitule` ("inventaire" meaning the player), or null.
  static Objet* getContenantSupportOuCouvrant(const std::unordered_map<std::string, Objet*>& derniersParNom,
                                              std::string_view intitule);
  // The default states of the class and of all its ancestors, root first.
  static void attribuerEtatsParDefaut(const Classe* classe, ElementJeu& element, ListeEtats& etats);
  // "au nord du" gives nord, "à l’ouest de la" ouest, "au-dessus du" haut…
  static ELocalisation getLocalisation(std::string_view texte);
  static ELocalisation getOpposePosition(ELocalisation localisation);
};

}  // namespace grivon
