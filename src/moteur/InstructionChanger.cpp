/*
 * Carries out the instruction "changer" by finding what is to be changed, then handing over to the
 * method for that kind of target. The subject decides first: the player, the history, "ceci" and
 * "cela" are told apart by name, and any other subject is looked up among the elements of the
 * game. Without a subject, the instruction must name a property, whose value is changed here
 * directly. Each path ends in a Resultat whose flag tells success and whose text, when there is
 * one, describes the refusal.
 */
#include "moteur/InstructionChanger.hpp"

#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "moteur/CompteursUtils.hpp"
#include "moteur/InstructionsUtils.hpp"

namespace grivon {

namespace {

std::string enErreur(std::string_view message) {
  return "{n}{+[Instruction « changer » : " + std::string(message) + "]+}";
}

// "augmentent" is read as "augmente", "valent" as "vaut", "sont" as "est"; absent for any other verb.
std::optional<std::string> verbeDeValeur(std::string_view verbe) {
  // The plural is brought back to the singular so that the code changing the value has one
  // spelling per operation: "Valent" gives "vaut". "est" is accepted here for a property, whereas
  // changerCompteur refuses it.
  const std::string mot = utf8::minuscules(verbe);
  if (mot == "augmente" || mot == "augmentent") return "augmente";
  if (mot == "diminue" || mot == "diminuent") return "diminue";
  if (mot == "vaut" || mot == "valent") return "vaut";
  if (mot == "est" || mot == "sont") return "est";
  return std::nullopt;
}

}  // namespace

// The empty value is static because a reference is returned. Otherwise the reference points into
// the instruction, so it must not be kept longer than the instruction itself.
const ValeurLue& InstructionChanger::valeurDe(const ElementsPhrase& instruction) {
  static const ValeurLue sansValeur;
  return instruction.valeur ? *instruction.valeur : sansValeur;
}

Resultat InstructionChanger::executerChanger(const ElementsPhrase& instruction,
                                             const ContexteTour& contexte) {
  if (verbeux_) {
    console::trace("executerChanger: " +
                   (instruction.sujet ? instruction.sujet->enTexte() : std::string("(propriété)")) + " " +
                   instruction.verbe.value_or("") + " " + instruction.complement1.value_or(""));
  }
  if (instruction.sujet) {
    // These four names are tested before the look-up, so they take precedence over an element of
    // the game bearing the same name. Only the noun is compared, in lower case; an adjective does
    // not count.
    const std::string nom = utf8::minuscules(instruction.sujet->nom);
    if (nom == "joueur") return changerJoueur(instruction, contexte);
    if (nom == "historique") return changerHistorique(instruction);
    if (nom == "ceci") return changerArgument(contexte.ceci, "ceci", instruction, contexte);
    if (nom == "cela") return changerArgument(contexte.cela, "cela", instruction, contexte);
    return changerSujetNomme(instruction, contexte);
  }
  // Read only when there is no subject: an instruction that has both is handled through its
  // subject.
  if (instruction.proprieteSujet) return changerPropriete(instruction, contexte);
  console::erreur("executerChanger : pas de sujet ni de propriété, instruction: " + instruction.infinitif +
                  " " + instruction.complement1.value_or(""));
  return Resultat(false, "", 1);
}

Resultat InstructionChanger::changerArgument(Intitule* argument, std::string_view mot,
                                             const ElementsPhrase& instruction,
                                             const ContexteTour& contexte) {
  // A dynamic_cast of a null pointer gives null, so an argument that is absent in this turn passes
  // both tests and ends in the console error below.
  if (auto* element = dynamic_cast<ElementJeu*>(argument))
    return changerElementJeu(*element, instruction, contexte);
  if (auto* compteur = dynamic_cast<Compteur*>(argument))
    return changerCompteur(*compteur, instruction, contexte);
  console::erreur("executer changer " + std::string(mot) + ": " + std::string(mot) +
                  " n'est pas un élément du jeu ou un compteur.");
  return Resultat(false, "", 1);
}

Resultat InstructionChanger::changerSujetNomme(const ElementsPhrase& instruction,
                                               const ContexteTour& contexte) {
  const GroupeNominal& sujet = *instruction.sujet;
  const std::string texte = sujet.enTexte();
  const auto correspondance = eju_.trouverCorrespondance(&sujet, false, false);
  // A direction is no thing to change: it counts as nothing found.
  const std::size_t nbObjets = correspondance ? correspondance->objets.size() : 0;
  const std::size_t nbLieux = correspondance ? correspondance->lieux.size() : 0;
  const std::size_t nbCompteurs = correspondance ? correspondance->compteurs.size() : 0;
  // Counts the kinds found, not the elements: three objects alone give 1, one object and one
  // counter give 2.
  const int nbSortes = (nbObjets > 0) + (nbLieux > 0) + (nbCompteurs > 0);

  if (nbSortes == 0) {
    return Resultat(false, "{+[Instruction « changer » : le sujet « " + texte + " » n’a pas été trouvé.]+}",
                    1);
  }
  // Two kinds are refused even with a single element of each, since nothing here ranks an object
  // above a place or a counter.
  if (nbSortes > 1) {
    return Resultat(false, enErreur("plusieurs éléments (lieux ET objets) trouvés pour « " + texte + " »."),
                    1);
  }
  // Exactly one of the three counts is above zero here, so at most one of these tests holds, and
  // front() has an element to give.
  if (nbObjets == 1) return changerElementJeu(*correspondance->objets.front(), instruction, contexte);
  if (nbLieux == 1) return changerElementJeu(*correspondance->lieux.front(), instruction, contexte);
  if (nbCompteurs == 1) return changerCompteur(*correspondance->compteurs.front(), instruction, contexte);
  const std::string_view sorte = nbObjets > 0 ? "objets" : (nbLieux > 0 ? "lieux" : "compteurs");
  return Resultat(false, enErreur("plusieurs " + std::string(sorte) + " trouvés pour « " + texte + " »."), 1);
}

Resultat InstructionChanger::changerPropriete(const ElementsPhrase& instruction,
                                              const ContexteTour& contexte) {
  // The reference is resolved in place: work on this instruction's own copy of it.
  ProprieteJeu propriete = *instruction.proprieteSujet;
  // A counted number is refused before any look-up, as it is calculated and not set; only the two
  // kinds that belong to an element go on.
  switch (propriete.type) {
    case TypeProprieteJeu::nombreDeClasseAttributs:
    case TypeProprieteJeu::nombreDeClasseAttributsPosition:
      return Resultat(false, "{+[Je ne peux pas changer directement une propriété calculée]+}", 1);
    case TypeProprieteJeu::proprieteElement:
    case TypeProprieteJeu::nombreDeProprieteElement:
      break;
    case TypeProprieteJeu::inconnu:
      console::erreur("executerChanger > Type de propriété non pris en charge: " + propriete.enTexte());
      return Resultat(false, "", 1);
  }

  // Must come before the reading of propriete.element further down, which relies on the resolved
  // reference.
  const CibleValeur cible = InstructionsUtils::trouverProprieteCible(propriete, contexte, eju_, jeu_);
  if (cible.propriete == nullptr) {
    return Resultat(false, enErreur("propriété pas trouvée : « " + propriete.enTexte() + " »."), 1);
  }
  // The verb is checked once the property is found: when both are wrong, the message is about the
  // property.
  const std::string verbe = instruction.verbe.value_or("");
  const std::optional<std::string> verbeRetenu = verbeDeValeur(verbe);
  if (!verbeRetenu) {
    return Resultat(
        false,
        enErreur("propriété « " + propriete.enTexte() + " » : verbe pas pris en charge: « " + verbe + " »."),
        1);
  }
  CompteursUtils::changerValeurCompteurOuPropriete(cible.propriete, *verbeRetenu, valeurDe(instruction), eju_,
                                                   contexte);

  // The last unit of a stack gone, the stack leaves the game.
  auto* objet = dynamic_cast<Objet*>(propriete.element);
  // A quantity that is absent does not equal 0, so an object without one stays in the game, as
  // does a stack going from 3 to 2. The cast gives null when the element is not an object, hence
  // the null test before quantite().
  if (propriete.type == TypeProprieteJeu::proprieteElement && cible.propriete->nom == "quantité" &&
      objet != nullptr && objet->quantite() == 0) {
    // The value is already changed at this point, so a removal that fails is only logged and the
    // result remains a success.
    if (!InstructionDeplacerCopier::retirerObjetDuJeu(jeu_, *objet)) {
      console::erreur("executerChanger >> pas pu retrouver l’objet à supprimer (quantité à atteint 0).");
    }
  }
  return Resultat(true, "", 1);
}

}  // namespace grivon
