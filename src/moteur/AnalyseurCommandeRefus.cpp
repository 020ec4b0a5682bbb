// The refusal of a command: which part of it no action accepts, written for the player.
#include "modele/ClasseUtils.hpp"
#include "moteur/AnalyseurCommande.hpp"
#include "moteur/BalisesHtml.hpp"

namespace grivon {

namespace {

// A preposition written before an argument ("à", "dans"), followed by its blank; nothing without one.
std::string prepositionSuivie(const std::optional<std::string>& preposition) {
  // An empty preposition counts as none, otherwise the argument would be preceded by two blanks:
  // "à" gives "à ", while "" and an absent one both give "".
  return preposition && !preposition->empty() ? *preposition + " " : std::string();
}

}  // namespace

// The causes are tried from the coarsest to the finest: unknown verb, wrong number of complements,
// a complement that suits no action, then two complements that do not go together. Each step
// relies on the earlier ones having returned.
std::string AnalyseurCommande::obtenirRaisonRefusCommande(const ElementsPhrase& commande,
                                                          Correspondance* ceci, Correspondance* cela) {
  // Survives only for a command without complement that has a candidate in lice.
  std::string texte = "Inconnu.";
  const CandidatCommande candidats = chercherCandidatsCommandeSansControle(commande);
  if (!candidats.verbeConnu)
    return "Désolé, je ne connais pas le verbe « " + BalisesHtml::texteDuJoueur(commande.infinitif) + " »";

  // A known verb put at least one action in one of the two lists, so candidatsRefuses cannot be
  // empty here.
  if (candidats.candidatsEnLice.empty()) {
    if (candidats.candidatsRefuses.size() == 1) {
      return "Je sais " + expliquerRefuTropOuTropPeuArguments(*candidats.candidatsRefuses.front(), commande);
    }
    texte = "Je sais :";
    // {n} becomes a line break and {t} an indent of four non-breaking spaces when doHtml runs.
    for (const Action* action : candidats.candidatsRefuses) {
      texte += "{n}{t}- " + expliquerRefuTropOuTropPeuArguments(*action, commande);
    }
    return texte;
  }

  // Without a complement every action in lice fits (they take none): there is nothing to explain.
  if (!commande.sujet) return texte;

  // The two complements are tested separately, so ceci may suit one action and cela another. A
  // null ceci finds no argument and counts as refused; a null cela does not.
  const bool ceciRefuse = !unCandidatTrouveArgument(candidats.candidatsEnLice, ceci, false);
  const bool celaRefuse = cela && !unCandidatTrouveArgument(candidats.candidatsEnLice, cela, true);

  if (ceciRefuse || celaRefuse) {
    // Every candidate refuses the same complement, so one action is enough to explain it. The list
    // was checked above, so the pointer is not null.
    const Action& action = *garderActionCompleteSiPossible(candidats.candidatsEnLice);
    const GroupeNominalScore cibleCeci = action.cibleCeci.value_or(GroupeNominalScore{});
    const GroupeNominalScore cibleCela = action.cibleCela.value_or(GroupeNominalScore{});
    texte = "Je sais " + afficherCandidatAction(action);
    if (ceciRefuse && celaRefuse) {
      texte += " mais " +
               expliquerRefuClasseOuEtatArgument(cibleCeci, ceci, "ceci", FormeExplication::fragment) +
               " et " +
               expliquerRefuClasseOuEtatArgument(cibleCela, cela, "cela", FormeExplication::fragment) + ".";
    } else if (ceciRefuse && !cela) {
      // A one-complement command reads better with the reason alone.
      texte = expliquerRefuClasseOuEtatArgument(cibleCeci, ceci, "ceci", FormeExplication::phrase);
    } else if (ceciRefuse) {
      // With two complements the action is shown first, so the player sees which role the refused
      // one was meant to play.
      texte += " mais " +
               expliquerRefuClasseOuEtatArgument(cibleCeci, ceci, "ceci", FormeExplication::fragment) + ".";
    } else {
      texte += " mais " +
               expliquerRefuClasseOuEtatArgument(cibleCela, cela, "cela", FormeExplication::fragment) + ".";
    }
    return texte;
  }

  // Each complement suits some action, but no action takes both.
  texte = "Je sais :";
  for (const Action* action : candidats.candidatsRefuses)
    texte += "{n}{t}- " + afficherCandidatAction(*action);
  // ceci cannot be null at this point, since it would have been refused above; cela can. The
  // player's words are escaped, otherwise a typed "[" or "{" would be read as a tag.
  texte += "La combinaison de « " +
           (ceci ? BalisesHtml::texteDuJoueur(ceci->intitule.enTexte()) : std::string()) + " » et « " +
           (cela ? BalisesHtml::texteDuJoueur(cela->intitule.enTexte()) : std::string()) +
           " » ne convient pas.";
  return texte;
}

// Stops at the first action that accepts the argument; which one it is and its score do not matter
// here.
bool AnalyseurCommande::unCandidatTrouveArgument(const std::vector<const Action*>& actions,
                                                 Correspondance* correspondance, bool pourCela) {
  for (const Action* action : actions) {
    // An action without the target is passed over, as in trouverActionPersonnalisee.
    const std::optional<GroupeNominalScore>& cible = pourCela ? action->cibleCela : action->cibleCeci;
    if (cible && !verifierCandidatCeciCela(correspondance, *cible).elementsTrouves.empty()) return true;
  }
  return false;
}

const Action* AnalyseurCommande::garderActionCompleteSiPossible(const std::vector<const Action*>& actions) {
  for (const Action* action : actions) {
    if (!action->simplifiee) return action;
  }
  return actions.empty() ? nullptr : actions.front();
}

// The cela is written only after a ceci; an action taking neither gives its infinitive alone, as
// in "{/attendre/}".
std::string AnalyseurCommande::afficherCandidatAction(const Action& action) const {
  std::string texte = "{/" + action.infinitif;
  if (action.ceci) {
    texte += " " + prepositionSuivie(action.prepositionCeci) +
             masquerNomPrecisDuComplement(action.cibleCeci.value_or(GroupeNominalScore{}));
    if (action.cela) {
      texte += " " + prepositionSuivie(action.prepositionCela) +
               masquerNomPrecisDuComplement(action.cibleCela.value_or(GroupeNominalScore{}));
    }
  }
  return texte + "/}";
}

// The name of a precise target stays out of the text, so a refusal does not reveal which element
// the action expects.
std::string AnalyseurCommande::masquerNomPrecisDuComplement(const GroupeNominalScore& cible) const {
  if (!estCibleUneClasse(cible)) return "un élément précis";
  const Classe* classe = ClasseUtils::trouverClasse(jeu_.classes, cible.nom);
  if (!classe) return "une classe inconnue";
  if (ClasseUtils::heriteDe(classe, "element")) {
    // The particular classes go before the general answer: a class that is neither "personne" nor
    // "vivant", such as an object or a place, ends as "quelque chose".
    if (ClasseUtils::heriteDe(classe, "personne")) return "quelqu’un";
    if (ClasseUtils::heriteDe(classe, "vivant")) return "un être vivant";
    return "quelque chose";
  }
  if (ClasseUtils::heriteDe(classe, "compteur")) return "un compteur";
  if (ClasseUtils::heriteDe(classe, "intitule")) return "un sujet";
  return "une classe racine inconnue";
}

// Meant for an action from candidatsRefuses: the counts are known to differ, so looking at `sujet`
// alone tells whether complements are missing or extra.
std::string AnalyseurCommande::expliquerRefuTropOuTropPeuArguments(const Action& action,
                                                                   const ElementsPhrase& commande) const {
  if (!action.ceci && !action.cela) return "{/" + action.infinitif + "/} (sans complément).";
  const std::string texte = afficherCandidatAction(action);
  if (action.cela) {
    // An action with two complements was refused although the command has a `sujet`, so only the
    // second is missing: "donner la clé" lacks one, "donner" lacks both.
    return texte + (commande.sujet ? " mais il manque un complément." : " mais il manque les compléments.");
  }
  // The action takes one complement, so a refused command that has a `sujet` must also have a
  // second complement.
  return texte + (commande.sujet ? " mais il y a un complément de trop." : " mais il manque le complément.");
}

}  // namespace grivon
