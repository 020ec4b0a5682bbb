/*
 * Decides whether a scenario condition holds by walking its tree of et, ou and soit links down to
 * simple conditions. Each simple condition is settled in two stages: its subject is first resolved
 * to a Cible, then the runtime type of what was found selects the evaluator that reads the verb. A
 * Cible can point at something that belongs to the game or own a temporary counter or name built
 * for the question, so typed quantities, rule counts and property values go through the same
 * evaluators as declared things. A subject or verb that cannot be handled is reported on the
 * console and counts as false, and the negation is applied after that.
 */
#include "moteur/ConditionsUtils.hpp"

#include <algorithm>

#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "moteur/CompteursUtils.hpp"
#include "moteur/Reactions.hpp"

namespace grivon {

namespace {

// The comparison is exact, so callers lower the verb first and list each accepted form in lower
// case, singular and plural.
bool estUnDe(std::string_view mot, std::initializer_list<std::string_view> formes) {
  return std::find(formes.begin(), formes.end(), mot) != formes.end();
}

// Wraps a bare word so that it can serve as a subject. The object is a plain Intitule, so none of
// the casts in evaluer match it and it ends in evaluerIntitule. The caller owns it.
std::unique_ptr<Intitule> intituleNomme(const std::string& nom) {
  return std::make_unique<Intitule>(nom, GroupeNominal{std::nullopt, nom, std::nullopt},
                                    &ClassesRacines::Intitule);
}

// "la préposition de ceci", "préposition cela": the preposition typed before an argument.
bool estPrepositionArgument(const Condition& condition) {
  // The subject is tested as well, so that a condition with no subject at all still reaches the
  // error in evaluer instead of being quietly false.
  return condition.sujet && (condition.sorteSujet == SujetCondition::prepositionCeci ||
                             condition.sorteSujet == SujetCondition::prepositionCela);
}

std::string complementDe(const Condition& condition) {
  return condition.complement.value_or("");
}

// The complement is expected with its quotes, so the name is quoted before comparing: a subject
// named Sous matches the complement "sous" in quotes, whatever the case. A complement without
// quotes, or a missing one, cannot match.
bool vautNom(const Condition& condition, const Intitule& sujet) {
  return utf8::minuscules(complementDe(condition)) == utf8::minuscules("\"" + sujet.nom + "\"");
}

// Only reports; the caller still has to return false itself.
void verbeInconnu(const Condition& condition, std::string_view connus) {
  console::erreur("siEstVraiSansLien > verbe « " + condition.verbe +
                  " » pas pris en charge. Les verbes connus sont : " + std::string(connus));
}

}  // namespace

// A node that holds a simple condition is answered from it, and its sub-conditions are then
// ignored. Absent results do not travel upwards: a parent reads an absent child as false, so the
// caller sees absent only when the node it passed is itself unusable.
std::optional<bool> ConditionsUtils::siEstVrai(const ConditionMulti& condition,
                                               const ContexteTour& contexte) {
  if (condition.condition) return siEstVraiSansLien(*condition.condition, contexte);
  // Without this test an empty node linked by et would run through no sub-condition and come out
  // true.
  if (condition.sousConditions.empty()) {
    console::erreur("siEstVrai > condition et/ou sous-conditions non trouvées");
    return std::nullopt;
  }
  switch (condition.typeLienSousConditions) {
    case LienCondition::et:
      // Stops at the first sub-condition that is not true; the ones after it are not evaluated and
      // so report nothing.
      for (const ConditionMulti& sous : condition.sousConditions) {
        if (!siEstVrai(sous, contexte).value_or(false)) return false;
      }
      return true;
    case LienCondition::ou:
      for (const ConditionMulti& sous : condition.sousConditions) {
        if (siEstVrai(sous, contexte).value_or(false)) return true;
      }
      return false;
    case LienCondition::soit: {
      // Exactly one sub-condition must hold. With true, false, true the count reaches 2 on the
      // third and the answer is false at once; with true, false, false it ends at 1 and the answer
      // is true. The increment sits after the && so that it runs for true sub-conditions only.
      int vraies = 0;
      for (const ConditionMulti& sous : condition.sousConditions) {
        if (siEstVrai(sous, contexte).value_or(false) && ++vraies > 1) return false;
      }
      return vraies == 1;
    }
    default:  // the simplified tree joins sub-conditions by et, ou or soit only: any other link is refused
      console::erreur("siEstVrai > typeLien pas pris en charge (et|ou|soit sont pris en charge) > ");
      return std::nullopt;
  }
}

bool ConditionsUtils::siEstVraiSansLien(const Condition& condition, const ContexteTour& contexte) {
  const bool resultat = evaluer(condition, contexte);
  // The negation applies to whatever was decided, including "not evaluated".
  return condition.negation ? !resultat : resultat;
}

// Looks for one whole entry, not for a part of one. The complement is trimmed, lowered and quoted,
// then compared exactly, so an entry is found only if it is stored in lower case with its quotes.
// Searching for Porte finds the entry "porte" but not "porte ouverte".
bool ConditionsUtils::historiqueContient(const Condition& condition) const {
  std::string recherche = utf8::minuscules(utf8::rogner(complementDe(condition)));
  // Must come before the look at the first character below, since front() on an empty string is
  // undefined.
  if (recherche.empty()) {
    console::erreur("check si l’historique contient >>> recherche vide");
    return false;
  }
  // Only the opening character is checked: text that already starts with a quote is taken as fully
  // quoted and left alone.
  if (recherche.front() != '"') recherche = "\"" + recherche + "\"";
  return std::find(jeu_.sauvegardes.begin(), jeu_.sauvegardes.end(), recherche) != jeu_.sauvegardes.end();
}

// Settles first the two questions that need no resolved subject, then finds the subject and hands
// over by its type. The result is the answer before negation, so each false returned here after an
// error becomes true for a negated condition.
bool ConditionsUtils::evaluer(const Condition& condition, const ContexteTour& contexte) {
  const std::string verbe = utf8::minuscules(condition.verbe);
  if (condition.sujet && utf8::minuscules(condition.sujet->nom) == "historique" && verbe == "contient") {
    return historiqueContient(condition);
  }
  // "si le score est un compteur": whether the game declares that counter at all (it may not).
  if (estUnDe(verbe, {"est", "sont"}) && condition.sorteSujet == SujetCondition::parNom && condition.sujet &&
      condition.sujetComplement && condition.sujetComplement->nom == "compteur" &&
      !condition.proprieteSujet) {
    // Asked ahead of trouverSujet because an undeclared counter is a normal "no" here, whereas the
    // general path would report it as a subject that was not found.
    const auto correspondance = eju_.trouverCorrespondance(&*condition.sujet, false, false);
    return correspondance && !correspondance->compteurs.empty();
  }
  // This local must live until the evaluator returns: it may own the temporary counter or name
  // that the evaluators receive by reference.
  const Cible sujet = trouverSujet(condition, contexte);
  // "examiner la table" has no preposition: "la préposition de ceci est sous" is then simply false.
  if (!sujet && estPrepositionArgument(condition)) return false;
  if (!sujet) {
    console::erreur("siEstVraiSansLien > Condition sans sujet pas gérée: " +
                    (condition.sujet ? condition.sujet->enTexte() : std::string()));
    return false;
  }
  // The runtime type decides which verbs are understood. A typed quantity, for instance, arrives
  // as a Compteur and can be compared with a number, while a typed preposition matches none of the
  // three casts and is treated as a plain name.
  if (auto* element = dynamic_cast<ElementJeu*>(sujet.intitule))
    return evaluerElement(condition, *element, contexte);
  if (auto* compteur = dynamic_cast<Compteur*>(sujet.intitule))
    return evaluerCompteur(condition, *compteur, contexte);
  if (auto* direction = dynamic_cast<Localisation*>(sujet.intitule)) {
    return evaluerDirection(condition, *direction, contexte);
  }
  return evaluerIntitule(condition, *sujet.intitule, contexte);
}

// Turns the kind of subject into something that can be evaluated. An empty Cible means that
// nothing was found, and evaluer then answers false. Kinds that stand for a number become a
// temporary Compteur, kinds that stand for a word a temporary Intitule.
Cible ConditionsUtils::trouverSujet(const Condition& condition, const ContexteTour& contexte) {
  if (!condition.sujet) return {};
  const GroupeNominal& sujet = *condition.sujet;
  const Evenement* evenement = contexte.evenement;
  switch (condition.sorteSujet) {
    case SujetCondition::ici:
      return Cible(eju_.curLieu());
    case SujetCondition::ceci:
    case SujetCondition::cela: {
      const bool estCeci = condition.sorteSujet == SujetCondition::ceci;
      Intitule* argument = estCeci ? contexte.ceci : contexte.cela;
      if (argument == nullptr) {
        console::avertissement(std::string("siEstVraiSansLien: ") + (estCeci ? "ceci" : "cela") +
                               " est null.");
      }
      return Cible(argument);
    }
    case SujetCondition::quantiteTapeeCeci:
    case SujetCondition::quantiteTapeeCela: {
      // Stays absent when there is no event or the player typed no quantity, and then counts as 0.
      // A typed 3 gives a counter worth 3, which "vaut 3" and "atteint 2" both accept.
      std::optional<int> quantite;
      if (evenement) {
        quantite = condition.sorteSujet == SujetCondition::quantiteTapeeCeci ? evenement->quantiteCeci
                                                                             : evenement->quantiteCela;
      }
      return Cible(std::make_unique<Compteur>(sujet.nom, quantite.value_or(0)));
    }
    case SujetCondition::quantiteDeCeci:
    case SujetCondition::quantiteDeCela: {
      // The cast gives null both for a missing argument and for one that is not a game element,
      // such as a direction; neither has a quantity to compare. An element without a quantity
      // counts as 0.
      const auto* element = dynamic_cast<const ElementJeu*>(
          condition.sorteSujet == SujetCondition::quantiteDeCeci ? contexte.ceci : contexte.cela);
      if (element == nullptr) return {};
      return Cible(std::make_unique<Compteur>(sujet.nom, element->quantite().value_or(0)));
    }
    case SujetCondition::prepositionCeci:
      // The two prepositions are stored differently: the one of ceci is optional, the one of cela
      // is a string whose emptiness means none. Each test has to follow its own field.
      if (!evenement || !evenement->prepositionCeci) return {};
      return Cible(intituleNomme(*evenement->prepositionCeci));
    case SujetCondition::prepositionCela:
      if (!evenement || evenement->prepositionCela.empty()) return {};
      return Cible(intituleNomme(evenement->prepositionCela));
    case SujetCondition::regle:
      // A count of 0 is treated like no count: the condition is not being asked from a rule that
      // has been triggered.
      if (!contexte.declenchements || *contexte.declenchements == 0) {
        console::avertissement(
            "siEstVraiSansLien: règle: il ne s’agit pas d’une règle (« déclenchements » pas défini).");
        return {};
      }
      // evaluerCompteur recognises the rule counter by this exact name, so the two texts must
      // change together.
      return Cible(std::make_unique<Compteur>("déclenchements règle", *contexte.declenchements));
    case SujetCondition::infinitifAction:
      if (!evenement || !evenement->infinitif) return {};
      return Cible(intituleNomme(*evenement->infinitif));
    case SujetCondition::vers:
      return trouverVoisinVers(sujet, contexte);
    case SujetCondition::parNom:
      break;
  }
  return trouverSujetParNom(condition, contexte);
}

// Finds what lies in a direction from the current game state: the epithet gives the direction and
// the noun tells what to look for there. A word that is no known direction gives an empty target.
Cible ConditionsUtils::trouverVoisinVers(const GroupeNominal& sujet, const ContexteTour& contexte) {
  std::string mot = sujet.epithete.value_or("");
  const std::string cle = utf8::minuscules(mot);
  // The direction may be an argument of the command. Its name then replaces the word, taken from
  // its noun group when it has one, so that the search below works on a real direction name and
  // not on "ceci".
  if (cle == "ceci" || cle == "cela") {
    const Intitule* argument = cle == "ceci" ? contexte.ceci : contexte.cela;
    if (argument == nullptr) return {};
    mot = argument->intitule ? argument->intitule->nom : argument->nom;
  }
  const Localisation* direction =
      ElementsJeuUtils::trouverLocalisation(GroupeNominal{std::nullopt, mot, std::nullopt});
  if (direction == nullptr) return {};
  const std::string nom = utf8::minuscules(sujet.nom);
  // Testing the prefix accepts the singular and the plural. A sortie yields the place on the other
  // side, a porte the door object, and any other noun is looked up as an obstacle.
  if (nom.starts_with("sortie"))
    return Cible(eju_.getLieu(eju_.getVoisinDirectionID(*direction, EClasseRacine::lieu)));
  if (nom.starts_with("porte"))
    return Cible(eju_.getObjet(eju_.getVoisinDirectionID(*direction, EClasseRacine::porte)));
  return Cible(eju_.getObjet(eju_.getVoisinDirectionID(*direction, EClasseRacine::obstacle)));
}

// Tries the names in a fixed order: a single element, then a single counter, then the property
// phrase. An element therefore hides a counter that answers to the same name. The subject is
// dereferenced untested, so callers must have checked it, as trouverSujet does.
Cible ConditionsUtils::trouverSujetParNom(const Condition& condition, const ContexteTour& contexte) {
  const GroupeNominal& sujet = *condition.sujet;
  const auto correspondance = eju_.trouverCorrespondance(&sujet, false, false);
  if (correspondance) {
    if (correspondance->elements.size() == 1) return Cible(correspondance->elements.front());
    // An ambiguous name is refused instead of picking one, and the property phrase is not tried
    // either.
    if (correspondance->elements.size() > 1 || correspondance->compteurs.size() > 1) {
      console::erreur("siEstVraiSansLien >>> plusieurs éléments trouvés pour le sujet: " + sujet.enTexte());
      return {};
    }
    if (correspondance->compteurs.size() == 1) return Cible(correspondance->compteurs.front());
  }
  if (condition.proprieteSujet) {
    // A copy: finding the target resolves the reference's element and class.
    ProprieteJeu propriete = *condition.proprieteSujet;
    CibleValeur valeur = InstructionsUtils::trouverProprieteCible(propriete, contexte, eju_, jeu_);
    // Ownership moves into the returned Cible because valeur is destroyed at the end of this
    // block.
    if (valeur.compte) return Cible(std::unique_ptr<Intitule>(std::move(valeur.compte)));
    if (valeur.propriete) {
      // A property that converts to a counter can be used with "dépasse" and "atteint". When the
      // conversion gives null, its text becomes a plain name, which "vaut" compares with a quoted
      // complement.
      if (auto compteur = CompteursUtils::proprieteElementVersCompteur(*valeur.propriete)) {
        return Cible(std::unique_ptr<Intitule>(std::move(compteur)));
      }
      return Cible(intituleNomme(valeur.propriete->valeur));
    }
  }
  console::erreur("siEstVraiSansLien >>> pas d’élément trouvé pour pour le sujet: " + sujet.enTexte());
  return {};
}

// Handles the verbs for places, objects and other game elements. For "est" and "contient" the test
// on a named argument has to come before the general one, which would otherwise take "ceci" or
// "cela" for an ordinary complement.
bool ConditionsUtils::evaluerElement(const Condition& condition, ElementJeu& element,
                                     const ContexteTour& contexte) {
  const std::string verbe = utf8::minuscules(condition.verbe);
  const Intitule* argument = argumentNomme(condition, contexte);
  // "si cela est ceci": the two arguments of the command are one element.
  if (estUnDe(verbe, {"est", "sont"}) && argument) return argument == &element;
  if (estUnDe(verbe, {"est", "sont"})) return verifierConditionEst(condition, &element);
  // "si ceci contient cela": cela is inside ceci (or on it), at any depth.
  if (estUnDe(verbe, {"contient", "contiennent"}) && argument) return contientADesNiveaux(element, *argument);
  if (estUnDe(verbe, {"contient", "contiennent"})) {
    // Without an argument, the one question supported is whether there is any object inside, as in
    // "un objet" or "d’objet". Both forms of the apostrophe are listed because the comparison is
    // exact.
    const auto& groupe = condition.sujetComplement;
    const std::string determinant = groupe ? utf8::rogner(groupe->determinant.value_or("")) : std::string();
    if (!groupe || groupe->nom != "objet" || !estUnDe(determinant, {"un", "d'", "d’"})) {
      console::erreur("siEstVraiSansLien > condition « contient » pas encore gérée pour le complément " +
                      complementDe(condition));
      return false;
    }
    // What is in the inventory is held by the player, so the player is searched in its place when
    // the game has one.
    const ElementJeu* contenant = element.nom == "inventaire" && jeu_.joueur ? jeu_.joueur : &element;
    return eju_.verifierContientObjet(*contenant);
  }
  if (estUnDe(verbe, {"existe", "existent"})) return verifierConditionExiste(condition, &element, contexte);
  if (estUnDe(verbe, {"possède", "possèdent", "porte", "portent"})) {
    // The verb is already one of four forms, so this prefix is enough to tell the two verbs apart,
    // singular or plural. It selects both the wording of the error and the state to read.
    const bool possede = verbe.starts_with("poss");
    if (utf8::minuscules(element.nom) != "joueur") {
      console::erreur(std::string("siEstVraiSansLien > condition « ") + (possede ? "possède" : "porte") +
                      " » prise en charge uniquement pour le joueur.");
      return false;
    }
    const Objet* objet = trouverObjetCible(
        complementDe(condition), condition.sujetComplement ? &*condition.sujetComplement : nullptr, contexte);
    // trouverObjetCible has already reported why there is no object, so nothing more is logged.
    if (objet == nullptr) return false;
    return jeu_.etats.possedeEtatIdElement(objet, possede ? jeu_.etats.possedeID : jeu_.etats.porteID, eju_);
  }
  if (estUnDe(verbe, {"se trouve", "se trouvent"})) return seTrouve(condition, element, contexte);
  if (estUnDe(verbe, {"réagit", "réagissent"})) return reagit(condition, element, contexte);
  if (estUnDe(verbe, {"vaut", "valent"})) return vautNom(condition, element);
  verbeInconnu(condition, "être, contenir, exister, posséder, porter, se trouver, réagir et valoir.");
  return false;
}

// The argument of the command that the complement names alone ("ceci", "cela"), or null.
const Intitule* ConditionsUtils::argumentNomme(const Condition& condition, const ContexteTour& contexte) {
  const auto& groupe = condition.sujetComplement;
  // A determinant or an epithet makes the group a description to be searched for, not the bare
  // word.
  if (!groupe || groupe->determinant || groupe->epithete) return nullptr;
  const std::string nom = utf8::minuscules(groupe->nom);
  // The argument may itself be null. The caller then sees the same result as for an ordinary
  // complement and carries on with its general handling.
  if (nom == "ceci") return contexte.ceci;
  if (nom == "cela") return contexte.cela;
  return nullptr;
}

// Up from the contained element through its holders, never more steps than there are objects: a loop
// already in the game cannot hold the walk.
bool ConditionsUtils::contientADesNiveaux(const ElementJeu& contenant, const Intitule& contenu) {
  // Something that is not an object has no position to climb from: the cast gives null and the
  // answer is false. For a key in a box in a chest, asking about the chest compares the box first,
  // climbs to it, then finds the chest and answers true.
  const auto* courant = dynamic_cast<const Objet*>(&contenu);
  for (std::size_t pas = 0; courant != nullptr && pas <= jeu_.objets.size(); ++pas) {
    // The climb ends at the first holder that is not an object, or at an object with no position.
    if (!courant->position || courant->position->cibleType != EClasseRacine::objet) return false;
    if (courant->position->cibleId == contenant.id) return true;
    courant = eju_.getObjet(courant->position->cibleId);
  }
  return false;
}

// Ceci or cela reacts when one of its reactions answers the command: about the other argument when there
// is one, else about nothing. Any other element reacts when it has any reaction at all.
bool ConditionsUtils::reagit(const Condition& condition, const ElementJeu& element,
                             const ContexteTour& contexte) {
  const auto* objet = dynamic_cast<const Objet*>(&element);
  if (objet == nullptr || !objet->reactions || objet->reactions->empty()) return false;
  // The word used in the condition decides, not the element: an object called by its own name
  // takes the last branch even when it is also ceci.
  const std::string sujet = condition.sujet ? utf8::minuscules(condition.sujet->nom) : std::string();
  if (sujet == "ceci") return reactions::reactionQuiRepond(*objet, contexte.cela) != nullptr;
  if (sujet == "cela") return reactions::reactionQuiRepond(*objet, contexte.ceci) != nullptr;
  return true;
}

// Resolves the destination, then compares it with the direct position of the object. Unlike
// contientADesNiveaux it does not climb through holders.
bool ConditionsUtils::seTrouve(const Condition& condition, const ElementJeu& element,
                               const ContexteTour& contexte) {
  const auto* objet = dynamic_cast<const Objet*>(&element);
  // "dans ceci" and "ici" both come with a noun group that holds the bare word.
  const std::string complement =
      utf8::minuscules(condition.sujetComplement ? condition.sujetComplement->nom : complementDe(condition));
  const ElementJeu* destination = nullptr;
  if (complement == "ici") {
    destination = eju_.curLieu();
  } else if (complement == "ceci" || complement == "cela") {
    const Intitule* argument = complement == "ceci" ? contexte.ceci : contexte.cela;
    // Only a place is accepted as destination here. A direction also leaves it null but raises no
    // error, so the answer is quietly false.
    destination = dynamic_cast<const Lieu*>(argument);
    if (destination == nullptr && dynamic_cast<const Localisation*>(argument) == nullptr) {
      console::erreur("siEstVraiSansLien > condition se trouve dans " + complement + ": " + complement +
                      " n’est pas un lieu " + complement + "=" +
                      (argument ? argument->nom : std::string("null")));
    }
  } else if (condition.sujetComplement) {
    const auto correspondance = eju_.trouverCorrespondance(&*condition.sujetComplement, false, false);
    if (!correspondance || correspondance->elements.empty()) {
      console::erreur("siEstVraiSansLien > condition se trouve: pas de correspondance trouvée pour dest=" +
                      complement);
    } else if (correspondance->elements.size() > 1) {
      console::erreur(
          "siEstVraiSansLien > condition se trouve: plusieurs correspondances trouvées pour dest=" +
          complement);
    } else {
      destination = correspondance->elements.front();
    }
  }
  // Every unresolved case meets here: no destination, a subject that is not an object, or an
  // object without a position.
  if (destination == nullptr || objet == nullptr || !objet->position) return false;
  return objet->position->cibleId == destination->id;
}

// The words "ceci" and "cela" are taken from the context before any search by name. The result is
// null, with a message, unless exactly one object answers.
Objet* ConditionsUtils::trouverObjetCible(std::string_view complement, const GroupeNominal* groupe,
                                          const ContexteTour& contexte) {
  const std::string cle = utf8::minuscules(complement);
  if (cle == "ceci" || cle == "cela") {
    auto* objet = dynamic_cast<Objet*>(cle == "ceci" ? contexte.ceci : contexte.cela);
    if (objet == nullptr)
      console::erreur("ConditionsUtils > trouverObjetCible > " + cle + " n’est pas un objet.");
    return objet;
  }
  if (groupe != nullptr) {
    const std::vector<Objet*> objets = eju_.trouverObjet(*groupe, false);
    if (objets.size() == 1) return objets.front();
    console::avertissement("Instructions > trouverObjetCible > plusieurs correspondances trouvées pour :" +
                           std::string(complement));
    return nullptr;
  }
  console::erreur("ConditionsUtils > trouverObjetCible > objet spécial pas pris en change :" +
                  std::string(complement));
  return nullptr;
}

// Compares a counter, declared or temporary, with the number the complement stands for now. "se
// déclenche" is handled first because its complement is a phrase and not a value.
bool ConditionsUtils::evaluerCompteur(const Condition& condition, const Compteur& compteur,
                                      const ContexteTour& contexte) {
  const std::string verbe = utf8::minuscules(condition.verbe);
  if (verbe == "se déclenche") {
    static const std::vector<std::pair<std::string_view, int>> fois = {
        {"pour la première fois", 1}, {"pour la deuxième fois", 2}, {"pour la troisième fois", 3}};
    // The name check keeps ordinary counters out. With a count of 2, "pour la deuxième fois" is
    // true and "pour la première fois" is false without an error; a phrase outside the table falls
    // through to the message.
    if (compteur.nom == "déclenchements règle") {
      for (const auto& [texte, nombre] : fois) {
        if (complementDe(condition) == texte) return compteur.valeur == nombre;
      }
    }
    console::erreur(
        "Condition compteur: déclenche: supporté seulement pour « la règle se déclenche pour la première "
        "fois.");
    return false;
  }
  // Lets a condition without a value go through the same conversion as the others.
  static const ValeurLue sansValeur;
  const auto nombre = CompteursUtils::intituleValeurVersNombre(
      condition.valeurComplement ? *condition.valeurComplement : sansValeur, contexte, eju_);
  // An absent number makes "vaut" false, while the next two verbs compare with 0. For a counter
  // worth 5 and the number 5, "vaut" and "atteint" hold but "dépasse" does not.
  if (estUnDe(verbe, {"vaut", "valent"})) return nombre && compteur.valeur == *nombre;
  if (estUnDe(verbe, {"dépasse", "dépassent"})) return compteur.valeur > nombre.value_or(0);
  if (estUnDe(verbe, {"atteint", "atteignent"})) return compteur.valeur >= nombre.value_or(0);
  verbeInconnu(condition, "valoir, déppasser et atteindre.");
  return false;
}

// Directions share the "est" and "existe" checks with game elements, but have no contents,
// position or reactions to ask about, so the other verbs are refused.
bool ConditionsUtils::evaluerDirection(const Condition& condition, const Localisation& direction,
                                       const ContexteTour& contexte) {
  const std::string verbe = utf8::minuscules(condition.verbe);
  if (estUnDe(verbe, {"est", "sont"})) return verifierConditionEst(condition, &direction);
  if (estUnDe(verbe, {"existe", "existent"})) return verifierConditionExiste(condition, &direction, contexte);
  if (estUnDe(verbe, {"vaut", "valent"})) return vautNom(condition, direction);
  verbeInconnu(condition, "valoir.");
  return false;
}

// Receives the subjects that are just a name, such as the preposition or the infinitive of the
// command. With "sous" typed, "vaut" followed by the quoted word sous is true.
bool ConditionsUtils::evaluerIntitule(const Condition& condition, const Intitule& intitule,
                                      const ContexteTour& contexte) {
  const std::string verbe = utf8::minuscules(condition.verbe);
  if (estUnDe(verbe, {"est", "sont"})) return verifierConditionEst(condition, &intitule);
  if (estUnDe(verbe, {"vaut", "valent"})) return vautNom(condition, intitule);
  if (estUnDe(verbe, {"existe", "existent"})) {
    if (utf8::minuscules(complementDe(condition)) != "préposition") {
      console::erreur(
          "Seul « préposition » pris en charge pour la formulation « (auc)une préposition (n’)existe pour "
          "».");
      return false;
    }
    // The answer depends on the word in the condition's subject and on the event, so the resolved
    // name is not passed on.
    return prepositionExiste(condition, contexte);
  }
  verbeInconnu(condition, "valoir.");
  return false;
}

// Without an event nothing was typed, so the answer is false for both arguments and no error is
// raised.
bool ConditionsUtils::prepositionExiste(const Condition& condition, const ContexteTour& contexte) const {
  const std::string sujet = condition.sujet ? utf8::minuscules(condition.sujet->nom) : std::string();
  const Evenement* evenement = contexte.evenement;
  if (sujet == "ceci") return evenement != nullptr && evenement->prepositionCeci.has_value();
  if (sujet == "cela") return evenement != nullptr && !evenement->prepositionCela.empty();
  console::erreur(
      "Seul ceci/cela sont pris en charge pour la formulation « (auc)une préposition (n’)existe pour ».");
  return false;
}

}  // namespace grivon
