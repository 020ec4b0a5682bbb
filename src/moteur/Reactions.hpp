#pragma once

#include <utility>

#include "modele/ElementGenerique.hpp"
#include "modele/ElementJeu.hpp"
#include "modele/Intitule.hpp"

namespace grivon::reactions {

// The reaction of a character that answers about `sujet`: the one that names it, else the one about an
// unknown subject; without a subject, or when neither exists, the one about no subject. Null when the
// character has none of these: then nothing it says answers.
const Reaction* reactionQuiRepond(const Objet& personne, const Intitule* sujet);
// The same reaction, to run it: running it counts its displays.
inline Reaction* reactionQuiRepond(Objet& personne, const Intitule* sujet) {
  return const_cast<Reaction*>(reactionQuiRepond(std::as_const(personne), sujet));
}

}  // namespace grivon::reactions
