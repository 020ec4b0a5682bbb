/*
 * Parses an ECMAScript pattern without the unicode flag into a tree, by recursive descent. A first
 * pass counts the capture groups, because the meaning of \N and \k depends on them; then
 * disjunctions, sequences, terms and atoms are read in one left-to-right walk over a shared
 * cursor. Characters, classes and `.` all end up as nodes holding a set of units. References to
 * names not yet declared are left pending and resolved by a last walk over the tree. Malformed
 * patterns, and valid ones that this reader does not support, raise std::invalid_argument with the
 * pattern in the message.
 */
#include "commun/TraductionEcmaLecture.hpp"

#include <stdexcept>
#include <string>

#include "commun/Utf8.hpp"

namespace grivon::ecma {

namespace {

// Repeat counts beyond this cannot be written for PCRE2.
constexpr std::uint32_t plusGrandeRepetition = 65535;

bool estChiffre(char16_t c) {
  return c >= '0' && c <= '9';
}

// Gives -1 for a unit that is not a hexadecimal digit, which lireHexa takes as the sign to give up
// on the escape.
int valeurHexa(char16_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool estLettreAscii(char16_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Units from 0x80 up are accepted without looking at their Unicode category. Digits are left out
// here because lireNomGroupe allows them only after the first unit.
bool debutNom(char16_t c) {
  return estLettreAscii(c) || c == '$' || c == '_' || c >= 0x80;
}

Noeud noeudEnsemble(EnsembleUnites e, bool litteral = false) {
  Noeud n;
  n.sorte = SorteNoeud::ensemble;
  n.ensemble = std::move(e);
  n.litteral = litteral;
  return n;
}

// Sets the literal flag, which tells a character written as such from a class or an escape like \d
// that yields a set.
Noeud noeudUnite(char16_t u) {
  return noeudEnsemble(EnsembleUnites::unite(u), true);
}

// Each reading method starts with i_ on the first unit of its construct and leaves it just after
// the last one. The object serves for one call to lire, which moves the tree out.
class Lecteur {
 public:
  Lecteur(std::u16string_view motif, bool pointToutCompris)
      : m_(motif), pointToutCompris_(pointToutCompris) {}

  ArbreEcma lire() {
    // Must come first: it sizes the two vectors below and settles how \N and \k are read. Index 0
    // stays unused, since groups are numbered from 1.
    compterGroupes();
    arbre_.noms.assign(arbre_.nombreGroupes + 1, std::string());
    arbre_.finGroupe.assign(arbre_.nombreGroupes + 1, 0);
    arbre_.racine = lireDisjonction();
    // A sequence stops at "|", ")" or the end, and the disjunction consumes each "|", so a unit
    // left over here is a ")" that no group opened.
    if (i_ < m_.size()) {
      refuser(m_[i_] == ')' ? "parenthèse fermante sans ouvrante" : "caractère inattendu");
    }
    // Has to wait for the whole tree, as the missing names may be declared anywhere after their
    // reference.
    if (!nomsEnAttente_.empty()) {
      resoudreReferences(arbre_.racine);
    }
    return std::move(arbre_);
  }

 private:
  std::u16string_view m_;
  bool pointToutCompris_;
  std::size_t i_ = 0;
  ArbreEcma arbre_;
  // Number given to the latest capture group opened; it follows the same order as compterGroupes,
  // which keeps it within the bounds of noms and finGroupe.
  std::uint32_t groupesOuverts_ = 0;
  bool nomsPresents_ = false;
  std::vector<std::string> nomsEnAttente_;  // names referred to before their group was read
  // A depth rather than a flag, because look-behinds nest: leaving the inner one must not lift the
  // restrictions of the outer one.
  int profondeurRegardArriere_ = 0;

  // Being noreturn, it can end a switch case without a break.
  [[noreturn]] void refuser(const std::string& raison) const {
    throw std::invalid_argument("expression régulière invalide (" + raison + ") : /" + utf8::depuisUtf16(m_) +
                                "/");
  }

  bool fini() const { return i_ >= m_.size(); }
  // Gives 0 past the end, which spares callers a bounds check. A U+0000 in the pattern gives 0
  // too, so loops that must tell the two apart call fini().
  char16_t courant() const { return fini() ? 0 : m_[i_]; }
  char16_t suivant(std::size_t k = 1) const { return i_ + k < m_.size() ? m_[i_ + k] : 0; }
  bool devant(std::u16string_view s) const { return m_.substr(i_, s.size()) == s; }

  // Capture groups are numbered over the whole pattern before reading, since \N is a reference only
  // when the pattern has at least N groups, wherever they stand.
  void compterGroupes() {
    bool dansClasse = false;
    for (std::size_t k = 0; k < m_.size(); ++k) {
      const char16_t c = m_[k];
      // Skips the escaped unit, so that \( opens no group and \] does not close a class.
      if (c == '\\') {
        ++k;
      } else if (dansClasse) {
        dansClasse = c != ']';
      } else if (c == '[') {
        dansClasse = true;
      } else if (c == '(') {
        // A parenthesis captures if no "?" follows, or if "(?<" is followed by neither "=" nor
        // "!", which would make it a look-behind. "(a)(?:b)(?<n>c)[(]" therefore counts two
        // groups.
        if (k + 1 >= m_.size() || m_[k + 1] != '?') {
          ++arbre_.nombreGroupes;
        } else if (k + 2 < m_.size() && m_[k + 2] == '<' && k + 3 < m_.size() && m_[k + 3] != '=' &&
                   m_[k + 3] != '!') {
          ++arbre_.nombreGroupes;
          nomsPresents_ = true;
        }
      }
    }
  }

  Noeud lireDisjonction() {
    Noeud premiere = lireSuite();
    // A single alternative is returned as it is, without a wrapping node.
    if (courant() != '|') {
      return premiere;
    }
    Noeud alt;
    alt.sorte = SorteNoeud::alternative;
    alt.enfants.push_back(std::move(premiere));
    while (courant() == '|') {
      ++i_;
      alt.enfants.push_back(lireSuite());
    }
    return alt;
  }

  Noeud lireSuite() {
    Noeud suite;
    suite.sorte = SorteNoeud::suite;
    while (!fini() && courant() != '|' && courant() != ')') {
      suite.enfants.push_back(lireTerme());
    }
    if (suite.enfants.size() == 1) {
      return std::move(suite.enfants[0]);
    }
    // An empty sequence, as on the right of "a|", becomes a default node; a sequence of one term
    // is replaced by that term.
    if (suite.enfants.empty()) {
      return Noeud{};
    }
    return suite;
  }

  // Assertions are recognised before atoms. Otherwise \b would be read as the letter b, and "(?<="
  // as a named group whose name starts with "=".
  Noeud lireTerme() {
    const char16_t c = courant();
    if (c == '^' || c == '$') {
      ++i_;
      Noeud n;
      n.sorte = c == '^' ? SorteNoeud::debut : SorteNoeud::fin;
      return interdireRepetition(std::move(n));
    }
    if (c == '\\' && (suivant() == 'b' || suivant() == 'B')) {
      Noeud n;
      n.sorte = SorteNoeud::limiteMot;
      n.nie = suivant() == 'B';
      i_ += 2;
      return interdireRepetition(std::move(n));
    }
    if (devant(u"(?<=") || devant(u"(?<!")) {
      return interdireRepetition(lireAssertion(SorteNoeud::regardArriere, 4));
    }
    // Unlike the other assertions, a look-ahead may carry a quantifier; ECMAScript's Annex B
    // allows it.
    if (devant(u"(?=") || devant(u"(?!")) {
      return lireRepetition(lireAssertion(SorteNoeud::anticipation, 3));
    }
    return lireRepetition(lireAtome());
  }

  Noeud interdireRepetition(Noeud n) {
    if (repetitionDevant()) {
      refuser("rien à répéter");
    }
    return n;
  }

  Noeud lireAssertion(SorteNoeud sorte, std::size_t longueur) {
    Noeud n;
    n.sorte = sorte;
    // The last unit of the prefix tells the two forms apart: "!" for the negative one, "=" for the
    // positive one.
    n.nie = m_[i_ + longueur - 1] == '!';
    i_ += longueur;
    // Raised only while the body is read; lireGroupe and reference consult it to refuse captures
    // and references there, including those in a look-ahead nested inside.
    profondeurRegardArriere_ += sorte == SorteNoeud::regardArriere;
    n.enfants.push_back(lireDisjonction());
    profondeurRegardArriere_ -= sorte == SorteNoeud::regardArriere;
    if (courant() != ')') {
      refuser("parenthèse non fermée");
    }
    ++i_;
    return n;
  }

  Noeud lireAtome() {
    const char16_t c = courant();
    switch (c) {
      case '(':
        return lireGroupe();
      case '[':
        return lireClasse();
      case '\\':
        return lireEchappementAtome();
      case '.':
        ++i_;
        return noeudEnsemble(pointToutCompris_ ? EnsembleUnites::tout()
                                               : EnsembleUnites::finsDeLigne().complement());
      case '*':
      case '+':
      case '?':
        refuser("rien à répéter");
      // A brace that does not form a quantifier is an ordinary character: "{" and "{,5}" are
      // literal text, whereas "{2}" with nothing before it is refused.
      case '{':
        if (quantificateurAccolades(i_).has_value()) {
          refuser("rien à répéter");
        }
        break;
      default:
        break;
    }
    ++i_;
    return noeudUnite(c);
  }

  Noeud lireGroupe() {
    Noeud n;
    n.sorte = SorteNoeud::groupe;
    if (devant(u"(?:")) {
      i_ += 3;
    } else if (devant(u"(?<")) {
      i_ += 3;
      // The number is taken at the opening parenthesis, before the content is read, so in "((a)b)"
      // the outer group is 1 and the inner one 2.
      n.numero = ++groupesOuverts_;
      // Stored before the content is read, so a \k inside the group that names that same group
      // resolves at once.
      arbre_.noms[n.numero] = lireNomGroupe();
    } else if (devant(u"(?")) {
      refuser("groupe inconnu");
    } else {
      ++i_;
      n.numero = ++groupesOuverts_;
    }
    if (n.numero > 0 && profondeurRegardArriere_ > 0) {
      throw std::invalid_argument(
          "expression régulière non prise en charge (groupe de capture dans une "
          "assertion arrière) : /" +
          utf8::depuisUtf16(m_) + "/");
    }
    n.enfants.push_back(lireDisjonction());
    if (courant() != ')') {
      refuser("parenthèse non fermée");
    }
    ++i_;
    // Records the position just after the closing parenthesis, an offset in the pattern like the
    // position kept by references.
    if (n.numero > 0) {
      arbre_.finGroupe[n.numero] = i_;
    }
    return n;
  }

  std::string lireNomGroupe() {
    std::u16string nom;
    while (!fini() && courant() != '>') {
      const char16_t c = courant();
      if (!(debutNom(c) || (!nom.empty() && estChiffre(c)))) {
        refuser("nom de groupe invalide");
      }
      nom += c;
      ++i_;
    }
    if (fini() || nom.empty()) {
      refuser("nom de groupe invalide");
    }
    ++i_;
    const std::string texte = utf8::depuisUtf16(nom);
    // The slot of the current group is filled only after this returns, so the name cannot clash
    // with itself.
    for (const std::string& autre : arbre_.noms) {
      if (autre == texte) {
        refuser("nom de groupe en double");
      }
    }
    return texte;
  }

  // {n}, {n,} or {n,m} starting at `k`: the bounds and the length, if the text has that form.
  struct Accolades {
    std::uint32_t min, max;
    std::size_t longueur;
  };
  // Only looks ahead and leaves i_ alone, so it serves both to test for a quantifier and to read
  // it. "{3}" gives 3, 3 and length 3; "{2,}" gives 2, sansLimite and length 4.
  std::optional<Accolades> quantificateurAccolades(std::size_t k) const {
    std::size_t j = k + 1;
    auto lireNombre = [&](std::uint32_t& valeur) {
      const std::size_t debut = j;
      std::uint64_t v = 0;
      while (j < m_.size() && estChiffre(m_[j])) {
        // Capping at each digit prevents overflow on long numbers and keeps a huge written bound
        // distinct from sansLimite, which stands for no bound at all.
        v = std::min<std::uint64_t>(v * 10 + (m_[j] - '0'), sansLimite - 1);
        ++j;
      }
      valeur = static_cast<std::uint32_t>(v);
      return j > debut;
    };
    Accolades a{0, 0, 0};
    if (!lireNombre(a.min)) {
      return std::nullopt;
    }
    a.max = a.min;
    if (j < m_.size() && m_[j] == ',') {
      ++j;
      // With no number after the comma the upper bound is open. In "{2,x}" this also happens, but
      // the test for "}" then rejects the whole form.
      if (!lireNombre(a.max)) {
        a.max = sansLimite;
      }
    }
    if (j >= m_.size() || m_[j] != '}') {
      return std::nullopt;
    }
    a.longueur = j + 1 - k;
    return a;
  }

  bool repetitionDevant() const {
    const char16_t c = courant();
    return c == '*' || c == '+' || c == '?' || (c == '{' && quantificateurAccolades(i_).has_value());
  }

  Noeud lireRepetition(Noeud atome) {
    if (!repetitionDevant()) {
      return atome;
    }
    Noeud n;
    n.sorte = SorteNoeud::repetition;
    switch (courant()) {
      case '*':
        n.min = 0, n.max = sansLimite, ++i_;
        break;
      case '+':
        n.min = 1, n.max = sansLimite, ++i_;
        break;
      case '?':
        n.min = 0, n.max = 1, ++i_;
        break;
      default: {
        const Accolades a = *quantificateurAccolades(i_);
        if (a.max < a.min) {
          refuser("bornes dans le désordre");
        }
        n.min = a.min, n.max = a.max, i_ += a.longueur;
      }
    }
    if (courant() == '?') {
      n.glouton = false;
      ++i_;
    }
    if (repetitionDevant()) {
      refuser("rien à répéter");
    }
    // An open upper bound is exempt, since it is not written as a number. The minimum is checked
    // even then, as in "{70000,}".
    if (n.min > plusGrandeRepetition || (n.max != sansLimite && n.max > plusGrandeRepetition)) {
      throw std::invalid_argument("expression régulière non prise en charge (répétition trop grande) : /" +
                                  utf8::depuisUtf16(m_) + "/");
    }
    // "(?=a)*" thus becomes an empty node, and "(?=a){3}" a single look-ahead, since testing again
    // at the same position gives the same answer.
    if (atome.sorte == SorteNoeud::anticipation) {
      // A repeated look-ahead: the iterations after the minimum would match nothing and fail.
      return n.min == 0 ? Noeud{} : atome;
    }
    n.enfants.push_back(std::move(atome));
    return n;
  }

  // The cases go from most to least specific. A number that matches no group falls through to the
  // character escapes: in "(a)\2" there is one group, so \2 is the octal escape for U+0002.
  Noeud lireEchappementAtome() {
    const std::size_t debut = i_;
    ++i_;
    if (fini()) {
      refuser("\\ à la fin du motif");
    }
    const char16_t c = courant();
    if (c >= '1' && c <= '9') {
      std::optional<std::uint32_t> numero = lireNumeroReference();
      if (numero.has_value()) {
        return reference(*numero, debut);
      }
    }
    // Without a named group in the pattern, \k is just the letter k.
    if (c == 'k' && nomsPresents_) {
      return lireReferenceNommee(debut);
    }
    // i_ stays on the "c", so the next term reads it.
    if (c == 'c' && !estLettreAscii(suivant())) {
      return noeudUnite(u'\\');  // the backslash itself; the "c" is read next as a letter
    }
    if (c == 'd' || c == 'D' || c == 's' || c == 'S' || c == 'w' || c == 'W') {
      ++i_;
      return noeudEnsemble(ensembleEchappement(c));
    }
    return noeudUnite(lireEchappementCaractere(false));
  }

  std::optional<std::uint32_t> lireNumeroReference() {
    std::size_t j = i_;
    std::uint64_t v = 0;
    // The digits count as one whole number, never as a shorter reference followed by text. With
    // one group, \10 reaches 10, exceeds 1 and is no reference; it is then read as octal, U+0008.
    // Stopping once the count is passed also keeps v from overflowing.
    while (j < m_.size() && estChiffre(m_[j]) && v <= arbre_.nombreGroupes) {
      v = v * 10 + (m_[j] - '0');
      ++j;
    }
    if (v == 0 || v > arbre_.nombreGroupes) {
      return std::nullopt;
    }
    // The cursor moves only on success, so that after a failure the caller can read the same
    // digits as another escape.
    i_ = j;
    return static_cast<std::uint32_t>(v);
  }

  Noeud lireReferenceNommee(std::size_t debut) {
    ++i_;
    if (courant() != '<') {
      refuser("\\k sans nom");
    }
    ++i_;
    std::u16string nom;
    while (!fini() && courant() != '>') {
      nom += courant();
      ++i_;
    }
    if (fini()) {
      refuser("\\k sans nom");
    }
    ++i_;
    const std::string texte = utf8::depuisUtf16(nom);
    for (std::uint32_t k = 1; k < arbre_.noms.size(); ++k) {
      if (arbre_.noms[k] == texte) {
        return reference(k, debut);
      }
    }
    // The group may be declared further on: names are known only once the whole pattern is read.
    // Until then the reference carries the rank of its name in nomsEnAttente_.
    Noeud n = reference(0, debut);
    nomsEnAttente_.push_back(texte);
    // The rank starts at 1 and borrows min, a field that references do not otherwise use here. The
    // number 0 marks the node as pending, since no capture group has that number.
    n.min = static_cast<std::uint32_t>(nomsEnAttente_.size());
    return n;
  }

  // Visits the tree depth first and replaces each pending rank by the number of its group; min
  // goes back to 0 once it has served.
  void resoudreReferences(Noeud& n) {
    if (n.sorte == SorteNoeud::reference && n.numero == 0) {
      const std::string& nom = nomsEnAttente_[n.min - 1];
      for (std::uint32_t k = 1; k < arbre_.noms.size(); ++k) {
        if (arbre_.noms[k] == nom) {
          n.numero = k;
        }
      }
      if (n.numero == 0) {
        refuser("groupe inconnu " + nom);
      }
      n.min = 0;
    }
    for (Noeud& e : n.enfants) {
      resoudreReferences(e);
    }
  }

  // Takes the offset of the backslash as position, and notes in the tree that the pattern contains
  // at least one reference.
  Noeud reference(std::uint32_t numero, std::size_t position) {
    if (profondeurRegardArriere_ > 0) {
      throw std::invalid_argument(
          "expression régulière non prise en charge (référence dans une assertion "
          "arrière) : /" +
          utf8::depuisUtf16(m_) + "/");
    }
    Noeud n;
    n.sorte = SorteNoeud::reference;
    n.numero = numero;
    n.position = position;
    arbre_.references = true;
    return n;
  }

  EnsembleUnites ensembleEchappement(char16_t c) const {
    switch (c) {
      case 'd':
        return EnsembleUnites::chiffres();
      case 'D':
        return EnsembleUnites::chiffres().complement();
      case 's':
        return EnsembleUnites::blancs();
      case 'S':
        return EnsembleUnites::blancs().complement();
      case 'w':
        return EnsembleUnites::mots();
      // Both callers pass only one of the six class letters, so this case is \W.
      default:
        return EnsembleUnites::mots().complement();
    }
  }

  // A character escape, the backslash already read: control letters, \xHH, \uHHHH, \0, legacy octal
  // escapes and, for anything else, the character itself.
  char16_t lireEchappementCaractere(bool dansClasse) {
    const char16_t c = courant();
    ++i_;
    switch (c) {
      case 'f':
        return u'\f';
      case 'n':
        return u'\n';
      case 'r':
        return u'\r';
      case 't':
        return u'\t';
      case 'v':
        return u'\v';
      // The remainder by 32 ignores letter case: \cJ is 74 % 32 and \cj is 106 % 32, both 10, a
      // line feed.
      case 'c':
        // Only reached with a letter after it (or, in a class, a digit or "_").
        return static_cast<char16_t>(m_[i_++] % 32);
      case 'x':
        return lireHexa(2, c);
      case 'u':
        return lireHexa(4, c);
      case '0':
        // \0 is U+0000 only when no digit follows. \012 goes on as octal and gives 10; in \08 the
        // 8 is not octal, so the result is still 0 and the 8 is read as the next character.
        if (!estChiffre(courant())) {
          return 0;
        }
        return lireOctal(c);
      case '1':
      case '2':
      case '3':
      case '4':
      case '5':
      case '6':
      case '7':
        return lireOctal(c);
      case 'k':
        if (dansClasse && nomsPresents_) {
          refuser("\\k invalide");
        }
        return c;
      default:
        return c;
    }
  }

  // If the digits are missing or invalid, returns the letter of the escape and leaves i_ after it:
  // \x4g reads as the three characters x, 4 and g, while \x41 gives 4 * 16 + 1 = 65, "A".
  char16_t lireHexa(std::size_t chiffres, char16_t lettre) {
    if (i_ + chiffres > m_.size()) {
      return lettre;
    }
    char16_t valeur = 0;
    for (std::size_t k = 0; k < chiffres; ++k) {
      const int h = valeurHexa(m_[i_ + k]);
      if (h < 0) {
        return lettre;
      }
      valeur = static_cast<char16_t>(valeur * 16 + h);
    }
    i_ += chiffres;
    return valeur;
  }

  // Up to three octal digits, the first already read, for a value below 256.
  char16_t lireOctal(char16_t premier) {
    unsigned valeur = premier - '0';
    if (courant() >= '0' && courant() <= '7') {
      valeur = valeur * 8 + (courant() - '0');
      ++i_;
      // A third digit is taken only below 32, as 31 * 8 + 7 = 255 is the highest value allowed:
      // \377 gives 255, but \400 stops at 32 and leaves its last 0 as a literal.
      if (valeur < 32 && courant() >= '0' && courant() <= '7') {
        valeur = valeur * 8 + (courant() - '0');
        ++i_;
      }
    }
    return static_cast<char16_t>(valeur);
  }

  Noeud lireClasse() {
    ++i_;
    const bool nie = courant() == '^';
    if (nie) {
      ++i_;
    }
    EnsembleUnites ensemble;
    while (courant() != ']') {
      // At the end of the pattern courant() gives 0, which is not "]", so the loop is entered and
      // the missing bracket is caught here.
      if (fini()) {
        refuser("classe non fermée");
      }
      lireElementClasse(ensemble);
    }
    ++i_;
    Noeud n = noeudEnsemble(std::move(ensemble));
    // Negation stays on the node and the set keeps the members as written. Complementing first and
    // closing under case afterwards would let "a" back into [^a] through "A". An empty class is
    // valid: [] has no member and [^] negates that.
    n.nie = nie;
    return n;
  }

  // One member of a class, or a range; a range with a class escape at either end is, by Annex B,
  // the escape, a "-" and the other end.
  void lireElementClasse(EnsembleUnites& ensemble) {
    const AtomeClasse premier = lireAtomeClasse();
    // A hyphen just before the closing bracket is no range operator; in [a-] it is read as a
    // member on the next turn.
    if (courant() != '-' || suivant() == ']' || suivant() == 0) {
      ensemble.ajouter(premier.unites);
      return;
    }
    ++i_;
    const AtomeClasse second = lireAtomeClasse();
    // [\w-z] therefore holds the word characters, "-" and "z".
    if (premier.echappementClasse || second.echappementClasse) {
      ensemble.ajouter(premier.unites);
      ensemble.ajouter(u'-', u'-');
      ensemble.ajouter(second.unites);
      return;
    }
    // Neither end is a class escape at this point, so each set holds exactly one unit and its
    // first range gives it. The order is checked because ajouter needs debut <= fin.
    const char16_t debut = premier.unites.intervalles()[0].debut;
    const char16_t fin = second.unites.intervalles()[0].debut;
    if (fin < debut) {
      refuser("intervalle dans le désordre");
    }
    ensemble.ajouter(debut, fin);
  }

  struct AtomeClasse {
    EnsembleUnites unites;
    bool echappementClasse = false;  // \d, \s, \w and their negations
  };

  AtomeClasse lireAtomeClasse() {
    const char16_t c = courant();
    if (c != '\\') {
      ++i_;
      return {EnsembleUnites::unite(c)};
    }
    ++i_;
    if (fini()) {
      refuser("\\ à la fin du motif");
    }
    const char16_t e = courant();
    if (e == 'd' || e == 'D' || e == 's' || e == 'S' || e == 'w' || e == 'W') {
      ++i_;
      return {ensembleEchappement(e), true};
    }
    // Inside a class \b is the backspace, U+0008, and not the word boundary that lireTerme
    // recognises.
    if (e == 'b') {
      ++i_;
      return {EnsembleUnites::unite(u'\b')};
    }
    // Wider than outside a class, where only a letter may follow: here \c1 gives 49 % 32 = 17.
    // Otherwise the backslash stands for itself and the "c" is read as the next member.
    if (e == 'c') {
      const char16_t lettre = suivant();
      if (!(estLettreAscii(lettre) || estChiffre(lettre) || lettre == '_')) {
        return {EnsembleUnites::unite(u'\\')};
      }
    }
    if (e == '8' || e == '9') {
      ++i_;
      return {EnsembleUnites::unite(e)};
    }
    // No reference exists inside a class, so \1 to \7 are octal there however many groups the
    // pattern has.
    return {EnsembleUnites::unite(lireEchappementCaractere(true))};
  }
};
}  // namespace

// The view must stay valid during the call. pointToutCompris makes `.` match line terminators as
// well.
ArbreEcma lireMotifEcma(std::u16string_view motif, bool pointToutCompris) {
  return Lecteur(motif, pointToutCompris).lire();
}

}  // namespace grivon::ecma
