#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modele/Action.hpp"
#include "moteur/FormesVerbales.hpp"

namespace grivon {

// A player's line put in the form that the decomposition reads: a verb in the infinitive first. The
// subject and the wish that may come before it are dropped ("je prends", "on prend", "je voudrais
// prendre", "j’aimerais ouvrir"), the imperative and the present become the infinitive ("prends",
// "prenez"), and the pronouns the player attaches to the verb ("prends-la", "la prendre", "donne-le-lui")
// become the words "-la", "-le", "-lui" where a noun would stand, for the turn to resolve.
class LectureJoueur {
 public:
  explicit LectureJoueur(const std::vector<Action>& actions) : formes_(actions) {}

  std::string reecrire(std::string_view commande) const;
  const FormesVerbales& formes() const { return formes_; }

  // "-le", "-la", "-les", "-l'", "-lui", "-leur": the words a pronoun leaves in the command.
  static bool estPronom(std::string_view mot);

 private:
  FormesVerbales formes_;

  // The infinitive a word stands for, or nothing when it is no verb of the game.
  std::optional<std::string> verbe(std::string_view mot) const;
};

}  // namespace grivon
