// Contents, status, obstacles, exits and help pages.
//
// Not written yet: each operation below only gives a visible French text saying so, so that a tag that
// needs one shows the gap to the player instead of silently vanishing. The tags themselves
// ([lister objets …], [décrire objets …], [statut …], [obstacle vers …], [sorties ici], [aide …]) are
// already read, checked and routed here by the passes of interpreterContenuDire.
#include "moteur/InstructionDire.hpp"

namespace grivon {

Resultat InstructionDire::executerListerContenu(const Intitule* /*contenant*/, bool /*inclureCaches*/,
                                                bool /*inclureNonVisibles*/, bool /*recursif*/,
                                                PrepositionSpatiale /*preposition*/, int /*niveau*/) {
  return Resultat(false, "(lister objets : pas encore pris en charge)", 1);
}

Resultat InstructionDire::executerDecrireContenu(const Intitule* /*contenant*/, std::string_view /*prefixe*/,
                                                 std::string_view /*texteSiRien*/, bool /*inclureCaches*/,
                                                 bool /*inclureNonVisibles*/, bool /*recursif*/,
                                                 PrepositionSpatiale /*preposition*/) {
  return Resultat(false, "(décrire objets : pas encore pris en charge)", 1);
}

std::string InstructionDire::afficherStatut(const Objet& /*objet*/) {
  return "(statut : pas encore pris en charge)";
}

std::string InstructionDire::afficherObstacle(ELocalisation /*direction*/, std::string_view /*texteDefaut*/) {
  return "(obstacle : pas encore pris en charge)";
}

std::string InstructionDire::afficherObstacle(const Lieu& /*lieu*/, std::string_view /*texteDefaut*/) {
  return "(obstacle : pas encore pris en charge)";
}

std::string InstructionDire::afficherSorties(const Lieu* /*lieu*/) {
  return "(sorties : pas encore pris en charge)";
}

std::string InstructionDire::recupererFicheAide(const Intitule* /*intitule*/) {
  return "(aide : pas encore pris en charge)";
}

}  // namespace grivon
