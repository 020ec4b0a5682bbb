// Conformance driver of the regular-expression layer. Reads JSON lines
//   {"motif": "...", "drapeaux": "i", "texte": "..."}
// and writes for each one, exactly as Node's JSON.stringify would print the answer of RegExp.exec:
//   {"trouve":true,"debut":<code points before the match>,"groupes":["...",null,...]}
//   {"trouve":false,"debut":null,"groupes":[]}
// A pattern the layer refuses gives {"erreur":"..."}. Works on UTF-16 subjects, so a group that holds
// half of a surrogate pair is printed as Node prints it (\udxxx).
// A line may also ask for another operation of the UTF-8 interface, "operation": "toutes" (matchAll),
// "decouper" (split) or "remplacer" (replace, with "remplacement"); texts then come back as UTF-8, a
// lone half of a pair as U+FFFD, and match positions as byte offsets:
//   {"resultats":[{"debut":<byte>,"fin":<byte>,"groupes":[...]},...]}, {"pieces":[...]}, {"texte":"..."}
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "commun/Console.hpp"
#include "commun/ExpressionReguliere.hpp"
#include "commun/Utf8.hpp"

namespace {

using grivon::ExpressionReguliere;

// The subset of JSON these lines use: one object whose values are strings, decoded to UTF-16 so
// that escapes of lone surrogates survive.
class LecteurJson {
 public:
  explicit LecteurJson(std::string_view ligne) : l_(ligne) {}

  std::optional<std::map<std::string, std::u16string>> objet() {
    std::map<std::string, std::u16string> champs;
    blancs();
    if (!lire('{')) return std::nullopt;
    blancs();
    if (lire('}')) return champs;
    do {
      blancs();
      auto cle = chaine();
      blancs();
      if (!cle || !lire(':')) return std::nullopt;
      blancs();
      auto valeur = chaine();
      if (!valeur) return std::nullopt;
      champs[grivon::utf8::depuisUtf16(*cle)] = *valeur;
      blancs();
    } while (lire(','));
    if (!lire('}')) return std::nullopt;
    return champs;
  }

 private:
  std::string_view l_;
  std::size_t i_ = 0;

  void blancs() {
    while (i_ < l_.size() && (l_[i_] == ' ' || l_[i_] == '\t' || l_[i_] == '\r' || l_[i_] == '\n')) ++i_;
  }
  bool lire(char c) {
    if (i_ < l_.size() && l_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  std::optional<std::u16string> chaine() {
    if (!lire('"')) return std::nullopt;
    std::u16string s;
    while (i_ < l_.size() && l_[i_] != '"') {
      if (l_[i_] != '\\') {
        const std::size_t debut = i_;
        while (i_ < l_.size() && l_[i_] != '"' && l_[i_] != '\\') ++i_;
        s += grivon::utf8::versUtf16(l_.substr(debut, i_ - debut));
        continue;
      }
      if (++i_ >= l_.size()) return std::nullopt;
      const char e = l_[i_++];
      switch (e) {
        case 'b':
          s += u'\b';
          break;
        case 'f':
          s += u'\f';
          break;
        case 'n':
          s += u'\n';
          break;
        case 'r':
          s += u'\r';
          break;
        case 't':
          s += u'\t';
          break;
        case 'u': {
          if (i_ + 4 > l_.size()) return std::nullopt;
          s += static_cast<char16_t>(std::stoul(std::string(l_.substr(i_, 4)), nullptr, 16));
          i_ += 4;
          break;
        }
        default:
          s += static_cast<char16_t>(e);
      }
    }
    if (!lire('"')) return std::nullopt;
    return s;
  }
};

// JSON.stringify of a string: short escapes, \u00xx for other controls, \udxxx for a lone surrogate.
void ecrireChaine(std::string& sortie, std::u16string_view s) {
  static const char hexa[] = "0123456789abcdef";
  auto echappe = [&](char16_t u) {
    sortie += "\\u";
    for (int d = 12; d >= 0; d -= 4) sortie += hexa[(u >> d) & 0xF];
  };
  sortie += '"';
  for (std::size_t k = 0; k < s.size(); ++k) {
    const char16_t u = s[k];
    const bool haut = u >= 0xD800 && u <= 0xDBFF;
    const bool bas = u >= 0xDC00 && u <= 0xDFFF;
    if (haut && k + 1 < s.size() && s[k + 1] >= 0xDC00 && s[k + 1] <= 0xDFFF) {
      sortie += grivon::utf8::depuisUtf16(s.substr(k, 2));
      ++k;
    } else if (haut || bas) {
      echappe(u);
    } else if (u == '"') {
      sortie += "\\\"";
    } else if (u == '\\') {
      sortie += "\\\\";
    } else if (u == '\b') {
      sortie += "\\b";
    } else if (u == '\f') {
      sortie += "\\f";
    } else if (u == '\n') {
      sortie += "\\n";
    } else if (u == '\r') {
      sortie += "\\r";
    } else if (u == '\t') {
      sortie += "\\t";
    } else if (u < 0x20) {
      echappe(u);
    } else {
      grivon::utf8::ajouterCaractere(sortie, u);
    }
  }
  sortie += '"';
}

// Array.from(texte.slice(0, index)).length: a pair counts once, a lone half once.
std::size_t pointsDeCode(std::u16string_view s, std::size_t fin) {
  std::size_t n = 0;
  for (std::size_t k = 0; k < fin; ++k, ++n) {
    if (s[k] >= 0xD800 && s[k] <= 0xDBFF && k + 1 < fin && s[k + 1] >= 0xDC00 && s[k + 1] <= 0xDFFF) ++k;
  }
  return n;
}

void ecrireChaine8(std::string& sortie, std::string_view s) {
  ecrireChaine(sortie, grivon::utf8::versUtf16(s));
}

void ecrireGroupes(std::string& sortie, const std::vector<grivon::Groupe>& groupes) {
  sortie += '[';
  for (std::size_t j = 0; j < groupes.size(); ++j) {
    if (j > 0) sortie += ',';
    if (groupes[j]) {
      ecrireChaine8(sortie, *groupes[j]);
    } else {
      sortie += "null";
    }
  }
  sortie += ']';
}

std::string autreOperation(const ExpressionReguliere& re, std::u16string_view operation,
                           std::u16string_view texte16, std::u16string_view remplacement) {
  const std::string texte = grivon::utf8::depuisUtf16(texte16);
  std::string sortie;
  if (operation == u"toutes") {
    sortie = "{\"resultats\":[";
    bool premier = true;
    for (const grivon::ResultatRegex& r : re.toutes(texte)) {
      sortie += premier ? "" : ",";
      premier = false;
      sortie +=
          "{\"debut\":" + std::to_string(r.debut) + ",\"fin\":" + std::to_string(r.fin) + ",\"groupes\":";
      ecrireGroupes(sortie, r.groupes);
      sortie += '}';
    }
    return sortie + "]}";
  }
  if (operation == u"decouper") {
    sortie = "{\"pieces\":[";
    bool premier = true;
    for (const std::string& piece : re.decouper(texte)) {
      sortie += premier ? "" : ",";
      premier = false;
      ecrireChaine8(sortie, piece);
    }
    return sortie + "]}";
  }
  if (operation == u"remplacer") {
    sortie = "{\"texte\":";
    ecrireChaine8(sortie, re.remplacer(texte, grivon::utf8::depuisUtf16(remplacement)));
    return sortie + "}";
  }
  return "{\"erreur\":\"operation inconnue\"}";
}

// A pattern built once for every line that uses it, or the reason it was refused.
struct Compilee {
  std::optional<ExpressionReguliere> re;
  std::string erreur;
};

std::string repondre(const std::map<std::string, std::u16string>& champs,
                     std::map<std::u16string, Compilee>& cache) {
  const auto chercher = [&](const char* cle) {
    const auto it = champs.find(cle);
    return it == champs.end() ? std::u16string() : it->second;
  };
  // A first match ignores g, as the reference's exec from 0 does; replace needs it.
  const bool sansOperation = chercher("operation").empty();
  std::u16string drapeaux;
  for (char16_t c : chercher("drapeaux")) {
    if (c != 'g' || !sansOperation) drapeaux += c;
  }
  const std::u16string motif = chercher("motif");
  const std::u16string cle = drapeaux + u'\0' + motif;
  auto it = cache.find(cle);
  if (it == cache.end()) {
    Compilee c;
    try {
      c.re.emplace(grivon::utf8::depuisUtf16(motif), grivon::utf8::depuisUtf16(drapeaux));
    } catch (const std::invalid_argument& e) {
      c.erreur = e.what();
    }
    it = cache.emplace(cle, std::move(c)).first;
  }
  if (!it->second.re) {
    std::string sortie = "{\"erreur\":";
    ecrireChaine(sortie, grivon::utf8::versUtf16(it->second.erreur));
    return sortie + "}";
  }
  const std::u16string texte = chercher("texte");
  const std::u16string operation = chercher("operation");
  if (!operation.empty()) {
    return autreOperation(*it->second.re, operation, texte, chercher("remplacement"));
  }
  const auto r = it->second.re->executer16(texte);
  if (!r) return "{\"trouve\":false,\"debut\":null,\"groupes\":[]}";
  std::string sortie =
      "{\"trouve\":true,\"debut\":" + std::to_string(pointsDeCode(texte, r->debut)) + ",\"groupes\":[";
  for (std::size_t j = 0; j < r->groupes.size(); ++j) {
    if (j > 0) sortie += ',';
    if (r->groupes[j]) {
      ecrireChaine(sortie, *r->groupes[j]);
    } else {
      sortie += "null";
    }
  }
  return sortie + "]}";
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  grivon::console::definirSortie(
      [](grivon::NiveauConsole, std::string_view message) { std::cerr << message << '\n'; });
  std::map<std::u16string, Compilee> cache;
  std::string ligne;
  std::string sortie;
  while (std::getline(std::cin, ligne)) {
    if (ligne.find_first_not_of(" \t\r") == std::string::npos) continue;
    const auto champs = LecteurJson(ligne).objet();
    sortie += champs ? repondre(*champs, cache) : "{\"erreur\":\"ligne illisible\"}";
    sortie += '\n';
    if (sortie.size() > (1 << 16)) {
      std::cout << sortie;
      sortie.clear();
    }
  }
  std::cout << sortie;
  return 0;
}
