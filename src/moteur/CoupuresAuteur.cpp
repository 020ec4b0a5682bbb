/*
 * Splits a text at its marks, copying what lies between them to the output and recording each mark
 * as a cut.
 */
#include "moteur/CoupuresAuteur.hpp"

#include <string_view>

namespace grivon {

namespace {

struct Marque {
  std::string_view texte;
  GenreCoupure genre;
};

constexpr Marque MARQUES[] = {
    {"@@attendre touche@@", GenreCoupure::attendreTouche},
    {"@@effacer écran@@", GenreCoupure::effacerEcran},
};

// The first mark at or after `debut`, if any.
const Marque* prochaineMarque(const std::string& texte, std::size_t debut, std::size_t& position) {
  const Marque* trouvee = nullptr;
  position = std::string::npos;
  for (const Marque& marque : MARQUES) {
    const std::size_t ici = texte.find(marque.texte, debut);
    // npos is the largest value, so a mark that is absent never wins and the earliest one does.
    if (ici < position) {
      position = ici;
      trouvee = &marque;
    }
  }
  return trouvee;
}

}  // namespace

Resultat resultatAvecCoupures(std::string texte) {
  Resultat resultat(true, "", 1);
  std::size_t debut = 0;
  std::size_t position = 0;
  while (const Marque* marque = prochaineMarque(texte, debut, position)) {
    resultat.sortie.append(texte, debut, position - debut);
    // The offset counts bytes of the output, not of the source: "A@@attendre touche@@B" gives "AB"
    // with a cut at 1.
    resultat.coupures.push_back({marque->genre, resultat.sortie.size()});
    debut = position + marque->texte.size();
  }
  // Still zero only when no mark was found.
  if (debut == 0) {
    resultat.sortie = std::move(texte);
  } else {
    resultat.sortie.append(texte, debut);
  }
  return resultat;
}

}  // namespace grivon
