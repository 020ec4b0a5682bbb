#pragma once

#include <string>
#include <string_view>

namespace grivon {

// Turns the brace markup of game texts ({/italique/}, {-commande-}, {n}, {<}…) into the HTML shown
// in the transcript. Game texts never carry HTML of their own: whatever looks like a tag is removed
// before the markers are replaced, so only the HTML produced here reaches the page. Stateless.
class BalisesHtml {
 public:
  BalisesHtml() = delete;

  // What the player view shows: the author's tags removed, then the markers replaced.
  static std::string doHtml(std::string_view texte);

  // Removes everything from a "<" to the next ">", tag or not. A "<" that no ">" follows stays.
  static std::string retirerBalisesHtml(std::string_view texte);

  // What the player typed, shown as typed inside a game text: its braces, brackets, "@", "&" and angle
  // brackets become character references, which neither the markup nor the text tags read.
  static std::string texteDuJoueur(std::string_view texte);

  // Replaces the markers by their HTML. The pairs are not checked: a marker that closes without
  // opening still gives its closing tag.
  static std::string ajouterBalisesHtml(std::string_view texte);
};

}  // namespace grivon
