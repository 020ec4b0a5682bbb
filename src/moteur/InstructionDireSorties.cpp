// The ways out of a place: what blocks one ([obstacle vers …]) and the list of exits ([sorties ici]).
#include <optional>

#include "moteur/InstructionDire.hpp"

namespace grivon {

namespace {

constexpr std::string_view obstrue = " ({/obstrué/})";
constexpr std::string_view separateur = " − ";

// How an exit is named in the list, and whether the place it leads to is named even before a visit:
// going up, down or in, the player sees where the way leads.
struct SortieVers {
  std::string_view verbe;
  bool toujoursNommee;
};

std::optional<SortieVers> sortieVers(ELocalisation direction) {
  switch (direction) {
    case ELocalisation::nord:
      return SortieVers{"nord", false};
    case ELocalisation::sud:
      return SortieVers{"sud", false};
    case ELocalisation::est:
      return SortieVers{"est", false};
    case ELocalisation::ouest:
      return SortieVers{"ouest", false};
    case ELocalisation::exterieur:
      return SortieVers{"sortir", false};
    case ELocalisation::bas:
      return SortieVers{"descendre", true};
    case ELocalisation::haut:
      return SortieVers{"monter", true};
    case ELocalisation::interieur:
      return SortieVers{"entrer", true};
    case ELocalisation::inconnu:
    case ELocalisation::dessous:
    case ELocalisation::dessus:
      break;
  }
  return std::nullopt;
}

}  // namespace

// --- Obstacles ---

std::string InstructionDire::afficherObstacle(ELocalisation direction, std::string_view texteDefaut) {
  // "sortir" means the only way out when the place has a single one the player can see.
  if (direction == ELocalisation::exterieur) {
    if (const Lieu* lieu = eju_.curLieu()) {
      const std::vector<Voisin> voisins = eju_.getLieuxVoisinsVisibles(*lieu);
      if (voisins.size() == 1) direction = voisins.front().localisation;
    }
  }
  return obstacleVers(direction, texteDefaut);
}

std::string InstructionDire::afficherObstacle(const Lieu& lieu, std::string_view texteDefaut) {
  const Lieu* ici = eju_.curLieu();
  if (ici == nullptr) return std::string(texteDefaut);
  for (const Voisin& voisin : ici->voisins) {
    if (voisin.type == EClasseRacine::lieu && voisin.id == lieu.id) {
      return obstacleVers(voisin.localisation, texteDefaut);
    }
  }
  // A place that is not next to this one has no way to it that anything could block.
  return std::string(texteDefaut);
}

std::string InstructionDire::obstacleVers(ELocalisation direction, std::string_view texteDefaut) {
  if (Objet* obstacle = eju_.getObjet(eju_.getVoisinDirectionID(direction, EClasseRacine::obstacle))) {
    if (ProprieteElement* apercu = obstacle->propriete("aperçu")) {
      return afficherProprieteComptee(*apercu, *obstacle, ContexteTour{});
    }
    return ElementsJeuUtils::calculerIntituleGenerique(*obstacle, true) +
           (obstacle->nombre == Nombre::p ? " sont" : " est") + " dans le chemin.";
  }
  if (const Objet* porte = eju_.getObjet(eju_.getVoisinDirectionID(direction, EClasseRacine::porte))) {
    if (possede(*porte, jeu_.etats.ouvertID)) return std::string(texteDefaut);
    return ElementsJeuUtils::calculerIntituleGenerique(*porte, true) +
           (porte->nombre == Nombre::p ? " sont " : " est ") + accorder("fermé", *porte) + ".";
  }
  return std::string(texteDefaut);
}

// --- Exits ---

std::string InstructionDire::afficherSorties(const Lieu* lieu) {
  const Parametres& parametres = jeu_.parametres;
  if (lieu == nullptr || !parametres.activerAffichageSorties) return "";
  const std::vector<Voisin> voisins = eju_.getLieuxVoisinsVisibles(*lieu);
  if (voisins.empty()) return "Il n’y a pas de sortie.";
  std::string sorties = "Sorties :";
  for (const Voisin& voisin : voisins) {
    sorties += "{n}{i}- ";
    sorties += parametres.activerAffichageDirectionSorties
                   ? afficherLieuVoisinEtLocalisation(voisin.localisation, lieu->id, voisin.id,
                                                      parametres.activerAffichageLieuxInconnus)
                   : afficherLieuVoisin(voisin.localisation, lieu->id, voisin.id);
  }
  return sorties;
}

std::string InstructionDire::marqueObstrue(ELocalisation direction) {
  return afficherObstacle(direction, "").empty() ? "" : std::string(obstrue);
}

std::string InstructionDire::afficherLieuVoisin(ELocalisation direction, int /*idLieu*/, int idVoisin) {
  const Lieu* voisin = eju_.getLieu(idVoisin);
  const std::string titre = voisin != nullptr ? voisin->titre().value_or("") : "";
  return titre + marqueObstrue(direction);
}

std::string InstructionDire::afficherLieuVoisinEtLocalisation(ELocalisation direction, int /*idLieu*/,
                                                              int idVoisin, bool afficherLieuxInconnus) {
  const std::optional<SortieVers> sortie = sortieVers(direction);
  if (!sortie) return std::string(versTexte(direction));
  const Lieu* voisin = eju_.getLieu(idVoisin);
  const std::string titre = voisin != nullptr ? voisin->titre().value_or("") : "";
  const bool connu = sortie->toujoursNommee || afficherLieuxInconnus ||
                     (voisin != nullptr && possede(*voisin, jeu_.etats.visiteID));
  return std::string(sortie->verbe) + marqueObstrue(direction) + std::string(separateur) +
         (connu ? titre : "?");
}

}  // namespace grivon
