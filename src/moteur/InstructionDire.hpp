#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modele/BalisesDesTextes.hpp"
#include "modele/ElementJeu.hpp"
#include "modele/Jeu.hpp"
#include "moteur/ChoixDire.hpp"
#include "moteur/ConditionsUtils.hpp"
#include "moteur/ContexteTour.hpp"
#include "moteur/ElementsJeuUtils.hpp"
#include "moteur/Resultat.hpp"

namespace grivon {

// Turns a text of the game into what the player reads: the bracket tags are resolved against the game
// at the moment of display (names with their agreement, verbs, counters, properties, contents, exits,
// choice and condition blocks); the brace markup stays for the player view. A bad tag never stops a
// text: it gives a visible placeholder and a message in the console. Nothing is kept between calls but
// the display counters of the game's text properties.
class InstructionDire {
 public:
  InstructionDire(Jeu& jeu, ElementsJeuUtils& eju, bool verbeux = false);

  // `nbAffichage` counts the displays of the text, this one included (0 for a refusal text).
  std::string interpreterContenuDire(std::string_view contenu, int nbAffichage, const ContexteTour& contexte);

  // Replaces each tag of `texte` that names a value of the game in that form by its value ("!?!" when
  // it names nothing).
  std::string suiteTraiterPropriete(std::string texte, FormeReference forme, const ContexteTour& contexte);

  // The verb of a [v …] tag conjugated for its target, with its reflexive pronoun and its negation.
  std::string calculerConjugaison(const BaliseVerbe& balise, const ContexteTour& contexte);

  // --- Choice and condition blocks ---

  // The text with its blocks resolved for this display; the tags never reach the result.
  std::string calculerDescription(std::optional<std::string_view> description, int nbAffichage,
                                  std::optional<bool> initial, const ContexteTour& contexte);
  // Whether the text that follows the tag is shown; moves the state of the blocks on.
  bool estConditionDescriptionRemplie(std::string_view balise, ChoixDire& statut,
                                      const ContexteTour& contexte);
  // How many choices the block opened at the current piece has.
  int calculerNbChoix(ChoixDire& statut) const;

  // --- Contents, status, obstacles, exits and help ---
  // The two content operations succeed only when the container could be examined (an object or a
  // place); otherwise their output is empty.

  // One line per object, indented by level: "- " at the first level, "> " below it.
  Resultat executerListerContenu(const Intitule* contenant, bool inclureCaches, bool inclureNonVisibles,
                                 bool recursif, PrepositionSpatiale preposition, int niveau = 1);
  static std::string getRetrait(int niveau);
  // The deepest indent of a listed line.
  static constexpr int RETRAIT_MAX = 20;
  // An adjective agreed with the element: "fermé" gives "fermée", "fermés" or "fermées".
  static std::string accorder(std::string_view adjectif, const ElementJeu& element);
  // The contents as sentences: aperçus first, then "prefixe" and the objects without one, what lies on
  // supports, and, for a place, its doors and obstacles. `texteSiRien` when that says nothing.
  Resultat executerDecrireContenu(const Intitule* contenant, std::string_view prefixe,
                                  std::string_view texteSiRien, bool inclureCaches, bool inclureNonVisibles,
                                  bool recursif, PrepositionSpatiale preposition);
  // Open, closed, locked, and what the player may do about it; empty for what is neither a door nor a
  // container.
  std::string afficherStatut(const Objet& objet);
  // What blocks the way from the current place in that direction, or towards that neighbouring place.
  std::string afficherObstacle(ELocalisation direction, std::string_view texteDefaut = "(aucun obstacle)");
  std::string afficherObstacle(const Lieu& lieu, std::string_view texteDefaut = "(aucun obstacle)");
  // "Sorties :" and one line per exit the player can see, as the game's display settings ask.
  std::string afficherSorties(const Lieu* lieu);
  // The id of the place is part of both calls but plays no part in the line.
  std::string afficherLieuVoisin(ELocalisation direction, int idLieu, int idVoisin);
  std::string afficherLieuVoisinEtLocalisation(ELocalisation direction, int idLieu, int idVoisin,
                                               bool afficherLieuxInconnus);
  // The help entry of the command the intitulé names, or a text that says there is none.
  std::string recupererFicheAide(const Intitule* intitule);

 private:
  Jeu& jeu_;
  ElementsJeuUtils& eju_;
  bool verbeux_;
  ConditionsUtils conditions_;
  // How many text properties are being shown inside one another: a description that shows itself
  // through a tag stops there.
  int proprietesImbriquees_ = 0;

  // Each distinct tag of the text that has a meaning of kind `Sens` (read by the compiler) is evaluated
  // once, in order of first appearance; then every occurrence of it is replaced. A value put in is not
  // searched again.
  template <typename Sens, typename Valeur>
  std::string traiterBalises(const std::string& texte, const Valeur& valeur) {
    std::vector<std::pair<std::string, std::string>> valeurs;
    for (const std::string_view interieur : BalisesDesTextes::interieurs(texte)) {
      const Sens* sens = jeu_.balisesDesTextes->trouver<Sens>(interieur);
      if (sens == nullptr) continue;
      std::string balise = "[" + std::string(interieur) + "]";
      if (dejaEvaluee(valeurs, balise)) continue;
      std::string remplacement = valeur(*sens);
      valeurs.emplace_back(std::move(balise), std::move(remplacement));
    }
    return remplacerOccurrences(texte, valeurs);
  }
  static bool dejaEvaluee(const std::vector<std::pair<std::string, std::string>>& valeurs,
                          std::string_view balise);
  static std::string remplacerOccurrences(const std::string& texte,
                                          const std::vector<std::pair<std::string, std::string>>& valeurs);

  // Every pass of a text but the blocks, in the order of interpreterContenuDire.
  std::string resoudreBalises(std::string texte, const ContexteTour& contexte);
  // The passes of a text, in the order of interpreterContenuDire.
  std::string traiterApercus(std::string texte, const ContexteTour& contexte);
  std::string traiterStatuts(std::string texte, const ContexteTour& contexte);
  std::string traiterContenus(std::string texte, const ContexteTour& contexte);
  std::string traiterObstacles(std::string texte, const ContexteTour& contexte);
  std::string traiterLieu(std::string texte);
  std::string traiterAide(std::string texte, const ContexteTour& contexte);
  std::string traiterElements(std::string texte, const ContexteTour& contexte);
  std::string traiterProprietesNommees(std::string texte, const ContexteTour& contexte);
  std::string traiterCompteurs(std::string texte, const ContexteTour& contexte);
  std::string traiterVerbes(std::string texte, const ContexteTour& contexte);
  std::string traiterInfinitif(std::string texte, const ContexteTour& contexte);
  std::string traiterProprietesDuJeu(std::string texte, const ContexteTour& contexte);
  static std::string terminerTexte(std::string texte);

  std::string apercuDe(Intitule* argument, std::string_view mot, const ContexteTour& contexte);
  std::string valeurMotElement(std::string_view motCle, std::string_view motCible,
                               const ContexteTour& contexte);
  std::string valeurElement(std::string_view motCle, std::string_view motCible, ElementJeu& element,
                            const ContexteTour& contexte);
  std::string valeurIntitule(std::string_view motCle, std::string_view motCible, const Intitule& intitule,
                             const ContexteTour& contexte);
  std::string valeurProprieteNommee(std::string_view nom, std::string_view motCible,
                                    const ContexteTour& contexte);
  std::string valeurProprieteDuJeu(const BaliseReference& balise, const ContexteTour& contexte);
  // The text property shown once more: its counter goes up first, then its blocks are resolved.
  // Its tags are those of the element it belongs to: ceci there is that element.
  std::string afficherProprieteComptee(ProprieteElement& propriete, ElementJeu& element,
                                       const ContexteTour& contexte);
  bool estIntact(const ElementJeu& element);
  bool possede(const ElementJeu& element, int idEtat);

  // Pieces of the contents, status, obstacles and exits.
  // `vu`: the object was listed because it is in sight.
  void listerObjet(Objet& objet, PrepositionSpatiale preposition, int niveau, std::string& sortie, bool vu);
  bool listerContenuDans(const Intitule* contenant, bool inclureCaches, bool inclureNonVisibles,
                         bool recursif, PrepositionSpatiale preposition, int niveau, std::string& sortie,
                         std::optional<bool> contenantMasque = std::nullopt);
  // The aperçu as the description of a place shows it: its counter does not move.
  std::string apercuNonCompte(ElementJeu& element);
  std::string decrireSurSupport(Objet& support, std::string_view texteSiRien);
  std::string decrireSortiesBloquees(const Lieu& lieu);
  std::string obstacleVers(ELocalisation direction, std::string_view texteDefaut);
  std::string marqueObstrue(ELocalisation direction);
  bool evaluerConditionBalise(std::string_view condition, ChoixDire& statut, const ContexteTour& contexte);
};

}  // namespace grivon
