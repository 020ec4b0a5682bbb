#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modele/GroupeNominal.hpp"
#include "modele/Instruction.hpp"
#include "modele/ProprieteJeu.hpp"

namespace grivon {

// Operations on the words of a sentence shared by the compiler and the engine.
class PhraseUtils {
 public:
  PhraseUtils() = delete;

  // The items of a list written "a", "a et b", "a, b et c". The text is trimmed and cut at every run
  // of separators; separators are case-sensitive and need their spaces ("rouge,vert" is one item).
  // A blank text gives no item, and neither does an empty piece between two separators.
  static std::vector<std::string> separerListeIntitulesEt(std::string_view liste);
  // Same with ", " and " ou ".
  static std::vector<std::string> separerListeIntitulesOu(std::string_view liste);
  // Same with ", ", " et " and " ou ".
  static std::vector<std::string> separerListeIntitulesEtOu(std::string_view liste);

  // One instruction of a body ("changer le joueur possède ceci", "dire \"Bonjour\"") read into its
  // verb, subject, conjugated verb, negation, complements and property; nothing when the text does
  // not begin with an infinitive followed by a space.
  static std::optional<ElementsPhrase> decomposerInstruction(std::string_view instruction);
  // The determinant to store for one written after a preposition: "dans la" gives "la ", "du" gives
  // "le ", "d’une" gives "la "; a preposition alone gives nothing, a blank text the empty text, an
  // unknown text itself trimmed, an absent text nothing.
  static std::optional<std::string> trouverDeterminant(const std::optional<std::string>& determinant);
  // A reference to a value of the game: "le nombre de pièces de la bourse", "le prix de ceci",
  // "le nombre d’objets rouges dans le coffre"; nothing when the text is none of them.
  static std::optional<ProprieteJeu> trouverPropriete(std::string_view texte);
  // "le gros rocher" as determinant, noun and adjective, lower-cased when `enMinuscules`; nothing
  // for an absent text or one that is no noun group.
  static std::optional<GroupeNominal> getGroupeNominal(const std::optional<std::string>& texte,
                                                       bool enMinuscules);
  // A player's command, or the event of an "avant"/"après" rule, read into its verb (lower-cased),
  // prepositions and noun groups; nothing when no command pattern fits.
  static std::optional<ElementsPhrase> decomposerCommande(std::string_view commande);
  // The same, with a warning on the console when the command cannot be read.
  static std::optional<ElementsPhrase> getCommande(std::string_view commande);
};

}  // namespace grivon
