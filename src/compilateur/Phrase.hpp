#pragma once

#include <string>
#include <vector>

namespace grivon {

// One sentence of a text.
struct Phrase {
  // Part 0 is the unquoted text up to the first quoted text or the closing period; each quoted text is
  // one part (Ƶ text ƶ, with its commas, semicolons and line breaks replaced by placeholders); an unquoted
  // fragment after a quoted text in the same sentence is one more part. Parts are never empty.
  std::vector<std::string> phrase;
  bool traitee = false;  // set for a comment
  std::string sujet;     // reserved
  int ordre = 0;         // 0-based rank among the sentences of its text
  int ligne = 0;         // 1-based line of the sentence's first word
  bool finie = false;    // a period has closed the sentence
};

// The kind of a sentence, as the dispatcher found it.
enum class ResultatAnalysePhrase {
  aucun = 0,
  commentaire = 1,
  section = 2,
  aide = 3,
  regle = 4,
  synonyme = 5,
  action = 6,
  activerParametre = 7,
  elementAvecPosition = 8,
  elementSansPosition = 9,
  pronomDemontratifTypeAttribut = 10,
  pronomPersonnelPosition = 11,
  pronomPersonnelAttribut = 12,
  propriete = 13,
  reaction = 14,
  capacite = 15,
  type = 16,
  precisionType = 17
};

}  // namespace grivon
