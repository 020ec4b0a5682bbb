/*
 * Looks up a character's reaction by exact match, up to three times over the same list: the
 * subject asked about, then the entry named "sujet inconnu", then "aucun sujet". The pointer
 * returned leads into the character's own vector, so resizing that vector invalidates it.
 */
#include "moteur/Reactions.hpp"

#include <optional>
#include <string>
#include <vector>

#include "commun/Utf8.hpp"

namespace grivon::reactions {

namespace {

// The first reaction that lists this subject among its own.
const Reaction* reactionPour(const std::vector<Reaction>& reactions, const std::string& nom,
                             const std::optional<std::string>& epithete) {
  for (const Reaction& reaction : reactions) {
    for (const GroupeNominal& sujet : reaction.sujets) {
      // An entry without an epithet matches only a query without one.
      if (sujet.nom == nom && sujet.epithete == epithete) return &reaction;
    }
  }
  return nullptr;
}

}  // namespace

const Reaction* reactionQuiRepond(const Objet& personne, const Intitule* sujet) {
  if (!personne.reactions) return nullptr;
  const std::vector<Reaction>& reactions = *personne.reactions;
  const Reaction* reaction = nullptr;
  if (sujet != nullptr) {
    // Only the query is lowered here, so a listed name holding a capital would never match.
    const std::string nom = utf8::minuscules(sujet->intitule ? sujet->intitule->nom : sujet->nom);
    std::optional<std::string> epithete;
    if (sujet->intitule && sujet->intitule->epithete) epithete = utf8::minuscules(*sujet->intitule->epithete);
    reaction = reactionPour(reactions, nom, epithete);
    if (reaction == nullptr) reaction = reactionPour(reactions, "sujet", "inconnu");
  }
  if (reaction == nullptr) reaction = reactionPour(reactions, "aucun", "sujet");
  return reaction;
}

}  // namespace grivon::reactions
