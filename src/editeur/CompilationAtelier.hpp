#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modele/Action.hpp"
#include "modele/Jeu.hpp"
#include "modele/Monde.hpp"

namespace grivon {

// The workspace hands the actions to the game sorted by infinitive (character codes, so "é" comes after
// "z"), then those without ceci before those with ceci, then those without cela before those with cela.
// Actions that tie keep the order of the scenario.
void trierActions(std::vector<Action>& actions);

// What one compilation in the workspace produces: the compiled world and the game generated from it.
// The game points into nothing of the result, but both are replaced together at the next compilation.
struct CompilationAtelier {
  ResultatCompilation resultat;
  std::unique_ptr<Jeu> jeu;
  // The compiler's errors, each with the line it names so that the workspace can lead the author to it
  // (0 when it names none).
  std::vector<MessageCompilation> messages;
  // The warnings, as the same records; they never stop the game.
  std::vector<MessageCompilation> avertissements;
};

// Compiles the scenario after the base command library whose text the host has fetched (none when the
// fetch failed: the compiler then reports the missing library itself), sorts the actions and generates
// the game.
std::unique_ptr<CompilationAtelier> compilerDansAtelier(std::string_view scenario,
                                                        std::optional<std::string> bibliotheque);

}  // namespace grivon
