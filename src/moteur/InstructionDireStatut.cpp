// The status of a door or a container: open, closed, locked, and what the player may do about it.
#include "modele/ClasseUtils.hpp"
#include "moteur/InstructionDire.hpp"

namespace grivon {

namespace {

// The pronouns of a status, agreed with the thing: "Il est …", "Elles sont …", "les fermer"…
struct Accord {
  bool feminin;
  bool pluriel;

  std::string sujet() const { return std::string(feminin ? "Elle" : "Il") + (pluriel ? "s sont " : " est "); }
  std::string pronom() const {
    if (pluriel) return "les ";
    return feminin ? "la " : "le ";
  }
};

}  // namespace

std::string InstructionDire::afficherStatut(const Objet& objet) {
  const bool contenant = ClasseUtils::heriteDe(objet.classe, "contenant");
  if (!contenant && !ClasseUtils::heriteDe(objet.classe, "porte")) return "";
  const ListeEtats& etats = jeu_.etats;
  const bool ouvert = possede(objet, etats.ouvertID);
  const bool ouvrable = possede(objet, etats.ouvrableID);
  const bool verrouillable = possede(objet, etats.verrouillableID);
  const bool verrouille = possede(objet, etats.verrouilleID);
  const Accord accord{objet.genre == Genre::f, objet.nombre == Nombre::p};

  std::string statut;
  if (ouvert) {
    // An open container that cannot be closed has nothing worth saying.
    if (!contenant || ouvrable) statut = accord.sujet() + accorder("ouvert", objet) + ".";
  } else {
    statut = accord.sujet() + accorder("fermé", objet);
    if (!verrouillable) {
      statut += ".";
    } else if (verrouille) {
      statut += " et " + accorder("verrouillé", objet) + ".";
    } else {
      statut += " mais pas " + accorder("verrouillé", objet) + ".";
    }
  }
  if (ouvrable && !verrouille) {
    statut += " Vous pouvez ";
    if (ouvert) {
      statut += accord.pronom() + "fermer.";
    } else {
      statut += accord.pluriel ? "les ouvrir." : "l’ouvrir.";
    }
  }
  return statut;
}

}  // namespace grivon
