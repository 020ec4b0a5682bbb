#pragma once

#include <string>
#include <string_view>

namespace grivon {

// Completion of what the player types: abbreviations of the first word ("p" → "prendre "), short
// directions after "aller" ("aller n" → "aller au nord"), reflexive verbs ("me regarder" → "regarder
// le joueur") and help requests ("? montrer" → "afficher l’aide pour montrer"). Stateless.
class CommandesUtils {
 public:
  CommandesUtils() = delete;

  // "n" → "au nord", "e" → "à l’est"…; any other word comes back unchanged.
  static std::string direction(std::string_view mot);

  // The full form of an abbreviated first word, or the word itself. Some full forms end with a blank so
  // that completion on the Tab key leaves the cursor ready for the next word: `garderEspace` keeps it,
  // otherwise the result is trimmed.
  static std::string premierMotCommande(std::string_view mot, bool garderEspace);

  // The completed command, lower-cased, when anything was rewritten; otherwise the command exactly as
  // typed, capitals and blanks included.
  static std::string obtenirCommandeComplete(std::string_view commande);
};

}  // namespace grivon
