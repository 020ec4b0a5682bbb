// What a container, a support, the player or a place holds: the indented list of [lister objets …] and
// the sentences of [décrire objets …].
#include <algorithm>
#include <string>
#include <vector>

#include "modele/ClasseUtils.hpp"
#include "moteur/InstructionDire.hpp"

namespace grivon {

namespace {

bool estFeminin(const ElementJeu& element) {
  return element.genre == Genre::f;
}
bool estPluriel(const ElementJeu& element) {
  return element.nombre == Nombre::p;
}
bool estSupport(const ElementJeu& element) {
  return ClasseUtils::heriteDe(element.classe, "support");
}

}  // namespace

std::string InstructionDire::accorder(std::string_view adjectif, const ElementJeu& element) {
  return std::string(adjectif) + (estFeminin(element) ? "e" : "") + (estPluriel(element) ? "s" : "");
}

bool InstructionDire::possede(const ElementJeu& element, int idEtat) {
  return jeu_.etats.possedeEtatIdElement(&element, idEtat, eju_);
}

// --- Indented list ---

std::string InstructionDire::getRetrait(int niveau) {
  std::string retrait;
  for (int i = 0; i < niveau; ++i) retrait += "{r}";
  return retrait;
}

Resultat InstructionDire::executerListerContenu(const Intitule* contenant, bool inclureCaches,
                                                bool inclureNonVisibles, bool recursif,
                                                PrepositionSpatiale preposition, int niveau) {
  Resultat resultat(false, "", 1);
  resultat.succes = listerContenuDans(contenant, inclureCaches, inclureNonVisibles, recursif, preposition,
                                      niveau, resultat.sortie);
  return resultat;
}

// Every level writes at the end of the one list: a nest of boxes costs its lines, where handing each
// level's text up to the level above copied the deepest lines once per level.
bool InstructionDire::listerContenuDans(const Intitule* contenant, bool inclureCaches,
                                        bool inclureNonVisibles, bool recursif,
                                        PrepositionSpatiale preposition, int niveau, std::string& sortie,
                                        std::optional<bool> contenantMasque) {
  const std::optional<std::vector<Objet*>> contenu = eju_.trouverContenu(
      contenant, inclureCaches, inclureNonVisibles, recursif, preposition, contenantMasque);
  if (!contenu) return false;
  for (Objet* objet : *contenu) listerObjet(*objet, preposition, niveau, sortie, !inclureNonVisibles);
  // What lies on a support comes after the whole list, at the first level.
  for (Objet* objet : *contenu) {
    if (estSupport(*objet))
      listerContenuDans(objet, false, false, false, PrepositionSpatiale::sur, 1, sortie);
  }
  return true;
}

void InstructionDire::listerObjet(Objet& objet, PrepositionSpatiale preposition, int niveau,
                                  std::string& sortie, bool vu) {
  // Deeper levels keep the deepest indent: a line never grows with the depth of the nest.
  sortie += "\n " + getRetrait(std::min(niveau, RETRAIT_MAX)) + (niveau == 1 ? "- " : "> ");
  sortie += eju_.calculerIntituleElement(objet, false, false);
  const ListeEtats& etats = jeu_.etats;
  if (possede(objet, etats.porteID)) {
    sortie += " (" + etats.obtenirIntituleEtatPourElementJeu(objet, etats.porteID).value_or("porté") + ")";
  }
  if (!ClasseUtils::heriteDe(objet.classe, "contenant")) return;
  if (possede(objet, etats.fermeID)) {
    sortie += " (" + accorder("fermé", objet) + ")";
  }
  if (possede(objet, etats.ouvertID) || possede(objet, etats.transparentID)) {
    const std::size_t avant = sortie.size();
    // A box listed because it is in sight is shut away by nothing: what it holds is judged from it
    // without a walk up the nest.
    const std::optional<bool> masque =
        vu && !ClasseUtils::heriteDe(objet.classe, "obstacle") ? std::optional<bool>(false) : std::nullopt;
    listerContenuDans(&objet, false, false, false, preposition, niveau + 1, sortie, masque);
    if (sortie.size() == avant) sortie += std::string(" (vide") + (estPluriel(objet) ? "s" : "") + ")";
  }
}

// --- Sentences ---

Resultat InstructionDire::executerDecrireContenu(const Intitule* contenant, std::string_view prefixe,
                                                 std::string_view texteSiRien, bool inclureCaches,
                                                 bool inclureNonVisibles, bool recursif,
                                                 PrepositionSpatiale preposition) {
  Resultat resultat(false, "", 1);
  const std::optional<std::vector<Objet*>> contenu =
      eju_.trouverContenu(contenant, inclureCaches, inclureNonVisibles, recursif, preposition);
  if (!contenu) return resultat;
  resultat.succes = true;

  const int decoratif = jeu_.etats.decoratifID;
  std::vector<Objet*> avecApercu, sansApercu, supportsDecoratifs;
  for (Objet* objet : *contenu) {
    if (possede(*objet, decoratif)) {
      // Other decorative things are part of the scenery the description already tells.
      if (estSupport(*objet)) supportsDecoratifs.push_back(objet);
    } else if (objet->propriete("aperçu") != nullptr) {
      avecApercu.push_back(objet);
    } else {
      sansApercu.push_back(objet);
    }
  }

  std::string& sortie = resultat.sortie;
  for (Objet* objet : avecApercu) {
    const std::string apercu = apercuNonCompte(*objet);
    if (apercu.empty()) {
      // Its aperçu has nothing to say this time: it is named with the others instead.
      sansApercu.push_back(objet);
    } else if (apercu != "-") {
      sortie += "{U}" + apercu;
      if (estSupport(*objet)) sortie += decrireSurSupport(*objet, "");
    }
  }
  for (Objet* support : supportsDecoratifs) sortie += decrireSurSupport(*support, "");

  if (!sansApercu.empty()) {
    sortie += prefixe;
    const std::size_t n = sansApercu.size();
    for (std::size_t k = 1; k <= n; ++k) {
      sortie += eju_.calculerIntituleElement(*sansApercu[k - 1], false, false);
      sortie += k < n - 1 ? ", " : (k == n - 1 ? " et " : ".");
    }
    for (Objet* objet : sansApercu) {
      if (!estSupport(*objet)) continue;
      const std::string rien =
          "{U}Il n’y a rien de particulier sur " + eju_.calculerIntituleElement(*objet, false, true) + ".";
      sortie += decrireSurSupport(*objet, rien);
    }
  }

  if (const auto* lieu = dynamic_cast<const Lieu*>(contenant)) sortie += decrireSortiesBloquees(*lieu);
  if (sortie.empty()) sortie = texteSiRien;
  return resultat;
}

std::string InstructionDire::apercuNonCompte(ElementJeu& element) {
  const ProprieteElement* apercu = element.propriete("aperçu");
  if (apercu == nullptr) return "";
  // Copied first: the blocks may evaluate conditions that read the game.
  const std::string valeur = apercu->valeur;
  const int nbAffichage = apercu->nbAffichage;
  return calculerDescription(valeur, nbAffichage, estIntact(element), ContexteTour{});
}

std::string InstructionDire::decrireSurSupport(Objet& support, std::string_view texteSiRien) {
  const std::string prefixe = "{U}Sur " + eju_.calculerIntituleElement(support, false, true) + " il y a ";
  return executerDecrireContenu(&support, prefixe, texteSiRien, false, false, false, PrepositionSpatiale::sur)
      .sortie;
}

// The doors and obstacles of a place belong to no position: they are told from its neighbours.
std::string InstructionDire::decrireSortiesBloquees(const Lieu& lieu) {
  const ListeEtats& etats = jeu_.etats;
  std::string sortie;
  for (const Voisin& voisin : lieu.voisins) {
    if (voisin.type != EClasseRacine::porte && voisin.type != EClasseRacine::obstacle) continue;
    Objet* objet = eju_.getObjet(voisin.id);
    if (objet == nullptr || !etats.estVisible(*objet, eju_)) continue;
    if (objet->propriete("aperçu") != nullptr) {
      const std::string apercu = apercuNonCompte(*objet);
      if (!apercu.empty() && apercu != "-") sortie += "{U}" + apercu;
      continue;
    }
    const std::string nom = ElementsJeuUtils::calculerIntituleGenerique(*objet, true);
    if (voisin.type == EClasseRacine::porte) {
      const int etat = possede(*objet, etats.ouvertID) ? etats.ouvertID : etats.fermeID;
      sortie += "{U}" + nom + (estPluriel(*objet) ? " sont " : " est ") +
                etats.obtenirIntituleEtatPourElementJeu(*objet, etat).value_or("") + ".";
    } else {
      sortie += "{U}" + nom + (estPluriel(*objet) ? " bloquent" : " bloque") + " la sortie (" +
                std::string(versTexte(voisin.localisation)) + ").";
    }
  }
  return sortie;
}

}  // namespace grivon
