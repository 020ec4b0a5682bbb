/*
 * Keeps the instruction verbs in one constant table that both the lookup and the author's list
 * read, so a verb added there appears in both.
 */
#include "compilateur/VerbesInstructions.hpp"

#include <array>
#include <utility>

#include "commun/Utf8.hpp"

namespace grivon {

namespace {

constexpr std::array<std::pair<std::string_view, VerbeInstruction>, 11> verbes = {{
    {"dire", VerbeInstruction::dire},
    {"changer", VerbeInstruction::changer},
    {"déplacer", VerbeInstruction::deplacer},
    {"copier", VerbeInstruction::copier},
    {"effacer", VerbeInstruction::effacer},
    {"sauver", VerbeInstruction::sauver},
    {"exécuter", VerbeInstruction::executer},
    {"stopper", VerbeInstruction::stopper},
    {"terminer", VerbeInstruction::terminer},
    {"continuer", VerbeInstruction::continuer},
    {"attendre", VerbeInstruction::attendre},
}};

}  // namespace

std::optional<VerbeInstruction> VerbesInstructions::trouver(std::string_view infinitif) {
  // The comparison below is byte for byte, so the table's keys must stay in lower case: "Dire"
  // becomes "dire" before it is compared.
  const std::string minuscule = utf8::minuscules(infinitif);
  for (const auto& [verbe, instruction] : verbes) {
    if (verbe == minuscule) return instruction;
  }
  return std::nullopt;
}

std::string VerbesInstructions::enTexte() {
  std::string texte;
  for (std::size_t i = 0; i < verbes.size(); ++i) {
    // With 11 verbs, i = 10 takes " et ", giving "continuer et attendre".
    if (i > 0) texte += i + 1 == verbes.size() ? " et " : ", ";
    texte += verbes[i].first;
  }
  return texte;
}

}  // namespace grivon
