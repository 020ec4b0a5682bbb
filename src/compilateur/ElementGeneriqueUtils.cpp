/*
 * Turns what a declaration sentence says into an element, and finds stored elements again by noun
 * and adjective. creerElement reads the note first, then works out gender, number and quantity,
 * and hands back an element that no list holds yet. stocker passes its ownership to the context
 * and indexes it under the key that both look-ups compute, so they find only what went through it.
 * As that key is computed once, on storing, noun and adjective must stay the same afterwards. The
 * pronoun helpers stand apart: they look only at the first word of a sentence.
 */
#include "compilateur/ElementGeneriqueUtils.hpp"

#include "commun/Texte.hpp"
#include "commun/Utf8.hpp"
#include "langue/MotUtils.hpp"

namespace grivon {

namespace {

// The parentheses around the note are part of the group.
std::string interieurNote(std::string_view note) {
  // Trimming comes first, so that the parentheses are the very first and last characters: " (f,
  // chevaux) " gives "f, chevaux". Either one may be missing, and an empty note stays empty.
  std::string interieur = utf8::rogner(note);
  if (interieur.starts_with('(')) interieur.erase(0, 1);
  if (interieur.ends_with(')')) interieur.pop_back();
  return interieur;
}

// "homme" and "femme" say the gender of the element better than its article ("Julie est une femme").
std::optional<Genre> genreDeLaClasse(const std::optional<std::string>& motClasse) {
  // Any other class word gives nothing, and creerElement then falls back on the determinant and
  // the note.
  if (!motClasse) return std::nullopt;
  const std::string mot = utf8::minuscules(*motClasse);
  if (mot == "homme" || mot == "hommes") return Genre::m;
  if (mot == "femme" || mot == "femmes") return Genre::f;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ElementGeneriqueUtils::texteOuRien(const Groupe& groupe) {
  // An empty group counts as an absent one, so that callers have a single case to test.
  if (!groupe || groupe->empty()) return std::nullopt;
  return groupe;
}

NoteGenre ElementGeneriqueUtils::lireNoteGenre(const std::optional<std::string>& note) {
  NoteGenre lue;
  if (!note) return lue;
  // The pieces are views: the text they look into must outlive them.
  const std::string interieur = interieurNote(*note);
  const auto items = texte::decouper(interieur, ",");
  // Items after the second are ignored. The order is free: "(chevaux, f)" reads like "(f,
  // chevaux)".
  for (std::size_t i = 0; i < items.size() && i < 2; ++i) {
    const std::string item = utf8::rogner(items[i]);
    if (item == "f") {
      lue.feminin = true;
    } else if (item == "m") {
      // Masculine is what an unmarked noun is already: the note only says it was meant.
    } else if (!item.empty()) {
      // Of two names, the second replaces the first.
      lue.autreNombre = item;
    }
  }
  return lue;
}

std::unique_ptr<ElementGenerique> ElementGeneriqueUtils::creerElement(DeclarationElement declaration) {
  const NoteGenre note = lireNoteGenre(declaration.noteGenre);
  // A copy, because the declaration's own determinant is moved into the element below while this
  // one is still being read.
  const std::string determinant = declaration.determinant.value_or("");
  const Genre genre =
      genreDeLaClasse(declaration.motClasse).value_or(MotUtils::getGenre(determinant, note.feminin));
  const Nombre nombre = MotUtils::getNombre(determinant);
  // "Les sandales sont un objet": one thing named in the plural, not an unlimited supply of sandals.
  const bool uneChoseAuPluriel = utf8::rogner(determinant) == "les" && declaration.motClasse &&
                                 !MotUtils::estFormePlurielle(*declaration.motClasse);
  // "les " with the singular class word "objet" gives 1; with "objets" the quantity is left to the
  // determinant. The trimming above matters, since the determinant keeps its trailing space.
  const int quantite = uneChoseAuPluriel ? 1 : MotUtils::getQuantite(determinant, 1);
  auto element = std::make_unique<ElementGenerique>(
      std::move(declaration.determinant), std::move(declaration.nom), std::move(declaration.epithete),
      std::move(declaration.classeIntitule), nullptr, std::move(declaration.position), genre, nombre,
      quantite, std::move(declaration.attributs));
  if (note.autreNombre) element->nomAutreNombre = note.autreNombre;
  return element;
}

std::string ElementGeneriqueUtils::intituleMinuscule(std::string_view nom,
                                                     const std::optional<std::string>& epithete) {
  // Not a unique key: the noun "porte verte" alone and the noun "porte" with the adjective "verte"
  // both give "porte verte". Look-ups of stored elements go through cleIdentite instead.
  std::string intitule(nom);
  if (epithete && !epithete->empty()) intitule += " " + *epithete;
  return utf8::minuscules(intitule);
}

std::string ElementGeneriqueUtils::intituleMinuscule(const ElementGenerique& element) {
  return intituleMinuscule(element.nom, element.epithete);
}

bool ElementGeneriqueUtils::memeIdentite(const ElementGenerique& element, std::string_view nom,
                                         const std::optional<std::string>& epithete) {
  // An absent adjective equals an empty one, here as in cleIdentite; the two must keep agreeing on
  // what one identity is.
  return utf8::egauxSansCasse(element.nom, nom) &&
         utf8::egauxSansCasse(element.epithete.value_or(""), epithete.value_or(""));
}

bool ElementGeneriqueUtils::memeIdentite(const ElementGenerique& a, const ElementGenerique& b) {
  return memeIdentite(a, b.nom, b.epithete);
}

namespace {

// Both parts lowered, each preceded by its length, so that no noun and adjective can run into each other.
std::string cleIdentite(std::string_view nom, const std::optional<std::string>& epithete) {
  const std::string nomMinuscule = utf8::minuscules(nom);
  const std::string epitheteMinuscule = utf8::minuscules(epithete.value_or(""));
  // Only the noun's length, in bytes, is written, which is enough to tell where the adjective
  // starts: "Porte" and "verte" give "5:porteverte", the noun "porteverte" alone "10:porteverte".
  return std::to_string(nomMinuscule.size()) + ':' + nomMinuscule + epitheteMinuscule;
}

}  // namespace

std::vector<ElementGenerique*> ElementGeneriqueUtils::trouverElements(
    ContexteAnalyse& ctx, std::string_view nom, const std::optional<std::string>& epithete) {
  const auto trouves = ctx.elementsParIdentite.find(cleIdentite(nom, epithete));
  // The list is returned as a copy, so storing another element does not disturb a caller that is
  // going through it.
  return trouves == ctx.elementsParIdentite.end() ? std::vector<ElementGenerique*>{} : trouves->second;
}

ElementGenerique* ElementGeneriqueUtils::trouverDernierElement(ContexteAnalyse& ctx, std::string_view nom,
                                                               const std::optional<std::string>& epithete) {
  const auto trouves = ctx.elementsParIdentite.find(cleIdentite(nom, epithete));
  // stocker fills a list as soon as it creates it, so a list that is found has a last element.
  return trouves == ctx.elementsParIdentite.end() ? nullptr : trouves->second.back();
}

ElementGenerique& ElementGeneriqueUtils::stocker(ContexteAnalyse& ctx,
                                                 std::unique_ptr<ElementGenerique> element) {
  // Indexed before the move, which leaves `element` null. The raw pointers stay valid when the
  // vector grows, since only the owning pointers are relocated.
  ctx.elementsParIdentite[cleIdentite(element->nom, element->epithete)].push_back(element.get());
  ctx.elementsGeneriques.push_back(std::move(element));
  return *ctx.elementsGeneriques.back();
}

namespace {

std::string premierMotMinuscule(std::string_view phrase) {
  const std::string texte = utf8::minuscules(utf8::rogner(phrase));
  // Without a space, find gives npos and the whole text is the word.
  return texte.substr(0, texte.find(' '));
}

}  // namespace

bool ElementGeneriqueUtils::commenceParPronomDemonstratif(std::string_view phrase) {
  const std::string mot = premierMotMinuscule(phrase);
  return mot == "celui-ci" || mot == "celle-ci" || mot == "ceux-ci" || mot == "celles-ci";
}

Genre ElementGeneriqueUtils::genreDuPronom(std::string_view phrase) {
  const std::string pronom = premierMotMinuscule(phrase);
  // The demonstrative pronouns carry their gender too, which the article table does not know.
  if (pronom == "celle-ci" || pronom == "celles-ci") return Genre::f;
  return MotUtils::getGenre(pronom, false);
}

}  // namespace grivon
