/*
 * Turns the engine's HTML, which arrives in pieces, into terminal text, with ANSI styles when
 * colours are on. The input is split into tags, character references, line breaks and plain runs,
 * and a tag or reference cut off at the end of a piece is held back to go before the next one.
 * Open elements form a stack that gives the style of each text written, while a count of the
 * latest line breaks decides the spacing of paragraphs. Separate functions make control characters
 * in text visible or remove them from typed lines.
 */
#include "cli/RenduTerminal.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "commun/Utf8.hpp"

namespace grivon::cli {

namespace {

constexpr std::string_view SANS_STYLE = "\x1b[0m";
constexpr int ROUGE = 31;
constexpr int BLEU = 34;
constexpr std::size_t LONGUEUR_MAX_ENTITE = 10;

bool estCaractereEntite(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '#';
}

// The text of a character reference without its "&" and ";", or nothing when it is not one we know.
std::optional<std::string> decoderEntite(std::string_view nom) {
  if (nom == "nbsp") return " ";
  if (nom == "amp") return "&";
  if (nom == "lt") return "<";
  if (nom == "gt") return ">";
  if (nom == "quot") return "\"";
  if (nom == "apos") return "'";
  if (nom.size() < 2 || nom[0] != '#') return std::nullopt;
  const bool hexa = nom[1] == 'x' || nom[1] == 'X';
  const std::string chiffres(nom.substr(hexa ? 2 : 1));
  // Six digits reach 10FFFF in hexadecimal and keep code below 0x1000000, so it cannot overflow;
  // in decimal they stop at 999999.
  if (chiffres.empty() || chiffres.size() > 6) return std::nullopt;
  char32_t code = 0;
  for (const char c : chiffres) {
    const int valeur = c >= '0' && c <= '9'           ? c - '0'
                       : hexa && c >= 'a' && c <= 'f' ? c - 'a' + 10
                       : hexa && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                      : -1;
    if (valeur < 0) return std::nullopt;
    // For "#xE9" code goes from 0 to 14, then to 14 * 16 + 9 = 233, which is "é".
    code = code * (hexa ? 16 : 10) + static_cast<char32_t>(valeur);
  }
  // Zero, surrogates and values past the last code point give nothing, and ajouter then shows the
  // reference as it was written.
  if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  std::string texte;
  utf8::ajouterCaractere(texte, code);
  return texte;
}

// The value of one attribute written name="value", or empty.
std::string attribut(std::string_view attributs, std::string_view nom) {
  const std::string cherche = std::string(nom) + "=\"";
  std::size_t debut = 0;
  while ((debut = attributs.find(cherche, debut)) != std::string_view::npos) {
    // The name must come first or follow a space, so that a search for href does not stop at
    // data-href.
    if (debut == 0 || attributs[debut - 1] == ' ') {
      const std::size_t valeur = debut + cherche.size();
      const std::size_t fin = attributs.find('"', valeur);
      if (fin == std::string_view::npos) return {};
      return std::string(attributs.substr(valeur, fin - valeur));
    }
    debut += cherche.size();
  }
  return {};
}

// Compares whole words between spaces: "text-danger-2" does not count as "text-danger".
bool aClasse(const std::string& classes, std::string_view classe) {
  std::size_t debut = 0;
  while (debut < classes.size()) {
    std::size_t fin = classes.find(' ', debut);
    if (fin == std::string::npos) fin = classes.size();
    if (std::string_view(classes).substr(debut, fin - debut) == classe) return true;
    debut = fin + 1;
  }
  return false;
}

// What follows a "<" in the engine's HTML: a letter for an opening tag, "/" for a closing one.
bool ouvreBalise(std::string_view texte, std::size_t i) {
  if (i + 1 >= texte.size()) return true;  // the rest is still to come
  const char c = texte[i + 1];
  return c == '/' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool estTitre(std::string_view nom) {
  return nom.size() == 2 && nom[0] == 'h' && nom[1] >= '1' && nom[1] <= '6';
}

}  // namespace

// State lasts from one call to the next: "a<b" writes "a" and holds "<b", then ">c" completes the
// tag and "c" comes out bold.
std::string RenduTerminal::ajouter(std::string_view html) {
  const std::string texte = enSuspens_ + std::string(html);
  enSuspens_.clear();
  std::size_t i = 0;
  while (i < texte.size()) {
    if (texte[i] == '<' && !ouvreBalise(texte, i)) {
      ecrireTexte("<");
      ++i;
    } else if (texte[i] == '<') {
      const std::size_t fin = texte.find('>', i);
      if (fin == std::string::npos && texte.size() - i <= LONGUEUR_MAX_BALISE) {
        enSuspens_ = texte.substr(i);
        break;
      }
      // Without a ">" near enough, the "<" is plain text and reading resumes just after it. This
      // also bounds what enSuspens_ can hold.
      if (fin == std::string::npos || fin - i > LONGUEUR_MAX_BALISE) {
        ecrireTexte("<");
        ++i;
        continue;
      }
      lireBalise(std::string_view(texte).substr(i + 1, fin - i - 1));
      i = fin + 1;
    } else if (texte[i] == '&') {
      std::size_t fin = i + 1;
      while (fin < texte.size() && fin - i <= LONGUEUR_MAX_ENTITE && estCaractereEntite(texte[fin])) ++fin;
      // Even a lone "&" at the end is held, since the rest of its name may come with the next
      // piece.
      if (fin == texte.size() && fin - i <= LONGUEUR_MAX_ENTITE) {
        enSuspens_ = texte.substr(i);
        break;
      }
      // When the length limit stops the scan right at the end, texte[fin] is the string's closing
      // null, so the "&" is written as text.
      const auto caractere = texte[fin] == ';'
                                 ? decoderEntite(std::string_view(texte).substr(i + 1, fin - i - 1))
                                 : std::nullopt;
      // A line feed written as "&#10;" must be counted in retours_; ecrireTexte would set that
      // count back to 0.
      if (caractere == "\n") {
        ecrireRetour();
        i = fin + 1;
      } else if (caractere) {
        ecrireTexte(*caractere);
        i = fin + 1;
      } else {
        ecrireTexte("&");
        ++i;
      }
    } else {
      std::size_t fin = texte.find_first_of("<&\n", i);
      if (fin == std::string::npos) fin = texte.size();
      // Only a line feed can be found at i itself, as "<" and "&" were handled above.
      if (fin == i) {
        ecrireRetour();
        ++i;
      } else {
        ecrireTexte(std::string_view(texte).substr(i, fin - i));
        i = fin;
      }
    }
  }
  // Whatever comes next on the terminal (a prompt, the player's typing) is written without style.
  if (couleurs_ && styleEcrit_ != Style{}) {
    sortie_ += SANS_STYLE;
    // The elements stay open, so the next text finds that its style differs from this one and sets
    // it again.
    styleEcrit_ = Style{};
  }
  return std::exchange(sortie_, {});
}

// The terminal has already moved to a new line when Enter was pressed: the break is counted for
// the spacing but not written.
void RenduTerminal::ligneTerminee() {
  debut_ = false;
  ++retours_;
}

void RenduTerminal::recommencer(bool ecranVide) {
  ouverts_.clear();
  enSuspens_.clear();
  texteLien_.clear();
  // When the old text stays on screen, debut_ and retours_ are kept, so that the first new
  // paragraph is still set apart from it.
  if (ecranVide) {
    debut_ = true;
    retours_ = 0;
  }
}

void RenduTerminal::lireBalise(std::string_view balise) {
  const bool fermante = balise.starts_with('/');
  if (fermante) balise.remove_prefix(1);
  // Stopping at a slash as well lets "br/" and "br /" both give "br".
  std::size_t finNom = balise.find_first_of(" /");
  if (finNom == std::string_view::npos) finNom = balise.size();
  const std::string nom = utf8::minuscules(balise.substr(0, finNom));
  if (fermante) {
    fermer(nom);
  } else if (nom == "br") {
    ecrireRetour();
  } else {
    ouvrir(nom, balise.substr(finNom));
  }
}

void RenduTerminal::ouvrir(std::string_view nom, std::string_view attributs) {
  Element element;
  element.nom = nom;
  const std::string classes = attribut(attributs, "class");
  element.couleur = aClasse(classes, "text-danger") ? ROUGE : aClasse(classes, "text-primary") ? BLEU : 0;
  element.italique = aClasse(classes, "font-italic");
  if (nom == "p" || estTitre(nom)) {
    // A paragraph closes the one still open, as in a browser.
    fermer("p");
    separerParagraphe();
    element.gras = estTitre(nom);
  } else if (nom == "b" || nom == "strong") {
    element.gras = true;
  } else if (nom == "i" || nom == "em") {
    element.italique = true;
  } else if (nom == "u") {
    element.souligne = true;
  } else if (nom == "a") {
    element.lien = attribut(attributs, "href");
    // Nested links share texteLien_, so each one remembers where its own text begins.
    element.debutTexte = texteLien_.size();
  } else if (nom != "span" && nom != "small" && nom != "code") {
    return;  // nothing else is rendered, nor waited for
  }
  ouverts_.push_back(std::move(element));
}

// Closes the innermost element of that name and everything opened inside it: in "<p><b>x</p>y" the
// "y" is not bold. A closing tag that matches nothing open is ignored.
void RenduTerminal::fermer(std::string_view nom) {
  const auto trouve =
      std::find_if(ouverts_.rbegin(), ouverts_.rend(), [nom](const Element& e) { return e.nom == nom; });
  if (trouve == ouverts_.rend()) return;
  // A copy, because the erase below destroys the element that trouve refers to.
  const Element element = *trouve;
  // The base of a reverse iterator is one place past its element, so std::prev brings it back to
  // the element to remove.
  ouverts_.erase(std::prev(trouve.base()), ouverts_.end());
  if (nom == "a") {
    const std::string texteVisible = texteLien_.substr(std::min(element.debutTexte, texteLien_.size()));
    // A link with the text "site" and the address "u" gives "site (u)"; the address is not
    // repeated when it is already the text.
    if (!element.lien.empty() && texteVisible != element.lien) ecrireTexte(" (" + element.lien + ")");
    const bool lienOuvert =
        std::any_of(ouverts_.begin(), ouverts_.end(), [](const Element& e) { return e.nom == "a"; });
    // While an outer link is open its debutTexte still points into this text, which must then be
    // kept.
    if (!lienOuvert) texteLien_.clear();
  } else if (nom == "p" || estTitre(nom)) {
    finirLigne();
  }
}

void RenduTerminal::ecrireTexte(std::string_view texte) {
  if (texte.empty()) return;
  appliquerStyle();
  // Control characters in the text are shown, not obeyed: an escape character comes out as "^[".
  sortie_ += texteAffichable(texte);
  debut_ = false;
  retours_ = 0;
  const bool lienOuvert =
      std::any_of(ouverts_.begin(), ouverts_.end(), [](const Element& e) { return e.nom == "a"; });
  if (lienOuvert) texteLien_ += texte;
}

void RenduTerminal::ecrireRetour() {
  sortie_ += '\n';
  debut_ = false;
  ++retours_;
}

// Tops the breaks up to two, one to end the line and one for the blank line: with retours_ at 1, a
// single one is added. Nothing is written at the top of an empty screen.
void RenduTerminal::separerParagraphe() {
  if (debut_) return;
  while (retours_ < 2) ecrireRetour();
}

void RenduTerminal::finirLigne() {
  if (!debut_ && retours_ == 0) ecrireRetour();
}

RenduTerminal::Style RenduTerminal::styleVoulu() const {
  Style style;
  for (const Element& element : ouverts_) {
    style.gras = style.gras || element.gras;
    style.italique = style.italique || element.italique;
    style.souligne = style.souligne || element.souligne;
    // The stack runs from the outermost element to the innermost, so the innermost colour wins,
    // while bold, italic and underline add up.
    if (element.couleur != 0) style.couleur = element.couleur;
  }
  return style;
}

void RenduTerminal::appliquerStyle() {
  if (!couleurs_) return;
  const Style voulu = styleVoulu();
  if (voulu == styleEcrit_) return;
  // Resetting first removes whatever the new style no longer has; bold red is then written as
  // codes 0, 1 and 31.
  sortie_ += SANS_STYLE;
  if (voulu.gras) sortie_ += "\x1b[1m";
  if (voulu.italique) sortie_ += "\x1b[3m";
  if (voulu.souligne) sortie_ += "\x1b[4m";
  if (voulu.couleur != 0) sortie_ += "\x1b[" + std::to_string(voulu.couleur) + "m";
  styleEcrit_ = voulu;
}

// Meant for a complete fragment: a tag or reference left unfinished at its end is lost with the
// local object.
std::string rendreHtml(std::string_view html, bool couleurs) {
  RenduTerminal rendu(couleurs);
  return rendu.ajouter(html);
}

std::string texteAffichable(std::string_view texte) {
  static constexpr char CHIFFRES[] = "0123456789abcdef";
  std::string affichable;
  affichable.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const auto octet = static_cast<unsigned char>(texte[i]);
    const bool c1 = octet == 0xC2 && i + 1 < texte.size() &&
                    static_cast<unsigned char>(texte[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(texte[i + 1]) <= 0x9F;
    if (octet == '\n' || (octet >= 0x20 && octet != 0x7F && !c1)) {
      affichable += texte[i];
    } else if (octet == '\t') {
      affichable += ' ';
    } else if (c1) {
      const auto code = static_cast<unsigned char>(texte[++i]);
      affichable += "\\u00";
      affichable += CHIFFRES[code >> 4];
      affichable += CHIFFRES[code & 0xF];
    } else {
      affichable += '^';
      // Caret notation: byte 7 plus "@" (64) gives 71, so "^G".
      affichable += static_cast<char>(octet == 0x7F ? '?' : octet + '@');
    }
  }
  return affichable;
}

// Drops control characters, line feeds included, where texteAffichable would show them; a tab
// becomes a space. In UTF-16 each of them is a single unit, and the surrogates of other characters
// lie above 0x9F and pass unchanged.
std::string saisieAffichable(std::string_view ligne) {
  std::u16string unites = utf8::versUtf16(ligne);
  std::u16string propre;
  propre.reserve(unites.size());
  for (const char16_t unite : unites) {
    if (unite == u'\t') {
      propre += u' ';
    } else if (unite >= 0x20 && unite != 0x7F && (unite < 0x80 || unite > 0x9F)) {
      propre += unite;
    }
  }
  return utf8::depuisUtf16(propre);
}

}  // namespace grivon::cli
