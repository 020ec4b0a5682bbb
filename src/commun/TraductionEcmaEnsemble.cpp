#include "commun/TraductionEcmaEnsemble.hpp"

#include <algorithm>
#include <map>

namespace grivon::ecma {

namespace {

// The members of every ignore-case class, by canonical value. Built once from the generated table.
const std::map<char16_t, std::vector<char16_t>>& classesCasse() {
  static const auto classes = [] {
    std::map<char16_t, std::vector<char16_t>> resultat;
    for (const EntreeCasse& e : tableCasse()) {
      resultat[e.canonique].push_back(e.unite);
    }
    return resultat;
  }();
  return classes;
}

const EntreeCasse* chercherCasse(char16_t u) {
  const auto table = tableCasse();
  const auto it = std::lower_bound(table.begin(), table.end(), u,
                                   [](const EntreeCasse& e, char16_t v) { return e.unite < v; });
  return it != table.end() && it->unite == u ? &*it : nullptr;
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

void EnsembleUnites::ajouter(char16_t debut, char16_t fin) {
  // Merge with every range that overlaps or touches [debut, fin].
  std::uint32_t d = debut;
  std::uint32_t f = fin;
  auto it = std::lower_bound(intervalles_.begin(), intervalles_.end(), d,
                             [](const IntervalleUnites& i, std::uint32_t v) { return i.fin + 1u < v; });
  auto finFusion = it;
  while (finFusion != intervalles_.end() && finFusion->debut <= f + 1) {
    d = std::min<std::uint32_t>(d, finFusion->debut);
    f = std::max<std::uint32_t>(f, finFusion->fin);
    ++finFusion;
  }
  it = intervalles_.erase(it, finFusion);
  intervalles_.insert(it, IntervalleUnites{static_cast<std::uint16_t>(d), static_cast<std::uint16_t>(f)});
}

void EnsembleUnites::ajouter(const EnsembleUnites& autre) {
  for (const IntervalleUnites& i : autre.intervalles_) {
    ajouter(i.debut, i.fin);
  }
}

EnsembleUnites EnsembleUnites::complement() const {
  EnsembleUnites e;
  std::uint32_t suivant = 0;
  for (const IntervalleUnites& i : intervalles_) {
    if (i.debut > suivant) {
      e.intervalles_.push_back(
          {static_cast<std::uint16_t>(suivant), static_cast<std::uint16_t>(i.debut - 1)});
    }
    suivant = i.fin + 1u;
  }
  if (suivant <= 0xFFFF) {
    e.intervalles_.push_back({static_cast<std::uint16_t>(suivant), 0xFFFF});
  }
  return e;
}

EnsembleUnites EnsembleUnites::fermetureCasse() const {
  EnsembleUnites e = *this;
  const auto& classes = classesCasse();
  for (const EntreeCasse& entree : tableCasse()) {
    if (contient(entree.unite)) {
      for (char16_t membre : classes.at(entree.canonique)) {
        e.ajouter(membre, membre);
      }
    }
  }
  return e;
}

bool EnsembleUnites::contient(char16_t u) const {
  const auto it = std::lower_bound(intervalles_.begin(), intervalles_.end(), u,
                                   [](const IntervalleUnites& i, char16_t v) { return i.fin < v; });
  return it != intervalles_.end() && it->debut <= u;
}

bool EnsembleUnites::singleton() const {
  return intervalles_.size() == 1 && intervalles_[0].debut == intervalles_[0].fin;
}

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
      if (i.fin != i.debut + 1) {
        sortie += '-';
      }
      sortie += uniteEchappee(i.fin);
    }
  }
  return sortie + "]";
}

EnsembleUnites equivalentsCasse(char16_t u) {
  const EntreeCasse* entree = chercherCasse(u);
  if (entree == nullptr) {
    return EnsembleUnites::unite(u);
  }
  EnsembleUnites e;
  for (char16_t membre : classesCasse().at(entree->canonique)) {
    e.ajouter(membre, membre);
  }
  return e;
}

char16_t canoniser(char16_t u) {
  const EntreeCasse* entree = chercherCasse(u);
  return entree == nullptr ? u : entree->canonique;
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
