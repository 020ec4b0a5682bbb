// Fuzz target: any text compiled as a scenario, then played for a few turns by the player's logic. The
// author's own actions and rules run, so a turn that never ends or grows without bound is found here.
//
// A line "%%" splits the input: the scenario before it, one command per line after it. Without it, the
// game's first actions are played by their infinitive, then a few usual commands.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "JouerLignes.hpp"
#include "compilateur/Compilateur.hpp"
#include "generateur/Generateur.hpp"
#include "lecteur/Lecteur.hpp"

namespace {

constexpr std::size_t nombreMaxCommandes = 12;

std::vector<std::string_view> commandesParDefaut(const grivon::Jeu& jeu) {
  std::vector<std::string_view> commandes;
  for (const grivon::Action& action : jeu.actions) {
    if (commandes.size() >= nombreMaxCommandes - 3) break;
    if (std::find(commandes.begin(), commandes.end(), action.infinitif) == commandes.end())
      commandes.push_back(action.infinitif);
  }
  for (const std::string_view commande : {"regarder", "inventaire", "aller au nord"})
    commandes.push_back(commande);
  return commandes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  const std::size_t separation = texte.find("\n%%\n");
  const std::string_view scenario = texte.substr(0, separation);
  const grivon::LecteurRessource sansBibliotheque = [](std::string_view) -> std::optional<std::string> {
    return std::nullopt;
  };
  const grivon::ResultatCompilation resultat =
      grivon::Compilateur::analyserScenario(std::string(scenario), false, sansBibliotheque);
  if (resultat.monde.lieux.empty()) return 0;
  auto jeu = grivon::Generateur::genererJeu(resultat);
  if (!jeu) return 0;
  jeu->hasard.semer(7);
  grivon::Lecteur lecteur;
  lecteur.changerJeu(jeu.get());
  const std::vector<std::string_view> commandes =
      separation == std::string_view::npos ? commandesParDefaut(*jeu)
                                           : fuzz::lignes(texte.substr(separation + 4), nombreMaxCommandes);
  for (const std::string_view commande : commandes) fuzz::jouer(lecteur, commande, 100);
  return 0;
}
