#pragma once

#include <nlohmann/json.hpp>
#include <ostream>

#include "modele/Monde.hpp"

namespace grivon {

// The compilation result as one JSON document, in the stable format described in docs/format-json.md.
// Tools and the editor's preview read it; fields are only ever added, never renamed.
nlohmann::ordered_json resultatCompilationVersJson(const ResultatCompilation& resultat);
// The same document as printed with an indent of two, written one element at a time: a large world
// is never held as one JSON tree.
void ecrireResultatCompilationJson(std::ostream& sortie, const ResultatCompilation& resultat);

// Bodies as trees: plain instructions with their parts, conditionals with their condition and branches.
nlohmann::ordered_json instructionsVersJson(const std::vector<Instruction>& instructions);
nlohmann::ordered_json conditionVersJson(const ConditionMulti& condition);

}  // namespace grivon
