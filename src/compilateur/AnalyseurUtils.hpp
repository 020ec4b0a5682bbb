#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "compilateur/ContexteAnalyse.hpp"
#include "compilateur/MessagesCompilateur.hpp"
#include "compilateur/Phrase.hpp"

namespace grivon {

struct AnalyseurUtils {
  // Appends the message `code` of the table, filled with `valeurs`, to the errors or the warnings as its
  // severity says; `ligne` is 0 when it names no line. The base library raises no warning: its author is
  // not the one who reads them.
  static void signaler(ContexteAnalyse& ctx, int ligne, CodeMessage code,
                       std::initializer_list<std::string_view> valeurs = {});

  // The sentence's quoted text (part 1) becomes the description of the element last declared.
  // A sentence that was not understood may hold a character that looks like a space or like nothing
  // (a tab, a non-breaking or zero-width space, a line separator): its message reads like the right
  // sentence, so the character is named in a message of its own.
  static void signalerCaractereInvisible(ContexteAnalyse& ctx, int ligne, std::string_view phrase);

  static void ajouterDescriptionDernierElement(const Phrase& phrase, ContexteAnalyse& ctx);

  // The author's text of a quoted part: quotes removed, line breaks, semicolons and commas put back.
  static std::string restaurerTexte(std::string_view brut);
};

}  // namespace grivon
