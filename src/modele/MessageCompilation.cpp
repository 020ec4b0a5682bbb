#include "modele/MessageCompilation.hpp"

namespace grivon {

std::string prefixeLigne(int ligne) {
  if (ligne <= 0) return {};
  std::string chiffres = std::to_string(ligne);
  // At least five digits, and all of them past 99999: a line number is never cut.
  if (chiffres.size() < 5) chiffres.insert(0, 5 - chiffres.size(), '0');
  return chiffres + " : ";
}

std::string texteAvecLigne(const MessageCompilation& message) {
  std::string texte = prefixeLigne(message.ligne);
  if (message.gravite == Gravite::avertissement) texte += "attention : ";
  return texte + message.texte;
}

std::vector<std::string> textesAvecLigne(const std::vector<MessageCompilation>& messages) {
  std::vector<std::string> textes;
  textes.reserve(messages.size());
  for (const MessageCompilation& message : messages) textes.push_back(texteAvecLigne(message));
  return textes;
}

}  // namespace grivon
