#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modele/ElementJeu.hpp"
#include "modele/GroupeNominal.hpp"
#include "modele/Jeu.hpp"
#include "moteur/ContexteTour.hpp"
#include "moteur/ElementsJeuUtils.hpp"
#include "moteur/Resultat.hpp"

namespace grivon {

// Moves or copies a quantity of objects to a place or an object: the instructions "déplacer" and
// "copier", and the changes "se trouve", "possède" and "porte". Stacks are split and merged (two
// exemplars of one thing at one position become one stack), emptied stacks leave the game, and the
// derived states of what moved ("présent", "possédé", "porté", "caché", "disponible", "modifié",
// "déplacé") are brought up to date. Moving the player also refreshes what is present and adjacent.
class InstructionDeplacerCopier {
 public:
  InstructionDeplacerCopier(Jeu& jeu, ElementsJeuUtils& eju, bool verbeux = false)
      : jeu_(jeu), eju_(eju), verbeux_(verbeux) {}

  // The subject's determinant gives the quantity ("2 pommes", "les pommes" for all of them); the
  // preposition is "vers", "dans", "sur" or "sous".
  Resultat executerDeplacer(const Boite<GroupeNominal>& sujet, const std::optional<std::string>& preposition,
                            const Boite<GroupeNominal>& destination, const ContexteTour& contexte);
  Resultat executerCopier(const Boite<GroupeNominal>& sujet, const std::optional<std::string>& preposition,
                          const Boite<GroupeNominal>& destination, const ContexteTour& contexte);

  Resultat exectuterDeplacerObjetVersDestination(Objet& objet, std::string_view preposition,
                                                 ElementJeu& destination, int quantite);
  Resultat exectuterCopierObjetVersDestination(Objet& objet, std::string_view preposition,
                                               ElementJeu& destination, int quantite);
  // The same move, giving the object that ends at the destination: the object itself, the stack it
  // merged into, or the part split from it; null when nothing moved.
  Objet* deplacerObjetVersDestination(Objet& objet, std::string_view preposition, ElementJeu& destination,
                                      int quantite);

  // "ceci", "cela", "joueur", "objets dans ceci" (sur, sous, cela), "objets ici", or one object by name;
  // absent when the subject names nothing that can move.
  std::optional<std::vector<Objet*>> trouverObjetsDeplacementCopie(const GroupeNominal& sujet,
                                                                   const ContexteTour& contexte);

  // Takes the object out of the game's objects; it stays alive in `Jeu::objetsRetires`. False when the
  // object was not in the game.
  static bool retirerObjetDuJeu(Jeu& jeu, const Objet& objet);

 private:
  Jeu& jeu_;
  ElementsJeuUtils& eju_;
  bool verbeux_;

  PositionObjet positionVers(std::string_view preposition, const ElementJeu& destination) const;
  bool contientDeja(const Objet& objet, const ElementJeu& destination) const;
  Objet* separerOuFusionner(Objet& objet, const PositionObjet& position, ElementJeu& destination,
                            int quantite);
  Objet& ajouterExemplaire(const Objet& objet, int quantite);
  // `lieuQuitte`: where the player was, when the player is the one moved.
  void majEtatsApresDeplacement(Objet& deplace, const ElementJeu& destination, std::optional<int> lieuQuitte);
};

}  // namespace grivon
