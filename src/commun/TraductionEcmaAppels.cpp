/*
 * Builds the callout items placed in a translated pattern and answers them while PCRE2 matches. An
 * answer depends only on the callout's text and on the block PCRE2 passes (subject, current
 * position, captures so far), so nothing is kept between calls.
 */
#include "commun/TraductionEcmaAppels.hpp"

#include "commun/TraductionEcmaEnsemble.hpp"

namespace grivon::ecma {

namespace {

constexpr int continuer = 0;
// A positive result makes PCRE2 fail at this point and backtrack; other ways to match are still
// tried.
constexpr int echouer = 1;

std::string appel(char sorte, std::uint32_t a, std::uint32_t b) {
  return "(?C\"" + std::string(1, sorte) + std::to_string(a) + "," + std::to_string(b) + "\")";
}

struct Arguments {
  char sorte = 0;
  std::uint32_t a = 0;
  std::uint32_t b = 0;
};

// Reads back what the builders wrote: "r12,3" gives sorte 'r', a = 12 and b = 3. Without a comma,
// as in "v3", b stays 0.
Arguments lireArguments(const pcre2_callout_block_16& bloc) {
  Arguments args;
  if (bloc.callout_string == nullptr || bloc.callout_string_length == 0) {
    return args;
  }
  args.sorte = static_cast<char>(bloc.callout_string[0]);
  std::uint32_t* cible = &args.a;
  for (PCRE2_SIZE k = 1; k < bloc.callout_string_length; ++k) {
    const auto c = bloc.callout_string[k];
    if (c == ',') {
      cible = &args.b;
    } else {
      *cible = *cible * 10 + static_cast<std::uint32_t>(c - '0');
    }
  }
  return args;
}

struct Etendue {
  PCRE2_SIZE debut = 0;
  PCRE2_SIZE fin = 0;
  bool present = false;
};

Etendue groupe(const pcre2_callout_block_16& bloc, std::uint32_t g) {
  // `capture_top` is one more than the highest group set so far, so offsets from there on are not
  // read.
  if (g >= bloc.capture_top || bloc.offset_vector[2 * g] == PCRE2_UNSET) {
    return {};
  }
  return {bloc.offset_vector[2 * g], bloc.offset_vector[2 * g + 1], true};
}

int verifierReference(const pcre2_callout_block_16& bloc, std::uint32_t g) {
  const Etendue e = groupe(bloc, g);
  const PCRE2_SIZE longueur = e.present ? e.fin - e.debut : 0;
  const PCRE2_SIZE ici = bloc.current_position;
  // Keeps the comparison inside the subject. An unset group has length 0 and so passes at any
  // position.
  if (ici + longueur > bloc.subject_length) {
    return echouer;
  }
  for (PCRE2_SIZE k = 0; k < longueur; ++k) {
    if (canoniser(bloc.subject[e.debut + k]) != canoniser(bloc.subject[ici + k])) {
      return echouer;
    }
  }
  return continuer;
}

int verifierAvance(const pcre2_callout_block_16& bloc, std::uint32_t marque, std::uint32_t g) {
  const Etendue e = groupe(bloc, g);
  const Etendue depart = groupe(bloc, marque);
  const PCRE2_SIZE longueur = e.present ? e.fin - e.debut : 0;
  // With 3 units in group g and the marker at 5, positions 5, 6 and 7 go on and 8 fails, so the
  // loop stops after 3 units.
  return depart.present && bloc.current_position - depart.debut < longueur ? continuer : echouer;
}

}  // namespace

std::string appelVide(std::uint32_t g) {
  return "(?C\"v" + std::to_string(g) + "\")";
}

std::string appelReference(std::uint32_t marque, std::uint32_t g) {
  return appel('r', marque, g);
}

std::string appelAvance(std::uint32_t marque, std::uint32_t g) {
  return appel('a', marque, g);
}

int verifierAppel(pcre2_callout_block_16* bloc, void* /*donnees*/) {
  const Arguments args = lireArguments(*bloc);
  switch (args.sorte) {
    case 'v': {
      const Etendue e = groupe(*bloc, args.a);
      return e.present && e.fin != e.debut ? continuer : echouer;
    }
    case 'r':
      return verifierReference(*bloc, args.b);
    case 'a':
      return verifierAvance(*bloc, args.a, args.b);
    default:
      return continuer;
  }
}

}  // namespace grivon::ecma
