#include "commun/TraductionEcmaRegardArriere.hpp"

namespace grivon::ecma {

namespace {

// Beyond this many alternatives the body is left as written, for PCRE2 to accept or refuse.
constexpr std::size_t plusDAlternatives = 256;

using Chemin = std::vector<const Noeud*>;
using Chemins = std::optional<std::vector<Chemin>>;

Chemins produit(const std::vector<Chemin>& gauche, const std::vector<Chemin>& droite) {
  if (gauche.size() * droite.size() > plusDAlternatives) {
    return std::nullopt;
  }
  std::vector<Chemin> resultat;
  for (const Chemin& g : gauche) {
    for (const Chemin& d : droite) {
      Chemin c = g;
      c.insert(c.end(), d.begin(), d.end());
      resultat.push_back(std::move(c));
    }
  }
  return resultat;
}

Chemins developper(const Noeud& n, bool bordGauche);

// At the left edge of the body, iterations beyond the minimum only push the start further back: for
// the existence of a match they change nothing, so `a+b` there is `ab`.
Chemins repeter(const Noeud& n, bool bordGauche) {
  const std::uint32_t max = bordGauche ? n.min : n.max;
  if (max == sansLimite) {
    return std::nullopt;
  }
  const Chemins corps = developper(n.enfants[0], false);
  if (!corps) {
    return std::nullopt;
  }
  std::vector<Chemin> resultat;
  std::vector<Chemin> courant{Chemin{}};  // the body repeated k times, k = 0 first
  for (std::uint32_t k = 0; k <= max; ++k) {
    if (k >= n.min) {
      resultat.insert(resultat.end(), courant.begin(), courant.end());
      if (resultat.size() > plusDAlternatives) {
        return std::nullopt;
      }
    }
    if (k < max) {
      auto suivant = produit(courant, *corps);
      if (!suivant) {
        return std::nullopt;
      }
      courant = std::move(*suivant);
    }
  }
  return resultat;
}

Chemins developper(const Noeud& n, bool bordGauche) {
  switch (n.sorte) {
    case SorteNoeud::vide:
      return std::vector<Chemin>{Chemin{}};
    case SorteNoeud::groupe:
      return developper(n.enfants[0], bordGauche);
    case SorteNoeud::suite: {
      std::vector<Chemin> resultat{Chemin{}};
      for (const Noeud& e : n.enfants) {
        const Chemins suite = developper(e, bordGauche && &e == &n.enfants.front());
        if (!suite) {
          return std::nullopt;
        }
        auto produitSuite = produit(resultat, *suite);
        if (!produitSuite) {
          return std::nullopt;
        }
        resultat = std::move(*produitSuite);
      }
      return resultat;
    }
    case SorteNoeud::alternative: {
      std::vector<Chemin> resultat;
      for (const Noeud& e : n.enfants) {
        const Chemins branche = developper(e, bordGauche);
        if (!branche || resultat.size() + branche->size() > plusDAlternatives) {
          return std::nullopt;
        }
        resultat.insert(resultat.end(), branche->begin(), branche->end());
      }
      return resultat;
    }
    case SorteNoeud::repetition:
      return repeter(n, bordGauche);
    // One unit, or an assertion of no width: written as it is.
    case SorteNoeud::ensemble:
    case SorteNoeud::debut:
    case SorteNoeud::fin:
    case SorteNoeud::limiteMot:
    case SorteNoeud::anticipation:
    case SorteNoeud::regardArriere:
    case SorteNoeud::reference:
      break;
  }
  return std::vector<Chemin>{Chemin{&n}};
}

}  // namespace

std::optional<std::vector<std::vector<const Noeud*>>> developperRegardArriere(const Noeud& corps) {
  return developper(corps, true);
}

}  // namespace grivon::ecma
