/*
 * Checks how HTML becomes terminal text, with and without colours, and how control characters are
 * kept from reaching the terminal. Whole documents go through rendreHtml, while the tests that
 * keep one RenduTerminal feed it piece by piece, so their expectations depend on the calls before.
 * The last test covers the echo of typed input, which drops control characters instead of spelling
 * them out.
 */
#include "cli/RenduTerminal.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grivon::cli {
namespace {

struct Cas {
  std::string html;
  std::string texte;
};

TEST(RenduTerminalTest, SansCouleursLesParagraphesEtLesRetoursDonnentDesLignes) {
  // An empty paragraph adds no blank line, an unknown entity stays as written, and a link's
  // address follows in parentheses unless the link text already is that address.
  const std::vector<Cas> table = {
      {"<h5>La cabane<small> 1.0</small></h5><p>Un jeu de Camille</p>",
       "La cabane 1.0\n\nUn jeu de Camille\n"},
      {"<p>Un<br>Deux</p><p></p><p>Trois</p>", "Un\nDeux\n\nTrois\n"},
      // A paragraph closes the one left open, as in a browser.
      {"<p>A<p class=\"text-primary font-italic\">Appuyez<p>B</p>", "A\n\nAppuyez\n\nB\n"},
      {"<p><b>gras</b> <i>penché</i> <span class=\"text-danger\">erreur</span></p>", "gras penché erreur\n"},
      {"&nbsp;&nbsp;x &amp; y &lt;3&gt; &#233;t&#xE9; &inconnu; & fin", "  x & y <3> été &inconnu; & fin"},
      {"<a href=\"https://exemple.org\" target=\"_blank\">Exemple</a> et <a "
       "href=\"https://b.org\">https://b.org</a>",
       "Exemple (https://exemple.org) et https://b.org"},
      {"<p> > n</p><hr><p>x</p>", " > n\n\nx\n"},
  };
  for (const Cas& cas : table) {
    SCOPED_TRACE(cas.html);
    EXPECT_EQ(rendreHtml(cas.html, false), cas.texte);
  }
}

TEST(RenduTerminalTest, EnCouleursLesStylesDevientDesSequencesAnsiRemisesAZeroALaFin) {
  // A style change is written as a reset followed by the styles still open, in a fixed order:
  // italic precedes the colour even when the colour is the outer tag. Closing the inner span
  // therefore writes red again before "c", and a tag with no text of its own writes nothing.
  const std::vector<Cas> table = {
      {"<b>a</b>b", "\x1b[0m\x1b[1ma\x1b[0mb"},
      {"<span class=\"text-primary\"><i>a</i></span>", "\x1b[0m\x1b[3m\x1b[34ma\x1b[0m"},
      {"<span class=\"text-danger\">a<span class=\"text-primary\">b</span>c</span>",
       "\x1b[0m\x1b[31ma\x1b[0m\x1b[34mb\x1b[0m\x1b[31mc\x1b[0m"},
  };
  for (const Cas& cas : table) {
    SCOPED_TRACE(cas.html);
    EXPECT_EQ(rendreHtml(cas.html, true), cas.texte);
  }
}

TEST(RenduTerminalTest, UnMorceauCoupeAuMilieuDUneBaliseOuDUneEntiteAttendLaSuite) {
  RenduTerminal rendu(false);
  // "<b" could still become "<b>" or "<br>", so it is held back and only "A" comes out.
  EXPECT_EQ(rendu.ajouter("<p>A<b"), "A");
  EXPECT_EQ(rendu.ajouter("r>B&am"), "\nB");
  EXPECT_EQ(rendu.ajouter("p;C</p>"), "&C\n");
  // The blank line between paragraphs waits for the next text: "</p>" gave one line end, and the
  // second comes with "D".
  EXPECT_EQ(rendu.ajouter("<p>D"), "\nD");
}

TEST(RenduTerminalTest, AucunCaractereDeControleNArriveBrutAuTerminal) {
  // Whether written as it is or as a character reference, a control character is shown, never sent.
  const std::vector<Cas> table = {
      {"<p>&#27;]0;titre&#7;&#x1B;[2J</p>", "^[]0;titre^G^[[2J\n"},
      {"<p>a\x1b[31mb\rc\x7f\xc2\x9b\x08</p>", "a^[[31mb^Mc^?\\u009b^H\n"},
      {"<p>&#155;&#x85;x&#9;y&#10;z</p>", "\\u009b\\u0085x y\nz\n"},
      {"<a href=\"\x1b]8;;\">lien</a>", "lien (^[]8;;)"},
  };
  for (const Cas& cas : table) {
    SCOPED_TRACE(cas.html);
    EXPECT_EQ(rendreHtml(cas.html, false), cas.texte);
    // Escape is left out of this set because the colour sequences themselves use it.
    EXPECT_EQ(rendreHtml(cas.html, true).find_first_of("\x07\x08\x0d\x7f"), std::string::npos);
  }
}

TEST(RenduTerminalTest, UnChevronQuiNOuvrePasDeBaliseNeRetientPasLaSuite) {
  RenduTerminal rendu(false);
  // A space or a digit after "<" cannot start a tag, so the text goes out at once.
  EXPECT_EQ(rendu.ajouter("<p>a < b et 3<4"), "a < b et 3<4");
  EXPECT_EQ(rendu.ajouter("</p><p>suite</p>"), "\n\nsuite\n");
  // A "<" followed by a letter is held as a tag start, but not past a tag's plausible length.
  EXPECT_EQ(rendu.ajouter("<p><x" + std::string(5000, 'y')), "\n<x" + std::string(5000, 'y'));
}

TEST(TexteAffichable, LesMessagesGardentLeursLignesEtMontrentLeReste) {
  EXPECT_EQ(texteAffichable("00004 : la \x1b[2Jclé\x1b\\ « é » \xc2\x9b\n\tsuite"),
            "00004 : la ^[[2Jclé^[\\ « é » \\u009b\n suite");
}

TEST(RenduTerminalTest, LaToucheEntreeCompteCommeUnRetour) {
  RenduTerminal rendu(false);
  EXPECT_EQ(rendu.ajouter("<p>Appuyez sur une touche…</p>"), "Appuyez sur une touche…\n");
  // The key's own line end already leaves the empty line, so "Suite" comes without the leading
  // line feed that a second paragraph otherwise gets.
  rendu.ligneTerminee();
  EXPECT_EQ(rendu.ajouter("<p>Suite</p>"), "Suite\n");
  rendu.recommencer(true);
  EXPECT_EQ(rendu.ajouter("<p>Écran propre</p>"), "Écran propre\n");
}

}  // namespace
}  // namespace grivon::cli

namespace grivon::cli {
namespace {

// The NUL case gives its length, 3, because a string built from the bare literal would stop at
// "a". Each invalid byte becomes one U+FFFD, and a tab becomes a space so that words stay apart.
TEST(SaisieAffichable, RienDeCeQuiEstTapeNePiloteLeTerminal) {
  struct Cas {
    std::string tape, affiche;
  };
  const std::vector<Cas> cas = {
      {"prendre la clé", "prendre la clé"},
      {"\x1b[2J\x1b[31mrouge", "[2J[31mrouge"},  // escape sequences lose their escape
      {std::string("a\0b", 3), "ab"},            // NUL
      {"caf\xe9 cr\xe8me",
       "caf\xEF\xBF\xBD cr\xEF\xBF\xBD"
       "me"},                       // Latin-1 bytes: U+FFFD
      {"a\tb\x7f\xc2\x9b", "a b"},  // tab, DEL, C1 CSI
      {"« élan » ∞", "« élan » ∞"},
  };
  for (const auto& [tape, affiche] : cas) {
    SCOPED_TRACE(tape);
    EXPECT_EQ(saisieAffichable(tape), affiche);
  }
}

}  // namespace
}  // namespace grivon::cli
