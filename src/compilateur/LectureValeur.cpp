#include "compilateur/LectureValeur.hpp"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "commun/Utf8.hpp"
#include "langue/ExprReg.hpp"
#include "langue/NombreFrancais.hpp"
#include "modele/LectureReference.hpp"

namespace grivon {

namespace {

// A decimal number written with ".", "," or "|" as separator. strtod reads in the "C" locale, which no
// part of Grivon changes (floating-point from_chars is missing in WebAssembly).
double lireDecimal(std::string texte) {
  for (char& caractere : texte) {
    if (caractere == ',' || caractere == '|') caractere = '.';
  }
  return std::strtod(texte.c_str(), nullptr);
}

constexpr std::array<std::pair<std::string_view, MotValeur>, 6> motsValeur = {{
    {"quantitéCeci", MotValeur::quantiteTapeeCeci},
    {"quantitéCela", MotValeur::quantiteTapeeCela},
    {"quantité ceci", MotValeur::quantiteDeCeci},
    {"quantité cela", MotValeur::quantiteDeCela},
    {"valeur ceci", MotValeur::valeurCeci},
    {"valeur cela", MotValeur::valeurCela},
}};

}  // namespace

ValeurLue LectureValeur::lire(std::string_view texte) {
  ValeurLue valeur;
  valeur.texte = std::string(texte);
  const ExprReg& motifs = ExprReg::catalogue();
  // Read as a double so that an integer too long for any integer type cannot fail.
  if (motifs.xNombreEntier.teste(texte) || motifs.xNombreDecimal.teste(texte)) {
    valeur.nombre = lireDecimal(valeur.texte);
  } else {
    // "-0,5" and "1 000" as French writes them.
    valeur.nombre = lireNombreFrancais(texte);
  }
  for (const auto& [mot, sorte] : motsValeur) {
    if (texte == mot) valeur.mot = sorte;
  }
  // A text property takes the value of the game before the text itself: it is read whatever came before.
  if (auto propriete = LectureReference::trouverPropriete(texte)) valeur.propriete = std::move(*propriete);
  if (valeur.nombre || valeur.mot != MotValeur::aucun || valeur.propriete) return valeur;
  if (const auto groupe = motifs.xGroupeNominal.executer(texte)) {
    valeur.compteur = GroupeNominal{groupe->groupes[1], groupe->texte(2), groupe->groupes[3]};
  }
  return valeur;
}

ValeurLue LectureValeur::lireSansDe(std::string_view texte) {
  if (const auto de = ExprReg::catalogue().xDeterminantDe.executer(texte)) return lire(texte.substr(de->fin));
  return lire(texte);
}

void LectureValeur::lireValeurChangee(ElementsPhrase& instruction) {
  if (!instruction.complement1) return;
  const std::string verbe = utf8::minuscules(instruction.verbe.value_or(""));
  const bool changeUneValeur = verbe == "vaut" || verbe == "valent" || verbe == "augmente" ||
                               verbe == "augmentent" || verbe == "diminue" || verbe == "diminuent";
  const bool changeUnePropriete = instruction.proprieteSujet && (verbe == "est" || verbe == "sont");
  if (changeUneValeur || changeUnePropriete) instruction.valeur = lireSansDe(*instruction.complement1);
}

}  // namespace grivon
