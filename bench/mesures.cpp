// The speed measurements of Grivon: compiling the base library, compiling generated scenarios of
// 500 and 5,000 lines, and playing turns in a generated game of 1,000 objects. The same program runs
// natively and under Node (WebAssembly): it times itself with std::chrono and gives the median of
// repeated runs.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Analyse.hpp"
#include "Croissance.hpp"
#include "GenerateurScenario.hpp"
#include "commun/Console.hpp"
#include "compilateur/Compilateur.hpp"
#include "generateur/Generateur.hpp"
#include "lecteur/MoteurLecteur.hpp"
#include "modele/Regle.hpp"

namespace grivon::mesures {

namespace {

// Printed on standard output by --help, and on the error stream after an incorrect call. The
// defaults it quotes repeat those of Options and have to follow them.
constexpr std::string_view aide =
    "Utilisation : grivon-mesures [--repetitions N] [--passes N] [--ressources DOSSIER] [--brut]\n"
    "              grivon-mesures --ecrire-scenario LIGNES FICHIER\n"
    "\n"
    "Mesure, en millisecondes (médiane des répétitions, avec le minimum et le maximum) :\n"
    "  - la toute première compilation de la bibliothèque, code froid (pour information) ;\n"
    "  - après deux secondes de compilations non mesurées (le temps qu’un moteur WebAssembly\n"
    "    optimise le code qui sert), la compilation de la bibliothèque seule (scénario vide) ;\n"
    "  - la compilation de la bibliothèque suivie d’un scénario généré de 500 et de 5 000 lignes,\n"
    "    et le rapport des deux durées ;\n"
    "  - un tour de jeu (regarder, examiner, prendre, manger, parler, aller…) dans un jeu généré\n"
    "    de 1 000 objets, médiane de tous les tours de toutes les passes.\n"
    "\n"
    "  --repetitions N    compilations mesurées par cas (défaut : 15)\n"
    "  --passes N         parties complètes jouées pour la mesure des tours (défaut : 3)\n"
    "  --ressources D     dossier qui contient modeles/commandes.gvn (défaut : celui du dépôt)\n"
    "  --seulement CAS    ne mesure que CAS : bibliotheque, scenarios ou tours (pour un profileur),\n"
    "                     ou croissance : compiler, générer, commencer et jouer des mondes de 1 000 et\n"
    "                     10 000 éléments (et 100 000 avec --grand), boîtes et « si » imbriqués,\n"
    "                     tour sans fin, longues sessions, « inventaire » des commandes de base sur\n"
    "                     des boîtes portées, blocs de choix ouverts, types en chaîne, texte de 30 ko\n"
    "                     qui se relance, et le pic de mémoire d’une compilation rapporté à la taille\n"
    "                     du scénario ; une mesure par cas\n"
    "                     ou analyse : comprendre une commande dans un monde de 10 000 éléments\n"
    "                     (« examiner coffret12 »…) et « prendre tout » parmi 1 000 objets visibles\n"
    "  --grand            ajoute le monde de 100 000 éléments aux mesures de croissance\n"
    "  --brut             ajoute une ligne « MESURE » par chiffre, séparée par des tabulations\n"
    "  --ecrire-scenario LIGNES FICHIER\n"
    "                     écrit le scénario généré d’environ LIGNES lignes, puis s’arrête\n"
    "  --help             affiche cette aide\n"
    "\n"
    "La bibliothèque est lue une fois sur le disque ; chaque compilation la reçoit par le lecteur\n"
    "de ressources, depuis la mémoire. Code de sortie : 0 si toutes les mesures ont été faites,\n"
    "1 si un scénario généré ne compile pas sans erreur ou si un tour échoue, 2 si l’appel est\n"
    "incorrect ou si la bibliothèque ne peut pas être lue.\n";

#ifdef __EMSCRIPTEN__
constexpr std::string_view plateforme = "WebAssembly (Node)";
// Emscripten's clock() is the wall clock in whole milliseconds: no processor time to show.
constexpr bool mesureProcesseur = false;
#else
constexpr std::string_view plateforme = "natif";
constexpr bool mesureProcesseur = true;
#endif

// Console messages are counted, not printed: printing would be measured too.
int messagesConsole = 0;
std::vector<std::string> premiersMessages;
// Receives the engine's console messages in place of a real console. Traces are ignored; the
// others are counted, and the first three are kept so that afficher can show a sample after the
// measurements.
void compterMessage(NiveauConsole niveau, std::string_view message) {
  if (niveau == NiveauConsole::trace) return;
  ++messagesConsole;
  if (premiersMessages.size() < 3) premiersMessages.emplace_back(message);
}

using Horloge = std::chrono::steady_clock;
// How long the compiler runs unmeasured before the compilations are measured.
constexpr double dureeChauffeMs = 2000;

double millisecondesDepuis(Horloge::time_point debut) {
  return std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
}

// The processor time of the process: what a loaded machine takes away from the wall clock is not
// counted (under Node the C library gives the wall clock instead).
double millisecondesProcesseurDepuis(std::clock_t debut) {
  return 1000.0 * static_cast<double>(std::clock() - debut) / CLOCKS_PER_SEC;
}

// Summary of a series of `n` values. Everything stays at 0 when the series is empty.
struct Statistiques {
  double mediane = 0;
  double minimum = 0;
  double maximum = 0;
  std::size_t n = 0;
};

// Works on its own copy, which it sorts. An odd count takes the middle value; an even one takes
// the mean of the two middle values: 1, 2, 3, 10 gives (2 + 3) / 2 = 2.5.
Statistiques statistiques(std::vector<double> valeurs) {
  Statistiques s;
  if (valeurs.empty()) return s;
  std::sort(valeurs.begin(), valeurs.end());
  s.n = valeurs.size();
  s.minimum = valeurs.front();
  s.maximum = valeurs.back();
  const std::size_t milieu = valeurs.size() / 2;
  s.mediane = valeurs.size() % 2 ? valeurs[milieu] : (valeurs[milieu - 1] + valeurs[milieu]) / 2;
  return s;
}

// Fixed notation with a given number of decimals: 1.23456 gives "1.235". snprintf never writes
// past the buffer; a longer number would be cut.
std::string nombre(double valeur, int decimales = 3) {
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.*f", decimales, valeur);
  return tampon;
}

// What the command line asks for, filled by principal and read by Banc.
struct Options {
  int repetitions = 15;
  int passes = 3;
  std::string ressources = GRIVON_RESSOURCES;
  bool brut = false;
  std::string seulement;  // empty: every case
  bool grand = false;     // the growth measurements include 100,000 elements
  // When set, the program writes a scenario of that many lines to fichierScenario and measures
  // nothing.
  std::optional<int> lignesScenario;
  std::string fichierScenario;
};

// Accepts a text only if it is a whole number above zero. "12a" is refused because reading stops
// before the end, "0" and "-3" by the sign test, and an empty text or a number too large for int
// by the error code.
std::optional<int> entier(std::string_view texte) {
  int valeur = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  if (erreur != std::errc() || fin != texte.data() + texte.size() || valeur <= 0) return std::nullopt;
  return valeur;
}

std::optional<std::string> lireFichier(const std::string& chemin) {
  // Binary mode keeps the bytes as they are on disk, with no translation of line ends.
  std::ifstream flux(chemin, std::ios::binary);
  // A file that cannot be opened gives no value; an empty file gives an empty string, so the
  // caller can tell the two apart.
  if (!flux) return std::nullopt;
  std::ostringstream contenu;
  contenu << flux.rdbuf();
  return contenu.str();
}

// One figure of the table, with its target when it has one.
struct Ligne {
  // Identifies the figure in the "MESURE" lines, where the label would be awkward to search for.
  std::string cle;
  std::string libelle;
  Statistiques stats;
  std::optional<double> cible;  // the figure must stay below it
  // "x" marks a ratio, which afficher shows without a minimum and maximum.
  std::string unite = "ms";
  std::optional<double> processeur;  // median processor time, when measured
};

// Runs the chosen measurements and gives the exit status. The compilation and turn figures are
// gathered in lignes_ and printed together by afficher at the end; the growth and analysis figures
// are printed directly as a list, without going through lignes_.
class Banc {
 public:
  Banc(const Options& options, std::string bibliotheque)
      : options_(options), bibliotheque_(std::move(bibliotheque)) {}

  // Each mode returns on its own; only the default one goes through everything. `statut` starts at
  // 0, and the measuring methods raise it to 1 through a reference without stopping, so a failed
  // case still leaves its figures on the screen.
  int lancer() {
    int statut = 0;
    if (options_.seulement == "croissance") {
      std::cout << "Croissance (" << plateforme << ", une mesure par cas, temps écoulé"
                << (mesureProcesseur ? " puis temps processeur" : "") << ") :\n";
      for (const MesureCroissance& mesure : mesurerCroissance(options_.grand, bibliotheque_)) {
        std::string texte = "  " + mesure.libelle;
        // Only shorter labels are padded; resizing a longer one would cut it.
        if (texte.size() < 60) texte.resize(60, ' ');
        // A ratio above 0 means a memory figure, whose times are both 0 and would tell nothing.
        if (mesure.rapportMemoire > 0) {
          std::cout << texte << nombre(mesure.rapportMemoire, 1) << " × la taille du scénario\n";
          continue;
        }
        std::cout << texte << nombre(mesure.millisecondes) << " ms";
        if (mesureProcesseur)
          std::cout << "  (processeur " << nombre(mesure.millisecondesProcesseur) << " ms)";
        std::cout << '\n';
      }
      return statut;
    }
    if (options_.seulement == "analyse") {
      std::cout << "Analyse des commandes (" << plateforme << ", médiane des tours, en ms) :\n";
      for (const MesureAnalyse& mesure : mesurerAnalyse(bibliotheque_, options_.repetitions)) {
        std::string texte = "  " + mesure.libelle;
        if (texte.size() < 60) texte.resize(60, ' ');
        std::cout << texte << nombre(mesure.mediane, 4) << " ms  [" << nombre(mesure.minimum, 4) << " – "
                  << nombre(mesure.maximum, 4) << "]";
        // A figure without a target is given for information.
        if (mesure.cible > 0) {
          // Strictly below: a median equal to the target misses it. In this mode a miss also makes
          // the program end with 1, whereas afficher only writes it in the table.
          const bool atteinte = mesure.mediane < mesure.cible;
          std::cout << "  cible < " << nombre(mesure.cible, 1)
                    << " ms : " << (atteinte ? "atteinte" : "MANQUÉE");
          if (!atteinte) statut = 1;
        }
        std::cout << '\n';
      }
      return statut;
    }
    // Goes straight to the turns, without the cold compilation or the warm-up, so that a profiler
    // sees little else.
    if (options_.seulement == "tours") {
      mesurerTours(statut);
      afficher();
      return statut;
    }
    // Has to come before any other compilation of the process: once the code has run, its cold
    // speed can no longer be measured.
    const Statistiques froide = mesurerPremiereCompilation();
    lignes_.push_back({"premiereCompilation",
                       "première compilation, code froid (information)",
                       froide,
                       {},
                       "ms",
                       processeurDernier_});
    // Placed between the cold figure and the steady ones; moved earlier it would spoil the first,
    // moved later it would leave the others too slow.
    chauffer();
    // An empty scenario leaves the library as the only text to compile, which gives the base
    // figure used by the ratios further down.
    const Statistiques bib = mesurerCompilation("", "bibliothèque seule", statut);
    // This form of mesurerCompilation leaves its processor median in the member; it is copied
    // under its own name for the row and for the last ratio.
    const double processeurBib = processeurDernier_;
    lignes_.push_back({"bibliotheque", "bibliothèque seule (scénario vide)", bib, 10.0, "ms", processeurBib});
    if (options_.seulement == "bibliotheque") {
      afficher();
      return statut;
    }

    const ScenarioGenere petit = genererScenario(500);
    const ScenarioGenere grand = genererScenario(5000);
    double p500 = 0;
    double p5000 = 0;
    // The form with a fourth argument puts the processor median into a local variable, one for
    // each size, as both are needed to divide them.
    const Statistiques s500 = mesurerCompilation(petit.texte, decrire(petit), statut, p500);
    const Statistiques s5000 = mesurerCompilation(grand.texte, decrire(grand), statut, p5000);
    lignes_.push_back(
        {"scenario500", "bibliothèque + " + std::to_string(petit.lignes) + " lignes", s500, {}, "ms", p500});
    lignes_.push_back({"scenario5000", "bibliothèque + " + std::to_string(grand.lignes) + " lignes", s5000,
                       100.0, "ms", p5000});
    Statistiques rapport;
    // The library's time is in both terms and pulls the ratio down. If it takes 5 ms and the
    // scenarios add 1 and 10 ms, this gives 15 / 6 = 2.5.
    rapport.mediane = s5000.mediane / s500.mediane;
    // A ratio of two medians is a single value, so minimum and maximum are set to it.
    rapport.minimum = rapport.maximum = rapport.mediane;
    rapport.n = 1;
    lignes_.push_back({"rapport", "rapport 5 000 / 500 lignes", rapport, 12.0, "x", p5000 / p500});
    // For information: the scenario's own share, the library's median taken away.
    Statistiques rapportSeul = rapport;
    // With the same 5, 6 and 15 ms this gives (15 - 5) / (6 - 5) = 10, the growth of the
    // scenario's own part for about ten times the lines.
    rapportSeul.mediane = (s5000.mediane - bib.mediane) / (s500.mediane - bib.mediane);
    rapportSeul.minimum = rapportSeul.maximum = rapportSeul.mediane;
    lignes_.push_back({"rapportSansBibliotheque",
                       "rapport sans la bibliothèque (information)",
                       rapportSeul,
                       {},
                       "x",
                       (p5000 - processeurBib) / (p500 - processeurBib)});

    // Reached with an empty choice or with "scenarios"; only the former goes on to play the turns.
    if (options_.seulement.empty()) mesurerTours(statut);
    afficher();
    return statut;
  }

 private:
  // A reference, not a copy: the options must outlive the bench, as they do in principal.
  const Options& options_;
  std::string bibliotheque_;
  std::vector<Ligne> lignes_;
  // Processor time of the last compilation case that was not given a variable of its own to fill.
  double processeurDernier_ = 0;

  // Gives the compiler the library from memory and nothing for any other path. The function keeps
  // `this`, so it must not be used after the bench is gone. Each request copies the text, and that
  // copy is part of the time measured.
  LecteurRessource lecteur() const {
    return [this](std::string_view chemin) -> std::optional<std::string> {
      if (chemin == Compilateur::cheminCommandesDeBase) return bibliotheque_;
      return std::nullopt;
    };
  }

  static std::string decrire(const ScenarioGenere& s) {
    return std::to_string(s.lignes) + " lignes (" + std::to_string(s.lieux) + " lieux, " +
           std::to_string(s.objets) + " objets, " + std::to_string(s.actions) + " actions, " +
           std::to_string(s.regles) + " règles)";
  }

  // The very first compilation of the process, library alone: what an author waits for on opening
  // the page, before the WebAssembly engine has optimised anything.
  Statistiques mesurerPremiereCompilation() {
    const auto debut = Horloge::now();
    const std::clock_t debutProcesseur = std::clock();
    const ResultatCompilation resultat = Compilateur::analyserScenario("", false, lecteur());
    processeurDernier_ = millisecondesProcesseurDepuis(debutProcesseur);
    // One value only, so median, minimum and maximum are the same.
    return statistiques({millisecondesDepuis(debut)});
  }

  // A WebAssembly engine first runs a quick translation of each function, then replaces the busy ones
  // with optimised code, in the background, a moment later: until then a compilation costs several
  // times what it costs afterwards. The measures are of the code at its steady speed, in both builds,
  // so the compiler runs unmeasured for a while first (a few dozen compilations natively).
  void chauffer() {
    const ScenarioGenere scenario = genererScenario(500);
    const auto debut = Horloge::now();
    // Stops once both conditions are met: three runs at least, and two seconds spent. At 50 ms a
    // compilation that makes about forty runs; at 1 s each, three.
    for (int fois = 0; fois < 3 || millisecondesDepuis(debut) < dureeChauffeMs; ++fois) {
      const ResultatCompilation resultat = Compilateur::analyserScenario(scenario.texte, false, lecteur());
      if (resultat.erreurs.size() > 1000000) std::cout << "";  // keeps the result alive
    }
  }

  // Compiles once unmeasured (first-use caches, checks), then `repetitions` times measured.
  Statistiques mesurerCompilation(const std::string& texte, const std::string& nom, int& statut) {
    return mesurerCompilation(texte, nom, statut, processeurDernier_);
  }
  // Gives the statistics of the elapsed time as its result and the median of the processor time
  // through `processeur`. The same text is compiled every time, so the runs differ only by their
  // duration.
  Statistiques mesurerCompilation(const std::string& texte, const std::string& nom, int& statut,
                                  double& processeur) {
    const LecteurRessource lire = lecteur();
    {
      // The unmeasured run also serves as the check: it prints what was compiled and the errors.
      // Its result is destroyed at the end of the block, before the first timed run.
      const ResultatCompilation resultat = Compilateur::analyserScenario(texte, false, lire);
      std::cout << "Compilation : " << nom << " : " << resultat.erreurs.size() << " erreur(s), "
                << resultat.monde.lieux.size() << " lieux, " << resultat.monde.objets.size() << " objets, "
                << resultat.actions.size() << " actions, " << resultat.regles.size() << " règles.\n";
      // At most ten errors are shown, although the count printed above covers them all.
      for (std::size_t i = 0; i < resultat.erreurs.size() && i < 10; ++i) {
        std::cout << "  " << texteAvecLigne(resultat.erreurs[i]) << '\n';
      }
      // Errors do not prevent the timing; they only make the final status 1.
      if (!resultat.erreurs.empty()) statut = 1;
    }
    std::vector<double> durees;
    std::vector<double> dureesProcesseur;
    for (int i = 0; i < options_.repetitions; ++i) {
      const auto debut = Horloge::now();
      const std::clock_t debutProcesseur = std::clock();
      // The result lives until the end of the loop body, after both clocks have been read, so its
      // destruction is not counted.
      const ResultatCompilation resultat = Compilateur::analyserScenario(texte, false, lire);
      // The processor clock is read before the elapsed one, the reverse of the start, so its
      // interval lies inside the other.
      dureesProcesseur.push_back(millisecondesProcesseurDepuis(debutProcesseur));
      durees.push_back(millisecondesDepuis(debut));
      if (resultat.erreurs.size() > 1000000) std::cout << "";  // keeps the result alive
    }
    processeur = statistiques(std::move(dureesProcesseur)).mediane;
    return statistiques(std::move(durees));
  }

  // A full walk through the generated game: in each place the player looks around, examines, takes,
  // eats, talks, runs the place's own action, drops something, then goes on to the next place.
  void mesurerTours(int& statut) {
    // No limit of lines, only of objects: the generator stops after the first place that brings
    // its count to 1,000 or more.
    const ScenarioGenere scenario = genererScenario(0, 1000);
    const ResultatCompilation resultat = Compilateur::analyserScenario(scenario.texte, false, lecteur());
    std::cout << "Jeu des tours : " << decrire(scenario) << ", " << resultat.erreurs.size()
              << " erreur(s).\n";
    if (!resultat.erreurs.empty()) statut = 1;

    // Durations by kind of command, beside the overall lists. "prendre" receives two values per
    // place, the apple and the key. The map is ordered by name, and so are the rows made from it.
    std::map<std::string, std::vector<double>> parSorte;
    std::map<std::string, std::vector<double>> parSorteProcesseur;
    std::vector<double> tous;
    std::vector<double> tousProcesseur;
    int reponsesVides = 0;
    std::size_t objetsJeu = 0;
    for (int passe = 0; passe < options_.passes; ++passe) {
      // One compilation serves all the passes, but each gets a new game: the walk eats the apples
      // and moves the keys, so it could not be played twice in the same one.
      const std::unique_ptr<Jeu> jeu = Generateur::genererJeu(resultat);
      objetsJeu = jeu->objets.size();
      // The same seed in each pass makes the random choices repeat, so the passes time the same
      // turns.
      jeu->hasard.semer(7);
      MoteurLecteur moteur(*jeu, false);
      const Evenement commencer = Evenement::commencerJeu();
      // The start sequence comes in this order and outside the clock: "before" rules, which put
      // the player in the first place, then presence and adjacency, the started flag, and the
      // "after" rules.
      moteur.executerDeclenchements(moteur.avant(commencer));
      moteur.majPresenceEtAdjacence();
      jeu->commence = true;
      moteur.executerDeclenchements(moteur.apres(commencer));

      for (int i = 1; i <= scenario.lieux; ++i) {
        const std::string n = std::to_string(i);
        // The order matters: the apple is taken and handled before it is eaten, the key is taken
        // before it is dropped, and leaving comes last because the other commands name things of
        // this place. The last place leads nowhere, so a "regarder" stands in and is still counted
        // under "aller".
        const std::vector<std::pair<std::string, std::string>> commandes = {
            {"regarder", "regarder"},
            {"examiner", "examiner la pomme " + n},
            {"prendre", "prendre la pomme " + n},
            {"prendre", "prendre la clé " + n},
            {"action du scénario", verbeDuLieu(i) + " la pomme " + n},
            {"parler", "parler au garde " + n},
            {"manger", "manger la pomme " + n},
            {"jeter", "jeter la clé " + n},
            {"aller", i < scenario.lieux ? commandeVersLieu(i + 1) : "regarder"},
        };
        for (const auto& [sorte, commande] : commandes) {
          const auto debut = Horloge::now();
          const std::clock_t debutProcesseur = std::clock();
          // The reply is kept so that an empty one can be noticed; storing the figures happens
          // after both clocks are read.
          const std::string reponse = moteur.executerCommande(commande).texte;
          const double dureeProcesseur = millisecondesProcesseurDepuis(debutProcesseur);
          const double duree = millisecondesDepuis(debut);
          parSorteProcesseur[sorte].push_back(dureeProcesseur);
          tousProcesseur.push_back(dureeProcesseur);
          if (reponse.empty()) ++reponsesVides;
          // Shows the replies of one place only, the second one of the first pass, as a sample to
          // read.
          if (passe == 0 && i == 2 && options_.brut)
            std::cout << "  > " << commande << "\n    " << reponse << '\n';
          parSorte[sorte].push_back(duree);
          tous.push_back(duree);
        }
      }
    }
    std::cout << "Jeu des tours : " << objetsJeu
              << " objets dans le jeu (joueur, inventaire et portes compris), " << tous.size()
              << " tours mesurés, " << reponsesVides << " réponse(s) vide(s).\n";
    // The figure is meant for a game of 1,000 objects, so a smaller game makes the run fail, and
    // so does a single empty reply.
    if (objetsJeu < 1000 || reponsesVides > 0) statut = 1;
    // The lists are passed by copy here; the median covers every turn of every pass, whatever its
    // kind.
    lignes_.push_back({"tour", "un tour (médiane de tous les tours)", statistiques(tous), 1.0, "ms",
                       statistiques(tousProcesseur).mediane});
    for (auto& [sorte, durees] : parSorte) {
      std::string cle = "tour-" + sorte;
      // Spaces become hyphens so that the key is a single word: "action du scénario" gives
      // "tour-action-du-scénario".
      std::replace(cle.begin(), cle.end(), ' ', '-');
      // The durations are moved out of the map, which is not used again after this loop.
      lignes_.push_back({cle, "  tour « " + sorte + " »", statistiques(std::move(durees)), 1.0, "ms",
                         statistiques(parSorteProcesseur[sorte]).mediane});
    }
  }

  // Prints the table, then the sample of console messages, then the raw lines if they were asked
  // for. It changes no status: a missed target is only written in its row.
  void afficher() const {
    std::cout << "\nGrivon — mesures " << plateforme << " (" << options_.repetitions
              << " répétitions par compilation ; médiane du temps écoulé [min – max]"
              << (mesureProcesseur ? ", médiane du temps processeur" : "") << ")\n";
    for (const Ligne& ligne : lignes_) {
      std::string texte = "  " + ligne.libelle;
      if (texte.size() < 50) texte.resize(50, ' ');
      texte += nombre(ligne.stats.mediane) + " " + ligne.unite;
      // A ratio has no spread to show, so the brackets are kept for times.
      if (ligne.unite == "ms") {
        texte += "  [" + nombre(ligne.stats.minimum) + " – " + nombre(ligne.stats.maximum) + "]";
      }
      if (ligne.processeur && mesureProcesseur)
        texte += "  processeur " + nombre(*ligne.processeur) + " " + ligne.unite;
      if (ligne.cible) {
        // The comparison uses the median alone; one slow run raises the maximum without missing
        // the target.
        const bool atteinte = ligne.stats.mediane < *ligne.cible;
        texte += "  cible < " + nombre(*ligne.cible, 0) + " " + ligne.unite + " : " +
                 (atteinte ? "atteinte" : "MANQUÉE");
      }
      std::cout << texte << '\n';
    }
    if (messagesConsole > 0) {
      std::cout << "  (" << messagesConsole << " avertissement(s) du moteur dans la console, dont :)\n";
      for (const std::string& message : premiersMessages) std::cout << "    " << message << '\n';
    }
    if (!options_.brut) return;
    for (const Ligne& ligne : lignes_) {
      // Eight fields separated by tabs: the word MESURE, key, median, minimum, maximum, target,
      // unit and processor time. A missing target or processor time is written "-", so the columns
      // keep their places.
      std::cout << "MESURE\t" << ligne.cle << '\t' << nombre(ligne.stats.mediane) << '\t'
                << nombre(ligne.stats.minimum) << '\t' << nombre(ligne.stats.maximum) << '\t'
                << (ligne.cible ? nombre(*ligne.cible, 0) : "-") << '\t' << ligne.unite << '\t'
                << (ligne.processeur && mesureProcesseur ? nombre(*ligne.processeur) : "-") << '\n';
    }
  }
};

}  // namespace

// Reads the arguments, then either writes a scenario and stops or loads the library and runs the
// bench. The value returned becomes the exit code of the process.
int principal(int argc, char** argv) {
  Options options;
  // Returns 2 so that a wrong argument can be reported and the function left in one statement.
  auto incorrect = [](const std::string& message) {
    std::cerr << "grivon-mesures : " << message << "\n" << aide;
    return 2;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      std::cout << aide;
      return 0;
    }
    if (argument == "--brut") {
      options.brut = true;
    } else if (argument == "--grand") {
      options.grand = true;
    } else if (argument == "--seulement") {
      // Checked before the index moves on, as the value would otherwise be read past the last
      // argument.
      if (i + 1 == argc) return incorrect("il manque la valeur de --seulement.");
      options.seulement = argv[++i];
      if (options.seulement != "bibliotheque" && options.seulement != "scenarios" &&
          options.seulement != "tours" && options.seulement != "croissance" &&
          options.seulement != "analyse") {
        return incorrect("--seulement attend bibliotheque, scenarios, tours, croissance ou analyse.");
      }
    } else if (argument == "--repetitions" || argument == "--passes" || argument == "--ressources") {
      if (i + 1 == argc) return incorrect("il manque la valeur de " + std::string(argument) + ".");
      const std::string_view valeur = argv[++i];
      if (argument == "--ressources") {
        options.ressources = valeur;
        // A folder is kept as typed; the two other options go on to be read as numbers.
        continue;
      }
      const std::optional<int> n = entier(valeur);
      if (!n) return incorrect("« " + std::string(valeur) + " » n’est pas un entier positif.");
      (argument == "--repetitions" ? options.repetitions : options.passes) = *n;
    } else if (argument == "--ecrire-scenario") {
      // Two values must follow: with the option at index 1, the call needs at least four
      // arguments, the program name included.
      if (i + 2 >= argc) return incorrect("--ecrire-scenario attend LIGNES et FICHIER.");
      options.lignesScenario = entier(argv[++i]);
      options.fichierScenario = argv[++i];
      // Tested once both values have been consumed; entier has already turned zero, negative
      // numbers and words into an empty optional.
      if (!options.lignesScenario) return incorrect("le nombre de lignes doit être un entier positif.");
    } else {
      return incorrect("argument inattendu « " + std::string(argument) + " ».");
    }
  }

  // Handled before the library is read, so a scenario can be written even where the resources are
  // absent.
  if (options.lignesScenario) {
    std::ofstream sortie(options.fichierScenario, std::ios::binary);
    sortie << genererScenario(*options.lignesScenario).texte;
    // One test covers both steps: a file that did not open leaves the stream in error, as does a
    // failed write.
    if (!sortie) {
      std::cerr << "grivon-mesures : le fichier « " << options.fichierScenario
                << " » ne peut pas être écrit.\n";
      return 2;
    }
    return 0;
  }

  const std::string chemin = options.ressources + "/modeles/commandes.gvn";
  std::optional<std::string> bibliotheque = lireFichier(chemin);
  if (!bibliotheque) {
    std::cerr << "grivon-mesures : la bibliothèque « " << chemin << " » ne peut pas être lue.\n";
    return 2;
  }
  // Set before the bench exists, so that messages from the very first compilation are already
  // counted instead of printed.
  console::definirSortie(compterMessage);
  Banc banc(options, std::move(*bibliotheque));
  return banc.lancer();
}

}  // namespace grivon::mesures

int main(int argc, char** argv) {
  return grivon::mesures::principal(argc, argv);
}
