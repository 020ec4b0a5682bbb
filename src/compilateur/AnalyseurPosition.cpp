#include "compilateur/AnalyseurPosition.hpp"

#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "compilateur/AnalyseurUtils.hpp"
#include "compilateur/AvertissementsScenario.hpp"
#include "compilateur/ElementGeneriqueUtils.hpp"
#include "compilateur/PhraseUtils.hpp"
#include "langue/ExprReg.hpp"
#include "modele/ClasseUtils.hpp"

namespace grivon {

namespace {

using Utils = ElementGeneriqueUtils;

// "ici" is the last place declared, unless the element is that place itself.
std::optional<PositionSujet> positionIci(const std::string& sujet, const ElementGenerique& element,
                                         const Phrase& phrase, ContexteAnalyse& ctx) {
  if (ctx.dernierLieu && !Utils::memeIdentite(*ctx.dernierLieu, element)) {
    return PositionSujet{sujet, Utils::intituleMinuscule(*ctx.dernierLieu), "dans"};
  }
  AnalyseurUtils::signaler(ctx, phrase.ligne, CodeMessage::lieuIciInconnu);
  return std::nullopt;
}

// "dessus", "dedans", "dessous" refer to the element declared last, unless it is the element itself.
std::optional<PositionSujet> positionDernierElement(const std::string& sujet, const std::string& mot,
                                                    const ElementGenerique& element, const Phrase& phrase,
                                                    ContexteAnalyse& ctx) {
  if (ctx.dernierElementGenerique && !Utils::memeIdentite(*ctx.dernierElementGenerique, element)) {
    return PositionSujet{sujet, Utils::intituleMinuscule(*ctx.dernierElementGenerique),
                         PositionSujet::getPosition(mot)};
  }
  AnalyseurUtils::signaler(ctx, phrase.ligne, CodeMessage::elementIciInconnu);
  return std::nullopt;
}

// Group 9 of the defined pattern: the keyword is matched ignoring case but understood in lower case only.
std::optional<PositionSujet> positionMotCle(const std::string& mot, const ElementGenerique& element,
                                            const Phrase& phrase, ContexteAnalyse& ctx) {
  const std::string sujet = Utils::intituleMinuscule(element);
  if (mot == "ici") return positionIci(sujet, element, phrase, ctx);
  if (mot == "dessus" || mot == "dedans" || mot == "dessous") {
    return positionDernierElement(sujet, mot, element, phrase, ctx);
  }
  AnalyseurUtils::signaler(ctx, phrase.ligne, CodeMessage::motClePosition, {mot});
  return std::nullopt;
}

// "Le séjour est un lieu au nord du hall.", "Le joueur se trouve dans la chambre.",
// "Le téléphone est un objet parlant ici."
std::unique_ptr<ElementGenerique> lireDefini(const ResultatRegex& r, const Phrase& phrase,
                                             ContexteAnalyse& ctx) {
  DeclarationElement declaration;
  if (r.present(1)) declaration.determinant = utf8::minuscules(r.texte(1));
  declaration.nom = r.texte(2);
  declaration.epithete = Utils::texteOuRien(r.groupes[3]);
  declaration.noteGenre = Utils::texteOuRien(r.groupes[4]);
  declaration.motClasse = Utils::texteOuRien(r.groupes[5]);
  declaration.classeIntitule = ClasseUtils::getIntituleNormalise(r.texte(5));
  if (r.present(6)) declaration.attributs.push_back(r.texte(6));
  if (!r.present(9)) {
    declaration.position = PositionSujet{Utils::intituleMinuscule(declaration.nom, declaration.epithete),
                                         utf8::minuscules(r.texte(8)), r.texte(7)};
  }
  auto element = Utils::creerElement(std::move(declaration));
  if (r.present(9)) element->positionString = positionMotCle(r.texte(9), *element, phrase, ctx);
  return element;
}

// The indefinite pattern accepts a bare "l" as an elided article ("dans l’"), so that "dans les paniers"
// or "dans lampe" would lose the first letter of what follows; the letter goes back where it belongs.
void rendreLettreL(std::string& position, std::string& complement) {
  if (!position.ends_with(" l") && !position.ends_with(" L")) return;
  complement.insert(0, 1, position.back());
  position.pop_back();
  if (utf8::minuscules(complement).starts_with("les ")) {
    position += complement.substr(0, 4);
    complement.erase(0, 4);
  }
}

// "Il y a 3 pommes dans le panier.", "Une clé rouillée est sous le paillasson."
std::unique_ptr<ElementGenerique> lireIndefini(const ResultatRegex& r) {
  // Groups 1 to 4 for "il y a …", 5 to 8 for "un … est …".
  const std::size_t premier = r.present(2) ? 1 : 5;
  DeclarationElement declaration;
  declaration.determinant = utf8::minuscules(r.texte(premier));
  declaration.nom = r.texte(premier + 1);
  declaration.epithete = Utils::texteOuRien(r.groupes[premier + 2]);
  declaration.noteGenre = Utils::texteOuRien(r.groupes[premier + 3]);
  // The noun is the class: "3 pommes" are of the class pomme.
  declaration.motClasse = declaration.nom;
  declaration.classeIntitule = ClasseUtils::getIntituleNormalise(declaration.nom);
  declaration.attributs = PhraseUtils::separerListeIntitulesEt(declaration.epithete.value_or(""));
  std::string position = r.texte(9);
  std::string complement = r.texte(10);
  rendreLettreL(position, complement);
  declaration.position = PositionSujet{Utils::intituleMinuscule(declaration.nom, declaration.epithete),
                                       utf8::minuscules(complement), position};
  return Utils::creerElement(std::move(declaration));
}

// A declaration of a known element completes it, unless both place it: then a second element of that
// name is declared.
ElementGenerique* fusionner(ContexteAnalyse& ctx, std::unique_ptr<ElementGenerique> nouveau) {
  ElementGenerique* stocke = Utils::trouverDernierElement(ctx, nouveau->nom, nouveau->epithete);
  if (!stocke) return &Utils::stocker(ctx, std::move(nouveau));
  if (nouveau->positionString) {
    if (stocke->positionString) return &Utils::stocker(ctx, std::move(nouveau));
    stocke->positionString = nouveau->positionString;
  }
  stocke->attributs.insert(stocke->attributs.end(), nouveau->attributs.begin(), nouveau->attributs.end());
  if (ClasseUtils::getIntituleNormalise(nouveau->classeIntitule) != "objet") {
    stocke->classeIntitule = nouveau->classeIntitule;
  }
  return stocke;
}

}  // namespace

ElementGenerique* AnalyseurPosition::testerElementAvecPosition(const Phrase& phrase, ContexteAnalyse& ctx) {
  // "Celui-ci est dans la cuisine." speaks of the last element, like "Il est dans la cuisine.".
  if (Utils::commenceParPronomDemonstratif(phrase.phrase.front())) return nullptr;
  const ExprReg& motifs = ExprReg::catalogue();
  std::unique_ptr<ElementGenerique> nouveau;
  if (const auto r = motifs.xPositionElementGeneriqueDefini.executer(phrase.phrase.front())) {
    nouveau = lireDefini(*r, phrase, ctx);
  } else if (const auto indefini = motifs.xPositionElementGeneriqueIndefini.executer(phrase.phrase.front())) {
    nouveau = lireIndefini(*indefini);
  } else {
    return nullptr;
  }
  if (ctx.verbeux) console::trace("testerElementAvecPosition >>> " + Utils::intituleMinuscule(*nouveau));
  if (!Utils::trouverDernierElement(ctx, nouveau->nom, nouveau->epithete)) {
    AvertissementsScenario::verifierGenreElide(*nouveau, phrase, ctx);
  }
  // A later sentence that completes the element leaves it the line of its first declaration.
  if (!ctx.analyseBibliotheque) nouveau->ligne = phrase.ligne;
  ElementGenerique* element = fusionner(ctx, std::move(nouveau));
  if (!ctx.analyseBibliotheque) ctx.positionsDeclarees.emplace_back(phrase.ligne, element);
  return element;
}

ResultatAnalysePhrase AnalyseurPosition::testerPronomPersonnelPosition(const Phrase& phrase,
                                                                       ContexteAnalyse& ctx) {
  ElementGenerique* element = ctx.dernierElementGenerique;
  if (!element) return ResultatAnalysePhrase::aucun;
  const auto r = ExprReg::catalogue().xPronomPersonnelPosition.executer(phrase.phrase.front());
  if (!r) return ResultatAnalysePhrase::aucun;

  element->genre = Utils::genreDuPronom(phrase.phrase.front());
  const std::string sujet = Utils::intituleMinuscule(*element);
  if (r->present(3)) {
    // The position words without their article: "au nord", "dans"; none for "de la", "du" alone.
    const std::string position = r->present(1) ? r->texte(1) : r->texte(2);
    element->positionString = PositionSujet{sujet, utf8::minuscules(r->texte(3)), position};
    if (!ctx.analyseBibliotheque) ctx.positionsDeclarees.emplace_back(phrase.ligne, element);
  } else if (auto ici = positionIci(sujet, *element, phrase, ctx)) {
    // "ici", "dessus", "dedans" and "dessous" all mean the last place: the element itself is the last
    // element declared.
    element->positionString = std::move(ici);
  }
  if (ctx.verbeux) console::trace("testerPronomPersonnelPosition >>> " + sujet);
  return ResultatAnalysePhrase::pronomPersonnelPosition;
}

}  // namespace grivon
