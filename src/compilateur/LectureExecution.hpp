#pragma once

#include <optional>
#include <string_view>

#include "modele/ExecutionLue.hpp"

namespace grivon {

// Reads the complement of "exécuter": "l’action …", "la commande "…"" or "réaction de …".
namespace LectureExecution {

// The parts of the complement, or nothing when it is none of the forms "exécuter" takes.
std::optional<ExecutionLue> lire(std::string_view complement);

}  // namespace LectureExecution

}  // namespace grivon
