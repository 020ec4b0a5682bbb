#include "Croissance.hpp"

#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "compilateur/Compilateur.hpp"
#include "generateur/Generateur.hpp"
#include "lecteur/Lecteur.hpp"
#include "lecteur/MoteurLecteur.hpp"

namespace grivon::mesures {

namespace {

using Horloge = std::chrono::steady_clock;

struct Duree {
  double ecoulee = 0;
  double processeur = 0;
  Duree operator/(int n) const { return {ecoulee / n, processeur / n}; }
};

Duree chronometrer(const std::function<void()>& travail) {
  const auto debut = Horloge::now();
  const std::clock_t debutProcesseur = std::clock();
  travail();
  return {std::chrono::duration<double, std::milli>(Horloge::now() - debut).count(),
          1000.0 * static_cast<double>(std::clock() - debutProcesseur) / CLOCKS_PER_SEC};
}

MesureCroissance mesure(std::string libelle, Duree duree) {
  return {std::move(libelle), duree.ecoulee, duree.processeur};
}

ResultatCompilation compiler(const std::string& scenario) {
  const LecteurRessource sansRessources = [](std::string_view) { return std::optional<std::string>(); };
  return Compilateur::analyserScenario(scenario, false, sansRessources);
}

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
  const int lieux = elements / 3;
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
  std::string texte =
      ACTIONS + "Le salon est un lieu.\nLa boîte 0 est un contenant ouvert dans l’inventaire.\n";
  for (int k = 1; k < boites; ++k) {
    texte += "La boîte " + std::to_string(k) + " est un contenant ouvert dans la boîte " +
             std::to_string(k - 1) + ".\n";
  }
  return texte;
}

std::string siImbriques(int niveaux) {
  std::string texte = ACTIONS + "Le salon est un lieu.\nsauter est une action.\nexécuter sauter: ";
  for (int k = 0; k < niveaux; ++k) texte += "si le salon est visité: ";
  texte += "dire \"fond\"; ";
  for (int k = 0; k < niveaux; ++k) texte += "fin si; ";
  return texte + "dire \"après\".\n";
}

struct Partie {
  std::unique_ptr<Jeu> jeu;
  Lecteur lecteur;
  void commencer() { lecteur.changerJeu(jeu.get()); }
  void jouer(const std::string& commande) {
    lecteur.setCommande(commande);
    lecteur.onKeyDownEnter();
    while (!lecteur.actionsDifferees().empty()) lecteur.executerActionsDifferees();
  }
};

void mesurerMonde(int elements, std::vector<MesureCroissance>& mesures) {
  const std::string texte = mondeDeLieux(elements);
  const std::string taille = std::to_string(elements) + " éléments";
  ResultatCompilation resultat;
  mesures.push_back(mesure("compiler " + taille, chronometrer([&] { resultat = compiler(texte); })));
  Partie partie;
  mesures.push_back(
      mesure("générer " + taille, chronometrer([&] { partie.jeu = Generateur::genererJeu(resultat); })));
  mesures.push_back(mesure("commencer " + taille, chronometrer([&] { partie.commencer(); })));
  constexpr int ALLERS = 20;
  const Duree allers = chronometrer([&] {
    for (int k = 0; k < ALLERS; ++k) partie.jouer("aller au nord");
  });
  mesures.push_back(mesure("« aller » à " + taille + " (un tour)", allers / ALLERS));
}

}  // namespace

std::vector<MesureCroissance> mesurerCroissance(bool grand) {
  std::vector<MesureCroissance> mesures;
  for (const int elements : {1000, 10000}) mesurerMonde(elements, mesures);
  if (grand) mesurerMonde(100000, mesures);

  {
    const std::string texte = boitesImbriquees(2000);
    Partie partie;
    const ResultatCompilation resultat = compiler(texte);
    partie.jeu = Generateur::genererJeu(resultat);
    mesures.push_back(
        mesure("commencer avec 2 000 boîtes imbriquées", chronometrer([&] { partie.commencer(); })));
    mesures.push_back(mesure("inventaire de 2 000 boîtes imbriquées",
                             chronometrer([&] { partie.jouer("afficher l’inventaire"); })));
  }
  for (const int niveaux : {100, 3000, 10000}) {
    const std::string texte = siImbriques(niveaux);
    mesures.push_back(mesure("compiler " + std::to_string(niveaux) + " « si » imbriqués",
                             chronometrer([&] { compiler(texte); })));
  }
  {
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
  for (const int commandes : {1000, 10000}) {
    Partie partie;
    const ResultatCompilation resultat = compiler(mondeDeLieux(30));
    partie.jeu = Generateur::genererJeu(resultat);
    partie.commencer();
    mesures.push_back(mesure("session de " + std::to_string(commandes) + " commandes", chronometrer([&] {
                               for (int k = 0; k < commandes; ++k) partie.jouer("regarder");
                             })));
  }
  return mesures;
}

}  // namespace grivon::mesures
