#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace grivon::cli {

// A line typed by the player as it may be shown back in the terminal: bytes that are not UTF-8 become
// U+FFFD, control characters (escape sequences among them, NUL, C1 controls) are dropped and a tab is a
// blank, so that nothing typed can drive the terminal when the transcript echoes it.
std::string saisieAffichable(std::string_view ligne);

// A text as the terminal may show it: every control character but the line feed (escape, carriage
// return, backspace, DEL, the C1 controls…) is written visibly, "^[" for an escape, "\u009b" for a C1
// control, and a tab becomes a blank. Whatever a scenario, a message or a solution holds, nothing
// written through it can move the cursor, clear the screen or retitle the window.
std::string texteAffichable(std::string_view texte);

// Turns the HTML of the transcript into text for a terminal, as the transcript grows: each call gets
// what was appended since the previous one. Paragraphs are separated by a blank line, <br> ends a
// line, and bold, italics, underlining and the two colours of the player's page become ANSI escapes
// when `couleurs` is set (standard output is a terminal); otherwise they are dropped. A link shows its
// address after its text when they differ.
class RenduTerminal {
 public:
  explicit RenduTerminal(bool couleurs) : couleurs_(couleurs) {}

  std::string ajouter(std::string_view html);
  // The player's Enter key has added a line feed.
  void ligneTerminee();
  // The transcript starts over (cleared screen): no element is open any more. `ecranVide` tells that
  // the screen itself was cleared, so that no blank line is needed before the first paragraph.
  void recommencer(bool ecranVide);

 private:
  struct Element {
    std::string nom;
    bool gras = false;
    bool italique = false;
    bool souligne = false;
    int couleur = 0;  // ANSI colour code, 0 for none
    std::string lien;
    std::size_t debutTexte = 0;  // where the text of a link starts in `texteLien_`
  };
  struct Style {
    bool gras = false;
    bool italique = false;
    bool souligne = false;
    int couleur = 0;
    bool operator==(const Style&) const = default;
  };

  // Past this many characters without its ">", a "<" was not the start of a tag: it is written as text
  // rather than waited on, so that nothing can hold back what follows.
  static constexpr std::size_t LONGUEUR_MAX_BALISE = 4096;

  bool couleurs_;
  std::string enSuspens_;  // an unfinished tag or entity at the end of the last piece
  std::vector<Element> ouverts_;
  Style styleEcrit_;
  bool debut_ = true;  // nothing written yet on this screen
  int retours_ = 0;    // how many line feeds end what was written
  std::string texteLien_;
  std::string sortie_;

  void lireBalise(std::string_view balise);
  void ouvrir(std::string_view nom, std::string_view attributs);
  void fermer(std::string_view nom);
  void ecrireTexte(std::string_view texte);
  void ecrireRetour();
  void separerParagraphe();
  void finirLigne();
  void appliquerStyle();
  Style styleVoulu() const;
};

// The text of an HTML fragment of the transcript, in one go.
std::string rendreHtml(std::string_view html, bool couleurs);

}  // namespace grivon::cli
