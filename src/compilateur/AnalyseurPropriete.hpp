#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "compilateur/ContexteAnalyse.hpp"
#include "compilateur/Phrase.hpp"
#include "modele/GroupeNominal.hpp"

namespace grivon {

// Sentences that give an element a property ("Son prix vaut 100.", "La couleur du bouclier est
// "brun".") or a reaction ("Sa réaction concernant la lettre est "…".").
class AnalyseurPropriete {
 public:
  AnalyseurPropriete() = delete;

  // `propriete` or `reaction`; `aucun` when the form does not apply or when the element named is
  // unknown or ambiguous. The element becomes the last element declared.
  static ResultatAnalysePhrase testerPourProprieteReaction(const Phrase& phrase, ContexteAnalyse& ctx);

  // The subjects of a reaction ("le pantalon, la veste ou les bottes"), as noun groups without
  // determinant, in lower case; an item that is no noun group is reported and left out.
  static std::vector<GroupeNominal> retrouverSujets(std::string_view liste, ContexteAnalyse& ctx,
                                                    const Phrase& phrase);

  // The body of a reaction: the inline text followed by the later parts of the sentence, quoted parts
  // kept with their marks, trimmed.
  static std::string retrouverInstructionsBrutes(std::string_view texte, const Phrase& phrase);
};

}  // namespace grivon
