// The engine as the web page sees it: one compilation of the workspace, and one player per game.
// This is the only file that knows Emscripten; everything it exposes is plain data or a thin class.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <optional>
#include <string>

#include "commun/Console.hpp"
#include "compilateur/MessagesCompilateur.hpp"
#include "compilateur/ResultatCompilationJson.hpp"
#include "editeur/CarteLieux.hpp"
#include "editeur/CompilationAtelier.hpp"
#include "editeur/SectionsScenario.hpp"
#include "lecteur/Lecteur.hpp"

namespace grivon::web {

using emscripten::val;

namespace {

// The engine's console messages go to the page's console, traces included (the page shows them only
// when its developer tools ask for the verbose level).
void versConsoleDuNavigateur(NiveauConsole niveau, std::string_view message) {
  const char* methode = niveau == NiveauConsole::erreur          ? "error"
                        : niveau == NiveauConsole::avertissement ? "warn"
                                                                 : "debug";
  val::global("console").call<void>(methode, std::string(message));
}

val texteOuNull(const std::optional<std::string>& texte) {
  return texte ? val(*texte) : val::null();
}

val indexOuNull(const std::optional<int>& index) {
  return index ? val(*index) : val::null();
}

std::optional<int> lireIndex(const val& index) {
  return index.isNumber() ? std::optional<int>(index.as<int>()) : std::nullopt;
}

val niveauVersVal(const SectionsNiveau& niveau) {
  val resultat = val::object();
  if (niveau.decoupage.intitules) {
    val intitules = val::array();
    for (const std::string& intitule : *niveau.decoupage.intitules) intitules.call<void>("push", intitule);
    resultat.set("intitules", intitules);
  } else {
    resultat.set("intitules", val::null());
  }
  val lignes = val::array();
  for (int ligne : niveau.decoupage.premieresLignes) lignes.call<void>("push", ligne);
  resultat.set("premieresLignes", lignes);
  resultat.set("sel", indexOuNull(niveau.selIndex));
  resultat.set("act", indexOuNull(niveau.actIndex));
  return resultat;
}

const char* nomMode(ModeSection mode) {
  switch (mode) {
    case ModeSection::tout:
      return "tout";
    case ModeSection::partie:
      return "partie";
    case ModeSection::chapitre:
      return "chapitre";
    case ModeSection::scene:
      return "scène";
  }
  return "tout";
}

}  // namespace

// The sections of the scenario in the editor. Indexes cross as numbers, or null for "all".
class SectionsWeb {
 public:
  void initCodeSource(const std::string& texte) { sections_.initCodeSource(texte); }
  void changerTexteVisible(const std::string& texte) { sections_.changerTexteVisible(texte); }
  void rassemblerSource() { sections_.rassemblerSource(); }
  void onMajSections() { sections_.onMajSections(); }
  void onChangerSelPartie(const val& index) { sections_.onChangerSelPartie(lireIndex(index)); }
  void onChangerSelChapitre(const val& index) { sections_.onChangerSelChapitre(lireIndex(index)); }
  void onChangerSelScene(const val& index) { sections_.onChangerSelScene(lireIndex(index)); }
  std::string codeSource() const { return sections_.codeSource(); }
  std::string texteVisible() const { return sections_.texteVisible(); }

  // Everything the sections panel and the gutter need, the texts excepted.
  val etat() const {
    val resultat = val::object();
    resultat.set("mode", std::string(nomMode(sections_.mode())));
    resultat.set("premierNumeroLigne", sections_.premierNumeroLigne());
    resultat.set("parties", niveauVersVal(sections_.parties()));
    resultat.set("chapitres", niveauVersVal(sections_.chapitres()));
    resultat.set("scenes", niveauVersVal(sections_.scenes()));
    return resultat;
  }

 private:
  SectionsScenario sections_;
};

// One compilation of the workspace: the compiled world, its messages and the game generated from it.
class Compilation {
 public:
  Compilation(const std::string& scenario, const val& bibliotheque)
      : atelier_(compilerDansAtelier(
            scenario, bibliotheque.isString() ? std::optional<std::string>(bibliotheque.as<std::string>())
                                              : std::nullopt)) {}

  // The messages as records {code, gravite, ligne, texte}; ligne is 0 when the message names no line,
  // texte is the message as the page shows it, line included.
  val messages() const { return enregistrements(atelier_->messages); }
  // The warnings, as the same records.
  val avertissements() const { return enregistrements(atelier_->avertissements); }

  int nombreDeLieux() const { return static_cast<int>(atelier_->resultat.monde.lieux.size()); }
  val titreJeu() const { return texteOuNull(atelier_->jeu->titre); }
  // The sorted actions, as "infinitif ceci cela" summaries in the order the game receives them.
  val actions() const {
    val liste = val::array();
    for (const Action& action : atelier_->resultat.actions) {
      val resume = val::object();
      resume.set("infinitif", action.infinitif);
      resume.set("ceci", action.ceci);
      resume.set("cela", action.cela);
      liste.call<void>("push", resume);
    }
    return liste;
  }
  // The whole compiled world as one JSON document (what `grivon analyser --json` writes).
  std::string mondeJson() const { return resultatCompilationVersJson(atelier_->resultat).dump(); }
  // The places of the game and their links, for the preview's map.
  std::string carteJson() const { return carteDesLieux(*atelier_->jeu).dump(); }

  Jeu& jeu() { return *atelier_->jeu; }

 private:
  std::unique_ptr<CompilationAtelier> atelier_;

  static val enregistrements(const std::vector<MessageCompilation>& messages) {
    val liste = val::array();
    for (const MessageCompilation& message : messages) {
      val enregistrement = val::object();
      enregistrement.set("code", std::string(definitionMessage(message.code).nom));
      enregistrement.set("gravite",
                         std::string(message.gravite == Gravite::erreur ? "erreur" : "avertissement"));
      enregistrement.set("ligne", message.ligne);
      // What the page shows: the line on five digits comes first, as on the command line.
      enregistrement.set("texte", texteAvecLigne(message));
      liste.call<void>("push", enregistrement);
    }
    return liste;
  }
};

// The player of one game at a time. The page sends it the events of its controls and renders `etat()`.
// The compilation whose game is played must outlive the player, or be replaced in it first.
class LecteurWeb {
 public:
  LecteurWeb(bool verbeux, bool debogueur) : lecteur_(verbeux, debogueur) {}

  void changerJeu(Compilation* compilation) {
    lecteur_.changerJeu(compilation ? &compilation->jeu() : nullptr);
  }

  val etat() const {
    const EtatLecteur& etat = lecteur_.etat();
    val resultat = val::object();
    resultat.set("sortieJoueur", etat.sortieJoueur);
    ajouterCommandeEtAttente(resultat);
    return resultat;
  }

  // The state as `etat()`, but with only what the transcript gained since the page last read it: the
  // page gives back the `recommencements` and `longueurSortie` it got then. When the transcript started
  // over since (or the page has nothing yet), `recommence` is true and `suiteSortie` is all of it. A long
  // session costs each turn only its own output.
  val etatDepuis(int recommencements, double longueur) const {
    const EtatLecteur& etat = lecteur_.etat();
    const auto taille = etat.sortieJoueur.size();
    const bool suite =
        recommencements == etat.recommencements && longueur >= 0 && longueur <= static_cast<double>(taille);
    val resultat = val::object();
    resultat.set("suiteSortie",
                 suite ? etat.sortieJoueur.substr(static_cast<std::size_t>(longueur)) : etat.sortieJoueur);
    resultat.set("recommence", !suite);
    resultat.set("recommencements", etat.recommencements);
    resultat.set("longueurSortie", static_cast<double>(taille));
    ajouterCommandeEtAttente(resultat);
    return resultat;
  }

  void setCommande(const std::string& commande) { lecteur_.setCommande(commande); }
  void onKeyDownEnter() { lecteur_.onKeyDownEnter(); }
  bool onKeyDown() { return lecteur_.onKeyDown(); }
  bool onClickValidate() { return lecteur_.onClickValidate(); }
  void onKeyDownArrowUp() { lecteur_.onKeyDownArrowUp(); }
  void onKeyDownArrowDown() { lecteur_.onKeyDownArrowDown(); }
  void onKeyDownTab() { lecteur_.onKeyDownTab(); }
  void setAutoCommandes(const std::string& texte) { lecteur_.setAutoCommandes(texte); }
  bool executerActionsDifferees() { return lecteur_.executerActionsDifferees(); }

 private:
  // What both states give beside the transcript: the command line, its hint, and what the player waits for.
  void ajouterCommandeEtAttente(val& resultat) const {
    const EtatLecteur& etat = lecteur_.etat();
    resultat.set("commande", etat.commande);
    resultat.set("indication", std::string(lecteur_.texteIndication()));
    resultat.set("sortieEnAttente", lecteur_.sortieEnAttente());
    resultat.set("commandeEnCours", etat.commandeEnCours);
    resultat.set("actionsDifferees", !lecteur_.actionsDifferees().empty());
    resultat.set("jeuTermine", lecteur_.jeu() != nullptr && lecteur_.jeu()->termine);
  }

  Lecteur lecteur_;
};

}  // namespace grivon::web

EMSCRIPTEN_BINDINGS(grivon) {
  using namespace grivon::web;
  grivon::console::definirSortie(versConsoleDuNavigateur);

  emscripten::class_<Compilation>("Compilation")
      .constructor<const std::string&, const emscripten::val&>()
      .function("messages", &Compilation::messages)
      .function("avertissements", &Compilation::avertissements)
      .function("nombreDeLieux", &Compilation::nombreDeLieux)
      .function("titreJeu", &Compilation::titreJeu)
      .function("actions", &Compilation::actions)
      .function("mondeJson", &Compilation::mondeJson)
      .function("carteJson", &Compilation::carteJson);

  emscripten::class_<SectionsWeb>("SectionsScenario")
      .constructor<>()
      .function("initCodeSource", &SectionsWeb::initCodeSource)
      .function("changerTexteVisible", &SectionsWeb::changerTexteVisible)
      .function("rassemblerSource", &SectionsWeb::rassemblerSource)
      .function("onMajSections", &SectionsWeb::onMajSections)
      .function("onChangerSelPartie", &SectionsWeb::onChangerSelPartie)
      .function("onChangerSelChapitre", &SectionsWeb::onChangerSelChapitre)
      .function("onChangerSelScene", &SectionsWeb::onChangerSelScene)
      .function("codeSource", &SectionsWeb::codeSource)
      .function("texteVisible", &SectionsWeb::texteVisible)
      .function("etat", &SectionsWeb::etat);

  emscripten::class_<LecteurWeb>("Lecteur")
      .constructor<bool, bool>()
      .function("changerJeu", &LecteurWeb::changerJeu, emscripten::allow_raw_pointers())
      .function("etat", &LecteurWeb::etat)
      .function("etatDepuis", &LecteurWeb::etatDepuis)
      .function("setCommande", &LecteurWeb::setCommande)
      .function("onKeyDownEnter", &LecteurWeb::onKeyDownEnter)
      .function("onKeyDown", &LecteurWeb::onKeyDown)
      .function("onClickValidate", &LecteurWeb::onClickValidate)
      .function("onKeyDownArrowUp", &LecteurWeb::onKeyDownArrowUp)
      .function("onKeyDownArrowDown", &LecteurWeb::onKeyDownArrowDown)
      .function("onKeyDownTab", &LecteurWeb::onKeyDownTab)
      .function("setAutoCommandes", &LecteurWeb::setAutoCommandes)
      .function("executerActionsDifferees", &LecteurWeb::executerActionsDifferees);
}
