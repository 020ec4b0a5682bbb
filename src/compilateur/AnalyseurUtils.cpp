/*
 * Helpers shared by the sentence analysers: they record messages, point out a misleading character
 * and turn quoted text into a description. signaler sorts a message into the context's errors or
 * warnings, and signalerCaractereInvisible reports through it. ajouterDescriptionDernierElement
 * depends on the last element held by the context, so it has to run after that element is declared
 * and before another takes its place.
 */
#include "compilateur/AnalyseurUtils.hpp"

#include "commun/Console.hpp"
#include "commun/Texte.hpp"
#include "commun/Utf8.hpp"
#include "langue/ExprReg.hpp"

namespace grivon {

void AnalyseurUtils::signaler(ContexteAnalyse& ctx, int ligne, CodeMessage code,
                              std::initializer_list<std::string_view> valeurs) {
  MessageCompilation message = creerMessage(code, ligne < 0 ? 0 : ligne, valeurs);
  // Read before the message is moved into a list, since the choice of list depends on it.
  const bool avertissement = message.gravite == Gravite::avertissement;
  // Leaves before the trace, so a library warning shows nowhere; library errors go on and are
  // recorded.
  if (avertissement && ctx.analyseBibliotheque) return;
  console::trace(texteAvecLigne(message));
  (avertissement ? ctx.avertissements : ctx.erreurs).push_back(std::move(message));
}

void AnalyseurUtils::signalerCaractereInvisible(ContexteAnalyse& ctx, int ligne, std::string_view phrase) {
  struct Invisible {
    char32_t code;
    std::string_view nom;
  };
  static constexpr Invisible invisibles[] = {
      {U'\t', "U+0009 (tabulation)"},
      {U'\u00A0', "U+00A0 (espace insécable)"},
      {U'\u00AD', "U+00AD (trait d’union conditionnel)"},
      {U'\u200B', "U+200B (espace sans chasse)"},
      {U'\u200C', "U+200C (antiliant sans chasse)"},
      {U'\u200D', "U+200D (liant sans chasse)"},
      {U'\u2028', "U+2028 (séparateur de ligne)"},
      {U'\u2029', "U+2029 (séparateur de paragraphe)"},
      {U'\u2060', "U+2060 (gluon de mots)"},
      {U'\uFEFF', "U+FEFF (espace insécable sans chasse)"},
  };
  for (std::size_t i = 0; i < phrase.size();) {
    const std::size_t debut = i;
    // lireCaractere moves i past the character it reads, which is why the loop has no increment;
    // debut keeps the byte where the character starts.
    const char32_t c = utf8::lireCaractere(phrase, i);
    for (const Invisible& invisible : invisibles) {
      if (c != invisible.code) continue;
      // What comes before it, up to a few words, tells where it is.
      std::size_t coupe = debut;
      // Goes back at most 30 characters, not bytes: the inner loop skips UTF-8 continuation bytes
      // (10xxxxxx), so "é" counts once and the excerpt never starts inside a character. With 40
      // ASCII letters before the character, debut is 40, coupe stops at 10 and "…" marks the cut;
      // with 3 letters, coupe reaches 0 and no "…" is added.
      for (int caracteres = 0; coupe > 0 && caracteres < 30; ++caracteres) {
        do --coupe;
        while (coupe > 0 && (static_cast<unsigned char>(phrase[coupe]) & 0xC0) == 0x80);
      }
      const std::string avant =
          std::string(coupe > 0 ? "…" : "") + std::string(phrase.substr(coupe, debut - coupe));
      signaler(ctx, ligne, CodeMessage::caractereInvisible, {invisible.nom, avant});
      // Only the first such character is reported, so a sentence gets at most one of these
      // messages.
      return;
    }
  }
}

void AnalyseurUtils::ajouterDescriptionDernierElement(const Phrase& phrase, ContexteAnalyse& ctx) {
  // Without a quoted part or a declared element nothing changes; otherwise the new text replaces
  // any earlier description.
  if (phrase.phrase.size() > 1 && ctx.dernierElementGenerique) {
    ctx.dernierElementGenerique->description = restaurerTexte(phrase.phrase[1]);
  }
}

std::string AnalyseurUtils::restaurerTexte(std::string_view brut) {
  std::string resultat(brut);
  texte::remplacerTout(resultat, ExprReg::caractereDebutTexte, "");
  texte::remplacerTout(resultat, ExprReg::caractereFinTexte, "");
  texte::remplacerTout(resultat, ExprReg::caractereRetourLigne, "\n");
  texte::remplacerTout(resultat, ExprReg::caracterePointVirgule, ";");
  texte::remplacerTout(resultat, ExprReg::caractereVirgule, ",");
  return resultat;
}

}  // namespace grivon
