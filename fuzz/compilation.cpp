// Fuzz target: any text compiled as a scenario, then turned into a game, must neither crash, hang nor
// grow without bound.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "compilateur/Compilateur.hpp"
#include "generateur/Generateur.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string scenario(reinterpret_cast<const char*>(donnees), taille);
  // The first byte chooses whether a small base library is read, so both paths are explored.
  const bool avecBibliotheque = taille > 0 && (donnees[0] & 1);
  const grivon::LecteurRessource lecteur =
      [avecBibliotheque](std::string_view) -> std::optional<std::string> {
    if (!avecBibliotheque) return std::nullopt;
    return std::string(
        "prendre ceci est une action qui concerne un objet visible prioritairement disponible.\n"
        "après prendre ceci: dire \"Vous prenez [intitulé ceci].\".\n"
        "L'aide pour l'action prendre est \"Prendre un objet.\".\n");
  };
  const grivon::ResultatCompilation resultat =
      grivon::Compilateur::analyserScenario(scenario, false, lecteur);
  const auto jeu = grivon::Generateur::genererJeu(resultat);
  return jeu ? 0 : 1;
}
