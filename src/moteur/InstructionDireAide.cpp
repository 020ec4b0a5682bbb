// The help pages of the commands ([aide ceci], [aide cela]).
#include "commun/Console.hpp"
#include "moteur/InstructionDire.hpp"

namespace grivon {

std::string InstructionDire::recupererFicheAide(const Intitule* intitule) {
  if (intitule == nullptr) {
    // "aide" alone reaches here only through a scenario that asks for the help of a missing argument.
    console::erreur("recupererFicheAide: aucune commande pour laquelle chercher l’aide.");
    return "Désolé, je ne sais pas de quelle commande afficher l’aide.";
  }
  for (const Aide& aide : jeu_.aides) {
    if (aide.infinitif == intitule->nom) return aide.informations;
  }
  return "Désolé, je n’ai pas de page d’aide concernant la commande « " + intitule->nom + " »";
}

}  // namespace grivon
