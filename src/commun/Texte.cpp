/*
 * Finds substrings by plain byte search and resumes past each hit, so occurrences never overlap;
 * the copying replacement runs the in-place one on its own string.
 */
#include "commun/Texte.hpp"

namespace grivon::texte {

void remplacerTout(std::string& texte, std::string_view cherche, std::string_view par) {
  if (cherche.empty()) return;
  std::size_t position = texte.find(cherche);
  if (position == std::string::npos) return;
  // Built afresh in one pass: replacing in place moves the whole tail at every occurrence.
  std::string resultat;
  resultat.reserve(texte.size());
  std::size_t debut = 0;
  for (; position != std::string::npos; position = texte.find(cherche, debut)) {
    resultat.append(texte, debut, position - debut);
    resultat.append(par);
    debut = position + cherche.size();
  }
  resultat.append(texte, debut, std::string::npos);
  // Assigned last, so `cherche` and `par` may be views into `texte`: their bytes are read before
  // it changes.
  texte = std::move(resultat);
}

std::string remplacerTout(std::string_view texte, std::string_view cherche, std::string_view par) {
  std::string resultat(texte);
  remplacerTout(resultat, cherche, par);
  return resultat;
}

// The pieces are views into `texte`, whose bytes must outlive them. Splitting "a,,b" at "," gives
// "a", "" and "b"; an empty text gives one empty piece.
std::vector<std::string_view> decouper(std::string_view texte, std::string_view separateur) {
  std::vector<std::string_view> morceaux;
  std::size_t debut = 0;
  for (std::size_t position = texte.find(separateur); position != std::string_view::npos;
       position = texte.find(separateur, debut)) {
    morceaux.push_back(texte.substr(debut, position - debut));
    debut = position + separateur.size();
  }
  morceaux.push_back(texte.substr(debut));
  return morceaux;
}

// The search resumes after the whole needle, so "aa" counts once in "aaa".
std::size_t compter(std::string_view texte, std::string_view motif) {
  std::size_t nombre = 0;
  for (std::size_t position = texte.find(motif); position != std::string_view::npos;
       position = texte.find(motif, position + motif.size())) {
    ++nombre;
  }
  return nombre;
}

}  // namespace grivon::texte
