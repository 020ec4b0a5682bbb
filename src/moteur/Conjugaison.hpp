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
// A form the tables cannot give comes back as a parenthesised French message beginning with
// "(forme pas prise en charge", shown to the player in place of the verb. The reflexive pronoun, the
// negation and the choice of the person are left to the caller. Stateless; every table is constant.
class Conjugaison {
 public:
  Conjugaison() = delete;

  // The form of a verb without its own table, or of any verb in a tense with an auxiliary (the
  // participle does not agree with the subject: "seront venu").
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

  // 1 for verbs in -er but aller, 2 for the listed verbs in -ir, 3 for the rest.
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

  // The simple tenses of one of the ten verbs with a complete table, found by the exact verb received
  // ("être", "s’être" and "s'être" share a table); nullptr for any other verb.
  static const TableConjugaison* getVerbeIrregulier(std::string_view verbe);
};

}  // namespace grivon
