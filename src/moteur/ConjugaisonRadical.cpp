#include <array>
#include <string>

#include "commun/ExpressionReguliere.hpp"
#include "langue/ExprReg.hpp"
#include "moteur/Conjugaison.hpp"
#include "moteur/ConjugaisonModeles.hpp"
#include "moteur/ConjugaisonTables.hpp"

namespace grivon {

namespace {

std::string_view sansDernieresLettres(std::string_view mot, std::size_t lettres) {
  std::size_t fin = mot.size();
  for (std::size_t i = 0; i < lettres && fin > 0; ++i) {
    --fin;
    while (fin > 0 && (static_cast<unsigned char>(mot[fin]) & 0xC0) == 0x80) --fin;
  }
  return mot.substr(0, fin);
}

std::string cle(std::string_view temps, std::string_view personne) {
  return std::string(temps) + " " + std::string(personne);
}

// The stem changes of the first group (appelle, achète, nettoie, lève) only happen before a mute e:
// in the present of both moods, the future and the conditional. Elsewhere they would give
// "appellait" or a participle "nettoié".
bool devantEMuet(std::string_view temps) {
  return temps == "ipr" || temps == "spr" || temps == "ifus" || temps == "cpr";
}

bool elerAvecAccentGrave(std::string_view verbe) {
  return ExprReg::catalogue().xVerbesElerAccentGrave.teste(verbe);
}

bool eterAvecAccentGrave(std::string_view verbe) {
  return ExprReg::catalogue().xVerbesEterAccentGrave.teste(verbe);
}

// lever → lèv, céder → cèd, régler → règl: the last e or é of the radical, followed by one consonant
// or by a pair that sounds as one, takes a grave accent before a mute e. The é keeps its accent in the
// future and the conditional, as in the traditional spelling (cédera).
std::string accentGrave(std::string_view radical, std::string_view temps) {
  static constexpr std::array<std::string_view, 19> PAIRES = {"ch", "gn", "ph", "th", "gu", "qu", "bl",
                                                              "br", "cl", "cr", "dr", "fl", "fr", "gl",
                                                              "gr", "pl", "pr", "tr", "vr"};
  static constexpr std::string_view CONSONNES = "bcdfghjklmnpqrstvwz";
  std::size_t finale = 0;
  for (std::string_view paire : PAIRES) {
    if (radical.ends_with(paire)) finale = 2;
  }
  if (finale == 0 && !radical.empty() && CONSONNES.find(radical.back()) != std::string_view::npos) finale = 1;
  if (finale == 0 || finale >= radical.size()) return std::string(radical);
  const std::string_view avant = radical.substr(0, radical.size() - finale);
  const std::string_view apres = radical.substr(radical.size() - finale);
  const bool aigu = avant.ends_with("é");
  if (aigu && temps != "ipr" && temps != "spr") return std::string(radical);
  if (!aigu && !avant.ends_with("e")) return std::string(radical);
  // An e after another vowel belongs to it (briefer, interviewer): "briefe", not "brièfe".
  static constexpr std::string_view VOYELLES = "aeiouy";
  if (!aigu && avant.size() >= 2 && VOYELLES.find(avant[avant.size() - 2]) != std::string_view::npos) {
    return std::string(radical);
  }
  return std::string(sansDernieresLettres(avant, 1)) + "è" + std::string(apres);
}

std::string radicalDevantEMuet(std::string_view verbe, std::string_view temps) {
  // grasseyer keeps its y: the e before it already sounds as è.
  if (verbe.ends_with("yer") && !verbe.ends_with("eyer"))
    return std::string(sansDernieresLettres(verbe, 3)) + "i";
  if (verbe.ends_with("eler")) {
    if (elerAvecAccentGrave(verbe)) return std::string(sansDernieresLettres(verbe, 4)) + "èl";
    return std::string(sansDernieresLettres(verbe, 2)) + "l";
  }
  if (verbe.ends_with("eter")) {
    if (eterAvecAccentGrave(verbe)) return std::string(sansDernieresLettres(verbe, 4)) + "èt";
    return std::string(sansDernieresLettres(verbe, 2)) + "t";
  }
  return accentGrave(sansDernieresLettres(verbe, 2), temps);
}

// mangeait, commença: g and c keep their soft sound before a and â.
std::string radicalDevantA(std::string_view verbe) {
  const std::string_view radical = sansDernieresLettres(verbe, 2);
  if (verbe.ends_with("ger")) return std::string(radical) + "e";
  if (verbe.ends_with("cer")) return std::string(sansDernieresLettres(radical, 1)) + "ç";
  return std::string(radical);
}

std::string radicalPremierGroupe(std::string_view verbe, std::string_view temps, std::string_view personne) {
  if (temps == "pp") return std::string(sansDernieresLettres(verbe, 2));
  if (devantEMuet(temps)) return radicalDevantEMuet(verbe, temps);
  const TableConjugaison& terminaisons = conjugaison::terminaisonsEr();
  const auto terminaison = terminaisons.find(cle(temps, personne));
  if (terminaison != terminaisons.end() &&
      (terminaison->second.starts_with("a") || terminaison->second.starts_with("â"))) {
    return radicalDevantA(verbe);
  }
  return std::string(sansDernieresLettres(verbe, 2));
}

// fini + t, fini + ssent; finî + t in the imperfect subjunctive; fin + it, fin + irent in the simple
// past, and fin + i for the participle.
std::string radicalDeuxiemeGroupe(std::string_view verbe, std::string_view temps, std::string_view personne) {
  if (temps == "simp" && personne == "3ps") return std::string(sansDernieresLettres(verbe, 2)) + "î";
  if (temps == "ipas" || temps == "pp") return std::string(sansDernieresLettres(verbe, 2));
  return std::string(sansDernieresLettres(verbe, 1));
}

}  // namespace

int Conjugaison::getGroupe(std::string_view verbe) {
  if (verbe.ends_with("er") && verbe != "aller") return 1;
  if (verbe.ends_with("ir") && (verbeDans2eGroupe(verbe) || !conjugaison::modeleDuVerbe(verbe))) return 2;
  return 3;
}

std::optional<std::string> Conjugaison::getRadical(std::string_view verbe, int groupe, std::string_view temps,
                                                   std::string_view personne) {
  if (personne != "3ps" && personne != "3pp" && personne != "1ps") return std::nullopt;
  switch (groupe) {
    case 1:
      return radicalPremierGroupe(verbe, temps, personne);
    case 2:
      return radicalDeuxiemeGroupe(verbe, temps, personne);
    default:
      return std::string(sansDernieresLettres(verbe, 2));
  }
}

bool Conjugaison::verbeDans2eGroupe(std::string_view verbe) {
  return conjugaison::dansListe2eGroupe(verbe);
}

}  // namespace grivon
