#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commun/ExpressionReguliere.hpp"
#include "compilateur/ContexteAnalyse.hpp"
#include "modele/ElementGenerique.hpp"

namespace grivon {

// What a declaration sentence says of an element, before it is merged into the elements already known.
struct DeclarationElement {
  std::optional<std::string> determinant;  // lower case, with its trailing space: "le ", "l’", "3 "
  std::string nom;
  std::optional<std::string> epithete;
  std::optional<std::string> noteGenre;  // "(f)", "(chevaux)", "(f, chevaux)" as written
  std::optional<std::string> motClasse;  // the class word as written: "homme" and "femme" tell the gender
  std::string classeIntitule;
  std::optional<PositionSujet> position;
  std::vector<std::string> attributs;
};

// What the parenthesised note after a noun says: feminine, and the name in the other number.
struct NoteGenre {
  bool feminin = false;
  std::optional<std::string> autreNombre;
};

// Building, naming and finding the elements that the declarations of a scenario describe.
class ElementGeneriqueUtils {
 public:
  ElementGeneriqueUtils() = delete;

  // A group's text, or nothing when it is absent or empty.
  static std::optional<std::string> texteOuRien(const Groupe& groupe);

  // Reads "(f)", "(chevaux)" or "(f, chevaux)": at most two items, each "f" or a name.
  static NoteGenre lireNoteGenre(const std::optional<std::string>& note);

  // The new element: gender, number and quantity told by its determinant and its note, its name in the
  // other number taken from the note.
  static std::unique_ptr<ElementGenerique> creerElement(DeclarationElement declaration);

  // The look-up name: noun, then a space and the adjective when there is one, in lower case.
  static std::string intituleMinuscule(std::string_view nom, const std::optional<std::string>& epithete);
  static std::string intituleMinuscule(const ElementGenerique& element);

  // Two declarations name the same element when noun and adjective are equal ignoring case.
  static bool memeIdentite(const ElementGenerique& element, std::string_view nom,
                           const std::optional<std::string>& epithete);
  static bool memeIdentite(const ElementGenerique& a, const ElementGenerique& b);

  // Every stored element with that identity, in declaration order; and the last of them, or null.
  static std::vector<ElementGenerique*> trouverElements(ContexteAnalyse& ctx, std::string_view nom,
                                                        const std::optional<std::string>& epithete);
  static ElementGenerique* trouverDernierElement(ContexteAnalyse& ctx, std::string_view nom,
                                                 const std::optional<std::string>& epithete);

  static ElementGenerique& stocker(ContexteAnalyse& ctx, std::unique_ptr<ElementGenerique> element);

  // The gender told by the pronoun that begins a sentence ("Il est…", "Celle-ci est…").
  static Genre genreDuPronom(std::string_view phrase);

  // Whether the sentence begins with "celui-ci", "celle-ci", "ceux-ci" or "celles-ci": the element
  // patterns would read the pronoun as the name of a new element.
  static bool commenceParPronomDemonstratif(std::string_view phrase);
};

}  // namespace grivon
