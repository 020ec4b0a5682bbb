#include "commun/TraductionEcmaTextesExiges.hpp"

#include <algorithm>
#include <optional>

namespace grivon::ecma {

namespace {

using Textes = std::vector<std::u16string>;

// Beyond this many texts a list is no longer worth searching (and products of lists stay small).
constexpr std::size_t textesMax = 16;
// Texts shorter than this stand in nearly every sentence: looking for them would only cost time.
constexpr std::size_t longueurUtile = 3;

char16_t minusculeAscii(char16_t u) {
  return u >= u'A' && u <= u'Z' ? static_cast<char16_t>(u - u'A' + u'a') : u;
}

// The unit a one-unit node stands for, as presentDans compares it: the unit itself; under /i, an ASCII
// letter stands for its two cases (ECMAScript folds no other unit onto an ASCII letter), and a unit
// without case for itself. A unit with other case partners (é, É) cannot be compared that way.
std::optional<char16_t> uniteFixe(const Noeud& n, bool casseIgnoree) {
  if (n.nie || !n.ensemble.singleton()) return std::nullopt;
  const char16_t u = n.ensemble.intervalles()[0].debut;
  if (!casseIgnoree) return u;
  const EnsembleUnites casse = n.ensemble.fermetureCasse();
  if (casse.singleton()) return u;
  const char16_t m = minusculeAscii(u);
  const bool lettreAscii = m >= u'a' && m <= u'z';
  const bool deuxCasses = casse.intervalles().size() == 2 && casse.contient(m) &&
                          casse.contient(static_cast<char16_t>(m - u'a' + u'A'));
  if (lettreAscii && deuxCasses && casse.intervalles()[0].debut == casse.intervalles()[0].fin &&
      casse.intervalles()[1].debut == casse.intervalles()[1].fin) {
    return m;
  }
  return std::nullopt;
}

std::optional<Textes> produit(const Textes& gauche, const Textes& droite) {
  if (gauche.size() * droite.size() > textesMax) return std::nullopt;
  Textes resultat;
  for (const auto& g : gauche) {
    for (const auto& d : droite) resultat.push_back(g + d);
  }
  return resultat;
}

std::optional<Textes> reunion(Textes gauche, const Textes& droite) {
  gauche.insert(gauche.end(), droite.begin(), droite.end());
  std::sort(gauche.begin(), gauche.end());
  gauche.erase(std::unique(gauche.begin(), gauche.end()), gauche.end());
  if (gauche.size() > textesMax) return std::nullopt;
  return gauche;
}

using Lecture = std::optional<Textes> (*)(const Noeud&, bool);

// The texts `lire` gives for the branches of an alternative, together, when it gives some for each.
std::optional<Textes> reunirBranches(const Noeud& n, bool casseIgnoree, Lecture lire) {
  Textes resultat;
  for (const Noeud& branche : n.enfants) {
    const std::optional<Textes> textes = lire(branche, casseIgnoree);
    if (!textes) return std::nullopt;
    std::optional<Textes> ensemble = reunion(std::move(resultat), *textes);
    if (!ensemble) return std::nullopt;
    resultat = std::move(*ensemble);
  }
  return resultat;
}

// Every text the node can match, when they are few and fixed; the empty text for an assertion.
std::optional<Textes> exacts(const Noeud& n, bool casseIgnoree) {
  switch (n.sorte) {
    case SorteNoeud::vide:
    case SorteNoeud::debut:
    case SorteNoeud::fin:
    case SorteNoeud::limiteMot:
    case SorteNoeud::anticipation:
    case SorteNoeud::regardArriere:
      return Textes{u""};
    case SorteNoeud::ensemble: {
      const std::optional<char16_t> u = uniteFixe(n, casseIgnoree);
      if (!u) return std::nullopt;
      return Textes{std::u16string(1, *u)};
    }
    case SorteNoeud::groupe:
      return exacts(n.enfants[0], casseIgnoree);
    case SorteNoeud::suite: {
      Textes resultat{u""};
      for (const Noeud& enfant : n.enfants) {
        const std::optional<Textes> e = exacts(enfant, casseIgnoree);
        if (!e) return std::nullopt;
        const std::optional<Textes> p = produit(resultat, *e);
        if (!p) return std::nullopt;
        resultat = *p;
      }
      return resultat;
    }
    case SorteNoeud::alternative:
      return reunirBranches(n, casseIgnoree, exacts);
    case SorteNoeud::repetition: {
      const bool uneFois = n.min == 1 && n.max == 1;
      const bool auPlusUneFois = n.min == 0 && n.max == 1;
      if (!uneFois && !auPlusUneFois) return std::nullopt;
      std::optional<Textes> e = exacts(n.enfants[0], casseIgnoree);
      if (!e || uneFois) return e;
      return reunion(std::move(*e), Textes{u""});
    }
    case SorteNoeud::reference:
      break;
  }
  return std::nullopt;
}

// How well a list narrows the search: its shortest text, the longer the better.
std::size_t longueurMin(const Textes& textes) {
  std::size_t m = SIZE_MAX;
  for (const auto& t : textes) m = std::min(m, t.size());
  return m;
}

void retenirMeilleure(std::optional<Textes>& meilleure, std::optional<Textes> candidate) {
  if (!candidate || candidate->empty() || longueurMin(*candidate) == 0) return;
  if (!meilleure || longueurMin(*candidate) > longueurMin(*meilleure) ||
      (longueurMin(*candidate) == longueurMin(*meilleure) && candidate->size() < meilleure->size())) {
    meilleure = std::move(candidate);
  }
}

// Texts of which every match of the node holds one (none known: nullopt).
std::optional<Textes> exiges(const Noeud& n, bool casseIgnoree) {
  if (std::optional<Textes> e = exacts(n, casseIgnoree); e && longueurMin(*e) > 0) return e;
  switch (n.sorte) {
    case SorteNoeud::groupe:
      return exiges(n.enfants[0], casseIgnoree);
    case SorteNoeud::repetition:
      if (n.min == 0) return std::nullopt;
      return exiges(n.enfants[0], casseIgnoree);
    case SorteNoeud::alternative:
      return reunirBranches(n, casseIgnoree, exiges);
    case SorteNoeud::suite: {
      // Each run of terms with fixed texts is required as a whole (assertions match nothing and let
      // the run go on); a term of another kind may require texts of its own.
      std::optional<Textes> meilleure;
      std::optional<Textes> suiteFixe = Textes{u""};
      for (const Noeud& enfant : n.enfants) {
        const std::optional<Textes> e = exacts(enfant, casseIgnoree);
        if (e && suiteFixe) {
          if (std::optional<Textes> prolongee = produit(*suiteFixe, *e)) {
            suiteFixe = std::move(prolongee);
            continue;
          }
        }
        retenirMeilleure(meilleure, suiteFixe);
        suiteFixe = e;
        if (!e) retenirMeilleure(meilleure, exiges(enfant, casseIgnoree));
      }
      retenirMeilleure(meilleure, suiteFixe);
      return meilleure;
    }
    default:
      return std::nullopt;
  }
}

bool memeTexte(std::u16string_view sujet, std::u16string_view texte, bool casseIgnoree) {
  if (!casseIgnoree) return sujet == texte;
  for (std::size_t k = 0; k < texte.size(); ++k) {
    if (minusculeAscii(sujet[k]) != texte[k]) return false;
  }
  return true;
}

}  // namespace

bool TextesExiges::presentDans(std::u16string_view sujet, std::size_t depuis) const {
  if (textes.empty()) return true;
  for (const std::u16string& texte : textes) {
    const char16_t premiere = texte[0];
    for (std::size_t i = depuis; i + texte.size() <= sujet.size(); ++i) {
      const char16_t u = casseIgnoree ? minusculeAscii(sujet[i]) : sujet[i];
      if (u == premiere && memeTexte(sujet.substr(i, texte.size()), texte, casseIgnoree)) return true;
    }
  }
  return false;
}

TextesExiges textesExiges(const Noeud& racine, bool casseIgnoree) {
  TextesExiges resultat;
  resultat.casseIgnoree = casseIgnoree;
  std::optional<Textes> textes = exiges(racine, casseIgnoree);
  if (textes && longueurMin(*textes) >= longueurUtile) resultat.textes = std::move(*textes);
  return resultat;
}

}  // namespace grivon::ecma
