#pragma once

#include <string>
#include <string_view>

namespace grivon {

// Text helpers for comparing the author's words and naming files.
class StringUtils {
 public:
  StringUtils() = delete;

  // The form under which words are compared: lower case, œ and æ spelled out, the accents that French
  // spelling varies on folded (é è ê ë ï à ä ç; â î ô û ù stay), and one leading article removed.
  // L’Échoppe -> echoppe, Les Pierres -> pierres, château -> château.
  static std::string normaliserMot(std::string_view texte);

  // Keeps only ASCII letters, digits, "-" and "_" of the name and appends the extension; the empty text
  // when nothing is left (Ex. Objets 01 + .gvn -> ExObjets01.gvn; accented letters are dropped).
  static std::string nameToSafeFileName(std::string_view nom, std::string_view extension);
};

}  // namespace grivon
