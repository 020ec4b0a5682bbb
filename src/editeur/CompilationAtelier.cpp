/*
 * Compiles a scenario with the fetched command library through Compilateur, sorts the resulting
 * actions, has Generateur build the game from them, and returns world, game and messages in one
 * CompilationAtelier.
 */
#include "editeur/CompilationAtelier.hpp"

#include <algorithm>

#include "compilateur/Compilateur.hpp"
#include "generateur/Generateur.hpp"

namespace grivon {

void trierActions(std::vector<Action>& actions) {
  // std::string compares bytes, and UTF-8 byte order is code point order.
  std::stable_sort(actions.begin(), actions.end(), [](const Action& a, const Action& b) {
    if (a.infinitif != b.infinitif) return a.infinitif < b.infinitif;
    if (a.ceci != b.ceci) return !a.ceci;
    return !a.cela && b.cela;
  });
}

std::unique_ptr<CompilationAtelier> compilerDansAtelier(std::string_view scenario,
                                                        std::optional<std::string> bibliotheque) {
  auto compilation = std::make_unique<CompilationAtelier>();
  const LecteurRessource lecteur = [&bibliotheque](std::string_view chemin) -> std::optional<std::string> {
    // This path alone is answered, with the fetched text or nullopt after a failed fetch.
    if (chemin == Compilateur::cheminCommandesDeBase) return bibliotheque;
    return std::nullopt;
  };
  compilation->resultat = Compilateur::analyserScenario(scenario, false, lecteur);
  // Sorting must come before the generation, because genererJeu copies the actions in the order it
  // finds them.
  trierActions(compilation->resultat.actions);
  compilation->jeu = Generateur::genererJeu(compilation->resultat);
  compilation->messages = compilation->resultat.erreurs;
  compilation->avertissements = compilation->resultat.avertissements;
  return compilation;
}

}  // namespace grivon
