#include "compilateur/AnalyseurConsequences.hpp"

#include <memory>
#include <optional>
#include <utility>

#include "commun/Console.hpp"
#include "commun/ExpressionReguliere.hpp"
#include "commun/Texte.hpp"
#include "commun/Utf8.hpp"
#include "compilateur/AnalyseurCondition.hpp"
#include "compilateur/AnalyseurUtils.hpp"
#include "compilateur/LectureExecution.hpp"
#include "compilateur/LectureValeur.hpp"
#include "compilateur/PhraseUtils.hpp"
#include "compilateur/VerbesInstructions.hpp"
#include "langue/ExprReg.hpp"

namespace grivon {

namespace {

// ---- Marking the ends of blocks

// A letter or a digit, as far as telling a whole "fin si" from a piece of a longer word goes: ASCII
// letters and digits and the accented Latin letters. The quote placeholders are not letters.
bool estLettre(char32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') return true;
  if (c < 0xC0 || c > 0x24F || c == 0xD7 || c == 0xF7) return false;
  return c != 0x1B5 && c != 0x1B6 && c != 0x1B7;
}

bool lettreAvant(std::string_view texte, std::size_t position) {
  if (position == 0) return false;
  std::size_t debut = position - 1;
  while (debut > 0 && (static_cast<unsigned char>(texte[debut]) & 0xC0) == 0x80) --debut;
  return estLettre(utf8::lireCaractere(texte, debut));
}

bool lettreA(std::string_view texte, std::size_t position) {
  if (position >= texte.size()) return false;
  return estLettre(utf8::lireCaractere(texte, position));
}

bool fermeDejaLeBloc(char c) {
  return c == ';' || c == ']' || c == '.';
}

// The length of the "fin si" or "finsi" written as whole words at `position`, or 0.
std::size_t longueurFinSi(std::string_view texte, std::size_t position) {
  const std::string_view suite = texte.substr(position);
  std::size_t longueur = 0;
  if (suite.starts_with("fin si")) {
    longueur = 6;
  } else if (suite.starts_with("finsi")) {
    longueur = 5;
  }
  if (longueur == 0 || lettreAvant(texte, position) || lettreA(texte, position + longueur)) return 0;
  return longueur;
}

// ---- The tree under construction
//
// Nodes live on the heap so that the lists of an open block stay where they are while other lists
// grow; the finished tree is copied into plain Instruction records at the end.

struct Noeud;
using Liste = std::vector<std::unique_ptr<Noeud>>;

struct Noeud {
  Instruction instruction;  // without its two lists, held below while the body is cut
  Liste siVerifiee;
  Liste siPasVerifiee;
};

std::vector<Instruction> versInstructions(Liste& liste) {
  std::vector<Instruction> instructions;
  instructions.reserve(liste.size());
  for (auto& noeud : liste) {
    Instruction instruction = std::move(noeud->instruction);
    instruction.instructionsSiConditionVerifiee = versInstructions(noeud->siVerifiee);
    instruction.instructionsSiConditionPasVerifiee = versInstructions(noeud->siPasVerifiee);
    instructions.push_back(std::move(instruction));
  }
  return instructions;
}

// An open block. Null lists belong to a conditional that has no place: whatever goes into them is
// dropped with it.
struct Bloc {
  Liste* siVerifiee = nullptr;
  Liste* siPasVerifiee = nullptr;
  int profondeur = 0;  // of the conditional that owns the lists
  bool dansSinon = false;
  int niveauArbre = 0;  // of the conditional in the tree, where each "sinonsi" nests in the case before

  Liste* listeCourante() const { return dansSinon ? siPasVerifiee : siVerifiee; }
};

// Where the next piece goes.
struct Destination {
  Liste* liste = nullptr;  // null: dropped
  int profondeur = 0;      // of the conditional that owns the list, 0 for the body itself
  int niveauArbre = 0;     // the same in the tree, "sinonsi" counted
};

// ---- Cutting a body

// Straight quotes back around quoted texts, single spaces, no final ";" or ".".
std::string nettoyerMorceau(std::string_view brut) {
  std::string morceau = utf8::rogner(brut);
  texte::remplacerTout(morceau, ExprReg::caractereDebutTexte, " \"");
  texte::remplacerTout(morceau, ExprReg::caractereFinTexte, "\" ");
  static const ExpressionReguliere espaces(R"( {2,})", "g");
  if (morceau.find("  ") != std::string::npos) morceau = espaces.remplacer(morceau, " ");
  morceau = utf8::rogner(morceau);
  if (!morceau.empty() && (morceau.back() == ';' || morceau.back() == '.')) morceau.pop_back();
  return morceau;
}

// The blanks at both ends of a view, as utf8::rogner finds them, without copying the text: only the
// characters removed are decoded.
std::string_view rognerVue(std::string_view texte) {
  while (!texte.empty()) {
    std::size_t fin = 0;
    if (!utf8::estBlanc(utf8::lireCaractere(texte, fin))) break;
    texte.remove_prefix(fin);
  }
  while (!texte.empty()) {
    std::size_t debut = texte.size() - 1;
    while (debut > 0 && (static_cast<unsigned char>(texte[debut]) & 0xC0) == 0x80) --debut;
    std::size_t suivant = debut;
    if (!utf8::estBlanc(utf8::lireCaractere(texte, suivant))) break;
    texte.remove_suffix(texte.size() - debut);
  }
  return texte;
}

bool contientFinDeLigne(std::string_view texte) {
  return texte.find_first_of("\r\n") != std::string_view::npos ||
         texte.find("\u2028") != std::string_view::npos || texte.find("\u2029") != std::string_view::npos;
}

bool egalSansCasse(std::string_view texte, std::size_t position, std::string_view mot) {
  if (texte.size() < position + mot.size()) return false;
  for (std::size_t i = 0; i < mot.size(); ++i) {
    const char c = texte[position + i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != mot[i]) return false;
  }
  return true;
}

// The head of a conditional at the start of a cleaned piece, found as xSeparerSiConditionConsequences
// finds it but without reading the rest of the piece: the condition, the separator and where the
// consequence begins. The caller makes sure that the piece has no line break, which the pattern's "."
// would not cross.
struct TeteSi {
  std::string condition;
  std::string separateur;
  std::size_t suite = 0;
};

std::optional<TeteSi> lireTeteSi(std::string_view morceau) {
  if (!egalSansCasse(morceau, 0, "si ")) return std::nullopt;
  // The condition holds at least one character; the first separator that leaves a consequence wins.
  for (std::size_t fin = 4; fin < morceau.size(); ++fin) {
    for (const std::size_t espace : {std::size_t{1}, std::size_t{0}}) {
      const std::size_t position = fin + espace;
      if (espace == 1 && morceau[fin] != ' ') continue;
      std::size_t longueur = 0;
      if (position < morceau.size() && (morceau[position] == ':' || morceau[position] == ',')) {
        longueur = 1;
      } else if (egalSansCasse(morceau, position, "alors")) {
        longueur = 5;
      }
      if (longueur == 0) continue;
      std::size_t suite = position + longueur;
      if (suite < morceau.size() && morceau[suite] == ' ' && suite + 1 < morceau.size()) ++suite;
      if (suite >= morceau.size()) continue;
      return TeteSi{std::string(morceau.substr(3, fin - 3)), std::string(morceau.substr(position, longueur)),
                    suite};
    }
  }
  return std::nullopt;
}

// A quoted complement gets its line breaks, semicolons and commas back; elsewhere a line break is a
// space, and the commas and semicolons of a quoted text inside the complement are put back too.
void restaurerComplement(ElementsPhrase& elements) {
  if (!elements.complement1) return;
  std::string& complement = *elements.complement1;
  const bool cite = complement.size() >= 2 && complement.front() == '"' && complement.back() == '"';
  texte::remplacerTout(complement, ExprReg::caractereRetourLigne, cite ? "\n" : " ");
  texte::remplacerTout(complement, ExprReg::caracterePointVirgule, ";");
  texte::remplacerTout(complement, ExprReg::caractereVirgule, ",");
}

// What is left of a piece to read: a text still to clean, or a cleaned piece from `debut` on.
struct Reste {
  std::string texte;
  std::size_t debut = 0;
  bool nettoye = false;
  bool sansFinDeLigne = false;
};

class Decoupage {
 public:
  Decoupage(ContexteAnalyse& ctx, int ligne, const Regle* regle, const Reaction* reaction,
            const ElementGenerique* element)
      : ctx_(ctx),
        ligne_(ligne),
        // The base library's lines are no lines of the scenario: its instructions name none.
        ligneInstructions_(ctx.analyseBibliotheque ? 0
                           : ligne > 0             ? ligne
                                                   : (regle ? regle->ligne : 0)),
        regle_(regle),
        reaction_(reaction),
        element_(element) {}

  std::vector<Instruction> decouper(std::string_view consequencesBrutes) {
    const std::string marque = AnalyseurConsequences::marquerFinsDeBlocs(consequencesBrutes);
    for (const std::string_view brut : texte::decouper(marque, ";")) {
      // A piece may carry the next one with it ("sinon dire …", "si a: dire …"), which is read at once:
      // either a new text, or the rest of the same cleaned piece after the head of a "si".
      Reste reste{std::string(brut), 0, false};
      while (!abandonne_ && traiter(reste)) {
      }
      if (abandonne_) break;
    }
    if (!blocs_.empty() && !abandonne_) erreur(CodeMessage::finSiManquant, std::to_string(blocs_.size()));
    return versInstructions(resultat_);
  }

 private:
  void erreur(CodeMessage code, std::string_view valeur = {}, std::string_view valeur2 = {},
              std::string_view valeur3 = {}) {
    AnalyseurConsequences::afficherErreurBloc(code, valeur, ctx_, regle_, reaction_, element_, ligne_,
                                              valeur2, valeur3);
  }

  // Reads the piece at the start of `reste`; true when `reste` now holds the piece that processing
  // inserts after it.
  bool traiter(Reste& reste) {
    if (!reste.nettoye) {
      reste.texte = nettoyerMorceau(reste.texte);
      reste.debut = 0;
      reste.nettoye = true;
      reste.sansFinDeLigne = !contientFinDeLigne(reste.texte);
    } else {
      // The rest of a cleaned piece only needs what cleaning does at its ends.
      const std::string_view vue = rognerVue(std::string_view(reste.texte).substr(reste.debut));
      reste.debut =
          vue.empty() ? reste.texte.size() : static_cast<std::size_t>(vue.data() - reste.texte.data());
      reste.texte.resize(reste.debut + vue.size());
      if (!reste.texte.empty() && reste.texte.size() > reste.debut &&
          (reste.texte.back() == ';' || reste.texte.back() == '.')) {
        reste.texte.pop_back();
      }
    }
    const std::string_view morceau = std::string_view(reste.texte).substr(reste.debut);
    if (morceau.empty()) return false;
    if (ctx_.verbeux) console::trace("separerConsequences > morceau : " + std::string(morceau));

    // A head of "si" is read alone: nested conditionals cost what their heads cost, not the rest of
    // the piece at every level. No instruction's verb is "si", so none is looked for.
    if (reste.sansFinDeLigne) {
      if (const std::optional<TeteSi> tete = lireTeteSi(morceau)) {
        const std::size_t suite = reste.debut + tete->suite;
        if (!lireSi(tete->condition, tete->separateur)) return false;
        reste.debut = suite;
        return true;
      }
    }
    if (auto elements = PhraseUtils::decomposerInstruction(morceau)) {
      const std::optional<VerbeInstruction> verbe = VerbesInstructions::trouver(elements->infinitif);
      if (!verbe) {
        erreur(CodeMessage::verbeInstructionInconnu, morceau, elements->infinitif,
               VerbesInstructions::enTexte());
        return false;
      }
      elements->verbeInstruction = *verbe;
      restaurerComplement(*elements);
      if (*verbe == VerbeInstruction::executer) {
        auto execution = LectureExecution::lire(elements->complement1.value_or(""));
        if (!execution) {
          erreur(CodeMessage::executionIncomprise, morceau);
          return false;
        }
        elements->execution = std::move(*execution);
      }
      if (*verbe == VerbeInstruction::changer) {
        // "multiplie par" and "divise par" read as nothing the engine does: the instruction would
        // compile and change nothing.
        static const ExpressionReguliere operation(R"( (multiplie|divise)(?:nt)? par )", "i");
        if (const auto trouvee = operation.executer(elements->complement1.value_or(""))) {
          erreur(CodeMessage::operationInconnue, morceau, utf8::minuscules(trouvee->texte(1)));
          return false;
        }
        LectureValeur::lireValeurChangee(*elements);
      }
      placerInstruction(std::move(*elements));
      return false;
    }
    const ExprReg& catalogue = ExprReg::catalogue();
    std::optional<std::string> suivant;
    if (const auto si = catalogue.xSeparerSiConditionConsequences.executer(morceau)) {
      if (!lireSi(si->texte(1), si->texte(2))) return false;
      suivant = si->texte(3);
    } else if (const auto sinon = catalogue.xSeparerSinonConsequences.executer(morceau)) {
      suivant = lireSinon(*sinon, std::string(morceau));
    } else {
      lireAutre(std::string(morceau));
    }
    if (!suivant) return false;
    reste = Reste{std::move(*suivant), 0, false};
    return true;
  }

  // A "fin si", or a piece that is nothing the body knows.
  void lireAutre(const std::string& morceau) {
    const std::string minuscule = utf8::minuscules(morceau);
    if (minuscule == "fin si" || minuscule == "finsi") {
      if (blocs_.empty()) {
        erreur(CodeMessage::finSiOrphelin);
      } else {
        blocs_.pop_back();
      }
      return;
    }
    erreur(CodeMessage::consequenceIncomprise, morceau);
  }

  // Where a plain instruction goes: the pending one-instruction conditional, else the open block.
  Destination destinationCourante() {
    if (cibleRapide_) {
      const Destination destination = *cibleRapide_;
      cibleRapide_.reset();
      return destination;
    }
    if (!blocs_.empty())
      return {blocs_.back().listeCourante(), blocs_.back().profondeur, blocs_.back().niveauArbre};
    return {&resultat_, 0, 0};
  }

  void placerInstruction(ElementsPhrase elements) {
    const Destination destination = destinationCourante();
    if (!destination.liste) return;
    auto noeud = std::make_unique<Noeud>();
    noeud->instruction.instruction = std::move(elements);
    noeud->instruction.ligne = ligneInstructions_;
    destination.liste->push_back(std::move(noeud));
  }

  // Where a new conditional goes; a null list when it has none (the error is reported here).
  Destination destinationConditionnelle() {
    if (cibleRapide_) {
      erreur(CodeMessage::siRapideImbrique);
      cibleRapide_.reset();
      return {};
    }
    if (!blocs_.empty() && sinonsiEnAttente_) {
      Bloc& bloc = blocs_.back();
      if (bloc.dansSinon) {
        erreur(CodeMessage::sinonsiApresSinon);
        return {};
      }
      // The "sinonsi" closes the block it continues and opens its own in its place, at the same depth:
      // a chain of cases is as flat as the author wrote it, however long.
      const Destination destination{bloc.siPasVerifiee, bloc.profondeur - 1, bloc.niveauArbre};
      blocs_.pop_back();
      sinonsiEnAttente_ = false;
      return destination;
    }
    if (!blocs_.empty()) {
      return {blocs_.back().listeCourante(), blocs_.back().profondeur, blocs_.back().niveauArbre};
    }
    if (sinonsiEnAttente_) {
      sinonsiEnAttente_ = false;
      erreur(CodeMessage::sinonsiOrphelin);
      return {};
    }
    return {&resultat_, 0, 0};
  }

  // Opens the conditional; false when the body is given up.
  bool lireSi(const std::string& texteCondition, const std::string& separateur) {
    std::optional<ConditionMulti> condition = AnalyseurCondition::getConditionMulti(texteCondition);
    if (!condition || condition->nbErreurs > 0) {
      AnalyseurUtils::signaler(ctx_, ligne_, CodeMessage::conditionIncomprise, {texteCondition});
    }
    const bool ouvreUnBloc = separateur == ":" || separateur == "alors";
    signalerClauseSansSi(texteCondition);

    Destination destination = destinationConditionnelle();
    const int profondeur = destination.profondeur + 1;
    const int niveauArbre = destination.niveauArbre + 1;
    if (profondeur > AnalyseurConsequences::PROFONDEUR_MAX_BLOCS) {
      // Every deeper level would clean and match the rest of the body again: the body is given up.
      erreur(CodeMessage::tropDeSiImbriques, std::to_string(AnalyseurConsequences::PROFONDEUR_MAX_BLOCS));
      abandonne_ = true;
      return false;
    }
    if (niveauArbre > AnalyseurConsequences::NIVEAU_MAX_ARBRE) {
      // Each case of a chain still nests in the tree: bounded too, far beyond any real body.
      erreur(CodeMessage::tropDeSiImbriques,
             std::to_string(AnalyseurConsequences::NIVEAU_MAX_ARBRE) + ", sinonsi compris,");
      abandonne_ = true;
      return false;
    }
    Liste* siVerifiee = nullptr;
    Liste* siPasVerifiee = nullptr;
    if (destination.liste) {
      auto noeud = std::make_unique<Noeud>();
      noeud->instruction.condition = std::move(condition);
      noeud->instruction.ligne = ligneInstructions_;
      siVerifiee = &noeud->siVerifiee;
      siPasVerifiee = &noeud->siPasVerifiee;
      destination.liste->push_back(std::move(noeud));
    }
    if (ouvreUnBloc) {
      blocs_.push_back(Bloc{siVerifiee, siPasVerifiee, profondeur, false, niveauArbre});
    } else {
      cibleRapide_ = Destination{siVerifiee, profondeur, niveauArbre};
    }
    return true;
  }

  // "si a vaut 1 et b vaut 2": after "et" or "ou", what follows continues the condition before it (its
  // subject and verb), so a whole clause there is compared as a complement and never holds.
  void signalerClauseSansSi(std::string_view condition) {
    static const ExpressionReguliere lien(R"( (et|ou) (?!si )((?:(?! (?:et|ou) ).)+))", "gi");
    if (condition.find('(') != std::string_view::npos) return;
    std::size_t depuis = 0;
    while (const auto suite = lien.executer(condition, depuis)) {
      if (AnalyseurCondition::obtenirConditionSoloDebut(suite->texte(2))) {
        AnalyseurUtils::signaler(ctx_, ligne_, CodeMessage::clauseSansSi, {suite->texte(1), suite->texte(2)});
        return;
      }
      depuis = suite->debut + 1;
    }
  }

  std::optional<std::string> lireSinon(const ResultatRegex& sinon, const std::string& morceau) {
    const std::string motCle = sinon.texte(1);
    const bool blocEnSinon = !blocs_.empty() && blocs_.back().dansSinon;
    if (blocs_.empty() || blocEnSinon || cibleRapide_) {
      if (motCle == "sinonsi" && blocEnSinon && !cibleRapide_) {
        erreur(CodeMessage::sinonsiApresSinon);
      } else {
        erreur(CodeMessage::sinonOrphelin);
      }
      return std::nullopt;
    }
    if (motCle == "sinon") {
      blocs_.back().dansSinon = true;
      return sinon.texte(2);
    }
    if (motCle == "sinonsi") {
      sinonsiEnAttente_ = true;
      return "si " + sinon.texte(2);
    }
    // The keywords are written in lower case; another form is reported rather than silently lost.
    console::avertissement("separerConsequences > mot clé pas pris en charge : " + motCle);
    erreur(CodeMessage::consequenceIncomprise, morceau);
    return std::nullopt;
  }

  ContexteAnalyse& ctx_;
  const int ligne_;
  const int ligneInstructions_;  // what each instruction keeps: the body's line, or its rule's
  const Regle* const regle_;
  const Reaction* const reaction_;
  const ElementGenerique* const element_;

  Liste resultat_;
  std::vector<Bloc> blocs_;
  std::optional<Destination> cibleRapide_;
  bool abandonne_ = false;  // too deep: nothing more of the body is read  // the branch of a pending "si …,"
  bool sinonsiEnAttente_ = false;
};

}  // namespace

std::string AnalyseurConsequences::marquerFinsDeBlocs(std::string_view consequencesBrutes) {
  std::string marque;
  marque.reserve(consequencesBrutes.size());
  bool dansTexte = false;
  for (std::size_t i = 0; i < consequencesBrutes.size();) {
    const std::string_view suite = consequencesBrutes.substr(i);
    if (suite.starts_with(ExprReg::caractereDebutTexte) || suite.starts_with(ExprReg::caractereFinTexte)) {
      dansTexte = suite.starts_with(ExprReg::caractereDebutTexte);
      marque += suite.substr(0, ExprReg::caractereDebutTexte.size());
      i += ExprReg::caractereDebutTexte.size();
      continue;
    }
    const std::size_t longueur = dansTexte ? 0 : longueurFinSi(consequencesBrutes, i);
    if (longueur == 0) {
      marque += consequencesBrutes[i++];
      continue;
    }
    marque += suite.substr(0, longueur);
    i += longueur;
    const char apres = i < consequencesBrutes.size() ? consequencesBrutes[i] : '\0';
    if (apres == ' ') {
      marque += ';';
      // The space goes with the mark, unless what follows it already ends the block.
      const bool fermeApresEspace =
          i + 1 < consequencesBrutes.size() && fermeDejaLeBloc(consequencesBrutes[i + 1]);
      if (!fermeApresEspace) ++i;
    } else if (!fermeDejaLeBloc(apres)) {
      marque += ';';
    }
  }
  return marque;
}

std::vector<Instruction> AnalyseurConsequences::separerConsequences(std::string_view consequencesBrutes,
                                                                    ContexteAnalyse& ctx, int ligne,
                                                                    const Regle* regle,
                                                                    const Reaction* reaction,
                                                                    const ElementGenerique* element) {
  return Decoupage(ctx, ligne, regle, reaction, element).decouper(consequencesBrutes);
}

void AnalyseurConsequences::afficherErreurBloc(CodeMessage code, std::string_view valeur,
                                               ContexteAnalyse& ctx, const Regle* regle,
                                               const Reaction* reaction, const ElementGenerique* element,
                                               int ligne, std::string_view valeur2,
                                               std::string_view valeur3) {
  // Bodies of actions have a line; bodies read after the last sentence are named instead, a rule with
  // its own line.
  std::string contexte;
  int ligneMessage = 0;
  if (ligne > 0) {
    contexte = contexteBloc::consequence;
    ligneMessage = ligne;
  } else if (regle) {
    contexte = remplirModele(contexteBloc::regle, {Regle::regleIntitule(regle)});
    ligneMessage = regle->ligne;
  } else if (reaction) {
    contexte = remplirModele(contexteBloc::reaction,
                             {element ? element->nom : std::string(), Reaction::reactionIntitule(reaction)});
  } else {
    contexte = contexteBloc::anonyme;
  }
  console::erreur("separerConsequences > " +
                  remplirModele(definitionMessage(code).modele, {"", valeur, valeur2, valeur3}));
  AnalyseurUtils::signaler(ctx, ligneMessage, code, {contexte, valeur, valeur2, valeur3});
  if (code == CodeMessage::consequenceIncomprise || code == CodeMessage::verbeInstructionInconnu) {
    AnalyseurUtils::signalerCaractereInvisible(ctx, ligneMessage, valeur);
  }
}

void AnalyseurConsequences::analyserConsequencesRegles(ContexteAnalyse& ctx) {
  for (Regle& regle : ctx.regles) {
    if (regle.consequencesBrutes.empty()) continue;
    regle.instructions = separerConsequences(regle.consequencesBrutes, ctx, -1, &regle);
  }
}

void AnalyseurConsequences::analyserReactionsObjets(const std::vector<ElementGenerique*>& objets,
                                                    ContexteAnalyse& ctx) {
  for (ElementGenerique* objet : objets) {
    for (Reaction& reaction : objet->reactions) {
      if (reaction.instructionsBrutes.starts_with(ExprReg::caractereDebutTexte)) {
        reaction.instructionsBrutes.insert(0, "dire ");
      }
      reaction.instructions =
          separerConsequences(reaction.instructionsBrutes, ctx, -1, nullptr, &reaction, objet);
    }
  }
}

}  // namespace grivon
