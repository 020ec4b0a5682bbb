#include <algorithm>
#include <csignal>
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/CommandeAnalyser.hpp"
#include "cli/CommandeJouer.hpp"
#include "cli/RenduTerminal.hpp"
#ifdef GRIVON_SERVIR
#include "cli/CommandeServir.hpp"
#endif
#include "commun/Console.hpp"
#ifdef GRIVON_FENETRE
#include "cli/ArgumentsFenetre.hpp"
#include "cli/LancementFenetre.hpp"
#endif
#include "coquille/Identite.hpp"

namespace {

constexpr std::string_view aideGenerale =
    "Grivon — atelier de fiction interactive en français\n"
    "\n"
    "Utilisation : grivon COMMANDE [OPTIONS]\n"
#ifdef GRIVON_FENETRE
    "              grivon [FICHIER.gvn]   ouvre l’atelier dans sa fenêtre (le scénario donné, s’il y en a "
    "un)\n"
#endif
    "              grivon --version\n"
    "\n"
    "Commandes :\n"
    "  analyser FICHIER.gvn   compile un scénario et affiche ses erreurs\n"
    "  jouer FICHIER.gvn      compile un scénario et fait jouer le jeu dans le terminal\n"
#ifdef GRIVON_SERVIR
    "  servir [--port N]      sert l’atelier à un navigateur sur 127.0.0.1\n"
#endif
    "\n"
    "grivon COMMANDE --help donne l’aide d’une commande.\n";

// The engine's console serves whoever debugs a scenario: with --verbeux all of it goes to the standard
// error. Without it nothing is written, because a terminal shows the standard error among the answers of
// the game, where the player would read the engine's own messages.
void versSortieErreurVerbeuse(grivon::NiveauConsole, std::string_view message) {
  std::cerr << message << '\n';
}

// A result that could not be written (full disk, closed output) is a failure of its own, whatever the
// command found: on either stream, what was lost may be the very errors the caller waits for.
int verifierSortie(int code) {
  std::cout.flush();
  std::cerr.flush();
  const bool sortiePerdue = std::cout.fail();
  const bool erreursPerdues = std::cerr.fail();
  if (!sortiePerdue && !erreursPerdues) return code;
  std::cerr.clear();
  std::cerr << "grivon : impossible d’écrire sur la sortie " << (sortiePerdue ? "standard" : "d’erreur")
            << " (disque plein ou sortie fermée) : le résultat est incomplet.\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
#ifndef __EMSCRIPTEN__
  // A closed pipe makes the writes fail, which the commands see and report, instead of a silent death.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (!arguments.empty() && arguments.front() == "--version") {
    std::cout << "grivon " << grivon::coquille::versionApplication << '\n';
    return verifierSortie(0);
  }
#ifdef GRIVON_FENETRE
  if (grivon::cli::estCommandeFenetre(arguments)) return grivon::cli::lancerFenetre(argv);
#endif
  if (arguments.empty() || arguments.front() == "--help" || arguments.front() == "-h") {
    (arguments.empty() ? std::cerr : std::cout) << aideGenerale;
    return verifierSortie(arguments.empty() ? 2 : 0);
  }
  const bool verbeux = std::find(arguments.begin(), arguments.end(), "--verbeux") != arguments.end();
  grivon::console::definirSortie(verbeux ? versSortieErreurVerbeuse : nullptr);

  const std::string_view commande = arguments.front();
  const std::span<const std::string_view> suite(arguments.data() + 1, arguments.size() - 1);
  if (commande == "analyser") return verifierSortie(grivon::cli::commandeAnalyser(suite, argv[0]));
  if (commande == "jouer") return verifierSortie(grivon::cli::commandeJouer(suite, argv[0]));
#ifdef GRIVON_SERVIR
  if (commande == "servir") return verifierSortie(grivon::cli::commandeServir(suite));
#endif

  std::cerr << "grivon : commande inconnue « " << grivon::cli::texteAffichable(commande) << " ».\n\n"
            << aideGenerale;
  return verifierSortie(2);
}
