#pragma once

#include <string_view>

namespace grivon {

// The developer console. The engine has no I/O of its own: the host (command line, page, tests)
// chooses where the messages go by installing a sink once at start-up; without one they are dropped.
// Author mistakes never come here alone: they go to the compilation's error list or the transcript.
enum class NiveauConsole { trace, avertissement, erreur };

using SortieConsole = void (*)(NiveauConsole niveau, std::string_view message);

namespace console {

// Installs the sink (nullptr drops everything). Meant to be called once by the host before any work.
void definirSortie(SortieConsole sortie);

void ecrire(NiveauConsole niveau, std::string_view message);
inline void trace(std::string_view message) {
  ecrire(NiveauConsole::trace, message);
}
inline void avertissement(std::string_view message) {
  ecrire(NiveauConsole::avertissement, message);
}
inline void erreur(std::string_view message) {
  ecrire(NiveauConsole::erreur, message);
}

}  // namespace console
}  // namespace grivon
