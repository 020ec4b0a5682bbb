/*
 * Represents sets of UTF-16 code units as ascending ranges and turns them into PCRE2 text. Sets
 * start from the static factories and grow through ajouter, which restores the order of the ranges
 * at each call; contient, complement and pourPcre depend on that order to search or walk the
 * ranges once. fermetureCasse and canoniser draw on the generated case table, the former through
 * an index of its classes computed on first use and shared by later calls.
 */
#include "commun/TraductionEcmaEnsemble.hpp"

#include <algorithm>

namespace grivon::ecma {

namespace {

// The ignore-case classes of the generated table: the units grouped class by class, and for each
// entry of the table (same order) where its class begins and ends in that list. Built once.
struct IndexCasse {
  // debut and fin hold positions in this list on 16 bits, so the table may not exceed 65,535
  // entries.
  std::vector<char16_t> membres;
  std::vector<std::uint16_t> debut;
  std::vector<std::uint16_t> fin;
};

const IndexCasse& indexCasse() {
  static const IndexCasse index = [] {
    const auto table = tableCasse();
    std::vector<std::uint16_t> ordre(table.size());
    for (std::size_t k = 0; k < ordre.size(); ++k) {
      ordre[k] = static_cast<std::uint16_t>(k);
    }
    // Sorting indices brings units with the same canonique side by side while the table itself
    // stays in unit order, which the binary searches below need.
    std::stable_sort(ordre.begin(), ordre.end(), [&](std::uint16_t a, std::uint16_t b) {
      return table[a].canonique < table[b].canonique;
    });
    IndexCasse resultat;
    resultat.debut.resize(table.size());
    resultat.fin.resize(table.size());
    for (std::size_t k = 0; k < ordre.size();) {
      std::size_t j = k;
      while (j < ordre.size() && table[ordre[j]].canonique == table[ordre[k]].canonique) {
        resultat.membres.push_back(table[ordre[j]].unite);
        ++j;
      }
      // Each entry of the class gets the same half-open span [k, j): a class of two units placed
      // at 4 and 5 gives debut 4 and fin 6 to both.
      for (std::size_t m = k; m < j; ++m) {
        resultat.debut[ordre[m]] = static_cast<std::uint16_t>(k);
        resultat.fin[ordre[m]] = static_cast<std::uint16_t>(j);
      }
      k = j;
    }
    return resultat;
  }();
  return index;
}

// Returns the table size when u has no entry, so the result must be tested before it is used as an
// index.
std::size_t chercherCasse(char16_t u) {
  const auto table = tableCasse();
  const auto it = std::lower_bound(table.begin(), table.end(), u,
                                   [](const EntreeCasse& e, char16_t v) { return e.unite < v; });
  return it != table.end() && it->unite == u ? static_cast<std::size_t>(it - table.begin()) : table.size();
}

// Calls `f` with the index of every table entry whose unit lies in the set.
template <typename F>
void pourChaqueEntree(const std::vector<IntervalleUnites>& intervalles, F f) {
  const auto table = tableCasse();
  auto it = table.begin();
  for (const IntervalleUnites& i : intervalles) {
    // The search resumes where the previous range stopped, which works only because the ranges and
    // the table both ascend.
    it = std::lower_bound(it, table.end(), i.debut,
                          [](const EntreeCasse& e, std::uint16_t v) { return e.unite < v; });
    for (; it != table.end() && it->unite <= i.fin; ++it) {
      f(static_cast<std::size_t>(it - table.begin()));
    }
  }
}

bool estAsciiSimple(char16_t u) {
  return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_';
}

}  // namespace

EnsembleUnites EnsembleUnites::unite(char16_t u) {
  return intervalle(u, u);
}

EnsembleUnites EnsembleUnites::intervalle(char16_t debut, char16_t fin) {
  EnsembleUnites e;
  e.ajouter(debut, fin);
  return e;
}

EnsembleUnites EnsembleUnites::tout() {
  return intervalle(0, 0xFFFF);
}

EnsembleUnites EnsembleUnites::blancs() {
  EnsembleUnites e;
  for (const IntervalleUnites& i : tableBlancs()) {
    e.ajouter(i.debut, i.fin);
  }
  return e;
}

EnsembleUnites EnsembleUnites::chiffres() {
  return intervalle('0', '9');
}

EnsembleUnites EnsembleUnites::mots() {
  EnsembleUnites e = chiffres();
  e.ajouter('A', 'Z');
  e.ajouter('_', '_');
  e.ajouter('a', 'z');
  return e;
}

EnsembleUnites EnsembleUnites::finsDeLigne() {
  EnsembleUnites e = unite(u'\n');
  e.ajouter(u'\r', u'\r');
  e.ajouter(0x2028, 0x2029);
  return e;
}

// Expects debut <= fin. The ranges absorbed are replaced by one that covers them all, so the
// vector stays sorted with a gap between neighbours.
void EnsembleUnites::ajouter(char16_t debut, char16_t fin) {
  // Merge with every range that overlaps or touches [debut, fin].
  std::uint32_t d = debut;
  std::uint32_t f = fin;
  // Finds the first range that ends at d - 1 or later; those before it leave a gap. Adding [21,
  // 30] to [10, 20] stops on that range, as 20 + 1 is not below 21, and the result is [10, 30].
  auto it = std::lower_bound(intervalles_.begin(), intervalles_.end(), d,
                             [](const IntervalleUnites& i, std::uint32_t v) { return i.fin + 1u < v; });
  auto finFusion = it;
  while (finFusion != intervalles_.end() && finFusion->debut <= f + 1) {
    d = std::min<std::uint32_t>(d, finFusion->debut);
    f = std::max<std::uint32_t>(f, finFusion->fin);
    ++finFusion;
  }
  // erase returns the place where the absorbed ranges stood, so inserting there keeps the order,
  // even when nothing was absorbed.
  it = intervalles_.erase(it, finFusion);
  intervalles_.insert(it, IntervalleUnites{static_cast<std::uint16_t>(d), static_cast<std::uint16_t>(f)});
}

void EnsembleUnites::ajouter(const EnsembleUnites& autre) {
  for (const IntervalleUnites& i : autre.intervalles_) {
    ajouter(i.debut, i.fin);
  }
}

// Emits the gaps between ranges: the digits [0x30, 0x39] give [0, 0x2F] and [0x3A, 0xFFFF]. An
// empty set gives all units, a full one gives an empty set.
EnsembleUnites EnsembleUnites::complement() const {
  EnsembleUnites e;
  std::uint32_t suivant = 0;
  for (const IntervalleUnites& i : intervalles_) {
    if (i.debut > suivant) {
      e.intervalles_.push_back(
          {static_cast<std::uint16_t>(suivant), static_cast<std::uint16_t>(i.debut - 1)});
    }
    // On 32 bits, a range ending at 0xFFFF leaves 0x10000 here, which the test after the loop
    // recognises as nothing left to add; 16 bits would wrap to 0.
    suivant = i.fin + 1u;
  }
  if (suivant <= 0xFFFF) {
    e.intervalles_.push_back({static_cast<std::uint16_t>(suivant), 0xFFFF});
  }
  return e;
}

EnsembleUnites EnsembleUnites::fermetureCasse() const {
  // Only units with a case can join the set. A large set (a negated class, \S, `.`) is closed by
  // looking at the few cased units it lacks; a small one by adding the classes of its members.
  const IndexCasse& index = indexCasse();
  // Additions go to a copy, so the ranges being walked do not change under the loop and membership
  // is judged on the original set.
  EnsembleUnites e = *this;
  std::size_t taille = 0;
  for (const IntervalleUnites& i : intervalles_) {
    taille += i.fin - i.debut + 1u;
  }
  if (taille <= 0x8000) {
    pourChaqueEntree(intervalles_, [&](std::size_t k) {
      for (std::size_t m = index.debut[k]; m < index.fin[k]; ++m) {
        e.ajouter(index.membres[m], index.membres[m]);
      }
    });
    return e;
  }
  pourChaqueEntree(complement().intervalles_, [&](std::size_t k) {
    for (std::size_t m = index.debut[k]; m < index.fin[k]; ++m) {
      // One member of the class in the set is enough for the lacking unit to join: if the set is
      // everything but "a", then "a" comes back because "A" is there.
      if (contient(index.membres[m])) {
        const char16_t u = tableCasse()[k].unite;
        e.ajouter(u, u);
        break;
      }
    }
  });
  return e;
}

bool EnsembleUnites::contient(char16_t u) const {
  // The first range ending at u or later is the only one that can hold u; it remains to check that
  // it starts early enough.
  const auto it = std::lower_bound(intervalles_.begin(), intervalles_.end(), u,
                                   [](const IntervalleUnites& i, char16_t v) { return i.fin < v; });
  return it != intervalles_.end() && it->debut <= u;
}

bool EnsembleUnites::singleton() const {
  return intervalles_.size() == 1 && intervalles_[0].debut == intervalles_[0].fin;
}

// For \w the ranges come out in order as [0-9A-Z_a-z].
std::string EnsembleUnites::pourPcre() const {
  if (intervalles_.empty()) {
    return "(?!)";
  }
  if (singleton()) {
    return uniteEchappee(intervalles_[0].debut);
  }
  std::string sortie = "[";
  for (const IntervalleUnites& i : intervalles_) {
    sortie += uniteEchappee(i.debut);
    if (i.fin != i.debut) {
      // Two neighbouring units need no hyphen: a and b give [ab]. A hyphen that belongs to the set
      // is written \x{2d}, so a bare one is always a range operator.
      if (i.fin != i.debut + 1) {
        sortie += '-';
      }
      sortie += uniteEchappee(i.fin);
    }
  }
  return sortie + "]";
}

// A unit without an entry in the table is its own canonical form.
char16_t canoniser(char16_t u) {
  const std::size_t k = chercherCasse(u);
  return k == tableCasse().size() ? u : tableCasse()[k].canonique;
}

std::string uniteEchappee(char16_t u) {
  // Letters, digits and "_" are the same in every PCRE2 context; everything else is written as a
  // hexadecimal escape, which also keeps the translated pattern pure ASCII.
  if (estAsciiSimple(u)) {
    return std::string(1, static_cast<char>(u));
  }
  static const char chiffres[] = "0123456789abcdef";
  std::string sortie = "\\x{";
  bool debut = true;
  // Goes through the four hexadecimal digits from the highest, dropping leading zeros but keeping
  // inner ones: U+000A gives \x{a} and U+2028 gives \x{2028}. The last digit is written even when
  // zero, so U+0000 gives \x{0}.
  for (int decalage = 12; decalage >= 0; decalage -= 4) {
    const int c = (u >> decalage) & 0xF;
    if (c != 0 || !debut || decalage == 0) {
      sortie += chiffres[c];
      debut = false;
    }
  }
  return sortie + "}";
}

}  // namespace grivon::ecma
