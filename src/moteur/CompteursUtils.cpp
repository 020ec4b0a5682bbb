/*
 * Turns the values written in a game's instructions into numbers or text, and applies "vaut",
 * "augmente" and "diminue" to counters and properties. A counter holds a double and is changed in
 * place, while a property holds text, so a numeric one is read, computed and written back as text.
 * Both kinds of change get their number from intituleValeurVersNombre, whose empty result leaves
 * the target as it was. The property named "quantité" has rules of its own: whole numbers, bounds,
 * and -1 for unlimited.
 */
#include "moteur/CompteursUtils.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "langue/NombreFrancais.hpp"
#include "moteur/InstructionsUtils.hpp"

namespace grivon {

namespace {

// The largest quantity an element holds.
constexpr double QUANTITE_MAX = std::numeric_limits<int>::max();

// A decimal number written with ".", "," or "|" as separator; text that is not one gives 0. strtod reads
// in the "C" locale, which no part of Grivon changes (floating-point from_chars is missing in WebAssembly).
double lireDecimal(std::string texte) {
  // Works on its own copy of the text: "2,5" and "2|5" both become "2.5", the only separator
  // strtod takes in the "C" locale.
  for (char& caractere : texte) {
    if (caractere == ',' || caractere == '|') caractere = '.';
  }
  const char* debut = texte.c_str();
  while (*debut == ' ') ++debut;
  // strtod would also accept words such as "inf" or "nan"; asking for a sign, a point or a digit
  // first makes those bare words count as 0. It stops at the first character it cannot use, so "3
  // pommes" gives 3.
  if (!(*debut == '-' || *debut == '+' || *debut == '.' || (*debut >= '0' && *debut <= '9'))) return 0;
  return std::strtod(debut, nullptr);
}

// A stored value read as a decimal number; text that is not one counts as 0.
double lireValeurStockee(std::string_view valeur) {
  return lireDecimal(utf8::rogner(valeur));
}

// Empty for a null argument, for something that is not an element, and for an element without a
// quantity.
std::optional<double> quantiteDe(const Intitule* argument) {
  const auto* element = dynamic_cast<const ElementJeu*>(argument);
  if (element == nullptr || !element->quantite()) return std::nullopt;
  return *element->quantite();
}

std::optional<double> valeurDe(const Intitule* argument) {
  const auto* compteur = dynamic_cast<const Compteur*>(argument);
  if (compteur == nullptr) return std::nullopt;
  return compteur->valeur;
}

// The typed quantities come from the event, so they are empty when the context has none. The test
// is on presence, not on the number: a quantity of 0 is still returned.
std::optional<double> motSpecial(MotValeur mot, const ContexteTour& contexte) {
  const Evenement* evenement = contexte.evenement;
  switch (mot) {
    case MotValeur::quantiteTapeeCeci:
      if (evenement && evenement->quantiteCeci) return *evenement->quantiteCeci;
      return std::nullopt;
    case MotValeur::quantiteTapeeCela:
      if (evenement && evenement->quantiteCela) return *evenement->quantiteCela;
      return std::nullopt;
    case MotValeur::quantiteDeCeci:
      return quantiteDe(contexte.ceci);
    case MotValeur::quantiteDeCela:
      return quantiteDe(contexte.cela);
    case MotValeur::valeurCeci:
      return valeurDe(contexte.ceci);
    case MotValeur::valeurCela:
      return valeurDe(contexte.cela);
    case MotValeur::aucun:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::string CompteursUtils::nombreVersTexte(double nombre) {
  return texteDuNombre(nombre);
}

// The forms are tried in a fixed order: plain number, special word, property, counter. The first
// one present decides, even when it yields nothing: a special word without a value does not fall
// back on a counter.
std::optional<double> CompteursUtils::intituleValeurVersNombre(const ValeurLue& valeur,
                                                               const ContexteTour& contexte,
                                                               ElementsJeuUtils& eju) {
  if (valeur.nombre) return valeur.nombre;
  if (valeur.mot != MotValeur::aucun) return motSpecial(valeur.mot, contexte);
  if (valeur.propriete) {
    // A copy: finding the target resolves the reference's element and class.
    ProprieteJeu propriete = *valeur.propriete;
    const CibleValeur cible = InstructionsUtils::trouverProprieteCible(propriete, contexte, eju, eju.jeu());
    if (cible.compte) return cible.compte->valeur;
    // A property whose text is not a number gives 0, not an empty result, so the caller's change
    // still takes place.
    if (cible.propriete) return lireValeurStockee(cible.propriete->valeur);
    return std::nullopt;
  }
  if (!valeur.compteur) return std::nullopt;
  const std::vector<Compteur*> compteurs = eju.trouverCompteur(*valeur.compteur);
  // A counter is used only when the name designates exactly one. Several are reported on the
  // console and none is chosen; no match gives an empty result without a message.
  if (compteurs.size() == 1) return compteurs.front()->valeur;
  if (compteurs.size() > 1) {
    console::erreur("intituleValeurVersNombre: plusieurs compteurs trouvés pour " + valeur.texte);
  }
  return std::nullopt;
}

// Only a property is looked up here; special words and counters come out as their written text. A
// property whose target is not found also falls back on that text.
std::string CompteursUtils::intituleValeurVersString(const ValeurLue& valeur, const ContexteTour& contexte,
                                                     ElementsJeuUtils& eju) {
  if (valeur.propriete) {
    ProprieteJeu propriete = *valeur.propriete;
    const CibleValeur cible = InstructionsUtils::trouverProprieteCible(propriete, contexte, eju, eju.jeu());
    if (cible.compte) return nombreVersTexte(cible.compte->valeur);
    if (cible.propriete) return cible.propriete->valeur;
  }
  const std::string& texte = valeur.texte;
  // The quotes around a literal are removed: "rouge" in quotes gives the bare word. The length
  // test keeps a lone quote from counting as both the opening and the closing one.
  if (texte.size() >= 2 && texte.front() == '"' && texte.back() == '"') {
    return texte.substr(1, texte.size() - 2);
  }
  return texte;
}

// The caller owns the new counter, which holds the value as it was at the call: changing it does
// not change the property. A property that is not a number gives null.
std::unique_ptr<Compteur> CompteursUtils::proprieteElementVersCompteur(const ProprieteElement& propriete) {
  if (propriete.type != TypeValeur::nombre) return nullptr;
  return std::make_unique<Compteur>(propriete.nom, lireValeurStockee(propriete.valeur));
}

// The verb is checked before the value is looked up, in any case of letters. A counter has neither
// bounds nor rounding: 2.5 lowered by 3 becomes -0.5.
void CompteursUtils::changerValeurCompteurOuPropriete(Compteur* compteur, std::string_view verbe,
                                                      const ValeurLue& valeur, ElementsJeuUtils& eju,
                                                      const ContexteTour& contexte) {
  if (compteur == nullptr) return;
  const std::string cle = utf8::minuscules(verbe);
  if (cle != "vaut" && cle != "augmente" && cle != "diminue") {
    console::erreur("changerValeurCompteurOuPropriete: verbe inconnu: " + std::string(verbe));
    return;
  }
  const auto nombre = intituleValeurVersNombre(valeur, contexte, eju);
  if (!nombre) return;
  if (cle == "vaut") compteur->valeur = *nombre;
  if (cle == "augmente") compteur->valeur += *nombre;
  if (cle == "diminue") compteur->valeur -= *nombre;
}

void CompteursUtils::changerValeurCompteurOuPropriete(ProprieteElement* propriete, std::string_view verbe,
                                                      const ValeurLue& valeur, ElementsJeuUtils& eju,
                                                      const ContexteTour& contexte) {
  if (propriete == nullptr) return;
  const std::string cle = utf8::minuscules(verbe);
  const bool modifie = cle == "augmente" || cle == "diminue";
  // Text properties take "vaut" and "est" alike and receive text; "est" is refused for numbers
  // further down.
  if (propriete->type != TypeValeur::nombre) {
    if (cle == "vaut" || cle == "est") {
      propriete->valeur = intituleValeurVersString(valeur, contexte, eju);
    } else if (modifie) {
      console::erreur(std::string("changerValeurCompteurOuPropriete: on ne peut pas ") +
                      (cle == "augmente" ? "augmenter" : "diminuer") +
                      " une valeur qui n’est pas un nombre.");
    } else {
      console::erreur("changerValeurCompteurOuPropriete: verbe inconnu: " + std::string(verbe));
    }
    return;
  }
  if (cle != "vaut" && !modifie) {
    console::erreur("changerValeurCompteurOuPropriete: verbe inconnu: " + std::string(verbe));
    return;
  }
  const auto nombre = intituleValeurVersNombre(valeur, contexte, eju);
  if (!nombre) return;
  // Returns before the quantity rules below, so "vaut" can also set a quantity to -1, the
  // unlimited one.
  if (cle == "vaut") {
    propriete->valeur = nombreVersTexte(*nombre);
    return;
  }
  const double signe = cle == "augmente" ? 1 : -1;
  if (propriete->nom == "quantité") {
    // Stock and change are each cut to whole numbers towards zero: 5 lowered by 2.7 gives 5 - 2 =
    // 3.
    const double actuelle = std::trunc(lireValeurStockee(propriete->valeur));
    // An unlimited quantity stays unlimited whatever is taken from or added to it.
    if (actuelle == -1) return;
    // Counted in doubles and kept within what a quantity holds (an int): converting a number beyond it
    // ("augmente de 1e20") would give any value at all, an empty stack among them.
    const double nouvelle = actuelle + std::trunc(signe * *nombre);
    // The lower bound also protects the meaning of -1: 3 lowered by 4 would land on it and make
    // the stack unlimited, but is kept at 0. NaN is tested apart because clamp would let it
    // through; the quantity then stays as it was.
    const double bornee = std::isnan(nouvelle) ? actuelle : std::clamp(nouvelle, 0.0, QUANTITE_MAX);
    if (bornee != nouvelle) {
      console::avertissement("changerValeurCompteurOuPropriete: la quantité " + nombreVersTexte(nouvelle) +
                             " est ramenée à " + nombreVersTexte(bornee) + ".");
    }
    // Going through an integer writes plain digits, without decimals or exponent.
    propriete->valeur = std::to_string(static_cast<long long>(bornee));
    return;
  }
  // Other numeric properties keep their decimals and have no bounds: "1,5" raised by 2 is stored
  // as the text of 3.5.
  propriete->valeur = nombreVersTexte(lireValeurStockee(propriete->valeur) + signe * *nombre);
}

}  // namespace grivon
