/*
 * Checks how a phrase that lists several names is cut into its items. Three splitters are
 * compared: one cuts at « et », one at « ou », one at both, and the comma separates for the three
 * of them. A single table drives the test, each row pairing a splitter with a text and the items
 * expected, in order.
 */
#include "compilateur/PhraseUtils.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grivon {
namespace {

using Separateur = std::vector<std::string> (*)(std::string_view);

// Holding the splitter as a function pointer lets one loop run rows for functions that share a
// signature.
struct Cas {
  Separateur separer;
  std::string liste;
  std::vector<std::string> attendu;
};

TEST(PhraseUtils, SeparerListesIntitules) {
  const Separateur et = PhraseUtils::separerListeIntitulesEt;
  const Separateur ou = PhraseUtils::separerListeIntitulesOu;
  const Separateur etOu = PhraseUtils::separerListeIntitulesEtOu;
  const Cas cas[] = {
      {et, "", {}},
      {et, "   ", {}},
      {et, "fixé", {"fixé"}},
      {et, "  fermée, verrouillée et invisible ", {"fermée", "verrouillée", "invisible"}},
      {et, "noir et blanc et gris", {"noir", "blanc", "gris"}},
      // Separators need their spaces and are case-sensitive.
      {et, "rouge,vert", {"rouge,vert"}},
      {et, "rouge ET vert", {"rouge ET vert"}},
      {et, "rouge ou vert", {"rouge ou vert"}},
      // A run of separators is one cut: no empty item.
      {et, "rouge et , vert", {"rouge", "vert"}},
      {et, "verrouillée au nord du salon", {"verrouillée au nord du salon"}},
      {ou, "le sac ou la veste", {"le sac", "la veste"}},
      {ou, "le sac, la veste ou les bottes", {"le sac", "la veste", "les bottes"}},
      {ou, "le sac et la veste", {"le sac et la veste"}},
      {ou, "", {}},
      {etOu,
       "la revue, l'hebdomadaire et le livre ou le journal",
       {"la revue", "l'hebdomadaire", "le livre", "le journal"}},
      {etOu, "G et lutin", {"G", "lutin"}},
      {etOu, " \t", {}},
  };
  for (const auto& [separer, liste, attendu] : cas) {
    SCOPED_TRACE(liste);
    // Comparing whole vectors also checks order, trimming and the absence of empty items.
    EXPECT_EQ(separer(liste), attendu);
  }
}

}  // namespace
}  // namespace grivon
