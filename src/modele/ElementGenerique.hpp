#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "langue/Genre.hpp"
#include "modele/Classe.hpp"
#include "modele/ElementJeu.hpp"
#include "modele/GroupeNominal.hpp"
#include "modele/Instruction.hpp"

namespace grivon {

// A declared position: "la pomme" "sur" "la table". Its subject is the element that holds it (noun and
// adjective in lower case, ElementGeneriqueUtils::intituleMinuscule), not kept a second time in each one.
struct PositionSujet {
  std::string complement;  // lower-case name of the place or element it refers to
  std::string position;    // the position words as written: "dans", "au nord du", "à l’extérieur de"…

  // "dessus"/"au-dessus"/"sur" give "sur", "dessous"/"au-dessous"/"sous" give "sous",
  // "dedans"/"dans" give "dans", another word "??", an empty one "?".
  static std::string getPosition(std::string_view mot);
};

// A reaction of an element: what it answers when the player speaks to it about its subjects.
struct Reaction {
  std::vector<GroupeNominal> sujets;
  std::string instructionsBrutes;
  std::vector<Instruction> instructions;
  int nbAffichageReaction = 0;

  // "(aucun sujet)", or the first subject: determinant, noun, then a space and the adjective.
  static std::string reactionIntitule(const Reaction* reaction);
};

// One element as declared, before the game exists.
struct ElementGenerique {
  std::optional<std::string> determinant;
  std::string nom;
  std::optional<std::string> epithete;
  std::string classeIntitule;
  const Classe* classe = nullptr;  // resolved at the end of the analysis, points into the world
  std::optional<PositionSujet> positionString;
  Genre genre = Genre::m;
  Nombre nombre = Nombre::s;
  int quantite = 1;
  int ligne = 0;  // of the scenario sentence that first declared it, 0 for the library's and Grivon's own
  std::vector<std::string> attributs;
  std::optional<std::string> description;
  std::vector<ProprieteElement> proprietes;
  std::vector<Capacite> capacites;
  std::vector<Reaction> reactions;
  // The noun in the other number, from a note of the declaration: the plural of a singular element,
  // the singular of a plural or uncountable one.
  std::optional<std::string> nomAutreNombre;
  std::vector<GroupeNominal> synonymes;

  ElementGenerique(std::optional<std::string> determinant, std::string nom,
                   std::optional<std::string> epithete, std::string classeIntitule, const Classe* classe,
                   std::optional<PositionSujet> positionString, Genre genre, Nombre nombre, int quantite,
                   std::vector<std::string> attributs);

  static const std::string& elIntitule(const ElementGenerique& element) { return element.nom; }

  // The singular and plural forms. Those of the element's own number are its noun and adjective; the
  // other number has only the noun of a note (an uncountable element has no plural). Worked out rather
  // than stored: a world holds tens of thousands of elements, and most would keep a copy of their name.
  std::optional<std::string> nomS() const;
  const std::optional<std::string>& epitheteS() const;
  std::optional<std::string> nomP() const;
  const std::optional<std::string>& epitheteP() const;
};

// A type declared by the author ("Un vêtement est un objet portable.").
struct TypeUtilisateur {
  std::string intitule;
  std::string typeParent = "objet";
  Nombre nombre = Nombre::s;
  std::vector<std::string> etats;
  int ligne = 0;  // of the sentence that last gave its parent, where a cycle of types is made
};

}  // namespace grivon
