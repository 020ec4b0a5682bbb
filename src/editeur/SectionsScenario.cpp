/*
 * Cuts a scenario into parts, chapters and scenes, shows one section at a time and puts the edited
 * text back. Each level is cut from the section shown above it, or from the whole scenario when
 * there is none, so the lower levels become stale as soon as a higher one changes and are emptied
 * and cut again. Putting back runs the other way: the scene is joined into its chapter, the
 * chapter into its part, the part into codeSource_. mode_ and the actIndex of each level say where
 * texteVisible_ belongs, so it must be put back before either of them changes.
 */
#include "editeur/SectionsScenario.hpp"

#include "commun/ExpressionReguliere.hpp"

namespace grivon {

namespace {

struct MotifsNiveau {
  ExpressionReguliere entete;
  std::string_view motCle;
};

// A header line: the keyword (any case), spaces, a title between double quotes, an optional dot; spaces
// may surround it. Group 1 is the title.
const MotifsNiveau& motifs(NiveauSection niveau) {
  // The patterns are static, so each is built once, on the first call. With "m", ^ and $ match at
  // every line, which lets one search find all the headers.
  static const MotifsNiveau partie{ExpressionReguliere(R"re(^ *partie +"(.+?)" *\.? *$)re", "im"), "PARTIE"};
  static const MotifsNiveau chapitre{ExpressionReguliere(R"re(^ *chapitre +"(.+?)" *\.? *$)re", "im"),
                                     "CHAPITRE"};
  static const MotifsNiveau scene{ExpressionReguliere(R"re(^ *scène +"(.+?)" *\.? *$)re", "im"), "SCÈNE"};
  switch (niveau) {
    case NiveauSection::partie:
      return partie;
    case NiveauSection::chapitre:
      return chapitre;
    case NiveauSection::scene:
      return scene;
  }
  return partie;
}

// "\r\n" counts as one line break, like "\r" and "\n" alone.
int compterSautsDeLigne(std::string_view texte) {
  int sauts = 0;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] == '\n') {
      ++sauts;
    } else if (texte[i] == '\r') {
      ++sauts;
      if (i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
    }
  }
  return sauts;
}

std::string joindre(const std::vector<std::string>& textes) {
  std::string tout;
  for (const std::string& texte : textes) tout += texte;
  return tout;
}

// premieresLignes is filled only together with intitules, so requiring the titles guarantees that
// an accepted index fits both textes and premieresLignes.
bool valide(const SectionsNiveau& niveau, std::optional<int> index) {
  return index && niveau.decoupage.intitules && *index >= 0 &&
         *index < static_cast<int>(niveau.decoupage.textes.size());
}

}  // namespace

DecoupageSections decouperEnSections(std::string_view texte, NiveauSection niveau, int premierNumeroLigne) {
  const MotifsNiveau& m = motifs(niveau);
  DecoupageSections decoupage;
  const std::vector<ResultatRegex> entetes = m.entete.toutes(texte);
  if (entetes.empty()) {
    decoupage.textes.emplace_back(texte);
    return decoupage;
  }
  decoupage.intitules.emplace();
  int ligne = premierNumeroLigne;
  auto ajouter = [&](std::string intitule, std::string section, std::string_view morceau) {
    decoupage.intitules->push_back(std::move(intitule));
    decoupage.textes.push_back(std::move(section));
    decoupage.premieresLignes.push_back(ligne);
    ligne += compterSautsDeLigne(morceau);
  };
  const std::string_view avant = texte.substr(0, entetes.front().debut);
  // Text before the first header takes index 0 and shifts the titled sections by one; when a
  // header opens the text, index 0 is that header's section.
  if (!avant.empty()) ajouter(std::string(intituleSansNom), std::string(avant), avant);
  for (std::size_t i = 0; i < entetes.size(); ++i) {
    const std::string intitule = entetes[i].texte(1);
    const std::size_t fin = i + 1 < entetes.size() ? entetes[i + 1].debut : texte.size();
    // The text of a section begins with the line break that ended its header line.
    const std::string_view morceau = texte.substr(entetes[i].fin, fin - entetes[i].fin);
    std::string section = std::string(m.motCle) + " \"" + intitule + "\".";
    // A header that ends the text has nothing after it, so its section receives a line break of
    // its own. ligne counts the breaks of morceau, not of section, and ignores this one.
    if (morceau.empty() || (morceau.front() != '\n' && morceau.front() != '\r')) section += '\n';
    section += morceau;
    ajouter(intitule, std::move(section), morceau);
  }
  return decoupage;
}

std::string terminerSection(std::string texte) {
  if (texte.empty() || texte.back() != '\n') texte += "\n\n";
  return texte;
}

SectionsNiveau& SectionsScenario::niveau(NiveauSection niveau) {
  switch (niveau) {
    case NiveauSection::partie:
      return parties_;
    case NiveauSection::chapitre:
      return chapitres_;
    case NiveauSection::scene:
      return scenes_;
  }
  return parties_;
}

// Empties the level and those below it, including their selIndex and actIndex.
void SectionsScenario::vider(NiveauSection niveau) {
  scenes_ = {};
  if (niveau != NiveauSection::scene) chapitres_ = {};
  if (niveau == NiveauSection::partie) parties_ = {};
}

// The level is emptied before the cut, so texte must not point into a section stored at this level
// or below; the callers pass codeSource_ or texteVisible_.
void SectionsScenario::decouper(NiveauSection n, std::string_view texte, int premierNumeroLigne) {
  vider(n);
  niveau(n).decoupage = decouperEnSections(texte, n, premierNumeroLigne);
}

void SectionsScenario::initCodeSource(std::string texte) {
  codeSource_ = texte;
  texteVisible_ = std::move(texte);
  // Mode and sections are reset before onMajSections, which starts by putting the shown text back:
  // with the old mode it would land in a section of the previous scenario.
  mode_ = ModeSection::tout;
  parties_ = chapitres_ = scenes_ = {};
  onMajSections();
}

void SectionsScenario::changerTexteVisible(std::string texte) {
  texteVisible_ = std::move(texte);
}

// Precondition: actIndex is set and lies within textes.
std::string SectionsScenario::remplacerSection(SectionsNiveau& niveau, std::string texte) {
  niveau.decoupage.textes[static_cast<std::size_t>(*niveau.actIndex)] = std::move(texte);
  return joindre(niveau.decoupage.textes);
}

void SectionsScenario::rassemblerDepuisPartie(std::string partie) {
  codeSource_ = parties_.actIndex ? remplacerSection(parties_, std::move(partie)) : std::move(partie);
}

// Without a shown chapter, the scenes were cut straight from the part or the whole scenario, so
// the joined scenes already are the text of the level above and pass through unchanged.
void SectionsScenario::rassemblerDepuisChapitre(std::string chapitre) {
  rassemblerDepuisPartie(chapitres_.actIndex ? remplacerSection(chapitres_, std::move(chapitre))
                                             : std::move(chapitre));
}

// The shown text keeps its place in the editor: only the stored sections and the whole scenario are
// rebuilt, so putting back twice gives the same scenario.
void SectionsScenario::rassemblerSource() {
  if (mode_ == ModeSection::tout) {
    codeSource_ = texteVisible_;
    return;
  }
  // The closing line breaks are kept in texteVisible_ itself, so a second call finds them there
  // and adds none.
  texteVisible_ = terminerSection(std::move(texteVisible_));
  switch (mode_) {
    case ModeSection::partie:
      rassemblerDepuisPartie(texteVisible_);
      break;
    case ModeSection::chapitre:
      rassemblerDepuisChapitre(texteVisible_);
      break;
    case ModeSection::scene:
      rassemblerDepuisChapitre(remplacerSection(scenes_, texteVisible_));
      break;
    case ModeSection::tout:
      break;
  }
}

void SectionsScenario::onChangerSelPartie(std::optional<int> index, bool rassembler, bool decouperSections) {
  // Comes first: it needs the old mode_ and actIndex, and the sections emptied on the next line.
  if (rassembler) rassemblerSource();
  vider(NiveauSection::chapitre);
  parties_.selIndex = index;
  if (!valide(parties_, index)) {
    mode_ = ModeSection::tout;
    parties_.actIndex.reset();
    texteVisible_ = codeSource_;
    // When the scenario has parts but none is chosen, chapters and scenes stay empty. Without
    // parts, the chapters of the whole scenario are offered, and without chapters, its scenes.
    if (!parties_.decoupage.intitules && decouperSections) {
      decouper(NiveauSection::chapitre, codeSource_, 1);
      if (!chapitres_.decoupage.intitules) decouper(NiveauSection::scene, codeSource_, 1);
    }
    premierNumeroLigne_ = 1;
    return;
  }
  const auto i = static_cast<std::size_t>(*index);
  mode_ = ModeSection::partie;
  parties_.actIndex = index;
  texteVisible_ = parties_.decoupage.textes[i];
  premierNumeroLigne_ = parties_.decoupage.premieresLignes[i];
  if (decouperSections) {
    // Counting starts at the part's own first line, so the chapters' line numbers are those of the
    // whole scenario.
    decouper(NiveauSection::chapitre, texteVisible_, premierNumeroLigne_);
    if (!chapitres_.decoupage.intitules) decouper(NiveauSection::scene, texteVisible_, premierNumeroLigne_);
  }
}

void SectionsScenario::onChangerSelChapitre(std::optional<int> index, bool rassembler,
                                            bool decouperSections) {
  if (rassembler) rassemblerSource();
  vider(NiveauSection::scene);
  chapitres_.selIndex = index;
  if (!valide(chapitres_, index)) {
    chapitres_.actIndex.reset();
    // Falls back to the part, or to the whole scenario. The text has already been put back, hence
    // false; the chapters are cut again because onChangerSelPartie empties them.
    onChangerSelPartie(parties_.selIndex, false, true);
    return;
  }
  const auto i = static_cast<std::size_t>(*index);
  mode_ = ModeSection::chapitre;
  chapitres_.actIndex = index;
  texteVisible_ = chapitres_.decoupage.textes[i];
  premierNumeroLigne_ = chapitres_.decoupage.premieresLignes[i];
  if (decouperSections) decouper(NiveauSection::scene, texteVisible_, premierNumeroLigne_);
}

void SectionsScenario::onChangerSelScene(std::optional<int> index, bool rassembler) {
  if (rassembler) rassemblerSource();
  scenes_.selIndex = index;
  if (!valide(scenes_, index)) {
    scenes_.actIndex.reset();
    onChangerSelChapitre(chapitres_.selIndex, false, true);
    return;
  }
  const auto i = static_cast<std::size_t>(*index);
  mode_ = ModeSection::scene;
  scenes_.actIndex = index;
  texteVisible_ = scenes_.decoupage.textes[i];
  premierNumeroLigne_ = scenes_.decoupage.premieresLignes[i];
}

void SectionsScenario::onMajSections() {
  rassemblerSource();
  // Saved now because cutting the parts empties all three levels. These are positions, not titles:
  // if the edit removed a header and an index no longer exists, the level above is shown instead.
  const std::optional<int> partie = parties_.actIndex;
  const std::optional<int> chapitre = chapitres_.actIndex;
  const std::optional<int> scene = scenes_.actIndex;

  decouper(NiveauSection::partie, codeSource_, 1);
  onChangerSelPartie(partie, false, false);

  if (parties_.actIndex || !parties_.decoupage.intitules) {
    decouper(NiveauSection::chapitre, texteVisible_, premierNumeroLigne_);
    if (chapitre) onChangerSelChapitre(chapitre, false, false);
  }
  if (chapitres_.actIndex || !chapitres_.decoupage.intitules) {
    decouper(NiveauSection::scene, texteVisible_, premierNumeroLigne_);
    if (scene) onChangerSelScene(scene, false);
  }
}

}  // namespace grivon
