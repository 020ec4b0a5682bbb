/*
 * Builds the author's debug sheets for one object, place, counter or direction, each as a single
 * marked-up string. A sheet starts with a heading and grows by titled blocks from section(), whose
 * text comes from private helpers reading the element, jeu_.etats and eju_. Lists of contents are
 * left to the describer reached through instructions_.dire(), and the holder shown beside the
 * place is worked out by porteur().
 */
#include <optional>
#include <string>

#include "modele/ClasseUtils.hpp"
#include "moteur/CompteursUtils.hpp"
#include "moteur/Debogueur.hpp"
#include "moteur/Instructions.hpp"

namespace grivon {

namespace {

// "dans ", "sous ", "sur ", or "? " for a position whose preposition is not known.
std::string motPreposition(PrepositionSpatiale preposition) {
  if (preposition == PrepositionSpatiale::inconnu) return "? ";
  // The trailing space belongs to the result, so porteur() can append the holder's name directly:
  // "sur " then "table".
  return std::string(PositionObjet::prepositionSpacialeToString(preposition)) + " ";
}

}  // namespace

// The title is asked for with forcerDefini set, so an object not moved yet is headed "la veste"
// and not "une veste".
std::string Debogueur::afficherDetailObjet(const Objet& objet) {
  std::string id = std::to_string(objet.id);
  // A copy shows both numbers: object 57 made from object 12 reads "57 (copie de 12)".
  if (objet.idOriginal) id += " (copie de " + std::to_string(*objet.idOriginal) + ")";
  std::string sortie = entete(eju_.calculerIntituleElement(objet, false, true), objet) + declaration(objet) +
                       section("type", ClasseUtils::getHierarchieClasse(objet.classe)) + section("ID", id) +
                       section("synonymes", synonymes(objet)) +
                       section("visible / accessible", visibleAccessible(objet)) +
                       section("états", jeu_.etats.obtenirIntitulesEtatsElementJeu(objet)) +
                       section("propriétés", proprietes(objet)) + section("emplacement", emplacement(objet));
  // Hidden and invisible things are shown too: the author wants to see what the player cannot.
  if (ClasseUtils::heriteDe(objet.classe, "contenant")) {
    sortie += section("contenu", contenu(objet, "dedans : ", "(dedans : vide)", PrepositionSpatiale::dans));
  }
  // Not an else: an object that inherits from both classes gets two contents sections, told apart
  // by "dedans" and "dessus".
  if (ClasseUtils::heriteDe(objet.classe, "support")) {
    sortie += section("contenu", contenu(objet, "dessus : ", "(dessus : vide)", PrepositionSpatiale::sur));
  }
  return sortie;
}

// A place is named by its declared noun group, as it has no quantity to agree with. A missing
// title still leaves its section, with empty text.
std::string Debogueur::afficherDetailLieu(const Lieu& lieu) {
  return entete(ElementsJeuUtils::calculerIntituleGenerique(lieu, false), lieu) + declaration(lieu) +
         section("titre", lieu.titre().value_or("")) +
         section("type", ClasseUtils::getHierarchieClasse(lieu.classe)) +
         section("synonymes", synonymes(lieu)) +
         section("états", jeu_.etats.obtenirIntitulesEtatsElementJeu(lieu)) +
         section("contenu", contenu(lieu, "Il y a ", "(vide)", PrepositionSpatiale::inconnu));
}

// The heading is put together here because it carries no gender or number, unlike what entete()
// writes.
std::string Debogueur::afficherDetailCompteur(const Compteur& compteur) {
  return "{* • " + ElementsJeuUtils::calculerIntituleGenerique(compteur, false) + "*}" +
         section("type", ClasseUtils::getHierarchieClasse(compteur.classe)) +
         section("valeur", CompteursUtils::nombreVersTexte(compteur.valeur));
}

std::string Debogueur::afficherDetailDirection(const Localisation& direction) {
  return "{* • " + ElementsJeuUtils::calculerIntituleGenerique(direction, false) + "*}" +
         section("type", ClasseUtils::getHierarchieClasse(direction.classe));
}

// Each section begins with its own break markup, so callers join sections with a plain + and no
// separator. Both views are copied into the result, so temporaries passed as arguments only have
// to live until the call returns.
std::string Debogueur::section(std::string_view titre, std::string_view contenu) {
  return "{n}{e}{_" + std::string(titre) + "_}{n}" + std::string(contenu);
}

// An element whose gender or number was never settled shows "?", so that the gap is seen.
std::string Debogueur::entete(std::string_view intitule, const ElementJeu& element) {
  const std::string genre = element.genre ? std::string(versTexte(*element.genre)) : "?";
  const std::string nombre = element.nombre ? std::string(versTexte(*element.nombre)) : "?";
  return "{* • " + std::string(intitule) + "*} (" + genre + ", " + nombre + ")";
}

// The author goes from what the game holds back to the sentence that declared it.
std::string Debogueur::declaration(const ElementJeu& element) {
  // A line of zero or less means that no declaration line is known; the whole section is then
  // dropped, title included.
  if (element.ligne <= 0) return "";
  return section("déclaration", "ligne " + std::to_string(element.ligne));
}

std::string Debogueur::synonymes(const ElementJeu& element) {
  // An absent list and an empty one read the same.
  if (!element.synonymes || element.synonymes->empty()) return "(aucun)";
  std::string texte;
  for (const GroupeNominal& synonyme : *element.synonymes) {
    if (!texte.empty()) texte += ", ";
    texte += synonyme.enTexte();
  }
  return texte;
}

std::string Debogueur::proprietes(const ElementJeu& element) {
  if (element.proprietes.empty()) return "(néant)";
  std::string texte;
  for (const ProprieteElement& propriete : element.proprietes) {
    // Quotes tell text from other values: a "mots" property holding 12 is shown as "12" in quotes,
    // a property of another type as a bare 12.
    const bool mots = propriete.type == TypeValeur::mots;
    texte += propriete.nom + " : " + (mots ? "\"" + propriete.valeur + "\"" : propriete.valeur) + "{u}";
  }
  return texte;
}

// The two answers are asked for separately, so a sheet can read "oui / non" for a thing that is
// seen but out of reach.
std::string Debogueur::visibleAccessible(const Objet& objet) {
  const ListeEtats& etats = jeu_.etats;
  return std::string(etats.estVisible(objet, eju_) ? "oui" : "non") + " / " +
         (etats.estAccessible(objet, eju_) ? "oui" : "non");
}

// The place is found by climbing through all the holders, while porteur() names only the nearest
// one: a key in a box in the kitchen gives the kitchen, then the box in brackets. "aucun" also
// covers a chain of holders that reaches no place.
std::string Debogueur::emplacement(const Objet& objet) {
  const std::optional<int> idLieu = eju_.getLieuObjet(&objet);
  const Lieu* lieu = idLieu ? eju_.getLieu(*idLieu) : nullptr;
  return (lieu ? lieu->nom : std::string("aucun")) + porteur(objet);
}

// Nothing for an object laid in a place (or standing between places): the place already says it.
std::string Debogueur::porteur(const Objet& objet) {
  if (!objet.position || objet.position->cibleType != EClasseRacine::objet) return "";
  const PositionObjet& position = *objet.position;
  // The player is an object too, so this test must come before the general case, which would show
  // the player as an ordinary support.
  if (jeu_.joueur != nullptr && position.cibleId == jeu_.joueur->id) {
    return jeu_.etats.possedeEtatIdElement(&objet, jeu_.etats.porteID, eju_) ? " (porté par joueur)"
                                                                             : " (dans inventaire joueur)";
  }
  // A holder's id that matches no object gives "?", so the sheet is still produced.
  const Objet* support = eju_.getObjet(position.cibleId);
  return " (" + motPreposition(position.pre) + (support ? support->nom : std::string("?")) + ")";
}

std::string Debogueur::contenu(const Intitule& contenant, std::string_view prefixe,
                               std::string_view texteSiRien, PrepositionSpatiale preposition) {
  // Only the text of the result is kept.
  return instructions_.dire()
      .executerDecrireContenu(&contenant, prefixe, texteSiRien, true, true, false, preposition)
      .sortie;
}

}  // namespace grivon
