// The reading of a reference to a value of the game ("le prix de ceci") and of the determinants of its
// noun groups.
#include "modele/LectureReference.hpp"

#include "commun/ExpressionReguliere.hpp"
#include "commun/Utf8.hpp"
#include "langue/ExprReg.hpp"
#include "modele/ElementJeu.hpp"

namespace grivon {

namespace {

// The determinants written after a preposition, and the one stored for each. A preposition alone
// (empty stored text) gives no determinant at all.
struct DeterminantApresPreposition {
  // Compared whole with a trimmed, lower-cased text: an entry with a capital or an outer blank
  // would never match.
  std::string_view ecrit;
  // Ends with its blank or its apostrophe, ready to stand before a noun.
  std::string_view stocke;
};

// Matching is exact, so elided forms are listed with both the straight and the typographic
// apostrophe; those that give "l’" store the typographic one alone.
constexpr DeterminantApresPreposition determinantsApresPreposition[] = {
    {"la", "la "},
    {"à la", "la "},
    {"avec la", "la "},
    {"sur la", "la "},
    {"sous la", "la "},
    {"dans la", "la "},
    {"concernant la", "la "},
    {"de la", "la "},
    {"d'une", "la "},
    {"d’une", "la "},
    {"ma", "la "},
    {"sa", "la "},
    {"le", "le "},
    {"au", "le "},
    {"avec le", "le "},
    {"sur le", "le "},
    {"sous le", "le "},
    {"dans le", "le "},
    {"du", "le "},
    {"d'un", "le "},
    {"d’un", "le "},
    {"mon", "le "},
    {"son", "le "},
    {"les", "les "},
    {"aux", "les "},
    {"avec les", "les "},
    {"sur les", "les "},
    {"sous les", "les "},
    {"dans les", "les "},
    {"des", "les "},
    {"mes", "les "},
    {"ses", "les "},
    {"l'", "l’"},
    {"l’", "l’"},
    {"à l'", "l’"},
    {"à l’", "l’"},
    {"avec l'", "l’"},
    {"avec l’", "l’"},
    {"sur l'", "l’"},
    {"sur l’", "l’"},
    {"sous l'", "l’"},
    {"sous l’", "l’"},
    {"dans l'", "l’"},
    {"dans l’", "l’"},
    {"de l'", "l’"},
    {"de l’", "l’"},
    {"à", ""},
    {"de", ""},
    {"se", ""},
    {"avec", ""},
    {"sur", ""},
    {"sous", ""},
    {"dans", ""},
};

}  // namespace

std::optional<std::string> LectureReference::trouverDeterminant(
    const std::optional<std::string>& determinant) {
  if (!determinant) return std::nullopt;
  const std::string texte = utf8::rogner(*determinant);
  // A blank determinant stays present but empty, unlike an absent one.
  if (texte.empty()) return std::string();
  const std::string minuscule = utf8::minuscules(texte);
  for (const auto& [ecrit, stocke] : determinantsApresPreposition) {
    if (ecrit != minuscule) continue;
    if (stocke.empty()) return std::nullopt;
    return std::string(stocke);
  }
  // The text keeps its capitals but loses its outer blanks: "Une " is not in the table and comes
  // back as "Une".
  return texte;
}

// The patterns are tried in a fixed order and the first that fits decides, so a text that fits
// several is read by the earliest. The determinant of the element always goes through
// `trouverDeterminant`, so "de la" is stored as "la ".
std::optional<ProprieteJeu> LectureReference::trouverPropriete(std::string_view texte) {
  const ExprReg& catalogue = ExprReg::catalogue();
  ProprieteJeu propriete;
  // Groups: 1 the property counted; 2, 3, 4 determinant, noun and epithet of the element.
  if (const auto r = catalogue.xNombreDeProprieteElement.executer(texte)) {
    propriete.type = TypeProprieteJeu::nombreDeProprieteElement;
    propriete.intituleProprieteElement = GroupeNominal{std::nullopt, r->texte(1), std::nullopt};
    propriete.intituleElement = GroupeNominal{trouverDeterminant(r->groupes[2]), r->texte(3), r->groupes[4]};
    return propriete;
  }
  // Groups: 1, 2 determinant and noun of the property; 3, 4, 5 determinant, noun and epithet of
  // the element. The property's own determinant is kept as captured.
  if (const auto r = catalogue.xProprieteElement.executer(texte)) {
    propriete.type = TypeProprieteJeu::proprieteElement;
    propriete.intituleProprieteElement = GroupeNominal{r->groupes[1], r->texte(2), std::nullopt};
    propriete.intituleElement = GroupeNominal{trouverDeterminant(r->groupes[3]), r->texte(4), r->groupes[5]};
    return propriete;
  }
  // Groups: 1 the class; 2, 3 up to two states; 4 the preposition with its article; 5, 6 noun and
  // epithet of the element that locates the objects.
  if (const auto r = catalogue.xNombreDeClasseEtatPosition.executer(texte)) {
    propriete.type = TypeProprieteJeu::nombreDeClasseAttributs;
    propriete.intituleClasse = r->texte(1);
    if (r->present(2)) {
      propriete.nomsEtats.push_back(r->texte(2));
      if (r->present(3)) propriete.nomsEtats.push_back(r->texte(3));
    }
    // A position turns the plain count into a located one. Group 4 is used twice: with "dans le",
    // the preposition comes from the lower-cased text and the determinant becomes "le "; "dans"
    // alone leaves the element without a determinant.
    if (r->present(4)) {
      propriete.type = TypeProprieteJeu::nombreDeClasseAttributsPosition;
      propriete.prepositionSpatiale = PositionObjet::getPrepositionSpatiale(utf8::minuscules(r->texte(4)));
      propriete.intituleElement =
          GroupeNominal{trouverDeterminant(r->groupes[4]), r->texte(5), r->groupes[6]};
    }
    return propriete;
  }
  return std::nullopt;
}

}  // namespace grivon
