#include "commun/TraductionEcmaEcriture.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "commun/TraductionEcmaAppels.hpp"
#include "commun/TraductionEcmaRegardArriere.hpp"
#include "commun/Utf8.hpp"

namespace grivon::ecma {

namespace {

const char* const finDeLigne = "[\\x{a}\\x{d}\\x{2028}\\x{2029}]";
const char* const uniteQuelconque = "[\\x{0}-\\x{ffff}]";

std::string quantificateur(std::uint32_t min, std::uint32_t max, bool glouton) {
  std::string q;
  if (min == 0 && max == 1) {
    q.push_back('?');
  } else if (min == 0 && max == sansLimite) {
    q.push_back('*');
  } else if (min == 1 && max == sansLimite) {
    q.push_back('+');
  } else {
    q += '{';
    q += std::to_string(min);
    if (max != min) {
      q += ',';
      q += max == sansLimite ? std::string() : std::to_string(max);
    }
    q += '}';
  }
  if (!glouton) {
    q += '?';
  }
  return q;
}

// The body of a checked iteration: alternatives that can only match the empty text always fail the
// empty check, so they are left out, and the body often stops being able to match empty at all.
// Empty when no alternative is left.
std::optional<Noeud> sansAlternativesVides(const Noeud& corps) {
  if (toujoursVide(corps)) {
    return std::nullopt;
  }
  if (corps.sorte != SorteNoeud::groupe || corps.enfants[0].sorte != SorteNoeud::alternative) {
    return corps;
  }
  Noeud resultat = corps;
  auto& alternatives = resultat.enfants[0].enfants;
  std::erase_if(alternatives, [](const Noeud& a) { return toujoursVide(a); });
  return resultat;
}

class Ecrivain {
 public:
  Ecrivain(const ArbreEcma& arbre, const DrapeauxEcma& drapeaux, std::u16string_view source)
      : arbre_(arbre), drapeaux_(drapeaux), source_(source) {
    traduction_.groupes.resize(arbre.nombreGroupes + 1);
    traduction_.groupes[0].push_back(0);
    traduction_.noms = arbre.noms;
  }

  Traduction ecrire() {
    ecrire(arbre_.racine, traduction_.motif);
    if (arbre_.references) {
      traduction_.options |= PCRE2_MATCH_UNSET_BACKREF;
    }
    if (appels_) {
      // PCRE2 does not see what a callout checks: keep every repeat able to give characters back.
      traduction_.options |= PCRE2_NO_AUTO_POSSESS;
    }
    traduction_.groupesPcre = groupesPcre_;
    return std::move(traduction_);
  }

 private:
  const ArbreEcma& arbre_;
  const DrapeauxEcma& drapeaux_;
  std::u16string_view source_;
  Traduction traduction_;
  std::uint32_t groupesPcre_ = 0;
  bool appels_ = false;
  // Repetitions being written that may run their atom more than once.
  std::uint32_t repetitionsEnglobantes_ = 0;
  std::map<std::u16string, std::string> ensemblesEcrits_;

  [[noreturn]] void refuser(const std::string& raison) const {
    throw std::invalid_argument("expression régulière non prise en charge (" + raison + ") : /" +
                                utf8::depuisUtf16(source_) + "/");
  }

  std::uint32_t nouveauGroupe() { return ++groupesPcre_; }

  void ecrire(const Noeud& n, std::string& sortie) {
    switch (n.sorte) {
      case SorteNoeud::vide:
        break;
      case SorteNoeud::ensemble:
        sortie += texteEnsemble(n);
        break;
      case SorteNoeud::debut:
        sortie += drapeaux_.multiligne ? std::string("(?:^|(?<=") + finDeLigne + "))" : "^";
        break;
      case SorteNoeud::fin:
        sortie += drapeaux_.multiligne ? std::string("(?=") + finDeLigne + "|\\z)" : "\\z";
        break;
      case SorteNoeud::limiteMot:
        sortie += n.nie ? "\\B" : "\\b";
        break;
      case SorteNoeud::anticipation:
        sortie += n.nie ? "(?!" : "(?=";
        ecrire(n.enfants[0], sortie);
        sortie += ")";
        break;
      case SorteNoeud::regardArriere:
        ecrireRegardArriere(n, sortie);
        break;
      case SorteNoeud::groupe:
        ecrireGroupe(n, n.enfants[0], sortie);
        break;
      case SorteNoeud::reference:
        ecrireReference(n, sortie);
        break;
      case SorteNoeud::suite:
        for (const Noeud& e : n.enfants) {
          ecrire(e, sortie);
        }
        break;
      case SorteNoeud::alternative:
        for (std::size_t k = 0; k < n.enfants.size(); ++k) {
          sortie += k == 0 ? "" : "|";
          ecrire(n.enfants[k], sortie);
        }
        break;
      case SorteNoeud::repetition:
        ecrireRepetition(n, sortie);
        break;
    }
  }

  void ecrireRegardArriere(const Noeud& n, std::string& sortie) {
    sortie += n.nie ? "(?<!" : "(?<=";
    const auto alternatives = developperRegardArriere(n.enfants[0]);
    if (!alternatives) {
      ecrire(n.enfants[0], sortie);  // PCRE2 refuses it if it has no fixed length
    }
    for (std::size_t k = 0; alternatives && k < alternatives->size(); ++k) {
      sortie += k == 0 ? "" : "|";
      for (const Noeud* atome : (*alternatives)[k]) {
        ecrire(*atome, sortie);
      }
    }
    sortie += ")";
  }

  // Under /i a unit stands for every unit equal to it; a negated class is the complement of that.
  // The same class comes back often in one pattern (\S, a list of articles): written once.
  const std::string& texteEnsemble(const Noeud& n) {
    std::u16string cle(1, n.nie ? u'^' : u'=');
    for (const IntervalleUnites& i : n.ensemble.intervalles()) {
      cle += static_cast<char16_t>(i.debut);
      cle += static_cast<char16_t>(i.fin);
    }
    auto it = ensemblesEcrits_.find(cle);
    if (it == ensemblesEcrits_.end()) {
      EnsembleUnites e = drapeaux_.casseIgnoree ? n.ensemble.fermetureCasse() : n.ensemble;
      it = ensemblesEcrits_.emplace(cle, (n.nie ? e.complement() : e).pourPcre()).first;
    }
    return it->second;
  }

  void ecrireGroupe(const Noeud& groupe, const Noeud& corps, std::string& sortie) {
    if (groupe.numero == 0) {
      sortie += "(?:";
      ecrire(corps, sortie);
      sortie += ")";
      return;
    }
    const std::uint32_t g = nouveauGroupe();
    traduction_.groupes[groupe.numero].push_back(g);
    sortie += "(";
    ecrire(corps, sortie);
    sortie += ")";
  }

  // A reference that stands before its group closes always matches the empty text: the group is
  // not set yet, or was cleared when the iteration around both began. A group written twice (the
  // unchecked and the checked iterations of a repeat) is read from the last copy that is set.
  void ecrireReference(const Noeud& n, std::string& sortie) {
    const std::vector<std::uint32_t> copies = traduction_.groupes[n.numero];
    if (copies.empty() || n.position < arbre_.finGroupe[n.numero]) {
      return;
    }
    // Written in the order of the text, since PCRE2 numbers the hidden groups that way.
    for (std::size_t k = copies.size() - 1; k > 0; --k) {
      sortie += "(?(" + std::to_string(copies[k]) + ")" + referenceVers(copies[k]) + "|";
    }
    sortie += referenceVers(copies[0]);
    sortie.append(copies.size() - 1, ')');
  }

  // Under /i the text of the group is compared unit by unit through Canonicalize, by a callout.
  std::string referenceVers(std::uint32_t g) {
    if (!drapeaux_.casseIgnoree) {
      return "\\g{" + std::to_string(g) + "}";
    }
    const std::uint32_t marque = nouveauGroupe();
    appels_ = true;
    return "(?:()" + appelReference(marque, g) + "(?:" + appelAvance(marque, g) + uniteQuelconque + ")*+)";
  }

  // ECMAScript clears the groups of a repeated atom at each iteration; PCRE2 keeps the value of an
  // earlier one. They agree when every iteration sets every group it holds.
  void verifierGroupesRepetes(const Noeud& corps, std::uint64_t iterations) const {
    if (iterations >= 2) {
      verifierGroupesRemis(corps, corps);
    }
  }

  // Every group of `corps` must be set again by each successful match of `iteration`.
  void verifierGroupesRemis(const Noeud& corps, const Noeud& iteration) const {
    std::set<std::uint32_t> contenus;
    groupesContenus(corps, contenus);
    const auto obligatoires = groupesObligatoires(iteration);
    for (std::uint32_t g : contenus) {
      if (!obligatoires.contains(g)) {
        refuser("groupe de capture facultatif dans une répétition");
      }
    }
  }

  // The unchecked and the checked iterations hold two copies of each group, read from the last one
  // set. When a repetition around them runs again, a copy set by an earlier run of it and not by the
  // last one would be read in place of the value ECMAScript cleared: such a pattern is refused.
  void verifierCopiesNonRepetees(const Noeud& corps, bool dejaRepetee) const {
    std::set<std::uint32_t> contenus;
    groupesContenus(corps, contenus);
    if (dejaRepetee && !contenus.empty()) {
      refuser("groupe de capture d’une répétition qui peut être vide, elle-même répétée");
    }
  }

  // The atom of a repetition, as one PCRE2 item.
  void ecrireAtome(const Noeud& corps, std::string& sortie) {
    const bool seul =
        (corps.sorte == SorteNoeud::ensemble) || (corps.sorte == SorteNoeud::groupe && corps.numero > 0);
    if (seul) {
      ecrire(corps, sortie);
      return;
    }
    sortie += "(?:";
    ecrire(corps, sortie);
    sortie += ")";
  }

  void ecrireRepetition(const Noeud& n, std::string& sortie) {
    if (n.max == 0) {
      return;  // never tried: its groups stay absent
    }
    const std::uint64_t total = n.max == sansLimite ? UINT64_MAX : n.max;
    const bool dejaRepetee = repetitionsEnglobantes_ > 0;
    const std::uint32_t avant = repetitionsEnglobantes_;
    repetitionsEnglobantes_ += total >= 2 ? 1 : 0;
    ecrireIterations(n, total, dejaRepetee, sortie);
    repetitionsEnglobantes_ = avant;
  }

  void ecrireIterations(const Noeud& n, std::uint64_t total, bool dejaRepetee, std::string& sortie) {
    const Noeud& corps = n.enfants[0];
    if (!peutEtreVide(corps) || n.min == n.max) {
      verifierGroupesRepetes(corps, total);
      ecrireAtome(corps, sortie);
      if (n.min != 1 || n.max != 1) {
        sortie += quantificateur(n.min, n.max, n.glouton);
      }
      return;
    }
    // The first `min` iterations are not checked; every later one must consume something.
    const std::optional<Noeud> verifie = sansAlternativesVides(corps);
    const std::uint32_t restant = n.max == sansLimite ? sansLimite : n.max - n.min;
    if (n.min > 0) {
      verifierGroupesRepetes(corps, n.min);
      ecrireAtome(corps, sortie);
      if (n.min > 1) {
        sortie += quantificateur(n.min, n.min, true);
      }
    }
    if (!verifie.has_value()) {
      return;
    }
    if (n.min > 0) {
      // A checked iteration clears the groups the unchecked ones set, those of the alternatives it
      // left out included.
      verifierGroupesRemis(corps, *verifie);
      verifierCopiesNonRepetees(corps, dejaRepetee);
    } else {
      verifierGroupesRepetes(*verifie, restant);
    }
    if (!peutEtreVide(*verifie)) {
      ecrireAtome(*verifie, sortie);
      sortie += quantificateur(0, restant, n.glouton);
      return;
    }
    sortie += "(?:";
    std::uint32_t g = 0;
    if (verifie->sorte == SorteNoeud::groupe && verifie->numero > 0) {
      ecrireGroupe(*verifie, verifie->enfants[0], sortie);
      g = traduction_.groupes[verifie->numero].back();
    } else {
      g = nouveauGroupe();
      sortie += "(";
      ecrire(*verifie, sortie);
      sortie += ")";
    }
    appels_ = true;
    sortie += appelVide(g) + ")" + quantificateur(0, restant, n.glouton);
  }
};

}  // namespace

Traduction ecrirePourPcre(const ArbreEcma& arbre, const DrapeauxEcma& drapeaux, std::u16string_view source) {
  return Ecrivain(arbre, drapeaux, source).ecrire();
}

}  // namespace grivon::ecma
