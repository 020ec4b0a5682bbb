// Changing the player (position, what the player holds and wears, states) and the history of the game.

#include <algorithm>
#include <array>

#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "moteur/InstructionChanger.hpp"
#include "moteur/InstructionsUtils.hpp"

namespace grivon {

namespace {

// "les objets dans ceci": whose objects, and where they are.
struct ContenuNomme {
  // Compared with the end of the complement, already in lower case, so the entries must be in
  // lower case too.
  std::string_view fin;
  std::string_view mot;  // "ceci", "cela" or "ici"
  PrepositionSpatiale preposition;
};

// No entry is the end of another, so at most one matches and their order is free. The size must
// follow the number of rows: a row removed without lowering it would leave an entry with an empty
// ending, which matches every complement.
constexpr std::array<ContenuNomme, 7> contenusNommes = {{
    {"objets dans ceci", "ceci", PrepositionSpatiale::dans},
    {"objets sur ceci", "ceci", PrepositionSpatiale::sur},
    {"objets sous ceci", "ceci", PrepositionSpatiale::sous},
    {"objets dans cela", "cela", PrepositionSpatiale::dans},
    {"objets sur cela", "cela", PrepositionSpatiale::sur},
    {"objets sous cela", "cela", PrepositionSpatiale::sous},
    {"objets ici", "ici", PrepositionSpatiale::dans},
}};

}  // namespace

Resultat InstructionChanger::changerJoueur(const ElementsPhrase& instruction, const ContexteTour& contexte) {
  const std::string verbe = instruction.verbe.value_or("");
  const std::string mot = utf8::minuscules(verbe);
  if (mot == "se trouve") {
    return deplacer(instruction.sujet, instruction.preposition1, instruction.sujetComplement1, contexte);
  }
  if (mot == "possède") return joueurPossede(instruction, contexte);
  if (mot == "porte") return joueurPorte(instruction, contexte);
  if (mot == "est" || mot == "sont") {
    // Checked here because changerEtats takes a reference, which cannot be made from a null
    // player.
    if (jeu_.joueur == nullptr) return Resultat(false, "", 1);
    changerEtats(*jeu_.joueur, instruction);
    return Resultat(true, "", 1);
  }
  return Resultat(
      false, "{n}{+[Instruction « changer » : joueur : verbe pas pris en charge: « " + verbe + " ».]+}", 1);
}

Resultat InstructionChanger::joueurPossede(const ElementsPhrase& instruction, const ContexteTour& contexte) {
  // "Le joueur possède la clé" is turned into a move: the complement becomes the thing moved and
  // the player its destination, with "dans". Without such a noun group, the complement is read as
  // a group of objects, "les objets ici" for instance.
  if (instruction.sujetComplement1) {
    const Objet* joueur = jeu_.joueur;
    // The player's declared name is preferred; plain "joueur" stands in when there is no player or
    // no name.
    const GroupeNominal groupeJoueur = joueur != nullptr && joueur->intitule
                                           ? *joueur->intitule
                                           : GroupeNominal{std::nullopt, "joueur", std::nullopt};
    return deplacer(instruction.sujetComplement1, std::string("dans"), groupeJoueur, contexte);
  }
  return joueurPossedeContenu(utf8::minuscules(instruction.complement1.value_or("")), contexte);
}

Resultat InstructionChanger::joueurPossedeContenu(std::string_view complement, const ContexteTour& contexte) {
  // Comparing the end only lets an article come first: "les objets sur cela" matches "objets sur
  // cela", giving "cela" and the preposition sur.
  const auto contenu =
      std::find_if(contenusNommes.begin(), contenusNommes.end(),
                   [&](const ContenuNomme& candidat) { return complement.ends_with(candidat.fin); });
  if (contenu == contenusNommes.end()) {
    console::erreur("changerJoueur > possède : complément pas pris en charge: " + std::string(complement));
    return Resultat(false, "", 1);
  }
  const ElementJeu* source = nullptr;
  if (contenu->mot == "ici") {
    source = eju_.curLieu();
  } else {
    // The cast refuses a place or a counter as well as an absent argument: only an object is
    // accepted as the source.
    source = dynamic_cast<Objet*>(contenu->mot == "ceci" ? contexte.ceci : contexte.cela);
    if (source == nullptr) {
      console::erreur("Joueur possède " + std::string(contenu->fin) + ": " + std::string(contenu->mot) +
                      " n'est pas un objet.");
      return Resultat(false, "", 1);
    }
  }
  if (jeu_.joueur == nullptr || deplacerCopier_ == nullptr) return Resultat(false, "", 1);
  const auto objets = eju_.obtenirContenu(source, contenu->preposition);
  Resultat resultat(true, "", 1);
  // value_or makes its own copy of the list, so moving objects out of the source does not disturb
  // the loop. When no content is returned the loop does nothing, and the result stays a success.
  for (Objet* objet : objets.value_or(std::vector<Objet*>{})) {
    // The player stands among the objects of the place.
    if (objet == jeu_.joueur) continue;
    // A stack is moved whole: a quantity of 5 moves 5, and an object without a quantity counts as
    // one.
    const int quantite = objet->quantite().value_or(1);
    // The move stands on the left of && so that it is made even after a failure. With three
    // objects of which the second fails, the third is still moved and the result is a failure.
    resultat.succes =
        deplacerCopier_->exectuterDeplacerObjetVersDestination(*objet, "dans", *jeu_.joueur, quantite)
            .succes &&
        resultat.succes;
  }
  return resultat;
}

// Putting on is a move into the inventory followed by the state "porté"; taking off touches only
// the state, and so needs neither the player nor the mover.
Resultat InstructionChanger::joueurPorte(const ElementsPhrase& instruction, const ContexteTour& contexte) {
  const GroupeNominal* groupe = instruction.sujetComplement1 ? &*instruction.sujetComplement1 : nullptr;
  Objet* objet = InstructionsUtils::trouverObjetCible(instruction.complement1.value_or(""), groupe, contexte,
                                                      eju_, jeu_);
  if (objet == nullptr) return Resultat(false, "", 1);
  ListeEtats& etats = jeu_.etats;
  // Taking a garment off leaves it in the inventory.
  if (instruction.negation) {
    etats.retirerEtatIdElement(*objet, etats.porteID, true);
    return Resultat(true, "", 1);
  }
  if (jeu_.joueur == nullptr || deplacerCopier_ == nullptr) return Resultat(false, "", 1);
  // The move comes first because the object it returns may be another than the one given, and that
  // is the one to mark. A failed move returns null and leaves no state added.
  Objet* porte = deplacerCopier_->deplacerObjetVersDestination(*objet, "dans", *jeu_.joueur,
                                                               objet->quantite().value_or(1));
  if (porte == nullptr) return Resultat(false, "", 1);
  // What the player wears is what is now in the inventory, also when it joined a stack already there.
  etats.ajouterEtatIdElement(*porte, etats.porteID, true);
  return Resultat(true, "", 1);
}

Resultat InstructionChanger::changerHistorique(const ElementsPhrase& instruction) {
  const std::string verbe = instruction.verbe.value_or("");
  if (utf8::minuscules(verbe) != "contient") {
    return Resultat(
        false, "{n}{+[Instruction « changer » : historique : verbe pas pris en charge: « " + verbe + " ».]+}",
        1);
  }
  // Kept as "sauver" keeps it: quotes included, in lower case.
  const std::string entree = utf8::minuscules(utf8::rogner(instruction.complement1.value_or("")));
  std::vector<std::string>& sauvegardes = jeu_.sauvegardes;
  const bool present = std::find(sauvegardes.begin(), sauvegardes.end(), entree) != sauvegardes.end();
  if (instruction.negation) {
    // Erases each equal entry, and does nothing when there is none; removing an absent entry is
    // thus still a success.
    std::erase(sauvegardes, entree);
  } else if (!present) {
    sauvegardes.push_back(entree);
  }
  return Resultat(true, "", 1);
}

}  // namespace grivon
