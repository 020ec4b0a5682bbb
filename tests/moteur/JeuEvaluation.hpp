/*
 * Compiles a scenario text, generates its game and gives tests access to the objects, places and
 * counters by name. The constructor keeps the compiler's errors as text, generates the game from
 * the same result, then builds ElementsJeuUtils on that game. A name absent from the game throws a
 * logic_error that quotes it. The grotte scenario below is the text shared by several tests.
 */
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "compilateur/Compilateur.hpp"
#include "generateur/Generateur.hpp"
#include "modele/Jeu.hpp"
#include "modele/Monde.hpp"
#include "moteur/ElementsJeuUtils.hpp"

namespace grivon::essai {

// A game generated from a short scenario, without the base commands, for the evaluation of conditions
// and values: the player stands in the grotte.
struct JeuEvaluation {
  std::unique_ptr<Jeu> jeu;
  // Declared after jeu so that it is destroyed before the game it was built on.
  std::unique_ptr<ElementsJeuUtils> eju;
  std::vector<std::string> erreurs;

  explicit JeuEvaluation(const std::string& scenario) {
    const LecteurRessource sansRessources = [](std::string_view) { return std::optional<std::string>(); };
    // The line added in front moves the scenario down by one, which shows in the line numbers of
    // erreurs.
    const ResultatCompilation resultat = Compilateur::analyserScenario(
        "Désactiver les commandes de base.\n" + scenario, false, sansRessources);
    // Errors are stored, not thrown, and generation goes on: a test that needs a faultless
    // scenario must check erreurs itself.
    erreurs = textesAvecLigne(resultat.erreurs);
    jeu = Generateur::genererJeu(resultat);
    eju = std::make_unique<ElementsJeuUtils>(*jeu);
  }

  // The method is const yet returns a modifiable object, so tests can alter the game through it.
  // With several objects of one name, the first in the list is returned.
  Objet& objet(std::string_view nom) const {
    for (const auto& objet : jeu->objets) {
      if (objet->nom == nom) return *objet;
    }
    throw std::logic_error("objet absent du jeu d’essai: " + std::string(nom));
  }
  Lieu& lieu(std::string_view nom) const {
    for (const auto& lieu : jeu->lieux) {
      if (lieu->nom == nom) return *lieu;
    }
    throw std::logic_error("lieu absent du jeu d’essai: " + std::string(nom));
  }
  Compteur& compteur(std::string_view nom) const {
    for (const auto& compteur : jeu->compteurs) {
      if (compteur->nom == nom) return *compteur;
    }
    throw std::logic_error("compteur absent du jeu d’essai: " + std::string(nom));
  }
};

// The scenario shared by the tests of conditions, targets and values.
inline const std::string& scenarioGrotte() {
  // "Son", "Elle", "Il" and "Sa" refer to the element declared before them, so lines cannot be
  // reordered freely. Tests also count on the contents: another door or another object in the
  // coffre would change their expected numbers.
  static const std::string scenario =
      "La grotte est un lieu.\n"
      "La forêt est un lieu au nord de la grotte.\n"
      "Son aperçu est \"Des arbres.\".\n"
      "La cave est un lieu au sud de la grotte.\n"
      "La trappe est une porte au sud de la grotte.\n"
      "Elle est invisible et fermée.\n"
      "La plage est un lieu à l’est de la grotte.\n"
      "Le rocher est un obstacle à l’est de la grotte.\n"
      "Il est couvrant.\n"
      "Le grenier est un lieu en haut de la grotte.\n"
      "L’échelle est une porte en haut de la grotte.\n"
      "Elle est ouverte.\n"
      "La table est un support dans la grotte.\n"
      "Interpréter le bureau comme la table.\n"
      "La pomme est un objet mangeable sur la table.\n"
      "Le coffre est un contenant ouvert dans la grotte.\n"
      "Son prix vaut 12.\n"
      "Sa couleur est \"brun\".\n"
      "La clé est un objet dans le coffre.\n"
      "La lettre est un objet dans l’inventaire.\n"
      "Le garde est une personne dans la forêt.\n"
      "Sa réaction est \"Bonjour.\".\n"
      "Des pommes vertes sont dans la forêt.\n"
      "Le score est un compteur initialisé à 10.\n"
      "Les tours restants sont un compteur.\n";
  return scenario;
}

}  // namespace grivon::essai
