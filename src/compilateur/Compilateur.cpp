#include "compilateur/Compilateur.hpp"

#include <algorithm>
#include <exception>
#include <utility>

#include "commun/Console.hpp"
#include "commun/ExpressionReguliere.hpp"
#include "commun/Texte.hpp"
#include "commun/Utf8.hpp"
#include "compilateur/AnalyseurConsequences.hpp"
#include "compilateur/AnalyseurPhrase.hpp"
#include "compilateur/AnalyseurUtils.hpp"
#include "compilateur/AvertissementsScenario.hpp"
#include "compilateur/BalisesConnues.hpp"
#include "compilateur/ConditionsBalises.hpp"
#include "compilateur/ElementGeneriqueUtils.hpp"
#include "compilateur/LectureBalises.hpp"
#include "langue/ExprReg.hpp"
#include "langue/StringUtils.hpp"
#include "modele/ClasseUtils.hpp"

namespace grivon {

namespace {

// Patterns of the preparation, built once.
struct MotifsPreparation {
  // A section line loses its indentation and ends with exactly one period. It is applied to one line
  // at a time, so "^" and "$" are the line's ends: one attempt, at its start.
  ExpressionReguliere ligneSection{R"(^[ \t]*((?:partie|chapitre|scène) .*?)\.?$)", "i"};
  // Three periods become an ellipsis, unless they open ":.".
  ExpressionReguliere troisPoints{R"(\.\.\.(?!:\.))", "g"};

  static const MotifsPreparation& instance() {
    static const MotifsPreparation motifs;
    return motifs;
  }
};

const std::string espaceFine = "\u202F";

bool desactiveCommandesDeBase(std::string_view scenario) {
  return scenario.find("Désactiver les commandes de base.") != std::string_view::npos ||
         scenario.find("désactiver les commandes de base.") != std::string_view::npos;
}

// The line breaks that stand before the first word of a fragment.
int retoursAvantPremierMot(std::string_view fragment) {
  int retours = 0;
  for (std::size_t i = 0; i < fragment.size();) {
    if (fragment.substr(i).starts_with(ExprReg::caractereRetourLigne)) {
      ++retours;
      i += ExprReg::caractereRetourLigne.size();
      continue;
    }
    std::size_t suivant = i;
    if (!utf8::estBlanc(utf8::lireCaractere(fragment, suivant))) break;
    i = suivant;
  }
  return retours;
}

// A quoted text as it is stored in a sentence: its commas and semicolons hidden, French spacing.
std::string preparerTexteCite(std::string_view morceau) {
  std::string texteCite(morceau);
  // The letters the compiler borrows as marks would be taken for marks and vanish: the text keeps them
  // as character references, which its HTML shows as the letters themselves. (The line break's mark is
  // already in place here, for the line breaks of the text.)
  using Reference = std::pair<std::string_view, std::string_view>;
  for (const auto& [marque, reference] :
       {Reference{ExprReg::caractereDebutTexte, "&#437;"}, Reference{ExprReg::caractereFinTexte, "&#438;"},
        Reference{ExprReg::caractereVirgule, "&#660;"},
        Reference{ExprReg::caracterePointVirgule, "&#662;"}}) {
    texte::remplacerTout(texteCite, marque, reference);
  }
  texte::remplacerTout(texteCite, ",", ExprReg::caractereVirgule);
  texte::remplacerTout(texteCite, ";", ExprReg::caracterePointVirgule);
  texteCite = utf8::rogner(texteCite);
  texte::remplacerTout(texteCite, "<< ", "«" + espaceFine);
  texte::remplacerTout(texteCite, " >>", espaceFine + "»");
  texte::remplacerTout(texteCite, " ?", espaceFine + "?");
  texte::remplacerTout(texteCite, " !", espaceFine + "!");
  texteCite = MotifsPreparation::instance().troisPoints.remplacer(texteCite, "…");
  return std::string(ExprReg::caractereDebutTexte) + texteCite + std::string(ExprReg::caractereFinTexte);
}

// Cuts the prepared text: unquoted pieces are split at periods, quoted pieces join the current sentence.
class Decoupeur {
 public:
  // Without a table, the tags of the texts are not read.
  explicit Decoupeur(BalisesDesTextes* balises = nullptr) : balises_(balises) {}

  std::vector<Phrase> decouper(std::string_view prepare) {
    const auto morceaux = texte::decouper(prepare, "\"");
    // An odd number of quotes: one text is never closed, and every quote after it would swap text and
    // sentences. The culprit is the first quoted text that runs past a line end (else the last one);
    // nothing from its opening quote on is read.
    std::size_t fin = morceaux.size();
    if (morceaux.size() % 2 == 0) {
      fin = morceaux.size() - 1;
      for (std::size_t k = 1; k < morceaux.size(); k += 2) {
        if (morceaux[k].find(ExprReg::caractereRetourLigne) != std::string_view::npos) {
          fin = k;
          break;
        }
      }
    }
    for (std::size_t k = 0; k < fin; ++k) {
      if (k % 2 == 0) {
        lireMorceauHorsTexte(morceaux[k]);
      } else {
        lireTexteCite(morceaux[k]);
      }
      ligne_ += static_cast<int>(texte::compter(morceaux[k], ExprReg::caractereRetourLigne));
    }
    if (fin < morceaux.size()) ligneGuillemetOuvert_ = ligne_;
    return std::move(phrases_);
  }

  // The line of the quote that is never closed, or 0.
  int ligneGuillemetOuvert() const { return ligneGuillemetOuvert_; }

  // A sentence that begins on a new line right after a quoted text: that text had no final period, so
  // the sentence was taken as the end of the one before. Its line and its words.
  struct PhraseRattachee {
    int ligne;
    std::string debut;
  };
  const std::vector<PhraseRattachee>& phrasesRattachees() const { return phrasesRattachees_; }

  // The tags of the quoted texts that text production does not know, each with its line.
  struct BaliseInconnue {
    int ligne;
    std::string balise;
  };
  const std::vector<BaliseInconnue>& balisesInconnues() const { return balisesInconnues_; }

  // The conditions of the "[si …]" tags of the quoted texts, each with its line.
  const std::vector<ConditionsBalises::ConditionBalise>& conditionsDesBalises() const {
    return conditionsDesBalises_;
  }

 private:
  Phrase* courante() { return phrases_.empty() ? nullptr : &phrases_.back(); }

  void lireMorceauHorsTexte(std::string_view morceau) {
    const auto fragments = texte::decouper(morceau, ".");
    int ligneFragment = ligne_;
    for (std::size_t f = 0; f < fragments.size(); ++f) {
      const std::string contenu =
          utf8::rogner(texte::remplacerTout(fragments[f], ExprReg::caractereRetourLigne, " "));
      if (!contenu.empty()) {
        Phrase* phrase = courante();
        if (!phrase || phrase->finie) {
          Phrase nouvelle;
          nouvelle.phrase.push_back(contenu);
          nouvelle.ordre = static_cast<int>(phrases_.size());
          nouvelle.ligne = ligneFragment + retoursAvantPremierMot(fragments[f]);
          phrases_.push_back(std::move(nouvelle));
        } else {
          if (f == 0) retenirPhraseRattachee(*phrase, fragments[f], ligneFragment, contenu);
          phrase->phrase.push_back(contenu);
        }
      }
      ligneFragment += static_cast<int>(texte::compter(fragments[f], ExprReg::caractereRetourLigne));
      const bool suiviDUnPoint = f + 1 < fragments.size();
      if (suiviDUnPoint) {
        if (Phrase* phrase = courante()) phrase->finie = true;
      }
    }
  }

  void retenirPhraseRattachee(const Phrase& phrase, std::string_view fragment, int ligneFragment,
                              const std::string& contenu) {
    const int retours = retoursAvantPremierMot(fragment);
    if (retours == 0 || !phrase.phrase.back().starts_with(ExprReg::caractereDebutTexte)) return;
    phrasesRattachees_.push_back(PhraseRattachee{ligneFragment + retours, contenu});
  }

  void lireTexteCite(std::string_view morceau) {
    if (morceau.empty()) return;
    Phrase* phrase = courante();
    if (!phrase) {
      console::avertissement(
          "Le scénario doit commencer par une instruction. (Il ne peut pas commencer par un texte entre "
          "guillemets.)");
      return;
    }
    retenirBalisesInconnues(morceau);
    std::string prepare = preparerTexteCite(morceau);
    // Read as prepared, the tags are the ones the game will show.
    for (auto& condition : ConditionsBalises::trouver(prepare, ligne_)) {
      conditionsDesBalises_.push_back(std::move(condition));
    }
    if (balises_ != nullptr) LectureBalises::retenir(prepare, *balises_);
    phrase->phrase.push_back(std::move(prepare));
  }

  void retenirBalisesInconnues(std::string_view morceau) {
    if (morceau.find('[') == std::string_view::npos) return;
    int ligne = ligne_;
    for (const std::string_view ligneTexte : texte::decouper(morceau, ExprReg::caractereRetourLigne)) {
      for (std::string& balise : BalisesConnues::inconnues(ligneTexte)) {
        balisesInconnues_.push_back(BaliseInconnue{ligne, std::move(balise)});
      }
      ++ligne;
    }
  }

  BalisesDesTextes* balises_;
  std::vector<Phrase> phrases_;
  std::vector<PhraseRattachee> phrasesRattachees_;
  std::vector<BaliseInconnue> balisesInconnues_;
  std::vector<ConditionsBalises::ConditionBalise> conditionsDesBalises_;
  int ligne_ = 1;
  int ligneGuillemetOuvert_ = 0;
};

// The rule added after every scenario: the help display ends with the credit line.
std::string regleAide() {
  return std::string(".après afficher aide: dire \"{n}{n}{+{/") + std::string(Compilateur::infoCopyright) +
         "/}+}\"; terminer l’action avant.";
}

void lireCommandesDeBase(ContexteAnalyse& ctx, const LecteurRessource& lecteur) {
  const std::optional<std::string> commandes =
      lecteur ? lecteur(Compilateur::cheminCommandesDeBase) : std::nullopt;
  if (!commandes) {
    console::erreur("Fichier « assets/modeles/commandes.gvn » pas trouvé. Commandes de base pas importées.");
    AnalyseurUtils::signaler(ctx, 0, CodeMessage::commandesDeBaseAbsentes);
    return;
  }
  ctx.analyseBibliotheque = true;
  try {
    Compilateur::analyserCode(*commandes, ctx);
  } catch (const std::exception& echec) {
    // What the library added before the failure stays; the scenario is still compiled.
    console::erreur(std::string("Une erreur s’est produite lors de l’analyse des commandes de base : ") +
                    echec.what());
  }
  ctx.analyseBibliotheque = false;
  ctx.actionsBibliotheque = ctx.actions.size();
}

// Classes named only by a rule ("avant prendre une marchandise:") exist before elements are sorted.
void creerClassesDesEvenements(ContexteAnalyse& ctx, Monde& monde) {
  const auto nommeUneClasse = [](const std::optional<std::string>& nom) {
    if (!nom) return false;
    const std::string minuscule = utf8::minuscules(*nom);
    return minuscule.starts_with("un ") || minuscule.starts_with("une ");
  };
  for (Regle& regle : ctx.regles) {
    for (Evenement& evenement : regle.evenements) {
      if (evenement.isCeci && nommeUneClasse(evenement.ceci)) {
        evenement.classeCeci = &ClasseUtils::trouverOuCreerClasse(monde.classes, *evenement.ceci);
      }
      if (evenement.isCela && nommeUneClasse(evenement.cela)) {
        evenement.classeCela = &ClasseUtils::trouverOuCreerClasse(monde.classes, *evenement.cela);
      }
    }
  }
}

// Each element gets its class and is filed in the lists of the world (or among the counters).
void classerElements(ContexteAnalyse& ctx, ResultatCompilation& resultat) {
  Monde& monde = resultat.monde;
  for (auto& element : ctx.elementsGeneriques) {
    element->classe = &ClasseUtils::trouverOuCreerClasse(monde.classes, element->classeIntitule);
    ElementGenerique* el = element.get();
    if (ClasseUtils::heriteDe(el->classe, "objet")) {
      monde.objets.push_back(el);
      if (ClasseUtils::heriteDe(el->classe, "obstacle")) {
        monde.portesEtObstacles.push_back(el);
      } else if (ClasseUtils::heriteDe(el->classe, "joueur")) {
        monde.speciaux.push_back(el);
      } else {
        monde.classiques.push_back(el);
      }
    } else if (ClasseUtils::heriteDe(el->classe, "lieu")) {
      monde.lieux.push_back(el);
    } else if (ClasseUtils::heriteDe(el->classe, "special")) {
      monde.speciaux.push_back(el);
    } else if (ClasseUtils::heriteDe(el->classe, "compteur")) {
      resultat.compteurs.push_back(el);
    } else {
      console::erreur("ParseCode >>> classe racine pas prise en charge: " + el->classe->nom + " " + el->nom);
    }
  }
  monde.elements.reserve(monde.elements.size() + ctx.elementsGeneriques.size());
  for (auto& element : ctx.elementsGeneriques) {
    monde.elements.push_back(std::move(element));
  }
  // Swapped with empty ones rather than cleared, which would keep their arrays until the end.
  std::vector<std::unique_ptr<ElementGenerique>>().swap(ctx.elementsGeneriques);
  decltype(ctx.elementsParIdentite)().swap(ctx.elementsParIdentite);
}

std::unique_ptr<ElementGenerique> elementGenerique(std::string determinant, std::string nom,
                                                   std::optional<std::string> epithete, std::string classe,
                                                   Genre genre) {
  return std::make_unique<ElementGenerique>(std::move(determinant), std::move(nom), std::move(epithete),
                                            std::move(classe), nullptr, std::nullopt, genre, Nombre::s, 1,
                                            std::vector<std::string>{});
}

// The player, the inventory, the game, the licence and the web site exist in every compilation.
void ajouterElementsGeneriques(ContexteAnalyse& ctx) {
  ElementGeneriqueUtils::stocker(ctx, elementGenerique("le ", "joueur", std::nullopt, "joueur", Genre::m));
  ElementGeneriqueUtils::stocker(ctx,
                                 elementGenerique("l’", "inventaire", std::nullopt, "special", Genre::m));
  ElementGeneriqueUtils::stocker(ctx, elementGenerique("le ", "jeu", std::nullopt, "special", Genre::m));
  ElementGeneriqueUtils::stocker(ctx, elementGenerique("la ", "licence", std::nullopt, "special", Genre::f));
  ElementGeneriqueUtils::stocker(ctx, elementGenerique("le ", "site", "web", "special", Genre::m));
}

// Where the line that starts at `debut` ends: at a line break, at U+2028 or U+2029 (which end a line
// for the patterns' "^", "$" and "."), or at the end of the text.
std::size_t finDeLigne(std::string_view code, std::size_t debut) {
  for (std::size_t i = debut; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '\n' || c == '\r') return i;
    if (c == '\xE2' && i + 2 < code.size() && code[i + 1] == '\x80' &&
        (code[i + 2] == '\xA8' || code[i + 2] == '\xA9')) {
      return i;
    }
  }
  return code.size();
}

// utf8::rogner without a copy of the text.
void rognerSurPlace(std::string& texte) {
  std::size_t fin = texte.size();
  while (fin > 0) {
    std::size_t debut = fin - 1;
    while (debut > 0 && (static_cast<unsigned char>(texte[debut]) & 0xC0) == 0x80) --debut;
    std::size_t suivant = debut;
    if (!utf8::estBlanc(utf8::lireCaractere(texte, suivant))) break;
    fin = debut;
  }
  texte.resize(fin);
  std::size_t debut = 0;
  while (debut < texte.size()) {
    std::size_t suivant = debut;
    if (!utf8::estBlanc(utf8::lireCaractere(texte, suivant))) break;
    debut = suivant;
  }
  texte.erase(0, debut);
}

// The sentences of a text, with the error of a quote left open.
std::vector<Phrase> decouperCode(std::string_view code, ContexteAnalyse& ctx) {
  Decoupeur decoupeur(&ctx.balisesDesTextes);
  std::vector<Phrase> phrases = decoupeur.decouper(Compilateur::preparerCode(code));
  if (const int ligne = decoupeur.ligneGuillemetOuvert(); ligne > 0) {
    AnalyseurUtils::signaler(ctx, ligne, CodeMessage::guillemetOuvert);
  }
  for (const auto& rattachee : decoupeur.phrasesRattachees()) {
    AnalyseurUtils::signaler(ctx, rattachee.ligne, CodeMessage::texteSansPoint, {rattachee.debut});
  }
  for (const auto& inconnue : decoupeur.balisesInconnues()) {
    AnalyseurUtils::signaler(ctx, inconnue.ligne, CodeMessage::baliseInconnue, {inconnue.balise});
  }
  ConditionsBalises::analyser(decoupeur.conditionsDesBalises(), ctx);
  return phrases;
}

}  // namespace

std::string Compilateur::preparerCode(std::string_view code) {
  // Line by line rather than pattern by pattern over the whole text: the text is held twice at most
  // (as written and as prepared), whatever its size. The patterns only ever see one line, since none
  // of them crosses a line break.
  const auto& motifs = MotifsPreparation::instance();
  std::string prepare;
  prepare.reserve(code.size() + code.size() / 8);
  const auto ajouter = [&](std::string_view texte) {
    // Spaces in a row become one: the text is copied in runs that each end at the first space of a
    // run of spaces, and the spaces after it are skipped.
    std::size_t i = 0;
    while (i < texte.size()) {
      if (texte[i] == ' ' && !prepare.empty() && prepare.back() == ' ') {
        ++i;
        continue;
      }
      const std::size_t doubleEspace = texte.find("  ", i);
      const std::size_t bout = doubleEspace == std::string_view::npos ? texte.size() : doubleEspace + 1;
      prepare.append(texte.substr(i, bout - i));
      i = bout;
    }
  };
  std::size_t debut = 0;
  while (true) {
    const std::size_t fin = finDeLigne(code, debut);
    const std::string_view ligne = code.substr(debut, fin - debut);
    const std::size_t retrait = ligne.find_first_not_of(" \t");
    const std::size_t espaces = ligne.find_first_not_of(' ');
    if (espaces != std::string_view::npos && ligne.substr(espaces).starts_with("--")) {
      ajouter(" ");  // a comment line
    } else if (retrait != std::string_view::npos &&
               std::string_view("pPcCsS").find(ligne[retrait]) != std::string_view::npos) {
      ajouter(motifs.ligneSection.remplacer(ligne, "$1."));  // perhaps a section title
    } else {
      ajouter(ligne);
    }
    if (fin == code.size()) break;
    if (code[fin] == '\r' || code[fin] == '\n') {
      prepare += ExprReg::caractereRetourLigne;
      debut = fin + (code[fin] == '\r' && fin + 1 < code.size() && code[fin + 1] == '\n' ? 2 : 1);
    } else {
      // U+2028 and U+2029 end a line for the patterns but stay in the text.
      prepare += code.substr(fin, 3);
      debut = fin + 3;
    }
  }
  rognerSurPlace(prepare);
  return prepare;
}

std::vector<Phrase> Compilateur::convertirCodeSourceEnPhrases(std::string_view code) {
  return Decoupeur().decouper(preparerCode(code));
}

void Compilateur::analyserCode(std::string_view code, ContexteAnalyse& ctx) {
  std::vector<Phrase> phrases = decouperCode(code, ctx);
  AnalyseurPhrase::analyserPhrases(phrases, ctx);
}

const Classe& Compilateur::ajouterClasseDuTypeUtilisateur(std::string_view intitule, ContexteAnalyse& ctx,
                                                          Monde& monde) {
  // The names of the types being created, from the first one down: a type that is its own ancestor
  // would otherwise recurse for ever.
  std::vector<std::string> enCours;
  const std::function<const Classe&(std::string_view)> ajouter =
      [&](std::string_view nomType) -> const Classe& {
    const std::string nom = StringUtils::normaliserMot(nomType);
    TypeUtilisateur type{std::string(nomType), "objet", Nombre::s, {}};
    if (const TypeUtilisateur* declare = ctx.typeUtilisateur(nom)) type = *declare;

    const std::string nomParent = StringUtils::normaliserMot(type.typeParent);
    const Classe* parent = monde.classeNommee(nomParent);
    if (!parent) {
      if (std::find(enCours.begin(), enCours.end(), nomParent) != enCours.end() || nomParent == nom) {
        AnalyseurUtils::signaler(ctx, type.ligne, CodeMessage::typeDescendDeLuiMeme,
                                 {type.intitule, type.typeParent});
        parent = monde.classeNommee("objet");
      } else {
        enCours.push_back(nom);
        parent = &ajouter(type.typeParent);
        enCours.pop_back();
      }
    }
    if (const Classe* existante = monde.classeNommee(nom)) return *existante;
    monde.classes.push_back(std::make_unique<Classe>(
        Classe{nom, type.intitule, parent, parent->niveau + 1, type.etats, std::nullopt}));
    return *monde.classes.back();
  };
  return ajouter(intitule);
}

ResultatCompilation Compilateur::analyserScenario(std::string_view scenario, bool verbeux,
                                                  const LecteurRessource& lecteur) {
  // The copy is the text joined to the help rule, which the compilation needs anyway.
  const std::string aide = regleAide();
  std::string code;
  code.reserve(scenario.size() + 1 + aide.size());
  code.append(scenario);
  return analyserScenario(std::move(code), verbeux, lecteur);
}

ResultatCompilation Compilateur::analyserScenario(std::string&& scenario, bool verbeux,
                                                  const LecteurRessource& lecteur) {
  ContexteAnalyse ctx(verbeux);
  ajouterElementsGeneriques(ctx);
  if (!desactiveCommandesDeBase(scenario)) {
    lireCommandesDeBase(ctx, lecteur);
  }
  std::vector<Phrase> phrases;
  {
    // The leading period of the help rule closes a last sentence that the author left open. The
    // joined text is let go once cut into sentences, before the sentences are read.
    std::string code = std::move(scenario);
    code.append("\n").append(regleAide());
    phrases = decouperCode(code, ctx);
  }
  // Each sentence's text is let go once read: the world grows as the sentences shrink.
  std::size_t reglesAvantLaDernierePhrase = ctx.regles.size();
  for (Phrase& phrase : phrases) {
    reglesAvantLaDernierePhrase = ctx.regles.size();
    AnalyseurPhrase::analyserPhrase(phrase, ctx);
    std::vector<std::string>().swap(phrase.phrase);
  }
  // The last sentence is the help rule, Grivon's own: it has no line in the author's text.
  for (std::size_t i = reglesAvantLaDernierePhrase; i < ctx.regles.size(); ++i) ctx.regles[i].ligne = 0;
  // Assigning {} would only clear the sentences and keep their array, as large as the world's
  // declarations, until the end of the compilation.
  std::vector<Phrase>().swap(phrases);
  // The rules and actions are all declared: their arrays lose the room kept for more (up to half of
  // them) before their bodies are read into the space it leaves.
  ctx.regles.shrink_to_fit();
  ctx.actions.shrink_to_fit();

  ResultatCompilation resultat;
  for (const auto& [nom, type] : ctx.typesUtilisateur) {
    ajouterClasseDuTypeUtilisateur(type.intitule, ctx, resultat.monde);
  }
  creerClassesDesEvenements(ctx, resultat.monde);
  classerElements(ctx, resultat);
  AvertissementsScenario::verifierValeursInitiales(ctx, resultat.compteurs);
  AvertissementsScenario::verifierPositions(ctx, resultat.monde);
  // The bodies of rules and reactions are parsed here, after every sentence of both texts, so that a
  // rule may name elements declared after it. Only the reactions of objects are parsed.
  AnalyseurConsequences::analyserConsequencesRegles(ctx);
  AnalyseurConsequences::analyserReactionsObjets(resultat.monde.objets, ctx);

  resultat.regles = std::move(ctx.regles);
  resultat.actions = std::move(ctx.actions);
  resultat.erreurs = std::move(ctx.erreurs);
  resultat.avertissements = std::move(ctx.avertissements);
  // Found in several passes, read in the order of the scenario; those without a line come last.
  std::stable_sort(resultat.avertissements.begin(), resultat.avertissements.end(),
                   [](const MessageCompilation& a, const MessageCompilation& b) {
                     return std::pair(a.ligne <= 0, a.ligne) < std::pair(b.ligne <= 0, b.ligne);
                   });
  resultat.aides = std::move(ctx.aides);
  resultat.conditionsDesTextes = std::move(ctx.conditionsDesTextes);
  LectureBalises::retenirBalisesDuMoteur(ctx.balisesDesTextes);
  resultat.balisesDesTextes = std::make_shared<const BalisesDesTextes>(std::move(ctx.balisesDesTextes));
  resultat.parametres = ctx.parametres;
  return resultat;
}

}  // namespace grivon
