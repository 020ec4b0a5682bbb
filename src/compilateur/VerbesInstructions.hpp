#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "modele/Instruction.hpp"

namespace grivon {

// The verbs an instruction may begin with, and what each does.
namespace VerbesInstructions {

// The instruction of an infinitive ("dire", "Déplacer"), or nothing when no instruction has that verb.
std::optional<VerbeInstruction> trouver(std::string_view infinitif);

// The verbs, "dire, changer, … et attendre", for the author who wrote another one.
std::string enTexte();

}  // namespace VerbesInstructions

}  // namespace grivon
