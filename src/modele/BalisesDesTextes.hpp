#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "modele/ProprieteJeu.hpp"

namespace grivon {

// What the passes of text production read in the bracket tags of the scenario's texts. The compiler
// reads each distinct tag once; a turn only looks the tag up, so showing a text parses nothing.

// "[p couleur ceci]": a property named after "p", of ceci, cela or ici.
struct BaliseProprieteNommee {
  std::string nom;
  std::string cible;
};

// "[c score]": a counter, or the quantity typed in the command ("[c quantitéCeci]").
struct BaliseCompteur {
  std::string nom;
};

// "[intitulé ceci]", "[Pronom cela]", "[s ceci]"…: a word agreed with its target.
struct BaliseMotElement {
  std::string motCle;
  std::string cible;
};

// "[v manger ipr pas ceci]": a verb, its tense, its negation if any, and the target it agrees with.
// "[v se laver ipr ceci]" is pronominal, its verb being "laver".
struct BaliseVerbe {
  std::string verbe;
  bool pronominal = false;
  std::string temps;
  std::optional<std::string> negation;
  std::string cible;
};

// "[lister objets sur ceci]", "[décrire objets ici sauf cachés]".
struct BaliseContenu {
  bool lister = false;
  std::string preposition;  // empty for "dans"
  std::string cible;
  bool inclureCaches = true;
};

// The four readings of a value of the game, in the order text production tries them.
enum class FormeReference : std::uint8_t { nombreDePropriete, nombreDeClasse, longue, courte };

// "[le nombre de pièces de la bourse]", "[la couleur du ballon]", "[prix ceci]": the reference to the
// value, or nothing when the tag has the shape of one but names no value ("!?!" is shown).
struct BaliseReference {
  FormeReference forme = FormeReference::longue;
  std::shared_ptr<const ProprieteJeu> reference;
};

// "[2e fois]": the display the block's text is shown at.
struct BaliseFois {
  int numero = 0;
};

using SensBalise = std::variant<BaliseProprieteNommee, BaliseCompteur, BaliseMotElement, BaliseVerbe,
                                BaliseContenu, BaliseReference, BaliseFois>;

struct BalisesDesTextes {
  struct Hachage {
    using is_transparent = void;
    std::size_t operator()(std::string_view texte) const { return std::hash<std::string_view>{}(texte); }
  };

  // By the inside of the tag, as written between its brackets. A tag is read by every pass whose
  // pattern it fits, hence one meaning per pass; a tag that fits none has no meaning (and is kept all
  // the same, so that the compiler reads it only once).
  std::unordered_map<std::string, std::vector<SensBalise>, Hachage, std::equal_to<>> parInterieur;

  // The meaning of that kind the tag has for its pass, or nullptr: a text the compiler never met (a
  // player's words) holds no tag for that pass.
  template <typename Sens>
  const Sens* trouver(std::string_view interieur) const {
    const auto trouvee = parInterieur.find(interieur);
    if (trouvee == parInterieur.end()) return nullptr;
    for (const SensBalise& sens : trouvee->second) {
      if (const auto* voulu = std::get_if<Sens>(&sens)) return voulu;
    }
    return nullptr;
  }

  const BaliseReference* reference(std::string_view interieur, FormeReference forme) const;

  // The insides of the tags of a text in order, each tag being a '[' and the next ']' with no bracket
  // between them.
  static std::vector<std::string_view> interieurs(std::string_view texte);

  // The tags the engine writes in its own texts (the explanations of a refused command, the sentence of
  // an empty container), read by the compiler with those of the scenario.
  static std::vector<std::string> balisesDuMoteur();
};

}  // namespace grivon
