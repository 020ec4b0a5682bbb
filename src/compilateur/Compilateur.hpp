#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compilateur/ContexteAnalyse.hpp"
#include "compilateur/Phrase.hpp"
#include "modele/Monde.hpp"

namespace grivon {

// Reads a resource of the host by relative path ("assets/modeles/commandes.gvn"); empty when it fails.
using LecteurRessource = std::function<std::optional<std::string>(std::string_view chemin)>;

// The compiler driver: scenario text -> compiled world, rules, actions and the list of errors.
struct Compilateur {
  static constexpr std::string_view cheminCommandesDeBase = "assets/modeles/commandes.gvn";
  // The credit line that every help display ends with.
  static constexpr std::string_view infoCopyright =
      "Créé avec Grivon, l’atelier de fiction interactive en français";

  // Compiles the base library (unless the scenario switches it off) and then the scenario, in one
  // shared context, then runs the post-passes. The author's mistakes end up in `erreurs`.
  static ResultatCompilation analyserScenario(std::string_view scenario, bool verbeux,
                                              const LecteurRessource& lecteur);
  // The same, for a caller that no longer needs the text: it is let go as soon as it is cut into
  // sentences, before the world and the bodies are built, instead of living through the compilation.
  static ResultatCompilation analyserScenario(std::string&& scenario, bool verbeux,
                                              const LecteurRessource& lecteur);
  // A literal would otherwise fit both of the above equally.
  static ResultatCompilation analyserScenario(const char* scenario, bool verbeux,
                                              const LecteurRessource& lecteur) {
    return analyserScenario(std::string_view(scenario), verbeux, lecteur);
  }

  // Cuts the text into sentences and dispatches them, adding to the context.
  static void analyserCode(std::string_view code, ContexteAnalyse& ctx);

  static std::vector<Phrase> convertirCodeSourceEnPhrases(std::string_view code);

  // The class of a user type, created with its ancestors when needed.
  static const Classe& ajouterClasseDuTypeUtilisateur(std::string_view intitule, ContexteAnalyse& ctx,
                                                      Monde& monde);

  // The text as the cutter reads it: section lines closed by a period, comment lines blanked, line
  // breaks as placeholders, runs of spaces reduced, outer white space removed.
  static std::string preparerCode(std::string_view code);
};

}  // namespace grivon
