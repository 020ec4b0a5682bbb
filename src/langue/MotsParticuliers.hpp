#pragma once

#include <span>
#include <string_view>

namespace grivon {

// The French words that the rules on word endings get wrong, kept as data so that a word is added to a
// list, never to the code. Every word is in lower case.
namespace mots_particuliers {

// A noun and its plural when the plural is not made by the endings ("œil", "yeux").
struct FormesIrregulieres {
  std::string_view singulier;
  std::string_view pluriel;
};

// Words whose "h" is aspirated: no elision before them ("le héros", "la hache", "le hibou").
std::span<const std::string_view> hAspires();
// Words that end in s, x or z in the singular and stay as they are in the plural ("une souris").
std::span<const std::string_view> invariables();
// Nouns whose plural the endings do not give ("bijou", "travail", "bal", "œil").
std::span<const FormesIrregulieres> formesIrregulieres();
// The small words that join a noun to its complement in a name of several words ("clou de girofle").
std::span<const std::string_view> liaisonsNomComplement();

}  // namespace mots_particuliers

}  // namespace grivon
