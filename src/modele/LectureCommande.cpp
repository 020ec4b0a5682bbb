// Decomposition of a player's command (also of the event of an "avant"/"après" rule) into verb,
// prepositions and noun groups.
#include "modele/LectureCommande.hpp"

#include <stdexcept>

#include "commun/Console.hpp"
#include "commun/ExpressionReguliere.hpp"
#include "commun/Utf8.hpp"
#include "langue/ExprReg.hpp"
#include "modele/LectureReference.hpp"

namespace grivon {

namespace {

// An empty capture counts as an absent one.
std::optional<std::string> groupe(const ResultatRegex& r, std::size_t i) {
  if (!r.present(i) || r.groupes[i]->empty()) return std::nullopt;
  return r.groupes[i];
}

std::optional<GroupeNominal> groupeNominal(std::optional<std::string> determinant,
                                           std::optional<std::string> nom,
                                           std::optional<std::string> epithete) {
  if (!nom) return std::nullopt;
  return GroupeNominal{std::move(determinant), std::move(*nom), std::move(epithete)};
}

std::optional<ElementsPhrase> decomposerCommandeSpeciale(const ResultatRegex& r) {
  ElementsPhrase e;
  e.infinitif = r.texte(1);
  e.sujet = groupeNominal(std::nullopt, groupe(r, 2), std::nullopt);
  return e;
}

// The two noun groups of a dialogue, whatever the order in which the command wrote them.
struct Dialogue {
  std::string verbe;
  GroupeNominal interlocuteur;
  Boite<GroupeNominal> sujet;
};

// "au " holds the interlocutor's article: "montrer la clé au garde" speaks to "le garde".
std::optional<std::string> determinantApresLiaison(const std::optional<std::string>& article,
                                                   const std::string& liaison) {
  if (article) return article;
  if (utf8::rogner(liaison) == "au") return "au";
  return std::nullopt;
}

GroupeNominal groupeDialogue(const std::optional<std::string>& determinant, std::string nom,
                             std::optional<std::string> epithete) {
  return GroupeNominal{LectureReference::trouverDeterminant(determinant), std::move(nom),
                       std::move(epithete)};
}

// Patterns with eight groups: 1 verb; 2, 3, 4 the noun group written first; 5 the linking word;
// 6, 7, 8 the noun group written second.
Dialogue lireDialogue(const ResultatRegex& r, bool interlocuteurEnPremier) {
  const std::optional<std::string> determinantSecond = determinantApresLiaison(groupe(r, 6), r.texte(5));
  Dialogue d{utf8::minuscules(r.texte(1)), {}, std::nullopt};
  if (interlocuteurEnPremier) {
    d.interlocuteur = groupeDialogue(groupe(r, 2), r.texte(3), groupe(r, 4));
    if (groupe(r, 7)) d.sujet = groupeDialogue(determinantSecond, r.texte(7), groupe(r, 8));
  } else {
    d.interlocuteur = groupeDialogue(determinantSecond, r.texte(7), groupe(r, 8));
    d.sujet = groupeDialogue(groupe(r, 2), r.texte(3), groupe(r, 4));
  }
  return d;
}

// "demander à boire frais au barman": 1 verb; 2 "à" and the infinitive, 3 the word after it, which
// together make the thing asked for; 4 "au "/"aux "/"à " with 5 its article, 6 noun and 7 epithet of
// the interlocutor.
Dialogue lireDialogueAVerbe(const ResultatRegex& r) {
  Dialogue d{utf8::minuscules(r.texte(1)), {}, std::nullopt};
  d.interlocuteur =
      groupeDialogue(determinantApresLiaison(groupe(r, 5), r.texte(4)), r.texte(6), groupe(r, 7));
  d.sujet = GroupeNominal{std::nullopt, r.texte(2), groupe(r, 3)};
  return d;
}

std::optional<std::string> nomDe(const Boite<GroupeNominal>& gn) {
  if (!gn) return std::nullopt;
  return gn->nom;
}

// Whatever the way it was written, a dialogue becomes the same command: "parler" and "interroger" take
// the interlocutor as first complement and the subject as second, "montrer", "donner" and "demander"
// the other way round.
ElementsPhrase elementsDialogue(Dialogue d) {
  ElementsPhrase e;
  e.infinitif = d.verbe;
  if (d.verbe == "parler" || d.verbe == "discuter") {
    e.preposition0 = "avec";
    if (d.sujet) e.preposition1 = "concernant";
    e.complement1 = nomDe(d.sujet);
    e.sujet = std::move(d.interlocuteur);
    e.sujetComplement1 = std::move(d.sujet);
  } else if (d.verbe == "montrer" || d.verbe == "donner" || d.verbe == "demander") {
    e.preposition1 = "à";
    e.complement1 = d.interlocuteur.nom;
    e.sujet = std::move(d.sujet);
    e.sujetComplement1 = std::move(d.interlocuteur);
  } else if (d.verbe == "interroger" || d.verbe == "questionner") {
    e.preposition1 = "concernant";
    e.complement1 = nomDe(d.sujet);
    e.sujet = std::move(d.interlocuteur);
    e.sujetComplement1 = std::move(d.sujet);
  } else {
    // The dialogue patterns admit no other verb: reaching this is a fault of the catalogue.
    throw std::logic_error("DécomposerCommande > dialogue > infinitif inconnu: " + d.verbe);
  }
  return e;
}

std::optional<ElementsPhrase> decomposerDialogue(std::string_view commande) {
  const ExprReg& x = ExprReg::catalogue();
  struct MotifDialogue {
    const ExpressionReguliere& motif;
    bool interlocuteurEnPremier;
  };
  // Order matters: "parler du trésor au capitaine" is read by the "demander" pattern only after the
  // "parler" patterns have refused it.
  const MotifDialogue motifs[] = {
      {x.xCommandeParlerSujetAvecInterlocuteur, false},
      {x.xCommandeParlerAvecInterlocuteurConcernantSujet, true},
      {x.xCommandeQuestionnerInterlocuteurConcernantSujet, true},
      {x.xCommandeDemanderSujetAInterlocuteur, false},
  };
  for (const MotifDialogue& m : motifs) {
    if (auto r = m.motif.executer(commande))
      return elementsDialogue(lireDialogue(*r, m.interlocuteurEnPremier));
  }
  if (auto r = x.xCommandeDemanderAVerbeAInterlocuteur.executer(commande)) {
    return elementsDialogue(lireDialogueAVerbe(*r));
  }
  return std::nullopt;
}

// 1 infinitive; 2 preposition, 3, 4, 5 determinant, noun, epithet of the first complement; 6 the whole
// second complement with its leading blank: 7 preposition, 8, 9, 10 determinant, noun, epithet.
ElementsPhrase decomposerInfinitif(const ResultatRegex& r) {
  ElementsPhrase e;
  e.infinitif = r.texte(1);
  e.preposition0 = groupe(r, 2);
  e.sujet = groupeNominal(groupe(r, 3), groupe(r, 4), groupe(r, 5));
  e.complement1 = groupe(r, 6);
  e.preposition1 = groupe(r, 7);
  e.sujetComplement1 = groupeNominal(groupe(r, 8), groupe(r, 9), groupe(r, 10));
  return e;
}

std::optional<ElementsPhrase> trouverDecomposition(std::string_view commande) {
  const ExprReg& x = ExprReg::catalogue();
  if (auto r = x.xCommandeSpeciale.executer(commande)) return decomposerCommandeSpeciale(*r);
  if (auto e = decomposerDialogue(commande)) return e;
  if (auto r = x.xCommandeInfinitif.executer(commande)) return decomposerInfinitif(*r);
  return std::nullopt;
}

}  // namespace

std::optional<ElementsPhrase> LectureCommande::decomposerCommande(std::string_view commande) {
  std::optional<ElementsPhrase> e = trouverDecomposition(commande);
  // Only the verb is lower-cased: the noun groups keep what the player typed.
  if (e) e->infinitif = utf8::minuscules(e->infinitif);
  return e;
}

std::optional<ElementsPhrase> LectureCommande::getCommande(std::string_view commande) {
  std::optional<ElementsPhrase> e = decomposerCommande(commande);
  if (!e)
    console::avertissement("getCommande >> decomposerCommande: pas pu décomposer: " + std::string(commande));
  return e;
}

}  // namespace grivon
