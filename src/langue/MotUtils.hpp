#pragma once

#include <string>
#include <string_view>

#include "langue/Genre.hpp"

namespace grivon {

// French noun and adjective morphology without a dictionary: every rule looks only at the end of the
// word or at the article. Suffix tests are case-sensitive; articles are compared trimmed and in lower
// case. An empty text stands for an absent one: the form functions return it unchanged and the others
// give their default.
class MotUtils {
 public:
  MotUtils() = delete;

  // A number that makes a plural: a single digit from 2 to 9, or a text ending in a number of at least
  // two digits that does not start with 0 (3, 12, abc12; not 1, 0, 07). The ECMAScript pattern, for
  // whoever needs to match it inside a larger expression; `estNombrePluriel` gives the same answer.
  static constexpr std::string_view xNombrePluriel = R"(^([2-9]$)|([1-9]\d+$))";
  static bool estNombrePluriel(std::string_view texte);

  // chapeaux -> chapeau, chevaux -> cheval, pommes -> pomme, prix -> prix, bijoux -> bijou,
  // souris -> souris, clous de girofle -> clou de girofle.
  static std::string getSingulier(std::string_view mot);
  // cheval -> chevaux, chapeau -> chapeaux, nez -> nez, pomme -> pommes, bijou -> bijoux,
  // boîte à musique -> boîtes à musique, petite clé -> petites clés.
  static std::string getPluriel(std::string_view mot);
  // Feminine of a state name or adjective: actif -> active, heureux -> heureuse, fermé -> fermée.
  static std::string getFeminin(std::string_view mot);

  // Whether "le", "la" and "de" lose their vowel before the word: a vowel, accented or not, or a mute h
  // ("l’île", "l’homme", "d’effacer"); an aspirated h keeps them ("le héros", "la hache").
  static bool estElidable(std::string_view mot);
  // The determinant to write before the noun: "le ", "la " become "l’", "de la " and "du " become
  // "de l’" before a word that elides; any other determinant is returned as it is.
  static std::string eliderDeterminant(std::string_view determinant, std::string_view nom);

  // The gender told by a determinant or pronoun; any other word, or none, gives f when the element is
  // marked feminine and m otherwise. Never n.
  static Genre getGenre(std::string_view determinant, bool feminin);
  // One word (possibly hyphenated) that ends in s, x or z; a text with white space never is.
  static bool estFormePlurielle(std::string_view mot);
  // The number told by a determinant: s without one.
  static Nombre getNombre(std::string_view determinant);
  // The quantity told by a determinant: -1 for an unlimited one (les, des, du…), `defaut` without one.
  static int getQuantite(std::string_view determinant, int defaut);
};

}  // namespace grivon
