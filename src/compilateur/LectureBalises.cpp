/*
 * Reads bracket tags into their possible meanings and keeps them by their inside, so that each
 * distinct inside is read once. retenir puts the real characters back in a quoted text, gathers
 * the insides in two ways and gives each new one to lire; retenirBalisesDuMoteur does so for a
 * ready-made list. lire tries its patterns one after the other without stopping at the first that
 * fits, so one tag may have several meanings. A tag that fits none is still kept, with an empty
 * list.
 */
#include "compilateur/LectureBalises.hpp"

#include "commun/Texte.hpp"
#include "commun/Utf8.hpp"
#include "langue/ExprReg.hpp"
#include "modele/LectureReference.hpp"

namespace grivon {

namespace {

// Whether the inside starts with one of these ASCII letters, in either case: the patterns that begin with
// a fixed letter are not tried on a tag that cannot fit them.
bool commencePar(std::string_view interieur, std::string_view lettres) {
  // "[]" has an empty inside, and front() on an empty view is undefined. `lettres` must be given
  // in lower case; digits pass through unchanged, which the "fois" test in lire relies on.
  if (interieur.empty()) return false;
  const char c = interieur.front();
  const char minuscule = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return lettres.find(minuscule) != std::string_view::npos;
}

std::optional<std::string> groupe(const ResultatRegex& trouve, std::size_t i) {
  return trouve.present(i) ? trouve.groupes[i] : std::nullopt;
}

// The value of the game a tag names: "[prix ceci]" reads as "le prix de ceci", "[nombre de …]" as
// "le nombre de …".
std::shared_ptr<const ProprieteJeu> referenceDe(std::string_view interieur, bool formeCourte) {
  std::string phrase(interieur);
  if (formeCourte) {
    const std::size_t blanc = phrase.find(' ');
    // Only the first space is replaced: "prix ceci" becomes "prix de ceci", then "le prix de ceci"
    // below.
    if (blanc != std::string::npos) phrase.replace(blanc, 1, " de ");
  }
  // The lowered copy serves only to look for an article, typed with either apostrophe; the phrase
  // itself keeps its case.
  const std::string minuscule = utf8::minuscules(phrase);
  const bool avecArticle = minuscule.starts_with("le ") || minuscule.starts_with("la ") ||
                           minuscule.starts_with("les ") || minuscule.starts_with("l'") ||
                           minuscule.starts_with("l’");
  if (!avecArticle) phrase = "le " + phrase;
  std::optional<ProprieteJeu> reference = LectureReference::trouverPropriete(phrase);
  // The null pointer does not cancel the meaning: lireReferences still adds the form with it, so
  // whoever reads the meaning must test the pointer.
  if (!reference) return nullptr;
  return std::make_shared<const ProprieteJeu>(std::move(*reference));
}

BaliseVerbe verbeDe(const ResultatRegex& trouve) {
  static const ExpressionReguliere pronominalDedans(R"((se |s’|s')(.+))", "i");
  static const ExpressionReguliere pronomEnTete(R"(^(se |s’|s'))", "i");
  const std::string verbe = trouve.texte(1);
  // A verb "s'ouvrir" is kept as "ouvrir", with the flag recording that it had a pronoun.
  return BaliseVerbe{pronomEnTete.remplacer(verbe, ""), pronominalDedans.teste(verbe), trouve.texte(2),
                     groupe(trouve, 3), trouve.texte(4)};
}

void lireReferences(std::string_view interieur, const std::string& balise, std::vector<SensBalise>& sens) {
  const ExprReg& catalogue = ExprReg::catalogue();
  const std::pair<const ExpressionReguliere*, FormeReference> formes[] = {
      {&catalogue.xBaliseNombreDePropriete, FormeReference::nombreDePropriete},
      {&catalogue.xBaliseNombreDeClasse, FormeReference::nombreDeClasse},
      {&catalogue.xBaliseProprieteLongue, FormeReference::longue},
      {&catalogue.xBaliseProprieteCourte, FormeReference::courte},
  };
  // "[nombre de …]" and "[le nombre de …]" only.
  const bool nombre = commencePar(interieur, "ln");
  for (const auto& [motif, forme] : formes) {
    // The two "nombre" forms are tried only on an inside starting with "l" or "n"; the property
    // forms have no such fixed start and are tried on every tag.
    const bool tenter =
        nombre || (forme != FormeReference::nombreDePropriete && forme != FormeReference::nombreDeClasse);
    if (!tenter || !motif->teste(balise)) continue;
    // No break here: each form that fits adds its own meaning, in the order of the table. Only the
    // short form needs its first space turned into " de ".
    sens.emplace_back(BaliseReference{forme, referenceDe(interieur, forme == FormeReference::courte)});
  }
}

}  // namespace

std::vector<SensBalise> LectureBalises::lire(std::string_view interieur) {
  const ExprReg& catalogue = ExprReg::catalogue();
  // The patterns of the passes take the tag with its brackets; the inside holds none, so a match is
  // the whole tag.
  const std::string balise = "[" + std::string(interieur) + "]";
  std::vector<SensBalise> sens;
  const bool p = commencePar(interieur, "p"), c = commencePar(interieur, "c"),
             v = commencePar(interieur, "v");
  if (const auto r = p ? catalogue.xBaliseProprieteNommee.executer(balise) : std::nullopt) {
    sens.emplace_back(BaliseProprieteNommee{r->texte(1), r->texte(2)});
  }
  if (const auto r = c ? catalogue.xBaliseQuantiteCommande.executer(balise) : std::nullopt) {
    sens.emplace_back(BaliseCompteur{r->texte(1)});
  }
  if (const auto r = catalogue.xBaliseElement.executer(balise)) {
    sens.emplace_back(BaliseMotElement{r->texte(1), r->texte(2)});
  }
  if (const auto r = v ? catalogue.xBaliseVerbe.executer(balise) : std::nullopt)
    sens.emplace_back(verbeDe(*r));
  const bool contenu = commencePar(interieur, "dl");
  if (const auto r = contenu ? catalogue.xBaliseListerObjets.executer(balise) : std::nullopt) {
    // The last value is true unless the fourth group is exactly "sauf cachés".
    sens.emplace_back(BaliseContenu{utf8::minuscules(r->texte(1)) == "lister", r->texte(2), r->texte(3),
                                    r->texte(4) != "sauf cachés"});
  }
  lireReferences(interieur, balise, sens);
  // The blocks read the inside alone.
  const bool fois = commencePar(interieur, "123456789");
  // A count starting with 0 is not tried at all, so it adds no meaning.
  if (const auto r = fois ? catalogue.xBaliseFois.executer(interieur) : std::nullopt) {
    sens.emplace_back(BaliseFois{std::stoi(r->texte(1))});
  }
  return sens;
}

void LectureBalises::retenir(std::string_view texteCite, BalisesDesTextes& balises) {
  if (texteCite.find('[') == std::string_view::npos) return;
  std::string texte(texteCite);
  // Done before any tag is cut out: the patterns and the keys must see real commas, semicolons and
  // line breaks, and the views taken below would not survive a later change of `texte`.
  texte::remplacerTout(texte, ExprReg::caractereRetourLigne, "\n");
  texte::remplacerTout(texte, ExprReg::caractereVirgule, ",");
  texte::remplacerTout(texte, ExprReg::caracterePointVirgule, ";");
  const auto garder = [&](std::string_view interieur) {
    // Both scans usually meet the same tag, so the test comes before the costly reading. The key
    // is an owned string because the views die with `texte`.
    if (balises.parInterieur.find(interieur) != balises.parInterieur.end()) return;
    balises.parInterieur.emplace(std::string(interieur), lire(interieur));
  };
  for (const std::string_view interieur : BalisesDesTextes::interieurs(texte)) garder(interieur);
  // The blocks cut at every bracket, even one left unclosed: the pieces at odd positions are their tags.
  const std::string_view vue(texte);
  std::size_t debut = vue.find_first_of("[]");
  while (debut != std::string_view::npos) {
    const std::size_t fin = vue.find_first_of("[]", debut + 1);
    // In "a [b] c [d" this keeps "b", then "d", which runs to the end of the text. Opening and
    // closing brackets cut alike: "a [b [c]" keeps "b " and then an empty piece, but not "c".
    garder(vue.substr(debut + 1, (fin == std::string_view::npos ? vue.size() : fin) - debut - 1));
    if (fin == std::string_view::npos) break;
    debut = vue.find_first_of("[]", fin + 1);
  }
}

void LectureBalises::retenirBalisesDuMoteur(BalisesDesTextes& balises) {
  for (const std::string& interieur : BalisesDesTextes::balisesDuMoteur()) {
    // Insides already kept are skipped, so this can run before or after retenir with the same
    // result.
    if (balises.parInterieur.find(interieur) == balises.parInterieur.end()) {
      balises.parInterieur.emplace(interieur, lire(interieur));
    }
  }
}

}  // namespace grivon
