#include "commun/ExpressionReguliere.hpp"

#include <stdexcept>

#include "commun/Console.hpp"
#include "commun/TraductionEcma.hpp"
#include "commun/TraductionEcmaAppels.hpp"
#include "commun/TraductionEcmaRemplacement.hpp"
#include "commun/Utf8.hpp"

namespace grivon {

namespace {

// A malformed list can make a few patterns backtrack exponentially; the match then stops after this
// many steps and counts as no match: about 10 ms with the JIT, a few tens of milliseconds in the
// interpreter, a few tenths of a second in WebAssembly. Well-formed lists of thousands of items stay
// far below it.
constexpr std::uint32_t limiteEssais = 500'000;
constexpr std::uint32_t limiteTasKio = 64 * 1024;
// The JIT keeps its backtracking on a stack of its own, large enough for long texts.
constexpr std::size_t pileJitMin = 32 * 1024;
constexpr std::size_t pileJitMax = 8 * 1024 * 1024;

// Options shared by every pattern: code units without UTF, ASCII \b \w \d, no \C.
constexpr std::uint32_t optionsCommunes = PCRE2_NEVER_UTF | PCRE2_NEVER_UCP | PCRE2_NEVER_BACKSLASH_C;

// GRIVON_REGEX_SANS_JIT forces the interpreter, as in the WebAssembly build, to check that path natively.
bool jitDisponible() {
#ifdef GRIVON_REGEX_SANS_JIT
  return false;
#endif
  static const bool disponible = [] {
    std::uint32_t jit = 0;
    pcre2_config_16(PCRE2_CONFIG_JIT, &jit);
    return jit != 0;
  }();
  return disponible;
}

// The JIT's start-of-match optimisations skip real matches in 16-bit mode (/x?ceci.*/ on "ceci",
// /(\d|)x*./ on "9"): with the JIT they are off, and the search costs no more on the language's short
// texts. The interpreter's are sound and keep it from trying each position of a text that cannot
// match, which is most of what a pattern costs in WebAssembly, where there is no JIT.
std::uint32_t optionsDemarrage() {
  return jitDisponible() ? PCRE2_NO_START_OPTIMIZE : 0;
}

// What a thread keeps between matches: the match context (limits, callouts, JIT stack) and the
// match data, so that a match allocates nothing.
class ContexteFil {
 public:
  ContexteFil() {
    contexte_ = pcre2_match_context_create_16(nullptr);
    pcre2_set_match_limit_16(contexte_, limiteEssais);
    pcre2_set_heap_limit_16(contexte_, limiteTasKio);
    pcre2_set_callout_16(contexte_, ecma::verifierAppel, nullptr);
    if (jitDisponible()) {
      pile_ = pcre2_jit_stack_create_16(pileJitMin, pileJitMax, nullptr);
      pcre2_jit_stack_assign_16(contexte_, nullptr, pile_);
    }
  }
  ~ContexteFil() {
    pcre2_match_data_free_16(donnees_);
    pcre2_jit_stack_free_16(pile_);
    pcre2_match_context_free_16(contexte_);
  }
  ContexteFil(const ContexteFil&) = delete;
  ContexteFil& operator=(const ContexteFil&) = delete;

  pcre2_match_context_16* contexte() const { return contexte_; }
  pcre2_match_data_16* donnees(std::uint32_t paires) {
    if (paires > paires_) {
      pcre2_match_data_free_16(donnees_);
      paires_ = std::max<std::uint32_t>(paires, 16);
      donnees_ = pcre2_match_data_create_16(paires_, nullptr);
    }
    return donnees_;
  }

 private:
  pcre2_match_context_16* contexte_ = nullptr;
  pcre2_jit_stack_16* pile_ = nullptr;
  pcre2_match_data_16* donnees_ = nullptr;
  std::uint32_t paires_ = 0;
};

ContexteFil& contexteFil() {
  thread_local ContexteFil contexte;
  return contexte;
}

// The subject of executer and teste in UTF-16, in a buffer the thread keeps: the same conversion as
// utf8::versUtf16 (bad bytes become U+FFFD), without allocating on every call. The compiler tries one
// sentence against pattern after pattern: a text that was just converted is not converted again.
const std::u16string& versUtf16Fil(std::string_view texte) {
  thread_local std::string source;
  thread_local std::u16string tampon;
  thread_local bool converti = false;  // tampon holds source, converted
  if (converti && texte == source) return tampon;
  converti = false;
  tampon.clear();
  for (std::size_t i = 0; i < texte.size();) {
    const auto octet = static_cast<unsigned char>(texte[i]);
    if (octet < 0x80) {
      tampon.push_back(octet);
      ++i;
      continue;
    }
    const char32_t c = utf8::lireCaractere(texte, i);
    if (c < 0x10000) {
      tampon.push_back(static_cast<char16_t>(c));
    } else {
      tampon.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      tampon.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
  }
  source.assign(texte);
  converti = true;
  return tampon;
}

// Positions in a UTF-8 text from positions in its UTF-16 form. A position inside a surrogate pair
// belongs to the character: rounded down for a start, up for an end. Walks forward from the last
// answer, so a run of increasing positions costs one pass.
class PositionsOctets {
 public:
  PositionsOctets(std::string_view texte, std::size_t unites)
      : texte_(texte), identite_(unites == texte.size()) {}

  std::size_t octet(std::size_t unite, bool versLaFin) {
    if (identite_) {
      return unite;
    }
    if (unite < unite_) {
      unite_ = 0, octet_ = 0;
    }
    while (unite_ < unite && octet_ < texte_.size()) {
      std::size_t suivant = octet_;
      const char32_t c = utf8::lireCaractere(texte_, suivant);
      const std::size_t largeur = c >= 0x10000 ? 2 : 1;
      if (unite_ + largeur > unite) {
        return versLaFin ? suivant : octet_;  // inside a surrogate pair
      }
      unite_ += largeur;
      octet_ = suivant;
    }
    return octet_;
  }

  // The unit where the character at or after byte `octet` begins.
  std::size_t unite(std::size_t octet) {
    if (identite_) {
      return std::min(octet, texte_.size());
    }
    unite_ = 0, octet_ = 0;
    while (octet_ < octet && octet_ < texte_.size()) {
      const char32_t c = utf8::lireCaractere(texte_, octet_);
      unite_ += c >= 0x10000 ? 2 : 1;
    }
    return unite_;
  }

 private:
  std::string_view texte_;
  bool identite_;
  std::size_t unite_ = 0;
  std::size_t octet_ = 0;
};

std::string messagePcre(int code) {
  PCRE2_UCHAR16 message[256];
  pcre2_get_error_message_16(code, message, 256);
  std::u16string texte;
  for (int k = 0; k < 256 && message[k] != 0; ++k) {
    texte += static_cast<char16_t>(message[k]);
  }
  return utf8::depuisUtf16(texte);
}

std::string raisonAbandon(int rc) {
  switch (rc) {
    case PCRE2_ERROR_MATCHLIMIT:
      return "trop d'essais";
    case PCRE2_ERROR_HEAPLIMIT:
    case PCRE2_ERROR_NOMEMORY:
      return "mémoire épuisée";
    case PCRE2_ERROR_JIT_STACKLIMIT:
    case PCRE2_ERROR_DEPTHLIMIT:
      return "pile épuisée";
    default:
      return messagePcre(rc);
  }
}

std::string extrait(std::u16string_view texte, std::size_t debut, std::size_t fin) {
  return utf8::depuisUtf16(texte.substr(debut, fin - debut));
}

}  // namespace

struct ExpressionReguliere::Impl {
  std::string motif;
  std::string drapeaux;
  ecma::DrapeauxEcma options;
  ecma::Traduction traduction;
  pcre2_code_16* code = nullptr;

  ~Impl() { pcre2_code_free_16(code); }

  void compiler() {
    const std::u16string motifPcre(traduction.motif.begin(), traduction.motif.end());
    int erreur = 0;
    PCRE2_SIZE position = 0;
    code = pcre2_compile_16(reinterpret_cast<PCRE2_SPTR16>(motifPcre.data()), motifPcre.size(),
                            optionsCommunes | optionsDemarrage() | traduction.options, &erreur, &position,
                            nullptr);
    if (code == nullptr) {
      throw std::invalid_argument("expression régulière non prise en charge (" + messagePcre(erreur) +
                                  ") : /" + motif + "/");
    }
    if (jitDisponible()) {
      // Without the JIT (refused, or out of memory), the interpreter gives the same answers.
      pcre2_jit_compile_16(code, PCRE2_JIT_COMPLETE);
    }
  }

  // One exec of ECMAScript: the first match at or after `depuis` (only at `depuis` when anchored).
  // A match that PCRE2 abandons (too many steps, memory) counts as no match and is reported.
  pcre2_match_data_16* chercher(std::u16string_view sujet, std::size_t depuis, bool ancre) const {
    if (depuis > sujet.size() || !traduction.exiges.presentDans(sujet, depuis)) {
      return nullptr;
    }
    ContexteFil& fil = contexteFil();
    pcre2_match_data_16* donnees = fil.donnees(traduction.groupesPcre + 1);
    const std::uint32_t optionsMatch = ancre || options.collant ? PCRE2_ANCHORED : 0;
    const int rc = pcre2_match_16(code, reinterpret_cast<PCRE2_SPTR16>(sujet.data()), sujet.size(), depuis,
                                  optionsMatch, donnees, fil.contexte());
    if (rc >= 0) {
      return donnees;
    }
    if (rc != PCRE2_ERROR_NOMATCH) {
      signalerAbandon(rc, sujet);
    }
    return nullptr;
  }

  void signalerAbandon(int rc, std::u16string_view sujet) const {
    const std::string debut = utf8::depuisUtf16(sujet.substr(0, 60));
    console::avertissement("expression régulière abandonnée (" + raisonAbandon(rc) +
                           "), comptée sans correspondance : /" + motif + "/" + drapeaux + " sur « " + debut +
                           (sujet.size() > 60 ? "…" : "") + " »");
  }

  // The units of ECMAScript group j: the last of its PCRE2 groups that is set.
  bool etendue(const pcre2_match_data_16* donnees, std::size_t j, std::size_t& debut,
               std::size_t& fin) const {
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer_16(const_cast<pcre2_match_data_16*>(donnees));
    const auto& groupes = traduction.groupes[j];
    for (auto it = groupes.rbegin(); it != groupes.rend(); ++it) {
      if (ovector[2 * *it] != PCRE2_UNSET) {
        debut = ovector[2 * *it];
        fin = ovector[2 * *it + 1];
        return true;
      }
    }
    return false;
  }

  ResultatRegex16 resultat16(const pcre2_match_data_16* donnees, std::u16string_view sujet) const {
    ResultatRegex16 r;
    r.groupes.resize(traduction.groupes.size());
    for (std::size_t j = 0; j < traduction.groupes.size(); ++j) {
      std::size_t debut = 0, fin = 0;
      if (etendue(donnees, j, debut, fin)) {
        r.groupes[j] = std::u16string(sujet.substr(debut, fin - debut));
        if (j == 0) {
          r.debut = debut, r.fin = fin;
        }
      }
    }
    return r;
  }

  ResultatRegex resultat(const pcre2_match_data_16* donnees, std::u16string_view sujet,
                         PositionsOctets& positions) const {
    ResultatRegex r;
    r.groupes.resize(traduction.groupes.size());
    for (std::size_t j = 0; j < traduction.groupes.size(); ++j) {
      std::size_t debut = 0, fin = 0;
      if (etendue(donnees, j, debut, fin)) {
        r.groupes[j] = extrait(sujet, debut, fin);
        if (j == 0) {
          r.debut = positions.octet(debut, false);
          r.fin = positions.octet(fin, true);
        }
      }
    }
    return r;
  }

  // The g loop of matchAll and replace: after an empty match the search goes on one unit further.
  std::vector<ResultatRegex16> toutes16(std::u16string_view sujet) const {
    std::vector<ResultatRegex16> resultats;
    std::size_t depuis = 0;
    while (const pcre2_match_data_16* donnees = chercher(sujet, depuis, false)) {
      resultats.push_back(resultat16(donnees, sujet));
      const ResultatRegex16& r = resultats.back();
      depuis = r.fin == r.debut ? r.fin + 1 : r.fin;
    }
    return resultats;
  }

  // RegExp.prototype[@@split]: a sticky attempt at each position; a match that ends where the last
  // piece began does not split. The first position where a sticky attempt succeeds is where an
  // unanchored search finds its match, so the positions are skipped by one search instead of being
  // tried one call each (a sentence of a hundred characters cost a hundred calls per pattern).
  std::vector<std::optional<std::u16string>> decouper16(std::u16string_view sujet) const {
    std::vector<std::optional<std::u16string>> pieces;
    if (sujet.empty()) {
      if (chercher(sujet, 0, true) == nullptr) {
        pieces.emplace_back(std::u16string());
      }
      return pieces;
    }
    std::size_t p = 0;
    std::size_t q = 0;
    while (q < sujet.size()) {
      const pcre2_match_data_16* donnees = chercher(sujet, q, options.collant);
      if (donnees == nullptr) {
        if (options.collant) {
          ++q;
          continue;
        }
        break;
      }
      const ResultatRegex16 r = resultat16(donnees, sujet);
      q = r.debut;
      if (q >= sujet.size()) break;
      const std::size_t e = std::min(r.fin, sujet.size());
      if (e == p) {
        ++q;
        continue;
      }
      pieces.emplace_back(std::u16string(sujet.substr(p, q - p)));
      p = e;
      for (std::size_t j = 1; j < r.groupes.size(); ++j) {
        pieces.push_back(r.groupes[j]);
      }
      q = p;
    }
    pieces.emplace_back(std::u16string(sujet.substr(p)));
    return pieces;
  }
};

ExpressionReguliere::ExpressionReguliere(std::string_view motif, std::string_view drapeaux)
    : impl_(std::make_unique<Impl>()) {
  impl_->motif = motif;
  impl_->drapeaux = drapeaux;
  impl_->options = ecma::lireDrapeaux(drapeaux);
  impl_->traduction = ecma::traduire(utf8::versUtf16(motif), impl_->options);
  impl_->compiler();
}

ExpressionReguliere::~ExpressionReguliere() = default;
ExpressionReguliere::ExpressionReguliere(ExpressionReguliere&&) noexcept = default;
ExpressionReguliere& ExpressionReguliere::operator=(ExpressionReguliere&&) noexcept = default;

std::optional<ExpressionReguliere> ExpressionReguliere::creer(std::string_view motif,
                                                              std::string_view drapeaux) {
  try {
    return ExpressionReguliere(motif, drapeaux);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

std::optional<ResultatRegex> ExpressionReguliere::executer(std::string_view sujet, std::size_t depuis) const {
  const std::u16string& sujet16 = versUtf16Fil(sujet);
  PositionsOctets positions(sujet, sujet16.size());
  const std::size_t depuis16 = depuis == 0             ? 0
                               : depuis > sujet.size() ? sujet16.size() + 1
                                                       : positions.unite(depuis);
  const pcre2_match_data_16* donnees = impl_->chercher(sujet16, depuis16, false);
  if (donnees == nullptr) {
    return std::nullopt;
  }
  return impl_->resultat(donnees, sujet16, positions);
}

bool ExpressionReguliere::teste(std::string_view sujet) const {
  const std::u16string& sujet16 = versUtf16Fil(sujet);
  return impl_->chercher(sujet16, 0, false) != nullptr;
}

std::vector<ResultatRegex> ExpressionReguliere::toutes(std::string_view sujet) const {
  const std::u16string sujet16 = utf8::versUtf16(sujet);
  PositionsOctets positions(sujet, sujet16.size());
  std::vector<ResultatRegex> resultats;
  std::size_t depuis = 0;
  while (const pcre2_match_data_16* donnees = impl_->chercher(sujet16, depuis, false)) {
    resultats.push_back(impl_->resultat(donnees, sujet16, positions));
    std::size_t debut = 0, fin = 0;
    impl_->etendue(donnees, 0, debut, fin);
    depuis = fin == debut ? fin + 1 : fin;
  }
  return resultats;
}

std::string ExpressionReguliere::remplacer(std::string_view sujet, std::string_view remplacement) const {
  const std::u16string sujet16 = utf8::versUtf16(sujet);
  const std::u16string modele = utf8::versUtf16(remplacement);
  // Each match is replaced as soon as it is found: a global replacement over a whole scenario holds
  // one match at a time, not all of them with their groups.
  std::u16string sortie;
  std::size_t suite = 0;
  bool trouve = false;
  std::size_t depuis = 0;
  while (const pcre2_match_data_16* donnees = impl_->chercher(sujet16, depuis, false)) {
    const ResultatRegex16 r = impl_->resultat16(donnees, sujet16);
    if (!trouve) sortie.reserve(sujet16.size());
    trouve = true;
    sortie.append(sujet16, suite, r.debut - suite);
    sortie += ecma::substituer(modele, {sujet16, r.debut, r.fin, &r.groupes, &impl_->traduction.noms});
    suite = r.fin;
    if (!impl_->options.global) break;
    depuis = r.fin == r.debut ? r.fin + 1 : r.fin;
  }
  if (!trouve) {
    return std::string(sujet);
  }
  sortie.append(sujet16, std::min(suite, sujet16.size()));
  return utf8::depuisUtf16(sortie);
}

std::vector<std::string> ExpressionReguliere::decouper(std::string_view sujet) const {
  std::vector<std::string> pieces;
  for (const auto& piece : impl_->decouper16(utf8::versUtf16(sujet))) {
    pieces.push_back(piece.has_value() ? utf8::depuisUtf16(*piece) : std::string());
  }
  return pieces;
}

std::optional<ResultatRegex16> ExpressionReguliere::executer16(std::u16string_view sujet,
                                                               std::size_t depuis) const {
  const pcre2_match_data_16* donnees = impl_->chercher(sujet, depuis, false);
  if (donnees == nullptr) {
    return std::nullopt;
  }
  return impl_->resultat16(donnees, sujet);
}

const std::string& ExpressionReguliere::motif() const {
  return impl_->motif;
}

const std::string& ExpressionReguliere::drapeaux() const {
  return impl_->drapeaux;
}

bool ExpressionReguliere::global() const {
  return impl_->options.global;
}

}  // namespace grivon
