#pragma once

#include <string>
#include <string_view>

#include "modele/ElementJeu.hpp"
#include "modele/Instruction.hpp"
#include "modele/Intitule.hpp"
#include "modele/Jeu.hpp"
#include "moteur/ElementsJeuUtils.hpp"

namespace grivon {

class Instructions;

// Answers "déboguer …": what the author needs to see of an element, counter or direction of the running
// game while testing it. It runs no action nor rule and changes nothing in the game, apart from the
// look-ups marking the current place as visited, as every look-up of the current place does.
//
// It lives beside the turn, which creates it: the player's logic uses the engine, never the reverse.
class Debogueur {
 public:
  // The instructions give the text producer that describes contents.
  Debogueur(Jeu& jeu, Instructions& instructions, bool verbeux = false);

  // Only the subject of the decomposed command is read. The text keeps its brace markup; "ici" and
  // "états" are written to the console and answer an empty text.
  std::string deboguer(const ElementsPhrase& commande);

  std::string afficherDetailObjet(const Objet& objet);
  std::string afficherDetailLieu(const Lieu& lieu);
  static std::string afficherDetailCompteur(const Compteur& compteur);
  static std::string afficherDetailDirection(const Localisation& direction);

 private:
  Jeu& jeu_;
  Instructions& instructions_;
  bool verbeux_;
  ElementsJeuUtils eju_;

  std::string afficherTrouves(const Correspondance& correspondance);
  void journaliserLieuCourant();
  void journaliserEtats() const;

  // "{n}{e}{_titre_}{n}" then the content: every detail is cut into these.
  static std::string section(std::string_view titre, std::string_view contenu);
  // The bold label, then "(genre, nombre)".
  static std::string entete(std::string_view intitule, const ElementJeu& element);
  // "ligne 12", the sentence of the scenario that declared the element; nothing for Grivon's own.
  static std::string declaration(const ElementJeu& element);
  static std::string synonymes(const ElementJeu& element);
  static std::string proprietes(const ElementJeu& element);
  std::string visibleAccessible(const Objet& objet);
  std::string emplacement(const Objet& objet);
  std::string porteur(const Objet& objet);
  std::string contenu(const Intitule& contenant, std::string_view prefixe, std::string_view texteSiRien,
                      PrepositionSpatiale preposition);
};

}  // namespace grivon
