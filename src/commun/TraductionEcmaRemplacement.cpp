/*
 * Expands a replacement template in one pass from left to right. substituer looks at each "$" and
 * the character after it, appends what they stand for, and moves past exactly what it used;
 * inserted text is never scanned again, so a "$" coming from the subject stays plain. The groups
 * pointer must not be null, while the names pointer may be.
 */
#include "commun/TraductionEcmaRemplacement.hpp"

#include <algorithm>

#include "commun/Utf8.hpp"

namespace grivon::ecma {

namespace {

bool estChiffre(char16_t c) {
  return c >= '0' && c <= '9';
}

// A group that took no part in the match adds nothing. The caller keeps numero within the group
// list.
void ajouterGroupe(std::u16string& sortie, const Correspondance16& c, std::size_t numero) {
  const auto& groupe = (*c.groupes)[numero];
  if (groupe.has_value()) {
    sortie += *groupe;
  }
}

bool nomsPresents(const Correspondance16& c) {
  return c.noms != nullptr &&
         std::any_of(c.noms->begin(), c.noms->end(), [](const std::string& n) { return !n.empty(); });
}

// $<name>: the text up to ">" names a group; without ">" the two characters stay as written.
std::size_t ajouterGroupeNomme(std::u16string& sortie, std::u16string_view modele, std::size_t k,
                               const Correspondance16& c) {
  const std::size_t fermeture = modele.find(u'>', k + 2);
  if (fermeture == std::u16string_view::npos) {
    sortie += u"$<";
    return k + 2;
  }
  const std::string nom = utf8::depuisUtf16(modele.substr(k + 2, fermeture - k - 2));
  // Names are compared in UTF-8. The loop goes on after a hit, so groups sharing a name are each
  // tried, and an unknown name adds nothing.
  for (std::size_t g = 1; g < c.noms->size(); ++g) {
    if ((*c.noms)[g] == nom) {
      ajouterGroupe(sortie, c, g);
    }
  }
  return fermeture + 1;
}

}  // namespace

std::u16string substituer(std::u16string_view modele, const Correspondance16& c) {
  std::u16string sortie;
  const std::size_t nombreGroupes = c.groupes->size();  // group 0 included
  for (std::size_t k = 0; k < modele.size();) {
    const char16_t car = modele[k];
    const char16_t apres = k + 1 < modele.size() ? modele[k + 1] : 0;
    if (car != '$' || k + 1 >= modele.size()) {
      sortie += car;
      ++k;
    } else if (apres == '$') {
      sortie += u'$';
      k += 2;
    } else if (apres == '&') {
      sortie += c.sujet.substr(c.debut, c.fin - c.debut);
      k += 2;
    } else if (apres == '`') {
      sortie += c.sujet.substr(0, c.debut);
      k += 2;
    } else if (apres == '\'') {
      // substr throws when its start lies beyond the end, hence the min.
      sortie += c.sujet.substr(std::min(c.fin, c.sujet.size()));
      k += 2;
    } else if (estChiffre(apres)) {
      std::size_t numero = apres - '0';
      std::size_t longueur = 2;
      // With 5 entries in the list, $12 is group 1 followed by a plain "2"; with 13 it is group
      // 12.
      if (k + 2 < modele.size() && estChiffre(modele[k + 2])) {
        const std::size_t deux = numero * 10 + (modele[k + 2] - '0');
        if (deux < nombreGroupes) {
          numero = deux;
          longueur = 3;
        }
      }
      if (numero == 0 || numero >= nombreGroupes) {
        sortie += u'$';
        ++k;
      } else {
        ajouterGroupe(sortie, c, numero);
        k += longueur;
      }
    } else if (apres == '<' && nomsPresents(c)) {
      k = ajouterGroupeNomme(sortie, modele, k, c);
    } else {
      sortie += u'$';
      ++k;
    }
  }
  return sortie;
}

}  // namespace grivon::ecma
