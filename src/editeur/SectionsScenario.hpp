#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grivon {

// The three levels a scenario may be cut into by its header lines.
enum class NiveauSection { partie, chapitre, scene };

// What the editor shows: the whole scenario or one section of a level.
enum class ModeSection { tout, partie, chapitre, scene };

// The sections of one level: their texts (joined without separator they give back the cut text), the
// number in the whole scenario of each one's first line, and the titles, absent when the cut text has
// no header of that level (it is then one untitled section).
struct DecoupageSections {
  std::optional<std::vector<std::string>> intitules;
  std::vector<std::string> textes;
  std::vector<int> premieresLignes;
};

// The title given to the text before the first header; the lists of the sections panel leave it out.
inline constexpr std::string_view intituleSansNom = "(sans nom)";

// Cuts a text at every header line of the level. A header line is rewritten in its normalised form
// (keyword in capitals, one space, the quoted title, a dot): spaces around it and before its dot belong
// to the header line and go with it, so the line count never moves.
DecoupageSections decouperEnSections(std::string_view texte, NiveauSection niveau, int premierNumeroLigne);

// A section taken out of the editor must end with a line break, or the next header would be glued to
// its last line once the sections are joined again.
std::string terminerSection(std::string texte);

// One level of the sections panel: its cut, the index the author chose and the index actually shown.
struct SectionsNiveau {
  DecoupageSections decoupage;
  std::optional<int> selIndex;
  std::optional<int> actIndex;
};

// The cutting of the scenario into parts, chapters and scenes, and the text the editor shows. The page
// hands it the editor's text and applies what it answers; it keeps no other copy of the sections.
class SectionsScenario {
 public:
  // A new scenario: shown whole, sections recomputed.
  void initCodeSource(std::string texte);
  // The editor's text (the shown section, or the whole scenario).
  void changerTexteVisible(std::string texte);

  // Puts the shown section back into the whole scenario; the shown text stays as it is.
  void rassemblerSource();
  void onChangerSelPartie(std::optional<int> index, bool rassembler = true, bool decouper = true);
  void onChangerSelChapitre(std::optional<int> index, bool rassembler = true, bool decouper = true);
  void onChangerSelScene(std::optional<int> index, bool rassembler = true);
  // After an edit: put the section back, cut the whole scenario again and show the same sections.
  void onMajSections();

  const std::string& codeSource() const { return codeSource_; }
  const std::string& texteVisible() const { return texteVisible_; }
  ModeSection mode() const { return mode_; }
  int premierNumeroLigne() const { return premierNumeroLigne_; }
  const SectionsNiveau& parties() const { return parties_; }
  const SectionsNiveau& chapitres() const { return chapitres_; }
  const SectionsNiveau& scenes() const { return scenes_; }

 private:
  void decouper(NiveauSection niveau, std::string_view texte, int premierNumeroLigne);
  void vider(NiveauSection niveau);
  SectionsNiveau& niveau(NiveauSection niveau);
  // Stores `texte` as the shown section of a level and joins that level; answers the joined text.
  static std::string remplacerSection(SectionsNiveau& niveau, std::string texte);
  void rassemblerDepuisPartie(std::string partie);
  void rassemblerDepuisChapitre(std::string chapitre);

  std::string codeSource_;
  std::string texteVisible_;
  ModeSection mode_ = ModeSection::tout;
  int premierNumeroLigne_ = 1;
  SectionsNiveau parties_;
  SectionsNiveau chapitres_;
  SectionsNiveau scenes_;
};

}  // namespace grivon
