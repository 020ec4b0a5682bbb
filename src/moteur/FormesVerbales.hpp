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

  // The infinitive a folded word stands for; the word itself when it is an infinitive of the game. A
  // word typed without its accents counts when it stands for one verb only ("deverrouiller").
  std::optional<std::string> infinitif(std::string_view mot) const;
  bool estInfinitif(std::string_view mot) const;

  // The forms of an infinitive that the player may type, the infinitive first.
  static std::vector<std::string> formesDuVerbe(std::string_view infinitif);

 private:
  std::unordered_map<std::string, std::string> parForme_;
  std::unordered_map<std::string, std::vector<std::string>> parFormeSansAccents_;
  std::unordered_map<std::string, bool> infinitifs_;
};

}  // namespace grivon
