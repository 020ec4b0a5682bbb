/*
 * Gives the model one spelling for each built-in state, as compile-time text that can be compared
 * without allocating. The struct has no data of its own and assigns no id: a name's rank in the
 * list is what matches the id, so present is 1, ouvert is 28 and lu is 47. Moving or inserting a
 * line breaks that match unless the creation order follows. Identifiers drop the accents that the
 * values keep, and string views compare byte by byte, so an unaccented word does not equal an
 * accented state.
 */
#pragma once

#include <string_view>

namespace grivon {

// Names of the built-in states, in their order of creation in every registry (Etat ids 1 to 47).
struct EEtatsBase {
  static constexpr std::string_view present = "présent";
  static constexpr std::string_view absent = "absent";
  static constexpr std::string_view visite = "visité";
  static constexpr std::string_view intact = "intact";
  static constexpr std::string_view deplace = "déplacé";
  static constexpr std::string_view modifie = "modifié";
  static constexpr std::string_view decoratif = "décoratif";
  static constexpr std::string_view cache = "caché";
  static constexpr std::string_view couvert = "couvert";
  static constexpr std::string_view couvrant = "couvrant";
  static constexpr std::string_view visible = "visible";
  // This text contains "visible" whole, as "inaccessible" contains "accessible", so a state has to
  // be compared as a whole word and not searched for inside another.
  static constexpr std::string_view invisible = "invisible";
  static constexpr std::string_view accessible = "accessible";
  static constexpr std::string_view inaccessible = "inaccessible";
  static constexpr std::string_view possede = "possédé";
  static constexpr std::string_view disponible = "disponible";
  static constexpr std::string_view occupe = "occupé";
  // The accent is what separates this state from the class name "porte" that versTexte gives for
  // EClasseRacine::porte.
  static constexpr std::string_view porte = "porté";
  static constexpr std::string_view denombrable = "dénombrable";
  static constexpr std::string_view indenombrable = "indénombrable";
  static constexpr std::string_view unique = "unique";
  static constexpr std::string_view multiple = "multiple";
  static constexpr std::string_view illimite = "illimité";
  static constexpr std::string_view mangeable = "mangeable";
  static constexpr std::string_view buvable = "buvable";
  static constexpr std::string_view portable = "portable";
  static constexpr std::string_view ouvrable = "ouvrable";
  // Also the tail of "couvert", a different state.
  static constexpr std::string_view ouvert = "ouvert";
  static constexpr std::string_view ferme = "fermé";
  static constexpr std::string_view verrouillable = "verrouillable";
  static constexpr std::string_view verrouille = "verrouillé";
  static constexpr std::string_view deverrouille = "déverrouillé";
  static constexpr std::string_view transportable = "transportable";
  static constexpr std::string_view fixe = "fixé";
  static constexpr std::string_view opaque = "opaque";
  static constexpr std::string_view transparent = "transparent";
  static constexpr std::string_view clair = "clair";
  static constexpr std::string_view obscur = "obscur";
  static constexpr std::string_view eclaire = "éclairé";
  static constexpr std::string_view allume = "allumé";
  static constexpr std::string_view eteint = "éteint";
  static constexpr std::string_view actionne = "actionné";
  static constexpr std::string_view arrete = "arrêté";
  static constexpr std::string_view parlant = "parlant";
  static constexpr std::string_view muet = "muet";
  static constexpr std::string_view adjacent = "adjacent";
  static constexpr std::string_view lu = "lu";
};

}  // namespace grivon
