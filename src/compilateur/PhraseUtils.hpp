#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "langue/ListeIntitules.hpp"
#include "modele/GroupeNominal.hpp"
#include "modele/Instruction.hpp"
#include "modele/LectureCommande.hpp"
#include "modele/LectureReference.hpp"
#include "modele/ProprieteJeu.hpp"

namespace grivon {

// The compiler's reading of the words of a sentence.
class PhraseUtils {
 public:
  PhraseUtils() = delete;

  // The lists of names, references and commands are read one floor below, where the engine reads them
  // too; the compiler's callers keep these names.
  static std::vector<std::string> separerListeIntitulesEt(std::string_view liste) {
    return ListeIntitules::separerListeIntitulesEt(liste);
  }
  static std::vector<std::string> separerListeIntitulesOu(std::string_view liste) {
    return ListeIntitules::separerListeIntitulesOu(liste);
  }
  static std::vector<std::string> separerListeIntitulesEtOu(std::string_view liste) {
    return ListeIntitules::separerListeIntitulesEtOu(liste);
  }
  static std::optional<std::string> trouverDeterminant(const std::optional<std::string>& determinant) {
    return LectureReference::trouverDeterminant(determinant);
  }
  static std::optional<ProprieteJeu> trouverPropriete(std::string_view texte) {
    return LectureReference::trouverPropriete(texte);
  }
  static std::optional<ElementsPhrase> decomposerCommande(std::string_view commande) {
    return LectureCommande::decomposerCommande(commande);
  }
  static std::optional<ElementsPhrase> getCommande(std::string_view commande) {
    return LectureCommande::getCommande(commande);
  }

  // One instruction of a body ("changer le joueur possède ceci", "dire \"Bonjour\"") read into its
  // verb, subject, conjugated verb, negation, complements and property; nothing when the text does
  // not begin with an infinitive followed by a space.
  static std::optional<ElementsPhrase> decomposerInstruction(std::string_view instruction);
  // "le gros rocher" as determinant, noun and adjective, lower-cased when `enMinuscules`; nothing
  // for an absent text or one that is no noun group.
  static std::optional<GroupeNominal> getGroupeNominal(const std::optional<std::string>& texte,
                                                       bool enMinuscules);
};

}  // namespace grivon
