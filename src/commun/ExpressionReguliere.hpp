#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grivon {

// One capture group: absent (it took no part in the match) or a text, possibly empty.
using Groupe = std::optional<std::string>;

// One match of a regular expression in a UTF-8 subject.
struct ResultatRegex {
  std::size_t debut = 0;        // byte offset of the match in the UTF-8 subject
  std::size_t fin = 0;          // byte offset just after the match
  std::vector<Groupe> groupes;  // group 0 (the whole match) first

  bool present(std::size_t i) const { return i < groupes.size() && groupes[i].has_value(); }
  // The group's text, or the empty text when it is absent.
  std::string texte(std::size_t i) const { return present(i) ? *groupes[i] : std::string(); }
};

// Same, on a UTF-16 subject: offsets in code units, groups in UTF-16 (a group may hold half of a
// surrogate pair, exactly as in ECMAScript).
struct ResultatRegex16 {
  std::size_t debut = 0;
  std::size_t fin = 0;
  std::vector<std::optional<std::u16string>> groupes;
};

// A regular expression written in ECMAScript syntax (without the unicode flag) that matches exactly
// as ECMAScript's RegExp does, in the native and the WebAssembly builds alike. Compiled once at
// construction; every operation is const and may be used from many games at once.
class ExpressionReguliere {
 public:
  // `motif` is the source between the slashes; `drapeaux` holds any of "i", "g", "m".
  // A pattern the layer cannot translate is a programming fault: std::invalid_argument.
  ExpressionReguliere(std::string_view motif, std::string_view drapeaux = "");
  ~ExpressionReguliere();
  ExpressionReguliere(ExpressionReguliere&&) noexcept;
  ExpressionReguliere& operator=(ExpressionReguliere&&) noexcept;

  // The same, without throwing: empty when the pattern is refused.
  static std::optional<ExpressionReguliere> creer(std::string_view motif, std::string_view drapeaux = "");

  // First match that starts at or after the byte offset `depuis` (exec with lastIndex = depuis).
  std::optional<ResultatRegex> executer(std::string_view sujet, std::size_t depuis = 0) const;
  bool teste(std::string_view sujet) const;
  // Every match, as the global loop of String.prototype.matchAll (whatever the `g` flag).
  std::vector<ResultatRegex> toutes(std::string_view sujet) const;
  // String.prototype.replace: every match with the `g` flag, else the first; the replacement
  // understands $$, $&, $`, $' and $1…$99.
  std::string remplacer(std::string_view sujet, std::string_view remplacement) const;
  // String.prototype.split; captured groups are kept as pieces (an absent one as the empty text).
  std::vector<std::string> decouper(std::string_view sujet) const;

  std::optional<ResultatRegex16> executer16(std::u16string_view sujet, std::size_t depuis = 0) const;

  const std::string& motif() const;
  const std::string& drapeaux() const;
  bool global() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace grivon
