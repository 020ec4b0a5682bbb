#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "modele/Jeu.hpp"
#include "modele/Regle.hpp"
#include "moteur/Resultat.hpp"

namespace grivon {

// The engine objects of the game being played, made together and wired to each other: the instruction
// runner is handed the command runner so that "exécuter la commande" can start a nested turn. The
// player view reaches the engine only through here.
class MoteurLecteur {
 public:
  MoteurLecteur(Jeu& jeu, bool verbeux);
  ~MoteurLecteur();
  MoteurLecteur(const MoteurLecteur&) = delete;
  MoteurLecteur& operator=(const MoteurLecteur&) = delete;

  // One turn: the engine's answer, its markup not yet turned into HTML.
  ResultatTour executerCommande(std::string_view commande);

  // The game's start is one turn: its rules and the commands they run share one budget of work.
  void ouvrirTour();
  void fermerTour();

  std::vector<Declenchement> avant(const Evenement& evenement);
  std::vector<Declenchement> apres(const Evenement& evenement);
  // Runs the rules in order, outside any command; their results are combined.
  Resultat executerDeclenchements(const std::vector<Declenchement>& declenchements);
  // Runs 'exécuter la commande "regarder"' as an instruction outside any command.
  Resultat regarder();
  void majPresenceEtAdjacence();

 private:
  // The engine's own classes stay out of this header: the player view needs none of them.
  struct Objets;
  std::unique_ptr<Objets> objets_;
};

}  // namespace grivon
