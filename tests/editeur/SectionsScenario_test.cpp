/*
 * Checks how a scenario is cut into parts, chapters and scenes, and how an edited section goes
 * back into the whole. decouperEnSections cuts one text at one level; SectionsScenario holds a cut
 * and a chosen index per level, and a choice at one level cuts the chosen text for the level
 * below. An edit goes through changerTexteVisible, then rassemblerSource or onMajSections puts it
 * back, and the tests read codeSource() after that. Line numbers count in the whole scenario, not
 * in the section shown.
 */
#include "editeur/SectionsScenario.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "editeur/CompilationAtelier.hpp"

namespace grivon {
namespace {

using Intitules = std::optional<std::vector<std::string>>;

// One text with the cut expected from it. When no header of the asked level is found, intitules
// holds no list at all, textes has the whole text as its one entry and premieresLignes stays
// empty.
struct CasDecoupage {
  const char* nom;
  std::string texte;
  NiveauSection niveau;
  // Number borne by the first line of texte, so that a section cut from a larger text keeps its
  // place: the scene case starts at 7 and its section reports 7.
  int premiereLigne;
  Intitules intitules;
  std::vector<std::string> textes;
  std::vector<int> premieresLignes;
};

TEST(SectionsScenario, CuttingATextGivesTitlesTextsAndFirstLines) {
  const CasDecoupage cas[] = {
      {"no header",
       "La cuisine est un lieu.\nLe salon est un lieu.\n",
       NiveauSection::partie,
       1,
       std::nullopt,
       {"La cuisine est un lieu.\nLe salon est un lieu.\n"},
       {}},
      {"text before the first part",
       "Le titre.\n\nPartie \"Début\".\nA.\n",
       NiveauSection::partie,
       1,
       std::vector<std::string>{"(sans nom)", "Début"},
       {"Le titre.\n\n", "PARTIE \"Début\".\nA.\n"},
       {1, 3}},
      {"parts on lines 3 and 10",
       "-- un\n-- deux\nPARTIE \"Un\".\n4\n5\n6\n7\n8\n9\nPARTIE \"Deux\".\n11\n",
       NiveauSection::partie,
       1,
       std::vector<std::string>{"(sans nom)", "Un", "Deux"},
       {"-- un\n-- deux\n", "PARTIE \"Un\".\n4\n5\n6\n7\n8\n9\n", "PARTIE \"Deux\".\n11\n"},
       {1, 3, 10}},
      {"header without text after it",
       "partie \"Seule\"",
       NiveauSection::partie,
       1,
       std::vector<std::string>{"Seule"},
       {"PARTIE \"Seule\".\n"},
       {1}},
      {"lower-case scene without dot",
       "scène \"Le pont\"\nIci.",
       NiveauSection::scene,
       7,
       std::vector<std::string>{"Le pont"},
       {"SCÈNE \"Le pont\".\nIci."},
       {7}},
      {"capital accented keyword",
       "SCÈNE \"Le pont\".\nIci.\n",
       NiveauSection::scene,
       1,
       std::vector<std::string>{"Le pont"},
       {"SCÈNE \"Le pont\".\nIci.\n"},
       {1}},
      {"spaces around a chapter header",
       "  chapitre  \"Départ\" .  \nRien.\n",
       NiveauSection::chapitre,
       1,
       std::vector<std::string>{"Départ"},
       {"CHAPITRE \"Départ\".\nRien.\n"},
       {1}},
      {"windows line breaks",
       "A\r\nChapitre \"X\".\r\nB\r\nC\r\n",
       NiveauSection::chapitre,
       1,
       std::vector<std::string>{"(sans nom)", "X"},
       {"A\r\n", "CHAPITRE \"X\".\r\nB\r\nC\r\n"},
       {1, 2}},
      {"a chapter is no part",
       "Chapitre \"X\".\nB\n",
       NiveauSection::partie,
       1,
       std::nullopt,
       {"Chapitre \"X\".\nB\n"},
       {}},
      {"header words inside a sentence",
       "La partie \"finale\" commence.\n",
       NiveauSection::partie,
       1,
       std::nullopt,
       {"La partie \"finale\" commence.\n"},
       {}},
  };
  for (const CasDecoupage& c : cas) {
    const DecoupageSections d = decouperEnSections(c.texte, c.niveau, c.premiereLigne);
    EXPECT_EQ(d.intitules, c.intitules) << c.nom;
    EXPECT_EQ(d.textes, c.textes) << c.nom;
    EXPECT_EQ(d.premieresLignes, c.premieresLignes) << c.nom;
  }
}

// The spaces that follow a header line belong to it: they neither make a section of their own nor
// push the text after them into an untitled one.
TEST(SectionsScenario, SpacesAfterAHeaderStayOnItsLine) {
  const std::string texte = "Partie \"A\".   \nUn.\nPartie \"B\" .  \nDeux.\n";
  const DecoupageSections d = decouperEnSections(texte, NiveauSection::partie, 1);
  ASSERT_TRUE(d.intitules);
  EXPECT_EQ(*d.intitules, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(d.textes, (std::vector<std::string>{"PARTIE \"A\".\nUn.\n", "PARTIE \"B\".\nDeux.\n"}));
  EXPECT_EQ(d.premieresLignes, (std::vector<int>{1, 3}));
}

// The headers differ in case and final dot, and the last line has no break, so a test can tell a
// header rewritten by a cut from one left alone.
const std::string scenarioDeuxParties =
    "Le titre.\n"                 // 1
    "PARTIE \"Dehors\".\n"        // 2
    "Le jardin est un lieu.\n"    // 3
    "CHAPITRE \"Allée\".\n"       // 4
    "L’allée est un lieu.\n"      // 5
    "PARTIE \"Dedans\".\n"        // 6
    "Chapitre \"Cuisine\".\n"     // 7
    "La cuisine est un lieu.\n"   // 8
    "scène \"Repas\"\n"           // 9
    "La table est un support.\n"  // 10
    "Chapitre \"Salon\".\n"       // 11
    "Le salon est un lieu.";      // 12

TEST(SectionsScenario, ChaptersAreOfferedOnlyInsideTheChosenPart) {
  SectionsScenario sections;
  sections.initCodeSource(scenarioDeuxParties);
  ASSERT_TRUE(sections.parties().decoupage.intitules);
  EXPECT_EQ(*sections.parties().decoupage.intitules,
            (std::vector<std::string>{"(sans nom)", "Dehors", "Dedans"}));
  // Parts exist and none is chosen, so no chapter is offered yet.
  EXPECT_FALSE(sections.chapitres().decoupage.intitules);
  EXPECT_EQ(sections.mode(), ModeSection::tout);
  EXPECT_EQ(sections.texteVisible(), scenarioDeuxParties);

  sections.onChangerSelPartie(2);
  EXPECT_EQ(sections.mode(), ModeSection::partie);
  EXPECT_EQ(sections.premierNumeroLigne(), 6);
  ASSERT_TRUE(sections.chapitres().decoupage.intitules);
  EXPECT_EQ(*sections.chapitres().decoupage.intitules,
            (std::vector<std::string>{"(sans nom)", "Cuisine", "Salon"}));
  EXPECT_EQ(sections.chapitres().decoupage.premieresLignes, (std::vector<int>{6, 7, 11}));

  sections.onChangerSelChapitre(1);
  EXPECT_EQ(sections.premierNumeroLigne(), 7);
  ASSERT_TRUE(sections.scenes().decoupage.intitules);
  EXPECT_EQ(*sections.scenes().decoupage.intitules, (std::vector<std::string>{"(sans nom)", "Repas"}));
  sections.onChangerSelScene(1);
  EXPECT_EQ(sections.mode(), ModeSection::scene);
  EXPECT_EQ(sections.premierNumeroLigne(), 9);
  // The source has this header in lower case without a dot; the cut gave it the normal form.
  EXPECT_EQ(sections.texteVisible(), "SCÈNE \"Repas\".\nLa table est un support.\n");
}

TEST(SectionsScenario, AScenarioWithoutPartsOffersItsChapters) {
  SectionsScenario sections;
  sections.initCodeSource("Intro.\nChapitre \"Un\".\nA.\nChapitre \"Deux\".\nB.\n");
  EXPECT_FALSE(sections.parties().decoupage.intitules);
  ASSERT_TRUE(sections.chapitres().decoupage.intitules);
  sections.onChangerSelChapitre(2);
  EXPECT_EQ(sections.texteVisible(), "CHAPITRE \"Deux\".\nB.\n");
  EXPECT_EQ(sections.premierNumeroLigne(), 4);
  // The new text only replaces what is shown. onMajSections then puts it back, cuts the source
  // again and keeps the same chapter chosen.
  sections.changerTexteVisible("CHAPITRE \"Deux\".\nB modifié.\nC.\n");
  sections.onMajSections();
  // Every header of the cut level comes back in its normal form.
  EXPECT_EQ(sections.codeSource(), "Intro.\nCHAPITRE \"Un\".\nA.\nCHAPITRE \"Deux\".\nB modifié.\nC.\n");
  EXPECT_EQ(sections.mode(), ModeSection::chapitre);
  EXPECT_EQ(sections.chapitres().actIndex, 2);
}

TEST(SectionsScenario, AnEditedPartGoesBackInPlaceAndTheWholeScenarioCompiles) {
  SectionsScenario sections;
  sections.initCodeSource(scenarioDeuxParties);
  sections.onChangerSelPartie(1);
  EXPECT_EQ(sections.premierNumeroLigne(), 2);
  sections.changerTexteVisible(sections.texteVisible() + "Le puits est un lieu au nord du jardin.\n");
  sections.onMajSections();
  EXPECT_EQ(sections.mode(), ModeSection::partie);
  EXPECT_EQ(sections.parties().actIndex, 1);
  EXPECT_EQ(sections.parties().decoupage.premieresLignes, (std::vector<int>{1, 2, 7}));
  // Only the headers of the levels that were cut come back normalised: the other part keeps its own.
  const std::string attendu =
      "Le titre.\nPARTIE \"Dehors\".\nLe jardin est un lieu.\nCHAPITRE \"Allée\".\nL’allée est un lieu.\n"
      "Le puits est un lieu au nord du jardin.\nPARTIE \"Dedans\".\nChapitre \"Cuisine\".\n"
      "La cuisine est un lieu.\nscène \"Repas\"\nLa table est un support.\nChapitre \"Salon\".\n"
      "Le salon est un lieu.";
  EXPECT_EQ(sections.codeSource(), attendu);

  const auto compilation = compilerDansAtelier(sections.codeSource(), std::nullopt);
  std::vector<std::string> lieux;
  for (const auto& lieu : compilation->resultat.monde.lieux) lieux.push_back(lieu->nom);
  // "puits" shows that the edit reached the source, and "salon", from the last line, that the part
  // after it was kept.
  EXPECT_NE(std::find(lieux.begin(), lieux.end(), "puits"), lieux.end());
  EXPECT_NE(std::find(lieux.begin(), lieux.end(), "salon"), lieux.end());
}

TEST(SectionsScenario, APartWithoutFinalLineBreakComesBackWithTwo) {
  SectionsScenario sections;
  sections.initCodeSource("PARTIE \"A\".\nUn.\nPARTIE \"B\".\nDeux.");
  // No text stands before the first header, so index 1 is "B", the last part. Its text ends
  // without a line break and comes back with two; in the test above, the last part is not the
  // chosen one and gets none.
  sections.onChangerSelPartie(1);
  sections.rassemblerSource();
  EXPECT_EQ(sections.codeSource(), "PARTIE \"A\".\nUn.\nPARTIE \"B\".\nDeux.\n\n");
  // Putting back again changes nothing.
  sections.rassemblerSource();
  EXPECT_EQ(sections.codeSource(), "PARTIE \"A\".\nUn.\nPARTIE \"B\".\nDeux.\n\n");
}

TEST(SectionsScenario, PuttingASceneBackKeepsTheSceneShown) {
  SectionsScenario sections;
  sections.initCodeSource(scenarioDeuxParties);
  sections.onChangerSelPartie(2);
  sections.onChangerSelChapitre(1);
  sections.onChangerSelScene(1);
  sections.changerTexteVisible("SCÈNE \"Repas\".\nLa chaise est un support.\n");
  // Two calls in a row must replace the old scene each time, not insert the new one again.
  sections.rassemblerSource();
  sections.rassemblerSource();
  EXPECT_EQ(sections.texteVisible(), "SCÈNE \"Repas\".\nLa chaise est un support.\n");
  sections.onMajSections();
  EXPECT_EQ(sections.mode(), ModeSection::scene);
  EXPECT_EQ(sections.premierNumeroLigne(), 9);
  EXPECT_EQ(sections.codeSource().find("table"), std::string::npos);
  // find and rfind agree when the word occurs once; a second copy of the scene would make them
  // differ.
  EXPECT_EQ(sections.codeSource().find("chaise"), sections.codeSource().rfind("chaise"));
}

TEST(SectionsScenario, ChoosingNothingShowsTheLevelAbove) {
  SectionsScenario sections;
  sections.initCodeSource(scenarioDeuxParties);
  sections.onChangerSelPartie(2);
  sections.onChangerSelChapitre(2);
  sections.onChangerSelChapitre(std::nullopt);
  EXPECT_EQ(sections.mode(), ModeSection::partie);
  EXPECT_EQ(sections.premierNumeroLigne(), 6);
  sections.onChangerSelPartie(std::nullopt);
  EXPECT_EQ(sections.mode(), ModeSection::tout);
  EXPECT_EQ(sections.premierNumeroLigne(), 1);
  EXPECT_FALSE(sections.chapitres().decoupage.intitules);
  // The comparison is with codeSource() and not with the starting text, because headers of the
  // levels that were cut may have been normalised.
  EXPECT_EQ(sections.texteVisible(), sections.codeSource());
}

TEST(SectionsScenario, ASectionRemovedByAnEditIsNoLongerShown) {
  SectionsScenario sections;
  sections.initCodeSource("PARTIE \"A\".\nUn.\nPARTIE \"B\".\nDeux.\n");
  sections.onChangerSelPartie(1);
  // This text replaces "B", index 1, and has no header. After the new cut it belongs to "A", only
  // index 0 is left, and the view returns to the whole scenario.
  sections.changerTexteVisible("Deux sans titre.\n");
  sections.onMajSections();
  EXPECT_EQ(sections.mode(), ModeSection::tout);
  EXPECT_EQ(sections.codeSource(), "PARTIE \"A\".\nUn.\nDeux sans titre.\n");
  EXPECT_EQ(sections.texteVisible(), sections.codeSource());
}

}  // namespace
}  // namespace grivon
