#pragma once

#include "modele/ElementJeu.hpp"
#include "modele/Instruction.hpp"
#include "modele/Jeu.hpp"
#include "moteur/ContexteTour.hpp"
#include "moteur/ElementsJeuUtils.hpp"
#include "moteur/InstructionDeplacerCopier.hpp"
#include "moteur/Resultat.hpp"

namespace grivon {

// The instruction "changer": states of elements and of the player, what the player holds and wears,
// counters, properties and the history of the game. A change that cannot be made is told to the player
// in the error colour and the game stays as it was for that part.
class InstructionChanger {
 public:
  InstructionChanger(Jeu& jeu, ElementsJeuUtils& eju, bool verbeux = false)
      : jeu_(jeu), eju_(eju), verbeux_(verbeux) {}

  // Moves ("se trouve", "possède", "porte") go through the mover, given once both exist.
  void definirDeplacerCopier(InstructionDeplacerCopier* deplacerCopier) { deplacerCopier_ = deplacerCopier; }

  Resultat executerChanger(const ElementsPhrase& instruction, const ContexteTour& contexte);
  Resultat changerJoueur(const ElementsPhrase& instruction, const ContexteTour& contexte);
  Resultat changerHistorique(const ElementsPhrase& instruction);
  Resultat changerCompteur(Compteur& compteur, const ElementsPhrase& instruction,
                           const ContexteTour& contexte);
  Resultat changerElementJeu(ElementJeu& element, const ElementsPhrase& instruction,
                             const ContexteTour& contexte);

 private:
  // The value the compiler read in the complement; an empty one when it read none.
  static const ValeurLue& valeurDe(const ElementsPhrase& instruction);
  Jeu& jeu_;
  ElementsJeuUtils& eju_;
  bool verbeux_;
  InstructionDeplacerCopier* deplacerCopier_ = nullptr;

  Resultat changerSujetNomme(const ElementsPhrase& instruction, const ContexteTour& contexte);
  Resultat changerArgument(Intitule* argument, std::string_view mot, const ElementsPhrase& instruction,
                           const ContexteTour& contexte);
  Resultat changerPropriete(const ElementsPhrase& instruction, const ContexteTour& contexte);
  void changerEtats(ElementJeu& element, const ElementsPhrase& instruction);
  Resultat deplacer(const Boite<GroupeNominal>& sujet, const std::optional<std::string>& preposition,
                    const Boite<GroupeNominal>& destination, const ContexteTour& contexte);
  Resultat joueurPossede(const ElementsPhrase& instruction, const ContexteTour& contexte);
  Resultat joueurPossedeContenu(std::string_view complement, const ContexteTour& contexte);
  Resultat joueurPorte(const ElementsPhrase& instruction, const ContexteTour& contexte);
};

}  // namespace grivon
