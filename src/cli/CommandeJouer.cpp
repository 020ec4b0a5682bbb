#include "cli/CommandeJouer.hpp"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/Fichiers.hpp"
#include "cli/LectureCommandes.hpp"
#include "cli/RenduTerminal.hpp"
#include "commun/Utf8.hpp"
#include "compilateur/Compilateur.hpp"
#include "editeur/CompilationAtelier.hpp"
#include "generateur/Generateur.hpp"
#include "lecteur/Lecteur.hpp"
#include "moteur/Commandeur.hpp"

namespace grivon::cli {

namespace {

// LectureCommandes::LONGUEUR_MAX_LIGNE as a French reader writes it.
constexpr std::string_view LIMITE_TEXTE = "10\u202F000";
static_assert(LectureCommandes::LONGUEUR_MAX_LIGNE == 10000);

constexpr std::string_view aide =
    "Utilisation : grivon jouer [--solution FICHIER.sol] [--graine N] [--verbeux] FICHIER.gvn\n"
    "\n"
    "Compile le scénario FICHIER.gvn (ses erreurs sont écrites sur la sortie d’erreur) et fait\n"
    "jouer le jeu : chaque ligne lue est une commande du joueur. Dans un terminal, la ligne se\n"
    "modifie, les flèches parcourent les commandes précédentes et la touche Tab complète la\n"
    "commande ; une pause du jeu attend la touche Entrée. Hors d’un terminal, les commandes sont\n"
    "lues une par ligne jusqu’à la fin de l’entrée et les pauses ne s’arrêtent pas.\n"
    "\n"
    "  --solution F.sol   rejoue les commandes du fichier solution (une par ligne), puis s’arrête\n"
    "  --graine N         fixe le hasard du jeu (N entier de 0 à 4294967295) : une même graine\n"
    "                     rejoue les mêmes tirages\n"
    "  --verbeux          écrit la console du moteur (trace et messages internes) sur la sortie\n"
    "                     d’erreur\n"
    "  --help             affiche cette aide\n"
    "\n"
    "Code de sortie : 0 à la fin normale de la partie, 1 si rien n’a pu être compilé (aucun lieu),\n"
    "2 si un fichier ne peut pas être lu, si l’appel est incorrect ou si une sortie ne peut pas être\n"
    "écrite (disque plein, sortie fermée).\n";

struct OptionsJouer {
  std::string_view scenario;
  std::optional<std::string_view> solution;
  std::optional<std::uint32_t> graine;
  bool verbeux = false;
};

// The options, or the exit status when the call stops here.
std::variant<OptionsJouer, int> lireOptions(std::span<const std::string_view> arguments) {
  OptionsJouer options;
  auto incorrect = [](std::string_view message) {
    std::cerr << "grivon jouer : " << message << "\n" << aide;
    return 2;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      std::cout << aide;
      return 0;
    }
    if (argument == "--verbeux") {
      options.verbeux = true;
    } else if (argument == "--solution" || argument == "--graine") {
      if (i + 1 == arguments.size())
        return incorrect("il manque la valeur de " + std::string(argument) + ".");
      const std::string_view valeur = arguments[++i];
      if (argument == "--solution") {
        options.solution = valeur;
        continue;
      }
      std::uint32_t graine = 0;
      const auto [fin, erreur] = std::from_chars(valeur.data(), valeur.data() + valeur.size(), graine);
      if (erreur != std::errc() || fin != valeur.data() + valeur.size()) {
        return incorrect("la graine « " + std::string(valeur) + " » n’est pas un entier de 0 à 4294967295.");
      }
      options.graine = graine;
    } else if (argument.starts_with("--") || !options.scenario.empty()) {
      return incorrect("argument inattendu « " + std::string(argument) + " ».");
    } else {
      options.scenario = argument;
    }
  }
  if (options.scenario.empty()) return incorrect("il manque le fichier du scénario.");
  return options;
}

// A UTF-8 text file, or nothing after telling why on the standard error.
std::optional<std::string> lireTexte(std::string_view fichier) {
  std::optional<std::string> texte = lireFichier(std::string(fichier));
  if (!texte) {
    std::cerr << "grivon : le fichier « " << fichier << " » ne peut pas être lu.\n";
  } else if (const std::optional<std::string> defaut = defautDuTexte(fichier, *texte)) {
    std::cerr << *defaut << '\n';
    texte.reset();
  }
  return texte;
}

// Prints what the transcript gained since the last call; a transcript that starts over (cleared
// screen, list of commands) clears the terminal, or simply goes on below elsewhere.
class AffichageTranscription {
 public:
  explicit AffichageTranscription(bool terminal) : terminal_(terminal), rendu_(terminal) {}

  // Between two restarts the transcript only grows: its new end is all there is to read. A restart
  // replaces it, and the screen is cleared unless nothing was written yet. What is shown is not kept:
  // the caller lets the engine forget it too, so that a long session holds it nowhere.
  void afficher(const std::string& transcription, int recommencements) {
    const bool recommence = recommencements != recommencements_ && dejaEcrit_;
    if (recommence) {
      if (terminal_) std::cout << "\x1b[H\x1b[2J";
      rendu_.recommencer(terminal_);
    }
    const std::string texte =
        rendu_.ajouter(std::string_view(transcription).substr(std::min(affichee_, transcription.size())));
    affichee_ = transcription.size();
    dejaEcrit_ = dejaEcrit_ || !texte.empty();
    recommencements_ = recommencements;
    ecrire(texte);
  }

  // The engine forgot what was shown: its transcript starts again from empty.
  void transcriptionOubliee() { affichee_ = 0; }

  // The player's line (prompt and typing) is taken back: the transcript echoes the command itself.
  void effacerLigneSaisie() {
    if (terminal_) std::cout << "\x1b[1A\x1b[2K\r" << std::flush;
  }

  void entreeAppuyee() {
    rendu_.ligneTerminee();
    finLigne_ = true;
  }

  void allerALaLigne() {
    if (!finLigne_) ecrire("\n");
  }

  // A message of grivon itself, between two turns.
  void ecrireMessage(const std::string& message) { ecrire(message); }

 private:
  bool terminal_;
  RenduTerminal rendu_;
  std::size_t affichee_ = 0;  // how much of the engine's transcript is shown
  int recommencements_ = -1;
  bool dejaEcrit_ = false;
  bool finLigne_ = true;

  void ecrire(const std::string& texte) {
    if (texte.empty()) return;
    std::cout << texte << std::flush;
    finLigne_ = texte.back() == '\n';
  }

 public:
  // The output cannot be written any more (closed pipe, full disk): nobody reads the game.
  bool sortieFermee() const { return std::cout.fail(); }
};

// One game in the terminal: the player's logic does the work, this only carries lines in and text out.
class PartieTerminal {
 public:
  PartieTerminal(Jeu& jeu, bool verbeux, bool entreeTerminal, bool sortieTerminal)
      : lecteur_(verbeux),
        lecture_(entreeTerminal),
        affichage_(sortieTerminal),
        entreeTerminal_(entreeTerminal) {
    lecteur_.changerConseilNouvellePartie("Pour débuter une nouvelle partie, relancez « grivon jouer ».");
    lecteur_.changerJeu(&jeu);
    suite();
  }

  ~PartieTerminal() { affichage_.allerALaLigne(); }

  // One command per line until the end of the input.
  void jouer() {
    while (!affichage_.sortieFermee() && continuerSortie()) {
      affichage_.allerALaLigne();
      std::optional<std::string> ligne = lecture_.lireCommande();
      if (!ligne) return;
      if (lecture_.ligneTropLongue()) {
        affichage_.ecrireMessage("La ligne tapée dépasse " + std::string(LIMITE_TEXTE) +
                                 " caractères : ce n’est pas une commande, elle est ignorée.\n");
        continue;
      }
      ligne = saisieAffichable(*ligne);
      if (entreeTerminal_) affichage_.effacerLigneSaisie();
      lecture_.retenir(Commandeur::nettoyerCommande(*ligne));
      valider(*ligne);
    }
  }

  void rejouer(const std::vector<std::string>& commandes) {
    for (const std::string& commande : commandes) {
      if (affichage_.sortieFermee() || !continuerSortie()) return;
      // A solution file is typed by someone else: it is held to what a player can type.
      valider(saisieAffichable(commande));
    }
    continuerSortie();
  }

 private:
  Lecteur lecteur_;
  LectureCommandes lecture_;
  AffichageTranscription affichage_;
  bool entreeTerminal_;

  void valider(const std::string& commande) {
    lecteur_.setCommande(commande);
    lecteur_.onKeyDownEnter();
    suite();
  }

  // Shows the paused output up to its end, waiting for Enter at each pause in a terminal; false when
  // the input ended during a pause.
  bool continuerSortie() {
    while (lecteur_.sortieEnAttente() && !affichage_.sortieFermee()) {
      if (entreeTerminal_) {
        if (!lecture_.attendreEntree()) return false;
        affichage_.entreeAppuyee();
      }
      lecteur_.onKeyDown();
      suite();
    }
    return true;
  }

  // Nothing waits here: what the page defers a little is run at once, then the transcript shown.
  void suite() {
    while (!lecteur_.actionsDifferees().empty()) lecteur_.executerActionsDifferees();
    affichage_.afficher(lecteur_.etat().sortieJoueur, lecteur_.etat().recommencements);
    lecteur_.oublierTranscription();
    affichage_.transcriptionOubliee();
  }
};

// Under Node the standard streams say little about a real terminal: the WebAssembly build always reads
// and writes plain lines, which is all its tests need.
bool estTerminal(int descripteur) {
#ifdef __EMSCRIPTEN__
  (void)descripteur;
  return false;
#else
  return isatty(descripteur) == 1;
#endif
}

}  // namespace

int commandeJouer(std::span<const std::string_view> arguments, const char* argv0) {
  const auto lecture = lireOptions(arguments);
  if (const int* code = std::get_if<int>(&lecture)) return *code;
  const OptionsJouer& options = std::get<OptionsJouer>(lecture);

  std::optional<std::string> scenario = lireTexte(options.scenario);
  if (!scenario) return 2;
  std::optional<std::string> solution;
  if (options.solution) {
    solution = lireTexte(*options.solution);
    if (!solution) return 2;
  }

  ResultatCompilation resultat = Compilateur::analyserScenario(
      std::move(*scenario), options.verbeux, lecteurRessourcesDisque(dossierRessources(argv0)));
  // The same order of actions as in the workspace, so that a game plays alike in both.
  trierActions(resultat.actions);
  for (const MessageCompilation& erreur : resultat.erreurs) {
    std::cerr << texteAffichable(texteAvecLigne(erreur)) << '\n';
  }
  if (resultat.monde.lieux.empty()) {
    std::cerr << "grivon jouer : le scénario « " << options.scenario
              << " » ne déclare aucun lieu : rien à jouer.\n";
    return 1;
  }
  const std::unique_ptr<Jeu> jeu = Generateur::genererJeu(resultat);
  if (options.graine) jeu->hasard.semer(*options.graine);

  PartieTerminal partie(*jeu, options.verbeux, estTerminal(STDIN_FILENO), estTerminal(STDOUT_FILENO));
  if (solution) {
    partie.rejouer(decouperSolution(*solution));
  } else {
    partie.jouer();
  }
  return 0;
}

}  // namespace grivon::cli
