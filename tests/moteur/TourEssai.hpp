#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "JeuEvaluation.hpp"
#include "ResultatTourEssai.hpp"
#include "moteur/Commandeur.hpp"
#include "moteur/Declencheur.hpp"
#include "moteur/Instructions.hpp"

namespace grivon::essai {

// The world of the turn tests: a salon with three things to take and a cuisine to the north. Each test
// adds its own actions and rules.
inline const std::string& mondeTour() {
  static const std::string monde =
      "Le salon est un lieu.\n"
      "La cuisine est un lieu au nord du salon.\n"
      "Un fruit est un objet.\n"
      "La pomme est un fruit dans le salon.\n"
      "La poire est un fruit dans le salon.\n"
      "Le caillou est un objet dans le salon.\n";
  return monde;
}

// A game generated from the world above followed by `lignes`, played through the engine objects of a
// player view: the turn runs each command and returns the answer before its conversion to HTML.
struct Partie {
  JeuEvaluation g;
  Instructions instructions;
  Declencheur declencheur;
  Commandeur commandeur;

  explicit Partie(const std::vector<std::string>& lignes)
      : g(texte(lignes)),
        instructions(*g.jeu, *g.eju),
        declencheur(g.jeu->auditeurs),
        commandeur(*g.jeu, instructions, declencheur) {
    instructions.commandeur(&commandeur);
    g.jeu->hasard.semer(7);
    g.eju->majPresenceDesObjets();
    g.eju->majAdjacenceLieux();
  }

  std::string jouer(std::string_view commande) { return enTexte(commandeur.executerCommande(commande)); }

  static std::string texte(const std::vector<std::string>& lignes) {
    std::string scenario = mondeTour();
    for (const std::string& ligne : lignes) scenario += ligne + "\n";
    return scenario;
  }
};

// A scenario, a command and the exact answer.
struct CasTour {
  std::vector<std::string> lignes;
  std::string commande;
  std::string attendu;
};

inline void verifierTours(const std::vector<CasTour>& cas) {
  for (const auto& [lignes, commande, attendu] : cas) {
    SCOPED_TRACE(lignes.empty() ? commande : lignes.back() + " / " + commande);
    Partie partie(lignes);
    EXPECT_EQ(partie.g.erreurs, std::vector<std::string>{});
    EXPECT_EQ(partie.jouer(commande), attendu);
  }
}

}  // namespace grivon::essai
