/*
 * Defines the built-in class tree, linked from child to parent by plain pointers, and the list of
 * those a new world starts from. Compteur and Intitule are the two roots; the other classes
 * descend from Intitule. Each level is written by hand and must stay one more than the parent's,
 * and each name must stay in its normalised form, since look-ups compare against that.
 */
#include "modele/Classe.hpp"

namespace grivon {

// Parents are declared before their children so that each constant can point at its parent.
const Classe ClassesRacines::Compteur{"compteur", "compteur", nullptr, 0, {}, std::nullopt};
const Classe ClassesRacines::Intitule{"intitule", "intitulé", nullptr, 0, {}, std::nullopt};
const Classe ClassesRacines::Direction{"direction", "direction", &ClassesRacines::Intitule,
                                       1,           {},          std::nullopt};
const Classe ClassesRacines::Element{"element", "élément",  &ClassesRacines::Intitule,
                                     1,         {"intact"}, std::nullopt};
const Classe ClassesRacines::Special{"special", "spécial", &ClassesRacines::Element, 2, {}, std::nullopt};
const Classe ClassesRacines::Lieu{"lieu", "lieu", &ClassesRacines::Element, 2, {"clair"}, std::nullopt};
// Vivant, Obstacle, Contenant and Support hang from this class, so they and their children pass
// heriteDe for "objet". Lieu and Special branch off at Element and do not.
const Classe ClassesRacines::Objet{
    "objet", "objet", &ClassesRacines::Element, 2, {"opaque", "transportable", "dénombrable"}, std::nullopt};
const Classe ClassesRacines::Vivant{"vivant", "vivant", &ClassesRacines::Objet, 3, {"fixé"}, std::nullopt};
const Classe ClassesRacines::Animal{"animal", "animal", &ClassesRacines::Vivant, 4, {}, std::nullopt};
const Classe ClassesRacines::Personne{"personne", "personne",  &ClassesRacines::Vivant,
                                      4,          {"parlant"}, std::nullopt};
const Classe ClassesRacines::Obstacle{"obstacle", "obstacle", &ClassesRacines::Objet,
                                      3,          {"fixé"},   std::nullopt};
// Four steps from the root, hence level 4: Obstacle is 3, Objet 2, Element 1 and Intitule 0.
const Classe ClassesRacines::Porte{
    "porte", "porte", &ClassesRacines::Obstacle, 4, {"ouvert", "ouvrable", "déverrouillé"}, std::nullopt};
const Classe ClassesRacines::Contenant{"contenant", "contenant", &ClassesRacines::Objet,
                                       3,           {"ouvert"},  std::nullopt};
const Classe ClassesRacines::Support{"support", "support", &ClassesRacines::Objet, 3, {"fixé"}, std::nullopt};

// Parents come before their children here. Copying an entry also copies its parent pointer, which
// still leads to the shared constant until the copy is given another parent.
const std::vector<const Classe*>& ClassesRacines::initialesDuMonde() {
  static const std::vector<const Classe*> initiales{&Compteur, &Intitule,  &Element, &Special,  &Lieu,
                                                    &Objet,    &Vivant,    &Animal,  &Personne, &Obstacle,
                                                    &Porte,    &Contenant, &Support};
  return initiales;
}

}  // namespace grivon
