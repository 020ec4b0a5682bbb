#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace grivon {

// Forms of a verb keyed by the tense code, a blank and the person ("ipr 3ps" → "va").
using TableConjugaison = std::map<std::string, std::string, std::less<>>;

// Verb forms for the [v …] tags of game texts: the third person singular ("3ps") and plural ("3pp")
// of fourteen tenses. Tense codes: ipr, iimp, ipas, ifus, cpr, spr, simp (simple) and ipac, ipqp,
// ipaa, ifua, cpa, spa, spqp (with an auxiliary). Codes are compared with their case.
//
// The first and second groups follow their rules (with the stem changes of the first: appelle, lève,
// mangeait); every other common verb follows one of the conjugation models of ConjugaisonModeles
// (prendre, venir, faire…), prefixed verbs included (reprendre, devenir, apparaître).
//
// A form that cannot be given comes back as a parenthesised French message beginning with
// "(forme pas prise en charge", shown to the player in place of the verb. The reflexive pronoun, the
// negation and the choice of the person are left to the caller. Stateless; every table is constant.
class Conjugaison {
 public:
  Conjugaison() = delete;

  // The form for a subject of the given person and gender: in a tense with the auxiliary être the
  // participle agrees with it ("est ouverte", "sont tombés").
  static std::string conjuguer(std::string_view verbe, std::string_view temps, std::string_view personne,
                               bool pronominal, bool feminin);

  // The form of any verb; in a tense with an auxiliary the participle stays in the masculine singular
  // ("seront venu"), for the caller to agree.
  static std::string getConjugaigonVerbeRegulier(std::string_view verbe, std::string_view temps,
                                                 std::string_view personne, bool pronominal);

  // ipac, ipqp, ipaa, ifua, cpa, spa and spqp.
  static bool tempsAvecAuxiliaire(std::string_view temps);

  // "est", "avaient"…; `etre` chooses être over avoir.
  static std::string getAuxiliaireConjugue(bool etre, std::string_view temps, std::string_view personne);

  // Reflexive verbs ("se laver", "s’ouvrir") and the verbs of movement and change of state.
  static bool verbeAvecAuxiliaireEtre(std::string_view verbe, bool pronominal);

  // Built on the verb without its reflexive pronoun: "se laver" → "lavé".
  static std::string getParticipePasse(std::string_view verbe);

  // "ouvert" → "ouverte", "ouverts"; "dû" → "due"; "assis" stays "assis" in the masculine plural.
  static std::string accorderParticipe(std::string_view participe, bool feminin, bool pluriel);

  // Whether a participle with être agrees with the subject: not for the reflexive verbs whose pronoun is
  // not their object ("elles se sont parlé").
  static bool participeAccordeAvecLeSujet(std::string_view verbe, bool pronominal);

  // 1 for verbs in -er but aller, 2 for the listed verbs in -ir and those in -ir without a model of
  // their own, 3 for the rest.
  static int getGroupe(std::string_view verbe);

  // What the ending joins, for the persons "3ps", "3pp" and "1ps" (the last with the tense "pp", for
  // the participle). Nothing for another person.
  static std::optional<std::string> getRadical(std::string_view verbe, int groupe, std::string_view temps,
                                               std::string_view personne);

  // The ending of the regular table shared by the first and third groups ("e", "èrent"…).
  static std::string getTerminaisonVerbe2eGroupe(std::string_view temps, std::string_view personne);

  // The ending of verbs like finir ("t", "ssent"…).
  static std::string getTerminaisonVerbeIr(std::string_view temps, std::string_view personne);

  // Exact match against the list of verbs conjugated like finir.
  static bool verbeDans2eGroupe(std::string_view verbe);
};

}  // namespace grivon
