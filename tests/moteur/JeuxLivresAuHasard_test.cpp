#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "BibliothequeEssai.hpp"
#include "PetitJeu.hpp"
#include "lecteur/Lecteur.hpp"
#include "moteur/CommandesUtils.hpp"

// Each shipped scenario is played off its solution the way a curious player would: at a few points of
// the solution, a fresh game replays the solution up to there, then a few hundred commands drawn at
// random (with a fixed seed) from the game's own verbs and names. No answer may show a text of the
// engine instead of French, and no condition may be left unevaluated.
namespace grivon {
namespace {

namespace fs = std::filesystem;

std::string lire(const fs::path& chemin) {
  std::ifstream flux(chemin, std::ios::binary);
  std::ostringstream contenu;
  contenu << flux.rdbuf();
  return contenu.str();
}

// What the engine shows in place of what it could not produce, and what its console says when a
// condition or a target was not understood.
const std::vector<std::string> TEXTES_MOTEUR = {"?!?", "!?!", "???",           "pas trouvé",   "pas gérée",
                                                ">>>", "{+[", "(propriété « ", "(compteur « ", "est null)"};
// The console messages that say a text or a condition of the library or of the game was not evaluated.
const std::vector<std::string> CONSOLE_INTERDITE = {"pas gérée", "Condition pas comprise"};

// The player's answer about a name that designates nothing is French, not an engine text.
bool estTexteMoteur(const std::string& reponse, const std::string& texte, const std::string& scenario) {
  // An author's own error text ("{+[…]+}" in the scenario) is the author's to show.
  if (scenario.find(texte) != std::string::npos) return false;
  std::size_t position = reponse.find(texte);
  while (position != std::string::npos) {
    const std::string_view avant = std::string_view(reponse).substr(0, position);
    const bool reponseDuJoueur = texte == "pas trouvé" && avant.ends_with("n’ai ") &&
                                 std::string_view(reponse).substr(position).starts_with("pas trouvé « ");
    if (!reponseDuJoueur) return true;
    position = reponse.find(texte, position + 1);
  }
  return false;
}

// The words a player of this game would try: its verbs with their prepositions, the names of its
// places, objects and counters, and the directions.
struct Vocabulaire {
  struct Verbe {
    std::string infinitif;
    std::string prepositionCeci;
    bool ceci = false;
    std::string prepositionCela;
    bool cela = false;
  };
  std::vector<Verbe> verbes;
  std::vector<std::string> noms;

  explicit Vocabulaire(const Jeu& jeu) {
    for (const Action& action : jeu.actions) {
      verbes.push_back(Verbe{action.infinitif, action.prepositionCeci.value_or(""), action.ceci,
                             action.prepositionCela.value_or(""), action.cela});
    }
    const auto ajouter = [this](const Intitule& intitule) {
      const std::string nom = intitule.enTexte();
      if (!nom.empty() && std::find(noms.begin(), noms.end(), nom) == noms.end()) noms.push_back(nom);
    };
    for (const auto& lieu : jeu.lieux) ajouter(*lieu);
    for (const auto& objet : jeu.objets) {
      if (objet.get() != jeu.joueur) ajouter(*objet);
    }
    for (const auto& compteur : jeu.compteurs) ajouter(*compteur);
    for (const char* direction : {"nord", "sud", "est", "ouest", "haut", "bas"}) noms.emplace_back(direction);
  }

  // "mettre la plume dans le chaudron", "parler avec Gaston concernant la clé", "regarder".
  std::string commande(std::mt19937& hasard) const {
    const Verbe& verbe = verbes[hasard() % verbes.size()];
    std::string texte = verbe.infinitif;
    const auto nom = [&] { return noms[hasard() % noms.size()]; };
    if (verbe.ceci) texte += avecPreposition(verbe.prepositionCeci, nom());
    if (verbe.cela) texte += avecPreposition(verbe.prepositionCela, nom());
    return texte;
  }

  // " au comptoir", " du salon", " aux pommes", " à la table", as a player writes them.
  static std::string avecPreposition(const std::string& preposition, const std::string& nom) {
    if (preposition.empty()) return " " + nom;
    for (const auto& [avant, contracte] : {std::pair{"à le ", "au "}, std::pair{"à les ", "aux "},
                                           std::pair{"de le ", "du "}, std::pair{"de les ", "des "}}) {
      if ((preposition + " " + nom).starts_with(avant))
        return " " + std::string(contracte) + nom.substr(nom.find(' ') + 1);
    }
    return " " + preposition + " " + nom;
  }
};

struct Scenario {
  std::string nom;
  std::string texte;
  std::vector<std::string> solution;
};

std::vector<Scenario> scenariosLivres() {
  std::vector<Scenario> scenarios;
  const fs::path dossier = fs::path(GRIVON_RACINE) / "ressources" / "modeles";
  for (const auto& entree : fs::directory_iterator(dossier)) {
    const fs::path chemin = entree.path();
    if (chemin.extension() != ".gvn" || chemin.filename() == "commandes.gvn") continue;
    fs::path solution = chemin;
    solution.replace_extension(".sol");
    scenarios.push_back(
        Scenario{chemin.filename().string(), lire(chemin),
                 fs::exists(solution) ? decouperSolution(lire(solution)) : std::vector<std::string>{}});
  }
  std::sort(scenarios.begin(), scenarios.end(), [](const auto& a, const auto& b) { return a.nom < b.nom; });
  return scenarios;
}

TEST(JeuxLivresAuHasard, AucunTexteDuMoteurDansLesReponses) {
  constexpr int commandesParDepart = 80;
  const std::vector<Scenario> scenarios = scenariosLivres();
  ASSERT_GE(scenarios.size(), 5u);
  std::mt19937 hasard(20261216);
  int commandesJouees = 0;
  for (const Scenario& scenario : scenarios) {
    SCOPED_TRACE(scenario.nom);
    // From the start, and from a quarter, half and three quarters of the solution.
    const std::size_t longueur = scenario.solution.size();
    for (const std::size_t depart : {std::size_t{0}, longueur / 4, longueur / 2, 3 * longueur / 4}) {
      essai::ConsoleCapturee console;
      essai::PartieBibliotheque partie(scenario.texte);
      ASSERT_EQ(partie.erreurs, std::vector<std::string>{});
      std::vector<std::string> commandes;
      for (std::size_t i = 0; i < depart; ++i) commandes.push_back(scenario.solution[i]);
      const Vocabulaire vocabulaire(*partie.jeu);
      ASSERT_FALSE(vocabulaire.verbes.empty());
      for (int i = 0; i < commandesParDepart; ++i) commandes.push_back(vocabulaire.commande(hasard));
      for (const std::string& commande : commandes) {
        if (partie.jeu->termine) break;
        const std::string reponse = partie.jouer(CommandesUtils::obtenirCommandeComplete(commande));
        ++commandesJouees;
        for (const std::string& texte : TEXTES_MOTEUR) {
          EXPECT_FALSE(estTexteMoteur(reponse, texte, scenario.texte))
              << "« " << commande << " » (départ " << depart << ") répond : " << reponse;
        }
      }
      for (const std::string& message : console.lus()) {
        for (const std::string& texte : CONSOLE_INTERDITE) {
          EXPECT_EQ(message.find(texte), std::string::npos) << "départ " << depart << " : " << message;
        }
      }
    }
  }
  // A few hundred commands for each scenario with a solution, fewer for the short examples.
  EXPECT_GT(commandesJouees, 2000);
}

}  // namespace
}  // namespace grivon
