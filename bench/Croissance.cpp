/*
 * Measures how compiling, generating, starting and playing grow with the size or depth of a
 * scenario. Small builders write scenario text of one shape each; the text is compiled, a Partie
 * holds the generated game and its reader, and chronometrer times the chosen step alone. Sizes
 * come in series, so that the growth can be read from one figure to the next. The last cases
 * compare the peak of memory of a compilation with the length of its text, using the counters of
 * Memoire.hpp.
 */
#include "Croissance.hpp"

#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Memoire.hpp"
#include "compilateur/Compilateur.hpp"
#include "generateur/Generateur.hpp"
#include "lecteur/Lecteur.hpp"
#include "lecteur/MoteurLecteur.hpp"

namespace grivon::mesures {

namespace {

using Horloge = std::chrono::steady_clock;

// Elapsed and processor time of one piece of work, in milliseconds. The division gives the mean of
// a batch: 50 ms over 20 turns is 2.5 ms a turn.
struct Duree {
  double ecoulee = 0;
  double processeur = 0;
  Duree operator/(int n) const { return {ecoulee / n, processeur / n}; }
};

// Runs the work once between two readings of both clocks. Processor ticks become milliseconds
// through CLOCKS_PER_SEC: 250,000 ticks at 1,000,000 a second give 250 ms. The 1000.0 also keeps
// the division in floating point.
Duree chronometrer(const std::function<void()>& travail) {
  const auto debut = Horloge::now();
  const std::clock_t debutProcesseur = std::clock();
  travail();
  return {std::chrono::duration<double, std::milli>(Horloge::now() - debut).count(),
          1000.0 * static_cast<double>(std::clock() - debutProcesseur) / CLOCKS_PER_SEC};
}

// Leaves rapportMemoire at 0, which is how the display tells a time from a memory figure.
MesureCroissance mesure(std::string libelle, Duree duree) {
  return {std::move(libelle), duree.ecoulee, duree.processeur};
}

// The resource reader finds nothing, whatever the path, so the base library is not part of these
// compilations.
ResultatCompilation compiler(const std::string& scenario) {
  const LecteurRessource sansRessources = [](std::string_view) { return std::optional<std::string>(); };
  return Compilateur::analyserScenario(scenario, false, sansRessources);
}

// Put in front of most scenarios here: it turns the base commands off and defines the few actions
// that the cases play, which keeps the library's own cost out of the growth figures.
const std::string ACTIONS =
    "Désactiver les commandes de base.\n"
    "aller vers ceci est une action qui concerne une direction.\n"
    "exécuter aller vers ceci: déplacer le joueur vers ceci.\n"
    "regarder est une action.\n"
    "exécuter regarder: dire \"[description ici]\".\n"
    "afficher l’inventaire est une action.\n"
    "exécuter afficher l’inventaire: dire \"[lister objets dans inventaire]\".\n";

// A chain of places, each with two objects: about `elements` places and objects in all.
std::string mondeDeLieux(int elements) {
  std::string texte = ACTIONS + "Le lieu 0 est un lieu.\n";
  // A third are places, the rest one box and one apple per place: 1,000 elements give 333 places
  // and 999 elements in all.
  const int lieux = elements / 3;
  // All the places come first, each naming the one before it, so that every sentence refers to
  // something already declared.
  for (int k = 1; k < lieux; ++k) {
    texte += "Le lieu " + std::to_string(k) + " est un lieu au nord du lieu " + std::to_string(k - 1) + ".\n";
  }
  for (int k = 0; k < lieux; ++k) {
    const std::string n = std::to_string(k);
    texte += "La boîte " + n + " est un contenant ouvert dans le lieu " + n + ".\n";
    texte += "La pomme " + n + " est un objet dans la boîte " + n + ".\n";
  }
  return texte;
}

// Boxes, each in the one before it, the first one carried by the player.
std::string boitesImbriquees(int boites) {
  // The depth of nesting equals `boites`: box 3 lies in box 2, in box 1, in box 0, in the
  // inventory.
  std::string texte =
      ACTIONS + "Le salon est un lieu.\nLa boîte 0 est un contenant ouvert dans l’inventaire.\n";
  for (int k = 1; k < boites; ++k) {
    texte += "La boîte " + std::to_string(k) + " est un contenant ouvert dans la boîte " +
             std::to_string(k - 1) + ".\n";
  }
  return texte;
}

// Opens all the blocks, says one thing at the bottom, then closes as many. Two levels give "si…:
// si…: dire "fond"; fin si; fin si; dire "après"." where the semicolons carry the body on and the
// last full stop ends it.
std::string siImbriques(int niveaux) {
  std::string texte = ACTIONS + "Le salon est un lieu.\nsauter est une action.\nexécuter sauter: ";
  for (int k = 0; k < niveaux; ++k) texte += "si le salon est visité: ";
  texte += "dire \"fond\"; ";
  for (int k = 0; k < niveaux; ++k) texte += "fin si; ";
  return texte + "dire \"après\".\n";
}

// Boxes each in the one before, the first carried by the player, with the base commands.
std::string boitesPortees(int boites) {
  // ACTIONS is left out because its first sentence would turn off the base commands, and this
  // shape exists to measure the library's own "inventaire".
  std::string texte =
      "Le salon est un lieu.\n"
      "La boîte 0 est un contenant ouvert dans l’inventaire.\n";
  for (int k = 1; k < boites; ++k) {
    texte += "La boîte " + std::to_string(k) + " est un contenant ouvert dans la boîte " +
             std::to_string(k - 1) + ".\n";
  }
  return texte;
}

// A description that opens `blocs` choice blocks one after the other without closing them.
std::string choixImbriques(int blocs) {
  std::string description;
  // Even numbers open a random choice, odd ones a first-time choice. Two blocks give "[au
  // hasard]b[ou]c[1ère fois]a", and the single "[fin choix]" comes after the last.
  for (int k = 0; k < blocs; ++k) description += (k % 2 ? "[1ère fois]a" : "[au hasard]b[ou]c");
  return ACTIONS + "Le salon est un lieu.\nSa description est \"" + description + "[fin choix]\".\n";
}

// Each type derives from the one numbered just below, so the chain of ancestors gets as long as
// the list of types. Writes `types` - 1 sentences, from type1 upwards.
std::string typesEnChaine(int types) {
  std::string texte = ACTIONS + "Le salon est un lieu.\n";
  for (int k = 1; k < types; ++k) {
    texte += "Un type" + std::to_string(k) + " est un type" + std::to_string(k - 1) + ".\n";
  }
  return texte;
}

// Lines of every kind, one after the other: elements, properties, actions, rules, sections.
std::string lignesMelangees(int n) {
  std::string texte = "Le lieu 0 est un lieu.\n";
  for (int k = 1; k < n; ++k) {
    const std::string i = std::to_string(k);
    // The kinds take turns every six lines. Case 2 must follow case 1, because "Sa description"
    // speaks of the apple just declared. Places link six numbers back: place 12 to place 6, and
    // place 6 to the place 0 written before the loop.
    switch (k % 6) {
      case 0:
        texte += "Le lieu " + i + " est un lieu au nord du lieu " + std::to_string(k - 6) + ".\n";
        break;
      case 1:
        texte += "La pomme " + i + " est un objet mangeable dans le lieu 0.\n";
        break;
      case 2:
        texte += "Sa description est \"Une pomme [au hasard]rouge[ou]verte[fin choix].\".\n";
        break;
      case 3:
        texte += "après manger la pomme " + i + ": dire \"Miam.\".\n";
        break;
      case 4:
        texte += "Chapitre " + i + ".\n";
        break;
      default:
        texte += "Le compteur " + i + " est un compteur initialisé à " + i + ".\n";
    }
  }
  return texte;
}

// The peak of memory one compilation holds, over the size of the scenario.
MesureCroissance memoireCompilation(std::string libelle, const std::string& texte) {
  // Read before the compilation and taken away from the peak, so that what the program already
  // holds, the scenario text included, does not count. With 10 MB held, a peak of 40 MB and a text
  // of 2 MB, the ratio is 15.
  const std::size_t avant = memoireTenue();
  // Without this reset the peak of an earlier, larger case would be reported again. As the reset
  // starts from the memory held now, the subtraction below cannot go under zero.
  recommencerPicMemoire();
  compiler(texte);
  MesureCroissance mesure{std::move(libelle), 0, 0, 0};
  mesure.rapportMemoire = static_cast<double>(picMemoire() - avant) / static_cast<double>(texte.size());
  return mesure;
}

// A game with the reader that plays it. `jeu` must be filled before commencer, which hands the
// reader a plain pointer to it. The reader is declared last, so it is destroyed before the game it
// was given.
struct Partie {
  std::unique_ptr<Jeu> jeu;
  Lecteur lecteur;
  void commencer() { lecteur.changerJeu(jeu.get()); }
  // Plays a whole turn as if typed and entered. The loop drains the deferred actions until none is
  // left, including those queued by others, so their cost belongs to the turn and nothing spills
  // into the next one.
  void jouer(const std::string& commande) {
    lecteur.setCommande(commande);
    lecteur.onKeyDownEnter();
    while (!lecteur.actionsDifferees().empty()) lecteur.executerActionsDifferees();
  }
};

// Gives four figures for one world. The stages feed each other: the timed compilation fills
// `resultat`, the timed generation fills the game, and the game must be started before the moves
// are played.
void mesurerMonde(int elements, std::vector<MesureCroissance>& mesures) {
  const std::string texte = mondeDeLieux(elements);
  const std::string taille = std::to_string(elements) + " éléments";
  ResultatCompilation resultat;
  mesures.push_back(mesure("compiler " + taille, chronometrer([&] { resultat = compiler(texte); })));
  Partie partie;
  mesures.push_back(
      mesure("générer " + taille, chronometrer([&] { partie.jeu = Generateur::genererJeu(resultat); })));
  mesures.push_back(mesure("commencer " + taille, chronometrer([&] { partie.commencer(); })));
  // Each move goes one place further north, so no place is visited twice; the chain must be longer
  // than this, and 1,000 elements already give 333 places. The figure is the mean of the moves.
  constexpr int ALLERS = 20;
  const Duree allers = chronometrer([&] {
    for (int k = 0; k < ALLERS; ++k) partie.jouer("aller au nord");
  });
  mesures.push_back(mesure("« aller » à " + taille + " (un tour)", allers / ALLERS));
}

}  // namespace

std::vector<MesureCroissance> mesurerCroissance(bool grand, const std::string& bibliotheque) {
  std::vector<MesureCroissance> mesures;
  for (const int elements : {1000, 10000}) mesurerMonde(elements, mesures);
  if (grand) mesurerMonde(100000, mesures);

  {
    // Only the start and the inventory are timed here; compiling and generating this shape stay
    // outside the clock.
    const std::string texte = boitesImbriquees(2000);
    Partie partie;
    const ResultatCompilation resultat = compiler(texte);
    partie.jeu = Generateur::genererJeu(resultat);
    mesures.push_back(
        mesure("commencer avec 2 000 boîtes imbriquées", chronometrer([&] { partie.commencer(); })));
    mesures.push_back(mesure("inventaire de 2 000 boîtes imbriquées",
                             chronometrer([&] { partie.jouer("afficher l’inventaire"); })));
  }
  // The depth grows a hundredfold from first to last, so work in proportion to it would take about
  // a hundred times longer.
  for (const int niveaux : {100, 3000, 10000}) {
    const std::string texte = siImbriques(niveaux);
    mesures.push_back(mesure("compiler " + std::to_string(niveaux) + " « si » imbriqués",
                             chronometrer([&] { compiler(texte); })));
  }
  {
    // Each run of the action asks for two more, so the requests double at each level: 2, 4, 8, and
    // 1,024 at the tenth. No condition in the scenario ends this, so the turn finishes only
    // because the engine stops it.
    Partie partie;
    const ResultatCompilation resultat =
        compiler(ACTIONS +
                 "Le salon est un lieu.\ntournoyer est une action.\n"
                 "exécuter tournoyer: dire \"r\"; exécuter la commande \"tournoyer\"; "
                 "exécuter la commande \"tournoyer\".\n");
    partie.jeu = Generateur::genererJeu(resultat);
    partie.commencer();
    mesures.push_back(
        mesure("tour qui se relance sans fin (arrêté)", chronometrer([&] { partie.jouer("tournoyer"); })));
  }
  // A small world of ten places, so that the figure depends on the number of commands played and
  // not on the size of the game.
  for (const int commandes : {1000, 10000}) {
    Partie partie;
    const ResultatCompilation resultat = compiler(mondeDeLieux(30));
    partie.jeu = Generateur::genererJeu(resultat);
    partie.commencer();
    mesures.push_back(mesure("session de " + std::to_string(commandes) + " commandes", chronometrer([&] {
                               for (int k = 0; k < commandes; ++k) partie.jouer("regarder");
                             })));
  }
  for (const int boites : {500, 1000, 2000}) {
    // Serves the base library from memory under the one path it is known by, so the disk plays no
    // part.
    const LecteurRessource avecBibliotheque = [&](std::string_view chemin) -> std::optional<std::string> {
      if (chemin == "assets/modeles/commandes.gvn") return bibliotheque;
      return std::nullopt;
    };
    const ResultatCompilation resultat =
        Compilateur::analyserScenario(boitesPortees(boites), false, avecBibliotheque);
    Partie partie;
    partie.jeu = Generateur::genererJeu(resultat);
    partie.commencer();
    mesures.push_back(mesure("inventaire de base, " + std::to_string(boites) + " boîtes portées",
                             chronometrer([&] { partie.jouer("inventaire"); })));
  }
  for (const int blocs : {4000, 16000}) {
    Partie partie;
    partie.jeu = Generateur::genererJeu(compiler(choixImbriques(blocs)));
    partie.commencer();
    mesures.push_back(mesure("décrire " + std::to_string(blocs) + " blocs de choix ouverts",
                             chronometrer([&] { partie.jouer("regarder"); })));
  }
  // Eight times as many types: a time in proportion would grow about eight times, one that walks
  // all the ancestors of each type about sixty-four times.
  for (const int types : {8000, 64000}) {
    const std::string texte = typesEnChaine(types);
    mesures.push_back(
        mesure("compiler " + std::to_string(types) + " types", chronometrer([&] { compiler(texte); })));
  }
  {
    // The same doubling as above, but each run also says 30,000 characters, so the text produced
    // grows along with the number of runs.
    Partie partie;
    partie.jeu = Generateur::genererJeu(
        compiler(ACTIONS + "Le salon est un lieu.\ntournoyer est une action.\nexécuter tournoyer: dire \"" +
                 std::string(30000, 'w') +
                 "\"; exécuter la commande \"tournoyer\"; exécuter la commande \"tournoyer\".\n"));
    partie.commencer();
    mesures.push_back(mesure("tour qui relance un texte de 30 ko (arrêté)",
                             chronometrer([&] { partie.jouer("tournoyer"); })));
  }
  // The scenario is built as an argument, before the memory is first read, so building it does not
  // weigh on the peak.
  mesures.push_back(memoireCompilation("mémoire : 20 000 lignes mélangées", lignesMelangees(20000)));
  mesures.push_back(memoireCompilation("mémoire : monde de 30 000 éléments", mondeDeLieux(30000)));
  mesures.push_back(memoireCompilation("mémoire : 2 000 boîtes imbriquées", boitesImbriquees(2000)));
  mesures.push_back(memoireCompilation("mémoire : 16 000 blocs de choix", choixImbriques(16000)));
  mesures.push_back(memoireCompilation("mémoire : 8 000 types", typesEnChaine(8000)));
  return mesures;
}

}  // namespace grivon::mesures
