/*
 * Builds two generated worlds with the base library, plays typed commands in them and turns the
 * durations into labelled figures with a target in milliseconds. Each world is compiled once; a
 * Partie then generates a game from that result, runs the start sequence and times one command at
 * a time. The commands on a single thing share one game in the large world, while each "prendre
 * tout" run gets a game of its own because it changes what is left to take. resumer reduces each
 * series to median, minimum and maximum.
 */
#include "Analyse.hpp"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "compilateur/Compilateur.hpp"
#include "generateur/Generateur.hpp"
#include "lecteur/MoteurLecteur.hpp"
#include "modele/Regle.hpp"

namespace grivon::mesures {

namespace {

using Horloge = std::chrono::steady_clock;

double millisecondesDepuis(Horloge::time_point debut) {
  return std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
}

// Sorts its own copy of the durations. With an even count the median is the upper of the two
// middle values: 1, 2, 3, 4 gives index 4 / 2 = 2, so 3. An empty series keeps its label and
// target, with zeros.
MesureAnalyse resumer(std::string libelle, std::vector<double> durees, double cible) {
  std::sort(durees.begin(), durees.end());
  MesureAnalyse mesure{std::move(libelle), 0, 0, 0, cible};
  if (durees.empty()) return mesure;
  mesure.mediane = durees[durees.size() / 2];
  mesure.minimum = durees.front();
  mesure.maximum = durees.back();
  return mesure;
}

// A hundred places in a row, a hundred "coffretN rouge" in each: 10,000 objects and the places.
std::string mondeDeCoffrets(int objets, int parLieu) {
  std::string texte = "Le lieu 0 est un lieu.\n";
  // Rounded up so that the last, partly filled place exists: 250 objects at 100 per place give 349
  // / 100 = 3 places, and object 249 goes to place 249 / 100 = 2.
  const int lieux = (objets + parLieu - 1) / parLieu;
  for (int k = 1; k < lieux; ++k)
    texte += "Le lieu " + std::to_string(k) + " est un lieu au nord du lieu " + std::to_string(k - 1) + ".\n";
  for (int i = 0; i < objets; ++i) {
    texte += "Le coffret" + std::to_string(i) + " rouge est un objet dans le lieu " +
             std::to_string(i / parLieu) + ".\n";
  }
  return texte;
}

struct Partie {
  std::unique_ptr<Jeu> jeu;
  std::unique_ptr<MoteurLecteur> moteur;

  Partie(const ResultatCompilation& resultat) : jeu(Generateur::genererJeu(resultat)) {
    // Seeded before any rule runs, so that random draws repeat from one game to the next.
    jeu->hasard.semer(7);
    moteur = std::make_unique<MoteurLecteur>(*jeu, false);
    const Evenement commencer = Evenement::commencerJeu();
    // The start follows a fixed order: "before" rules, presence and adjacency, the started flag,
    // then "after" rules. A command played earlier would meet a half-started game.
    moteur->executerDeclenchements(moteur->avant(commencer));
    moteur->majPresenceEtAdjacence();
    jeu->commence = true;
    moteur->executerDeclenchements(moteur->apres(commencer));
  }

  double jouer(const std::string& commande, std::string* reponse = nullptr) {
    const auto debut = Horloge::now();
    std::string texte = moteur->executerCommande(commande).texte;
    // The time is taken before the reply is handed over, so passing the text to the caller is not
    // measured.
    const double duree = millisecondesDepuis(debut);
    if (reponse) *reponse = std::move(texte);
    return duree;
  }
};

}  // namespace

std::vector<MesureAnalyse> mesurerAnalyse(const std::string& bibliotheque, int repetitions) {
  const LecteurRessource lire = [&](std::string_view chemin) -> std::optional<std::string> {
    if (chemin == Compilateur::cheminCommandesDeBase) return bibliotheque;
    return std::nullopt;
  };
  std::vector<MesureAnalyse> mesures;

  constexpr int OBJETS = 10000;
  constexpr int PAR_LIEU = 100;
  const ResultatCompilation grand =
      Compilateur::analyserScenario(mondeDeCoffrets(OBJETS, PAR_LIEU), false, lire);
  std::cout << "Analyse : monde de " << OBJETS << " coffrets, " << grand.erreurs.size() << " erreur(s).\n";
  {
    Partie partie(grand);
    std::string reponse;
    partie.jouer("examiner coffret5", &reponse);
    std::cout << "  > examiner coffret5\n    " << reponse << '\n';
    struct Cas {
      std::string libelle;
      std::string (*commande)(int);
    };
    const Cas cas[] = {
        {"« examiner coffretN » (10 000 éléments)",
         [](int i) { return "examiner coffret" + std::to_string(i); }},
        {"« ouvre le coffretN rouge » (10 000 éléments)",
         [](int i) { return "ouvre le coffret" + std::to_string(i) + " rouge"; }},
        {"« examiner trucmuche » (10 000 éléments)", [](int) { return std::string("examiner trucmuche"); }},
    };
    for (const Cas& c : cas) {
      std::vector<double> durees;
      for (int fois = 0; fois < repetitions; ++fois) {
        // Numbers 0 to 99 all fall in place 0, since 99 / 100 = 0. With 15 repetitions each case
        // gathers 1,500 durations.
        for (int i = 0; i < PAR_LIEU; ++i) durees.push_back(partie.jouer(c.commande(i)));
      }
      mesures.push_back(resumer(c.libelle, std::move(durees), 0.1));
    }
  }

  constexpr int VISIBLES = 1000;
  const ResultatCompilation salle =
      Compilateur::analyserScenario(mondeDeCoffrets(VISIBLES, VISIBLES), false, lire);
  std::vector<double> durees;
  // At least three runs, however few repetitions are asked for: 15 / 5 = 3, 5 / 5 = 1 raised to 3,
  // 50 / 5 = 10.
  for (int fois = 0; fois < std::max(3, repetitions / 5); ++fois) {
    Partie partie(salle);
    // The indexes of names are built by the first command that names something, as in any game.
    partie.jouer("examiner coffret1");
    std::string reponse;
    durees.push_back(partie.jouer("prendre tout", &reponse));
    if (fois == 0) std::cout << "  > prendre tout (" << reponse.size() << " caractères de réponse)\n";
  }
  mesures.push_back(resumer("« prendre tout » (1 000 objets visibles)", std::move(durees), 20.0));
  // For comparison, not a target: the same thousand objects taken one command at a time.
  std::vector<double> uneAUne;
  for (int fois = 0; fois < std::max(3, repetitions / 5); ++fois) {
    Partie partie(salle);
    partie.jouer("examiner coffret1");
    double total = 0;
    // One run is the sum of the thousand commands, so that it compares directly with a single
    // "prendre tout".
    for (int i = 0; i < VISIBLES; ++i) total += partie.jouer("prendre coffret" + std::to_string(i));
    uneAUne.push_back(total);
  }
  mesures.push_back(resumer("1 000 « prendre coffretN » un à un (information)", std::move(uneAUne), 0));
  return mesures;
}

}  // namespace grivon::mesures
