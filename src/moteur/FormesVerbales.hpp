#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "modele/Action.hpp"

namespace grivon {

// The forms under which a player types the verbs of the game: the imperative ("prends", "prenez",
// "prenons"), the present with "je", "nous", "vous" or "on" ("je prends", "on prend"), all read as the
// infinitive. The forms come from the conjugation rules and models, not from a list of verbs: every verb
// of the game is recognised, those of the author as well as those of the base library.
class FormesVerbales {
 public:
  // The verbs of the actions: their infinitives and their synonyms.
  explicit FormesVerbales(const std::vector<Action>& actions);

  // The infinitive a word stands for, spelled as the game spells it; the word itself when it is an
  // infinitive of the game. A word typed without its accents counts when it stands for one verb only
  // ("deverrouiller"). The forms of a pronominal verb ("s’asseoir") are its own only when the game has
  // no plain verb of that name.
  std::optional<std::string> infinitif(std::string_view mot) const;
  bool estInfinitif(std::string_view mot) const;
  // The pronominal verb of the game made on this infinitive: "asseoir" → "s’asseoir"; nothing without one.
  std::optional<std::string> pronominal(std::string_view infinitif) const;

  // The forms of an infinitive that the player may type, the infinitive first.
  static std::vector<std::string> formesDuVerbe(std::string_view infinitif);

 private:
  std::unordered_map<std::string, std::string> parForme_;
  std::unordered_map<std::string, std::vector<std::string>> parFormeSansAccents_;
  std::unordered_map<std::string, std::string> infinitifs_;  // folded → as the game spells it
};

}  // namespace grivon
