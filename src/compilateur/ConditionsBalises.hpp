#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "compilateur/ContexteAnalyse.hpp"

namespace grivon {

// The conditions of the "[si …]" and "[sinon si …]" tags of the quoted texts, parsed while the scenario
// is compiled, so that showing a text parses nothing.
namespace ConditionsBalises {

// A condition found in a quoted text, "si" included ("si la porte est ouverte"), with its line.
struct ConditionBalise {
  int ligne;
  std::string condition;
};

// The conditions of the tags of a quoted text as the compiler holds it (line breaks, commas and
// semicolons as placeholders),
// `ligne` being the line where the text begins. A tag is read as the engine reads it: in lower case,
// "sinonsi x" and "sinon si x" as "si x".
std::vector<ConditionBalise> trouver(std::string_view texteCite, int ligne);

// The condition parsed and kept in `conditions` unless it already is there; whether it was understood.
bool retenir(std::string_view condition, ConditionsDesTextes& conditions);

// Each condition parsed and kept in the compilation; one the parser does not understand is kept as
// such, and the author is warned at its line.
void analyser(const std::vector<ConditionBalise>& conditions, ContexteAnalyse& ctx);

}  // namespace ConditionsBalises

}  // namespace grivon
