#pragma once

#include <string>
#include <string_view>

#include "compilateur/ContexteAnalyse.hpp"
#include "compilateur/Phrase.hpp"

namespace grivon {

struct AnalyseurUtils {
  // Appends an error to the compilation, prefixed with the line on five digits ("00012 : …") when the
  // line is positive; longer numbers keep their last five digits.
  static void ajouterErreur(ContexteAnalyse& ctx, int ligne, std::string_view message);
  // Appends a warning, "00012 : attention : …", unless the base library is being read.
  static void ajouterAvertissement(ContexteAnalyse& ctx, int ligne, std::string_view message);

  // The sentence's quoted text (part 1) becomes the description of the element last declared.
  static void ajouterDescriptionDernierElement(const Phrase& phrase, ContexteAnalyse& ctx);

  // The author's text of a quoted part: quotes removed, line breaks, semicolons and commas put back.
  static std::string restaurerTexte(std::string_view brut);

  // The line prefix alone: "00012 : ".
  static std::string prefixeLigne(int ligne);
};

}  // namespace grivon
