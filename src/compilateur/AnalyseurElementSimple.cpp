#include "compilateur/AnalyseurElementSimple.hpp"

#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "compilateur/AvertissementsScenario.hpp"
#include "compilateur/ElementGeneriqueUtils.hpp"
#include "compilateur/PhraseUtils.hpp"
#include "langue/ExprReg.hpp"
#include "modele/ClasseUtils.hpp"

namespace grivon {

namespace {

using Utils = ElementGeneriqueUtils;

// Groups 1 to 4 are the same in both patterns: article, noun, adjective, gender note.
DeclarationElement lireNom(const ResultatRegex& r) {
  DeclarationElement declaration;
  if (r.present(1)) declaration.determinant = utf8::minuscules(r.texte(1));
  declaration.nom = r.texte(2);
  declaration.epithete = Utils::texteOuRien(r.groupes[3]);
  declaration.noteGenre = Utils::texteOuRien(r.groupes[4]);
  return declaration;
}

// "La bouteille est un contenant transparent."
std::unique_ptr<ElementGenerique> lireAvecType(const ResultatRegex& r) {
  DeclarationElement declaration = lireNom(r);
  declaration.motClasse = r.texte(5);
  declaration.classeIntitule = ClasseUtils::getIntituleNormalise(r.texte(5));
  declaration.attributs = PhraseUtils::separerListeIntitulesEt(r.texte(6));
  return Utils::creerElement(std::move(declaration));
}

// "Le sable est fixé."
std::unique_ptr<ElementGenerique> lireAttributs(const ResultatRegex& r) {
  DeclarationElement declaration = lireNom(r);
  declaration.classeIntitule = "objet";
  declaration.attributs = PhraseUtils::separerListeIntitulesEt(r.texte(5));
  return Utils::creerElement(std::move(declaration));
}

bool estObjet(const std::string& classeIntitule) {
  return ClasseUtils::getIntituleNormalise(classeIntitule) == "objet";
}

// A declaration of a known element completes it, unless both give it a class other than objet: then
// the sentence declares a second element of that name.
ElementGenerique* fusionner(ContexteAnalyse& ctx, std::unique_ptr<ElementGenerique> nouveau) {
  ElementGenerique* stocke = Utils::trouverDernierElement(ctx, nouveau->nom, nouveau->epithete);
  if (!stocke) return &Utils::stocker(ctx, std::move(nouveau));
  if (!estObjet(nouveau->classeIntitule)) {
    if (!estObjet(stocke->classeIntitule)) return &Utils::stocker(ctx, std::move(nouveau));
    stocke->classeIntitule = nouveau->classeIntitule;
  }
  stocke->attributs.insert(stocke->attributs.end(), nouveau->attributs.begin(), nouveau->attributs.end());
  return stocke;
}

}  // namespace

ElementGenerique* AnalyseurElementSimple::testerElementSansPosition(const Phrase& phrase,
                                                                    ContexteAnalyse& ctx) {
  // "Celle-ci est fermée." speaks of the last element, like "Elle est fermée.".
  if (Utils::commenceParPronomDemonstratif(phrase.phrase.front())) return nullptr;
  const ExprReg& motifs = ExprReg::catalogue();
  std::unique_ptr<ElementGenerique> nouveau;
  if (const auto r = motifs.xDefinitionElementAvecType.executer(phrase.phrase.front())) {
    nouveau = lireAvecType(*r);
  } else if (const auto attributs = motifs.xElementSimpleAttribut.executer(phrase.phrase.front())) {
    nouveau = lireAttributs(*attributs);
  } else {
    return nullptr;
  }
  if (ctx.verbeux) console::trace("testerElementSansPosition >>> " + Utils::intituleMinuscule(*nouveau));
  if (!Utils::trouverDernierElement(ctx, nouveau->nom, nouveau->epithete)) {
    AvertissementsScenario::verifierGenreElide(*nouveau, phrase, ctx);
  }
  // A later sentence that completes the element leaves it the line of its first declaration.
  if (!ctx.analyseBibliotheque) nouveau->ligne = phrase.ligne;
  return fusionner(ctx, std::move(nouveau));
}

}  // namespace grivon
