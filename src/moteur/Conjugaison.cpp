/*
 * Builds the written form of a verb for a tense and a person. Compound tenses join an auxiliary to
 * a past participle; simple ones take a form from a conjugation model if the verb has one, and
 * otherwise join a stem to an ending from a table. Failures travel as ordinary strings with a
 * fixed beginning, which later steps recognise so as not to add endings to them.
 */
#include "moteur/Conjugaison.hpp"

#include "commun/Utf8.hpp"
#include "moteur/ConjugaisonModeles.hpp"
#include "moteur/ConjugaisonTables.hpp"

namespace grivon {

namespace {

// This beginning is also the mark by which a failure is recognised, so every message must start
// with it. The parenthesis is left open: whoever completes the message closes it.
constexpr std::string_view PAS_PRIS_EN_CHARGE = "(forme pas prise en charge : ";

std::string cle(std::string_view temps, std::string_view personne) {
  return std::string(temps) + " " + std::string(personne);
}

const std::string* chercher(const TableConjugaison& table, std::string_view cle) {
  // The table orders its keys with std::less<>, so a string_view is looked up without building a
  // string.
  const auto trouve = table.find(cle);
  return trouve == table.end() ? nullptr : &trouve->second;
}

// "se laver" → "laver", "s’ouvrir" → "ouvrir"; the verb itself when it has no pronoun (or nothing after it).
std::string_view sansPronom(std::string_view verbe) {
  for (std::string_view pronom : {"se ", "s’", "s'"}) {
    // Sizes are in bytes: the curly apostrophe takes three in UTF-8, so "s’" counts four. The
    // strict comparison leaves a lone "se " untouched. The result is a view into the caller's text
    // and must not outlive it.
    if (verbe.size() > pronom.size() && utf8::minuscules(verbe.substr(0, pronom.size())) == pronom) {
      return verbe.substr(pronom.size());
    }
  }
  return verbe;
}

std::string terminaisonVerbe(int groupe, std::string_view temps, std::string_view personne) {
  return groupe == 2 ? Conjugaison::getTerminaisonVerbeIr(temps, personne)
                     : Conjugaison::getTerminaisonVerbe2eGroupe(temps, personne);
}

}  // namespace

std::string Conjugaison::conjuguer(std::string_view verbe, std::string_view temps, std::string_view personne,
                                   bool pronominal, bool feminin) {
  if (!tempsAvecAuxiliaire(temps)) return getConjugaigonVerbeRegulier(verbe, temps, personne, pronominal);
  const bool etre = verbeAvecAuxiliaireEtre(verbe, pronominal);
  std::string participe = getParticipePasse(verbe);
  // Only a participle with être is agreed here; with avoir it stays in the masculine singular.
  if (etre && participeAccordeAvecLeSujet(verbe, pronominal)) {
    participe = accorderParticipe(participe, feminin, personne == "3pp");
  }
  return getAuxiliaireConjugue(etre, temps, personne) + " " + participe;
}

std::string Conjugaison::getConjugaigonVerbeRegulier(std::string_view verbe, std::string_view temps,
                                                     std::string_view personne, bool pronominal) {
  if (tempsAvecAuxiliaire(temps)) {
    return getAuxiliaireConjugue(verbeAvecAuxiliaireEtre(verbe, pronominal), temps, personne) + " " +
           getParticipePasse(verbe);
  }
  // A verb with a model never falls back on the regular endings: a tense or person the model lacks
  // gives the message, not a wrongly built form.
  if (const auto surModele = conjugaison::modeleDuVerbe(sansPronom(verbe))) {
    if (auto forme = conjugaison::formeSurModele(*surModele, temps, personne)) return *forme;
    return std::string(PAS_PRIS_EN_CHARGE) + std::string(verbe) + ": " + cle(temps, personne) + ")";
  }
  const int groupe = getGroupe(verbe);
  const std::optional<std::string> radical = getRadical(verbe, groupe, temps, personne);
  // An empty stem is refused as well, or the result would be a bare ending such as "ent".
  if (!radical || radical->empty()) {
    return std::string(PAS_PRIS_EN_CHARGE) + "verbe " + std::string(verbe) + " : " + cle(temps, personne) +
           ")";
  }
  const std::string terminaison = terminaisonVerbe(groupe, temps, personne);
  // An unknown tense gives the message alone, not glued to a radical where the player would not see it.
  if (terminaison.starts_with(PAS_PRIS_EN_CHARGE)) return terminaison;
  return *radical + terminaison;
}

bool Conjugaison::tempsAvecAuxiliaire(std::string_view temps) {
  for (std::string_view compose : {"ipac", "ipqp", "ipaa", "ifua", "cpa", "spa", "spqp"}) {
    if (temps == compose) return true;
  }
  return false;
}

std::string Conjugaison::getAuxiliaireConjugue(bool etre, std::string_view temps, std::string_view personne) {
  const std::string lacle = cle(temps, personne);
  const std::string* forme =
      chercher(etre ? conjugaison::auxiliaireEtre() : conjugaison::auxiliaireAvoir(), lacle);
  if (forme == nullptr) return std::string(PAS_PRIS_EN_CHARGE) + "auxiliaire être/avoir : " + lacle + ")";
  return *forme;
}

bool Conjugaison::verbeAvecAuxiliaireEtre(std::string_view verbe, bool pronominal) {
  // Either sign of a reflexive verb is enough: the caller's flag, or a pronoun written in the
  // infinitive.
  if (pronominal || sansPronom(verbe) != verbe) return true;
  return conjugaison::dansListeAuxiliaireEtre(utf8::minuscules(verbe));
}

std::string Conjugaison::getParticipePasse(std::string_view verbe) {
  const std::string_view infinitif = sansPronom(verbe);
  if (const auto surModele = conjugaison::modeleDuVerbe(infinitif)) {
    return conjugaison::participeSurModele(*surModele);
  }
  const int groupe = getGroupe(infinitif);
  // "pp" with "1ps" is the pair that asks getRadical for the stem of the participle. A missing
  // stem becomes an empty one, caught below.
  const std::string radical = getRadical(infinitif, groupe, "pp", "1ps").value_or("");
  const std::string pasPrisEnCharge =
      std::string(PAS_PRIS_EN_CHARGE) + "participe passé : " + std::string(verbe) + ")";
  if (radical.empty()) return pasPrisEnCharge;
  // The endings are tried after the group, so a verb in -er or -ir still gets its participle when
  // the group alone does not settle it: "lav" gives "lavé".
  if (groupe == 1 || infinitif.ends_with("er")) return radical + "é";
  if (groupe == 2 || infinitif.ends_with("ir")) return radical + "i";
  if (infinitif.ends_with("re")) return radical + "u";
  return pasPrisEnCharge;
}

std::string Conjugaison::accorderParticipe(std::string_view participe, bool feminin, bool pluriel) {
  if (participe.starts_with(PAS_PRIS_EN_CHARGE)) return std::string(participe);
  // The stem is altered before any ending is added, and the plural comes last: "dissous" becomes
  // "dissout", "dissoute", then "dissoutes". The "û" takes two bytes in UTF-8, which is why two
  // are cut for one letter.
  std::string accorde(participe);
  // dû, mû, crû lose their circumflex once they take an ending: due, mus, crues.
  if (accorde.ends_with("û") && (feminin || pluriel)) accorde = accorde.substr(0, accorde.size() - 2) + "u";
  // dissous, absous: dissoute.
  if (feminin && accorde.ends_with("ous")) accorde = accorde.substr(0, accorde.size() - 1) + "t";
  if (feminin) accorde += "e";
  // A feminine form ends in "e" by now, so "assise" still becomes "assises" while the masculine
  // "assis" is left alone.
  if (pluriel && !accorde.ends_with("s") && !accorde.ends_with("x")) accorde += "s";
  return accorde;
}

bool Conjugaison::participeAccordeAvecLeSujet(std::string_view verbe, bool pronominal) {
  const std::string_view infinitif = sansPronom(verbe);
  const bool reflechi = pronominal || infinitif != verbe;
  // The list is consulted only for reflexive use, so the same verb without its pronoun is not held
  // back by it.
  return !reflechi || !conjugaison::pronominalSansAccord(utf8::minuscules(infinitif));
}

std::string Conjugaison::getTerminaisonVerbe2eGroupe(std::string_view temps, std::string_view personne) {
  const std::string lacle = cle(temps, personne);
  const std::string* terminaison = chercher(conjugaison::terminaisonsEr(), lacle);
  if (terminaison == nullptr)
    return std::string(PAS_PRIS_EN_CHARGE) + "terminaison 2e groupe : " + lacle + ")";
  return *terminaison;
}

std::string Conjugaison::getTerminaisonVerbeIr(std::string_view temps, std::string_view personne) {
  const std::string lacle = cle(temps, personne);
  const std::string* terminaison = chercher(conjugaison::terminaisonsIr(), lacle);
  if (terminaison == nullptr)
    return std::string(PAS_PRIS_EN_CHARGE) + "terminaison 2e groupe : " + lacle + ")";
  return *terminaison;
}

}  // namespace grivon
