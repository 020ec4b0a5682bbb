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
#include "compilateur/PhraseUtils.hpp"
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

  Liste* listeCourante() const { return dansSinon ? siPasVerifiee : siVerifiee; }
};

// Where the next piece goes.
struct Destination {
  Liste* liste = nullptr;  // null: dropped
  int profondeur = 0;      // of the conditional that owns the list, 0 for the body itself
};

// ---- Cutting a body

// Straight quotes back around quoted texts, single spaces, no final ";" or ".".
std::string nettoyerMorceau(std::string_view brut) {
  std::string morceau = utf8::rogner(brut);
  texte::remplacerTout(morceau, ExprReg::caractereDebutTexte, " \"");
  texte::remplacerTout(morceau, ExprReg::caractereFinTexte, "\" ");
  static const ExpressionReguliere espaces(R"( {2,})", "g");
  morceau = utf8::rogner(espaces.remplacer(morceau, " "));
  if (!morceau.empty() && (morceau.back() == ';' || morceau.back() == '.')) morceau.pop_back();
  return morceau;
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

class Decoupage {
 public:
  Decoupage(ContexteAnalyse& ctx, int ligne, const Regle* regle, const Reaction* reaction,
            const ElementGenerique* element)
      : ctx_(ctx), ligne_(ligne), regle_(regle), reaction_(reaction), element_(element) {}

  std::vector<Instruction> decouper(std::string_view consequencesBrutes) {
    const std::string marque = AnalyseurConsequences::marquerFinsDeBlocs(consequencesBrutes);
    for (const std::string_view brut : texte::decouper(marque, ";")) {
      // A piece may carry the next one with it ("sinon dire …", "si a: dire …"), which is read at once.
      std::optional<std::string> suivant = std::string(brut);
      while (suivant && !abandonne_) suivant = traiter(*suivant);
      if (abandonne_) break;
    }
    if (!blocs_.empty() && !abandonne_) erreur("fin si manquant (" + std::to_string(blocs_.size()) + ").");
    return versInstructions(resultat_);
  }

 private:
  void erreur(std::string_view message) {
    AnalyseurConsequences::afficherErreurBloc(message, ctx_, regle_, reaction_, element_, ligne_);
  }

  // The piece that processing inserts after the current one, if any.
  std::optional<std::string> traiter(std::string_view brut) {
    const std::string morceau = nettoyerMorceau(brut);
    if (morceau.empty()) return std::nullopt;
    if (ctx_.verbeux) console::trace("separerConsequences > morceau : " + morceau);

    if (auto elements = PhraseUtils::decomposerInstruction(morceau)) {
      restaurerComplement(*elements);
      placerInstruction(std::move(*elements));
      return std::nullopt;
    }
    const ExprReg& catalogue = ExprReg::catalogue();
    if (const auto si = catalogue.xSeparerSiConditionConsequences.executer(morceau)) return lireSi(*si);
    if (const auto sinon = catalogue.xSeparerSinonConsequences.executer(morceau))
      return lireSinon(*sinon, morceau);
    const std::string minuscule = utf8::minuscules(morceau);
    if (minuscule == "fin si" || minuscule == "finsi") {
      if (blocs_.empty()) {
        erreur("fin si orphelin.");
      } else {
        blocs_.pop_back();
      }
      return std::nullopt;
    }
    erreur("pas compris: « " + morceau + " »");
    return std::nullopt;
  }

  // Where a plain instruction goes: the pending one-instruction conditional, else the open block.
  Destination destinationCourante() {
    if (cibleRapide_) {
      const Destination destination = *cibleRapide_;
      cibleRapide_.reset();
      return destination;
    }
    if (!blocs_.empty()) return {blocs_.back().listeCourante(), blocs_.back().profondeur};
    return {&resultat_, 0};
  }

  void placerInstruction(ElementsPhrase elements) {
    const Destination destination = destinationCourante();
    if (!destination.liste) return;
    auto noeud = std::make_unique<Noeud>();
    noeud->instruction.instruction = std::move(elements);
    destination.liste->push_back(std::move(noeud));
  }

  // Where a new conditional goes; a null list when it has none (the error is reported here).
  Destination destinationConditionnelle() {
    if (cibleRapide_) {
      erreur("Un si rapide (,) ne peut pas avoir un autre si pour conséquence.");
      cibleRapide_.reset();
      return {};
    }
    if (!blocs_.empty() && sinonsiEnAttente_) {
      Bloc& bloc = blocs_.back();
      if (bloc.dansSinon) {
        erreur(
            "Un sinonsi peut suivre un si ou un autre sinonsi mais pas un sinon car le sinon doit être le "
            "dernier cas.");
        return {};
      }
      // The "sinonsi" closes the block it continues and opens its own in its place.
      const Destination destination{bloc.siPasVerifiee, bloc.profondeur};
      blocs_.pop_back();
      sinonsiEnAttente_ = false;
      return destination;
    }
    if (!blocs_.empty()) return {blocs_.back().listeCourante(), blocs_.back().profondeur};
    if (sinonsiEnAttente_) {
      sinonsiEnAttente_ = false;
      erreur("sinonsi orphelin.");
      return {};
    }
    return {&resultat_, 0};
  }

  std::optional<std::string> lireSi(const ResultatRegex& si) {
    const std::string texteCondition = si.texte(1);
    std::optional<ConditionMulti> condition = AnalyseurCondition::getConditionMulti(texteCondition);
    if (!condition || condition->nbErreurs > 0) {
      AnalyseurUtils::ajouterErreur(ctx_, ligne_, "condition : " + texteCondition);
    }
    const std::string separateur = si.texte(2);
    const bool ouvreUnBloc = separateur == ":" || separateur == "alors";

    Destination destination = destinationConditionnelle();
    const int profondeur = destination.profondeur + 1;
    if (profondeur > AnalyseurConsequences::PROFONDEUR_MAX_BLOCS) {
      // Every deeper level would clean and match the rest of the body again: the body is given up.
      erreur("trop de si imbriqués (" + std::to_string(AnalyseurConsequences::PROFONDEUR_MAX_BLOCS) +
             " au plus).");
      abandonne_ = true;
      return std::nullopt;
    }
    Liste* siVerifiee = nullptr;
    Liste* siPasVerifiee = nullptr;
    if (destination.liste) {
      auto noeud = std::make_unique<Noeud>();
      noeud->instruction.condition = std::move(condition);
      siVerifiee = &noeud->siVerifiee;
      siPasVerifiee = &noeud->siPasVerifiee;
      destination.liste->push_back(std::move(noeud));
    }
    if (ouvreUnBloc) {
      blocs_.push_back(Bloc{siVerifiee, siPasVerifiee, profondeur, false});
    } else {
      cibleRapide_ = Destination{siVerifiee, profondeur};
    }
    return si.texte(3);
  }

  std::optional<std::string> lireSinon(const ResultatRegex& sinon, const std::string& morceau) {
    const std::string motCle = sinon.texte(1);
    const bool blocEnSinon = !blocs_.empty() && blocs_.back().dansSinon;
    if (blocs_.empty() || blocEnSinon || cibleRapide_) {
      if (motCle == "sinonsi" && blocEnSinon && !cibleRapide_) {
        erreur(
            "Un sinonsi peut suivre un si ou un autre sinonsi mais pas un sinon car le sinon doit être le "
            "dernier cas.");
      } else {
        erreur("sinon orphelin.");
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
    erreur("pas compris: « " + morceau + " »");
    return std::nullopt;
  }

  ContexteAnalyse& ctx_;
  const int ligne_;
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

void AnalyseurConsequences::afficherErreurBloc(std::string_view message, ContexteAnalyse& ctx,
                                               const Regle* regle, const Reaction* reaction,
                                               const ElementGenerique* element, int ligne) {
  console::erreur("separerConsequences > " + std::string(message));
  // Bodies of actions have a line; bodies read after the last sentence are named instead.
  std::string erreur;
  if (ligne > 0) {
    erreur = AnalyseurUtils::prefixeLigne(ligne) + "conséquence : ";
  } else if (regle) {
    erreur = (regle->ligne > 0 ? AnalyseurUtils::prefixeLigne(regle->ligne) : std::string()) + "règle « " +
             Regle::regleIntitule(regle) + " » : ";
  } else if (reaction) {
    erreur = "élément « " + (element ? element->nom : std::string()) + " » : réaction « " +
             Reaction::reactionIntitule(reaction) + " » : ";
  } else {
    erreur = "----- : conséquence : ";
  }
  erreur += message;
  AnalyseurUtils::ajouterErreur(ctx, -1, erreur);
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
