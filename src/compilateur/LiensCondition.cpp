#include "compilateur/LiensCondition.hpp"

#include <optional>

namespace grivon::LiensCondition {

namespace {

// The groups of link words, loosest first: the first group found in a text decides how it is cut, so
// "et" binds tighter than "ou", and "ou si", "et si" bind loosest. "mais plus" is a link like "mais
// pas": without it here the words would silently end up in a complement.
const std::vector<std::vector<std::string_view>>& groupesLiens() {
  static const std::vector<std::vector<std::string_view>> groupes = {
      {"ou si"}, {"et si"}, {"ainsi que", "mais pas", "mais plus", "mais bien", "mais ni", "mais soit"},
      {"soit"},  {"ni"},    {"ou"},
      {"et"},
  };
  return groupes;
}

bool estCaractereMot(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

char minuscule(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only ASCII letters change case: no other character stands for a letter of a link word.
bool memesLettres(std::string_view texte, std::string_view mot) {
  if (texte.size() != mot.size()) return false;
  for (std::size_t k = 0; k < mot.size(); ++k) {
    if (minuscule(texte[k]) != mot[k]) return false;
  }
  return true;
}

// The length of the link word of `groupe` that stands whole at `i`, followed by a space.
std::optional<std::size_t> lienA(std::string_view texte, std::size_t i,
                                 const std::vector<std::string_view>& groupe) {
  if (i > 0 && estCaractereMot(texte[i - 1])) return std::nullopt;
  for (const std::string_view mot : groupe) {
    const std::size_t fin = i + mot.size();
    if (fin < texte.size() && texte[fin] == ' ' && memesLettres(texte.substr(i, mot.size()), mot)) {
      return mot.size();
    }
  }
  return std::nullopt;
}

// Each link word of the group cuts the text; the parts keep what lies between the cuts.
std::vector<std::string> decouperSur(std::string_view texte, const std::vector<std::string_view>& groupe) {
  std::vector<std::string> morceaux;
  std::size_t debutMorceau = 0;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const std::optional<std::size_t> longueur = lienA(texte, i, groupe);
    if (!longueur) continue;
    const bool espaceAvant = i > debutMorceau && texte[i - 1] == ' ';
    morceaux.emplace_back(texte.substr(debutMorceau, i - (espaceAvant ? 1 : 0) - debutMorceau));
    morceaux.emplace_back(texte.substr(i, *longueur));
    debutMorceau = i + *longueur + 1;
    i = debutMorceau - 1;
  }
  morceaux.emplace_back(texte.substr(debutMorceau));
  return morceaux;
}

}  // namespace

std::vector<std::string> decouper(std::string_view texte) {
  for (const auto& groupe : groupesLiens()) {
    std::vector<std::string> morceaux = decouperSur(texte, groupe);
    if (morceaux.size() > 1) return morceaux;
  }
  return {std::string(texte)};
}

}  // namespace grivon::LiensCondition
