#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "modele/MessageCompilation.hpp"

namespace grivon {

// What the compiler's table says of one message: its severity, a stable name for tools (the "code" of
// `analyser --json`), and its French text, where {1}, {2}… stand for the values given with it.
struct DefinitionMessage {
  CodeMessage code;
  Gravite gravite;
  std::string_view nom;
  std::string_view modele;
};

const DefinitionMessage& definitionMessage(CodeMessage code);

// The model with each {n} replaced by the n-th value; the values are not read again, so an author's
// text that holds braces stays as written.
std::string remplirModele(std::string_view modele, std::initializer_list<std::string_view> valeurs);

// The message `code` filled with its values, at `ligne`.
MessageCompilation creerMessage(CodeMessage code, int ligne, std::initializer_list<std::string_view> valeurs);

// How an error in a body names it when the body has no line of its own: the model of the place,
// filled like a message and put before it.
namespace contexteBloc {
constexpr std::string_view consequence = "conséquence : ";
constexpr std::string_view regle = "règle « {1} » : ";
constexpr std::string_view reaction = "élément « {1} » : réaction « {2} » : ";
constexpr std::string_view anonyme = "----- : conséquence : ";
}  // namespace contexteBloc

}  // namespace grivon
