/*
 * Runs one analysis from the arguments to an exit status. The arguments are sorted first, then the
 * scenario is read and checked, and only a text that passes is compiled. The result goes to
 * standard output, as JSON or as one message per line, while complaints about the call or the file
 * go to the error output with status 2, so they never mix with the result.
 */
#include "cli/CommandeAnalyser.hpp"

#include <iostream>
#include <string>

#include "cli/Fichiers.hpp"
#include "cli/RenduTerminal.hpp"
#include "commun/Utf8.hpp"
#include "compilateur/Compilateur.hpp"
#include "compilateur/ResultatCompilationJson.hpp"

namespace grivon::cli {

namespace {

constexpr std::string_view aide =
    "Utilisation : grivon analyser [--json] [--verbeux] FICHIER.gvn\n"
    "\n"
    "Compile le scénario FICHIER.gvn (précédé des commandes de base, sauf si le scénario\n"
    "les désactive) et affiche chaque erreur trouvée, une par ligne, précédée du numéro\n"
    "de la ligne du scénario sur cinq chiffres ; puis les avertissements (« attention »), ce qui\n"
    "se compile mais n’est sans doute pas voulu. Ils ne changent pas le code de sortie.\n"
    "\n"
    "  --json      écrit à la place le résultat complet de la compilation en un document JSON\n"
    "              (erreurs, avertissements, lieux, objets, compteurs, types, règles, actions,\n"
    "              aides, paramètres)\n"
    "  --verbeux   écrit la console du moteur (trace et messages internes) sur la sortie d’erreur\n"
    "  --help      affiche cette aide\n"
    "\n"
    "Code de sortie : 0 sans erreur, 1 s’il y a des erreurs, 2 si le fichier ne peut pas être lu\n"
    "ou si une sortie ne peut pas être écrite (disque plein, sortie fermée).\n";

}  // namespace

int commandeAnalyser(std::span<const std::string_view> arguments, const char* argv0) {
  bool verbeux = false;
  bool json = false;
  std::string_view fichier;
  // Arguments are handled in order and the first decisive one ends the call: "--help" after
  // "a.gvn" prints the help and returns 0, but after "a.gvn b.gvn" it is not reached, since the
  // second name already returned 2.
  for (const std::string_view argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      std::cout << aide;
      return 0;
    }
    if (argument == "--verbeux") {
      verbeux = true;
    } else if (argument == "--json") {
      // An empty `fichier` means that no name has been seen yet, so a second name lands here as
      // well as an unknown "--" option.
      json = true;
    } else if (argument.starts_with("--") || !fichier.empty()) {
      std::cerr << "grivon analyser : argument inattendu « " << argument << " ».\n" << aide;
      return 2;
    } else {
      fichier = argument;
    }
  }
  if (fichier.empty()) {
    std::cerr << "grivon analyser : il manque le fichier à analyser.\n" << aide;
    return 2;
  }

  std::optional<std::string> scenario = lireFichier(std::string(fichier));
  if (!scenario) {
    std::cerr << "grivon : le fichier « " << fichier << " » ne peut pas être lu.\n";
    return 2;
  }
  if (const std::optional<std::string> defaut = defautDuTexte(fichier, *scenario)) {
    std::cerr << *defaut << '\n';
    return 2;
  }

  // The text is moved into the compiler, so whatever needs to read `scenario` must come before
  // this call, as the check above does.
  const ResultatCompilation resultat = Compilateur::analyserScenario(
      std::move(*scenario), verbeux, lecteurRessourcesDisque(dossierRessources(argv0)));
  if (json) {
    // Written one element at a time: the world is never held as one JSON tree.
    ecrireResultatCompilationJson(std::cout, resultat);
    std::cout << '\n';
  } else {
    for (const MessageCompilation& erreur : resultat.erreurs) {
      std::cout << texteAffichable(texteAvecLigne(erreur)) << '\n';
    }
    // After the errors, which alone make the compilation fail.
    for (const MessageCompilation& avertissement : resultat.avertissements) {
      std::cout << texteAffichable(texteAvecLigne(avertissement)) << '\n';
    }
  }
  // The status is the same in both output modes and counts errors only: no error and three
  // warnings give 0.
  return resultat.erreurs.empty() ? 0 : 1;
}

}  // namespace grivon::cli
