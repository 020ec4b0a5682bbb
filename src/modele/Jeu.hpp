#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modele/Action.hpp"
#include "modele/BalisesDesTextes.hpp"
#include "modele/Classe.hpp"
#include "modele/ConditionsDesTextes.hpp"
#include "modele/ElementJeu.hpp"
#include "modele/Hasard.hpp"
#include "modele/IndexContenus.hpp"
#include "modele/ListeEtats.hpp"
#include "modele/Regle.hpp"

namespace grivon {

// A rule as the engine listens to it.
struct Auditeur {
  TypeRegle type = TypeRegle::inconnu;  // avant, apres or remplacer
  std::vector<Evenement> evenements;
  std::vector<Instruction> instructions;
  int declenchements = 0;
  bool estRegleActionQuelconque = false;
};

// One fired rule, as returned to the caller. The instructions are the listener's own: running them
// counts their executions.
struct Declenchement {
  std::vector<Instruction>* instructions = nullptr;
  int declenchements = 0;
  bool estRegleActionQuelconque = false;
};

// An argument of a command: an element, a counter, a direction or a bare noun.
using Argument = Intitule;

// An action a command may mean, with the candidate arguments (absent when the action takes none).
struct CandidatAction {
  const Action* action = nullptr;
  std::optional<std::vector<Argument*>> ceci;
  std::optional<std::vector<Argument*>> cela;
};

// The action chosen to run, with one argument each.
struct ActionCeciCela {
  const Action* action = nullptr;
  Argument* ceci = nullptr;
  Argument* cela = nullptr;
};

// The result of resolving a noun group in a game.
struct Correspondance {
  Intitule intitule;
  const Localisation* localisation = nullptr;
  std::vector<Lieu*> lieux;
  std::vector<Objet*> objets;
  std::vector<Compteur*> compteurs;
  std::vector<ElementJeu*> elements;  // the places, then the objects
  int nbCor = 0;
};

// One game being played. It owns its classes, places, objects and counters; everything else points
// at them. Ids come from one counter shared by classes, places and objects.
struct Jeu {
  bool termine = false;
  bool commence = false;
  std::vector<std::unique_ptr<Classe>> classes;
  ListeEtats etats;
  std::vector<std::unique_ptr<Lieu>> lieux;
  std::vector<std::unique_ptr<Objet>> objets;  // includes the inventory, the player, doors and obstacles
  // Objects taken out of the game (emptied stacks, erased objects). They are kept until the game ends,
  // because the turn that removed one may still point at it as ceci or cela.
  std::vector<std::unique_ptr<Objet>> objetsRetires;
  // Changes whenever `objets` gains or loses an object: the indexes of the objects are built again.
  int versionObjets = 0;
  // What each place and object holds; the engine moves objects through it.
  IndexContenus contenus;
  int nextID = 1;
  std::vector<Auditeur> auditeurs;
  std::vector<std::unique_ptr<Compteur>> compteurs;
  std::vector<Action> actions;
  std::vector<std::string> sauvegardes;
  std::vector<Aide> aides;
  Parametres parametres;
  // The conditions of the texts' "[si …]" tags, parsed by the compiler.
  ConditionsDesTextes conditionsDesTextes;
  // The bracket tags of the texts, read by the compiler; text production only looks them up.
  std::shared_ptr<const BalisesDesTextes> balisesDesTextes = std::make_shared<const BalisesDesTextes>();
  Objet* joueur = nullptr;
  std::optional<std::string> titre, auteur, auteurs, version;
  std::optional<std::string> siteWebTitre, siteWebLien;
  std::optional<std::string> licenceTitre, licenceLien;
  Hasard hasard;  // every random draw of the game, so that a seed replays it
};

}  // namespace grivon
