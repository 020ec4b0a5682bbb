#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace grivon {

// A number as French writes it in figures: an optional minus sign ("-" or "−"), the integer part
// either in one run of digits or in groups of three separated by a space (plain, non-breaking or
// narrow: "1 000"), then an optional decimal part after a comma or a period ("0,5", "2.25").
// Nothing else: no exponent, no "+", no blank at either end. Nothing when the text is not one.
std::optional<double> lireNombreFrancais(std::string_view texte);

// A number as the engine writes it: integers without a decimal part ("1000", "-3"), others with up to
// 15 significant digits ("0.5").
std::string texteDuNombre(double nombre);

// What follows "initialisé à" (or "initialisée", "initialisés"…) at the end of a counter's attribute,
// whether a number or not; nothing when the attribute does not give an initial value.
std::optional<std::string> valeurInitialisee(std::string_view attribut);

}  // namespace grivon
