// The blocks of a text: [Ne fois] … [puis], [en boucle] … [puis], [au hasard] … [ou], [initialement]
// … [puis], closed by [fin choix]; and [si …] … [sinonsi …] … [sinon] … [fin si]. Blocks do not nest:
// each opening tag replaces the block in progress.
#include <algorithm>
#include <cmath>

#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "moteur/InstructionDire.hpp"

namespace grivon {

namespace {

// "1ère fois", "2e fois", "10ème fois"…: the N of the tag as the compiler read it, or nothing.
std::optional<int> numeroDeFois(const BalisesDesTextes& balises, std::string_view balise) {
  const BaliseFois* fois = balises.trouver<BaliseFois>(balise);
  if (fois == nullptr) return std::nullopt;
  return fois->numero;
}

// Written in any case, as the tags are read.
bool estFinChoix(std::string_view morceau) {
  // Both spellings have to match those that close a block in estConditionDescriptionRemplie:
  // calculerNbChoix measures blocks with this test, and a spelling known to one side only would
  // give a wrong count.
  const std::string minuscule = utf8::minuscules(morceau);
  return minuscule == "fin choix" || minuscule == "finchoix";
}

std::string_view nomDuType(TypeChoix type) {
  switch (type) {
    case TypeChoix::aucune:
      return "aucune";
    case TypeChoix::si:
      return "si";
    case TypeChoix::hasard:
      return "hasard";
    case TypeChoix::boucle:
      return "boucle";
    case TypeChoix::fois:
      return "fois";
    case TypeChoix::initialement:
      return "initialement";
  }
  return "aucune";
}

std::string decrireStatut(const ChoixDire& statut) {
  return std::string("{conditionDebutee: ") + std::string(nomDuType(statut.conditionDebutee)) +
         ", nbAffichage: " + std::to_string(statut.nbAffichage) +
         ", choixAuHasard: " + std::to_string(statut.choixAuHasard) +
         ", dernIndexChoix: " + std::to_string(statut.dernIndexChoix) +
         ", plusGrandChoix: " + std::to_string(statut.plusGrandChoix) +
         ", nbChoix: " + std::to_string(statut.nbChoix) + ", siVrai: " + (statut.siVrai ? "true" : "false") +
         ", siFois: " + (statut.siFois ? "true" : "false") + "}";
}

// The text at even positions, the tag contents at odd ones.
std::vector<std::string> decouperMorceaux(std::string_view texte) {
  // One empty piece to start with and a new one at either bracket keep the parity even when tags
  // touch: "[puis][ou]" gives "", "puis", "", "ou", "". This relies on balanced brackets; a stray
  // one turns the text after it into tags.
  std::vector<std::string> morceaux(1);
  for (const char c : texte) {
    if (c == '[' || c == ']') {
      morceaux.emplace_back();
    } else {
      morceaux.back() += c;
    }
  }
  return morceaux;
}

}  // namespace

// One ChoixDire carries the block in progress from tag to tag, and each tag decides for the text
// behind it, up to the next tag. With nbAffichage at 2, "Bon[1ère fois]A[puis]B[fin choix]C" gives
// "BonBC".
std::string InstructionDire::calculerDescription(std::optional<std::string_view> description, int nbAffichage,
                                                 std::optional<bool> initial, const ContexteTour& contexte) {
  if (!description || description->empty()) return "";
  ChoixDire statut(nbAffichage, initial, decouperMorceaux(*description), 0);
  std::string resultat;
  bool afficher = true;
  for (std::size_t i = 0; i < statut.morceaux.size(); ++i) {
    // calculerNbChoix counts from this index, so it is set before the tag is judged.
    statut.curMorceauIndex = static_cast<int>(i);
    if (i % 2 == 1) {
      afficher = estConditionDescriptionRemplie(statut.morceaux[i], statut, contexte);
    } else if (afficher) {
      resultat += statut.morceaux[i];
    }
  }
  return resultat;
}

// Returns whether the text after the tag is shown and updates statut for the tags to come. Opening
// tags are tested first, whatever the block in progress; the others are read according to the type
// of the last block opened.
bool InstructionDire::estConditionDescriptionRemplie(std::string_view balise, ChoixDire& statut,
                                                     const ContexteTour& contexte) {
  const std::string t = utf8::minuscules(balise);
  // Stays false for a tag that no branch accepts, which hides the text up to the next tag.
  bool retVal = false;
  if (const std::optional<int> fois = numeroDeFois(*jeu_.balisesDesTextes, balise)) {
    statut.conditionDebutee = TypeChoix::fois;
    // The call matters here for plusGrandChoix, which a later [puis] needs; it reads
    // conditionDebutee, so the type is set before it.
    statut.nbChoix = calculerNbChoix(statut);
    retVal = statut.nbAffichage == *fois;
    // Raised but not lowered by a later tag that fails: on display 1, [2e fois] after [1ère fois]
    // must not let the [sinon] of the block show.
    if (retVal) statut.siFois = true;
  } else if (t == "au hasard") {
    statut.conditionDebutee = TypeChoix::hasard;
    statut.dernIndexChoix = 1;
    statut.nbChoix = calculerNbChoix(statut);
    // Drawn once per block, since a new draw at each [ou] could show two choices or none. A draw
    // of 0.5 among 3 choices gives floor(1.5) + 1 = 2, the text after the first [ou].
    statut.choixAuHasard = static_cast<int>(std::floor(jeu_.hasard.tirer() * statut.nbChoix)) + 1;
    retVal = statut.choixAuHasard == 1;
  } else if (t == "en boucle") {
    statut.conditionDebutee = TypeChoix::boucle;
    statut.dernIndexChoix = 1;
    statut.nbChoix = calculerNbChoix(statut);
    // With 3 choices, displays 1 and 4 show the first, 2 the second and 3, whose remainder is 0,
    // the last. The count is at least 1, so the modulo cannot divide by zero.
    retVal = statut.nbAffichage % statut.nbChoix == 1;
  } else if (t == "initialement") {
    statut.conditionDebutee = TypeChoix::initialement;
    // An absent initial flag counts as false, here and at [puis], so the second text is then the
    // one shown.
    retVal = statut.initial.value_or(false);
  } else if (t.starts_with("si ")) {
    statut.conditionDebutee = TypeChoix::si;
    retVal = evaluerConditionBalise(t, statut, contexte);
  } else if (statut.conditionDebutee != TypeChoix::aucune) {
    const TypeChoix type = statut.conditionDebutee;
    if (t.starts_with("sinonsi ") || t.starts_with("sinon si ")) {
      if (type != TypeChoix::si) {
        console::avertissement("[sinonsi …] sans 'si'.");
      } else if (!statut.siVrai) {
        // "sinonsi x" and "sinon si x" both become "si x".
        retVal = evaluerConditionBalise(utf8::rogner(std::string_view(t).substr(5)), statut, contexte);
      }
    } else if (t == "ou") {
      if (type == TypeChoix::hasard) {
        // The rank goes up at each [ou], drawn or not; the opening tag set it to 1, so the first
        // [ou] is choice 2.
        retVal = statut.choixAuHasard == ++statut.dernIndexChoix;
      } else {
        console::avertissement("[ou] sans 'au hasard'.");
      }
    } else if (t == "puis") {
      if (type == TypeChoix::fois) {
        retVal = statut.nbAffichage > statut.plusGrandChoix;
      } else if (type == TypeChoix::boucle) {
        ++statut.dernIndexChoix;
        const int reste = statut.nbAffichage % statut.nbChoix;
        // The last choice waits for remainder 0, because a remainder cannot reach nbChoix.
        retVal = reste == (statut.dernIndexChoix == statut.nbChoix ? 0 : statut.dernIndexChoix);
      } else if (type == TypeChoix::initialement) {
        retVal = !statut.initial.value_or(false);
      } else {
        console::avertissement("[puis] sans 'fois', 'boucle' ou 'initialement'.");
      }
    } else if (t == "sinon") {
      if (type == TypeChoix::si) {
        retVal = !statut.siVrai;
      } else if (type == TypeChoix::fois) {
        if (verbeux_) console::trace("estConditionDescriptionRemplie > [sinon] d’un bloc 'fois'");
        retVal = !statut.siFois;
      } else {
        console::avertissement("[sinon] sans 'si' ou 'fois'.");
      }
    } else if (t == "fin choix" || t == "finchoix") {
      if (type == TypeChoix::si) {
        console::avertissement("[fin choix] sans 'fois', 'boucle', 'hasard' ou 'initialement'.");
      } else {
        retVal = true;
      }
    } else if (t == "fin si" || t == "finsi") {
      if (type == TypeChoix::si) {
        retVal = true;
      } else {
        console::avertissement("[fin si] sans 'si'.");
      }
    } else {
      console::avertissement(
          "estConditionDescriptionRemplie > je ne sais pas quoi faire pour cette balise :" + t);
    }
  }
  if (verbeux_) {
    console::trace("estConditionDescriptionRemplie [" + t + "] " + decrireStatut(statut) + " > " +
                   (retVal ? "true" : "false"));
  }
  return retVal;
}

bool InstructionDire::evaluerConditionBalise(std::string_view condition, ChoixDire& statut,
                                             const ContexteTour& contexte) {
  // Parsed by the compiler, which met the tag in a quoted text.
  const ConditionMulti* analysee = jeu_.conditionsDesTextes.trouver(condition);
  if (analysee == nullptr) {
    console::erreur("Condition pas comprise: " + std::string(condition));
    return false;
  }
  // Kept for the [sinonsi] and [sinon] that follow; a condition without an answer counts as false.
  statut.siVrai = conditions_.siEstVrai(*analysee, contexte).value_or(false);
  return statut.siVrai;
}

// Counts the choices from the current tag to the end of its block. In "[1ère fois]A[2e
// fois]B[puis]C[fin choix]" the tags are pieces 1, 3, 5 and 7: from piece 1 the count is (7 - 1) /
// 2 = 3.
int InstructionDire::calculerNbChoix(ChoixDire& statut) const {
  const int nbMorceaux = static_cast<int>(statut.morceaux.size());
  const auto morceau = [&](int i) -> std::string_view {
    return i >= 0 && i < nbMorceaux ? std::string_view(statut.morceaux[i]) : std::string_view();
  };
  // Filled once per description, from the end: entry k is the nearest "fin choix" after k, or
  // nbMorceaux. The extra entry lets the last piece read k + 1.
  if (statut.finChoixSuivante.empty()) {
    statut.finChoixSuivante.assign(statut.morceaux.size() + 1, nbMorceaux);
    for (int k = nbMorceaux - 1; k >= 0; --k) {
      statut.finChoixSuivante[k] =
          k + 1 < nbMorceaux && estFinChoix(morceau(k + 1)) ? k + 1 : statut.finChoixSuivante[k + 1];
    }
  }
  // Every tag up to the closing one opens a choice; an unclosed block stops three pieces before the end.
  // Tags are two pieces apart: the closing tag after this one is a whole number of choices away.
  const int debut = statut.curMorceauIndex;
  int nbChoix = std::max(1, (nbMorceaux - 3 - debut + 1) / 2);
  int fin = debut;
  // Plain text that happens to read "fin choix" lies at an odd distance from the tag and is passed
  // over.
  for (int k = debut; k < nbMorceaux; k = statut.finChoixSuivante[k]) {
    fin = statut.finChoixSuivante[k];
    if (fin >= nbMorceaux || (fin - debut) % 2 == 0) break;
  }
  if (fin < nbMorceaux && (fin - debut) % 2 == 0) nbChoix = std::min(nbChoix, (fin - debut) / 2);
  // In a closed block this is the closing tag, so i - 2 is the last choice and i - 4 the one
  // before. In the example above, i is 7, piece 5 is "puis" and piece 3 "2e fois": plusGrandChoix
  // becomes 2.
  const int i = debut + 2 * nbChoix;
  if (statut.conditionDebutee == TypeChoix::fois && utf8::minuscules(morceau(i - 2)) == "puis") {
    if (const std::optional<int> fois = numeroDeFois(*jeu_.balisesDesTextes, morceau(i - 4))) {
      statut.plusGrandChoix = *fois;
    } else {
      console::avertissement("'puis' ne suit pas un 'Xe fois'");
    }
  }
  return nbChoix;
}

}  // namespace grivon
