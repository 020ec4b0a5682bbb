// Conjugation driver for the comparison with a reference conjugator. Reads one infinitive a line and
// writes, tab-separated, the verb, the tense, the person and Grivon's form: the third persons of the
// seven simple tenses, then the past participle ("pp") in the masculine and feminine, singular and plural
// ("ms", "mp", "fs", "fp").
#include <array>
#include <iostream>
#include <string>
#include <string_view>
#include <tuple>

#include "moteur/Conjugaison.hpp"

int main() {
  using grivon::Conjugaison;
  constexpr std::array<std::string_view, 7> temps = {"ipr", "iimp", "ipas", "ifus", "cpr", "spr", "simp"};
  std::string verbe;
  while (std::getline(std::cin, verbe)) {
    if (verbe.empty()) continue;
    for (std::string_view unTemps : temps) {
      for (std::string_view personne : {"3ps", "3pp"}) {
        std::cout << verbe << '\t' << unTemps << '\t' << personne << '\t'
                  << Conjugaison::conjuguer(verbe, unTemps, personne, false, false) << '\n';
      }
    }
    const std::string participe = Conjugaison::getParticipePasse(verbe);
    for (auto [accord, feminin, pluriel] : {std::tuple{"ms", false, false}, std::tuple{"mp", false, true},
                                            std::tuple{"fs", true, false}, std::tuple{"fp", true, true}}) {
      std::cout << verbe << "\tpp\t" << accord << '\t'
                << Conjugaison::accorderParticipe(participe, feminin, pluriel) << '\n';
    }
  }
  return 0;
}
