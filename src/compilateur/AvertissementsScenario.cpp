#include "compilateur/AvertissementsScenario.hpp"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "commun/ExpressionReguliere.hpp"
#include "commun/Utf8.hpp"
#include "compilateur/AnalyseurUtils.hpp"
#include "compilateur/ElementGeneriqueUtils.hpp"
#include "langue/ExprReg.hpp"
#include "langue/NombreFrancais.hpp"

namespace grivon {

namespace {

// The names under which a position can refer to an element, in lower case.
void ajouterNomsPossibles(const ElementGenerique& element, std::vector<std::string>& noms) {
  noms.push_back(ElementGeneriqueUtils::intituleMinuscule(element));
  noms.push_back(utf8::minuscules(element.nom));
  if (const std::optional<std::string> nomS = element.nomS())
    noms.push_back(ElementGeneriqueUtils::intituleMinuscule(*nomS, element.epitheteS()));
  if (const std::optional<std::string> nomP = element.nomP())
    noms.push_back(ElementGeneriqueUtils::intituleMinuscule(*nomP, element.epitheteP()));
}

// Every name of the world, sorted once: checking each position against every element would make the
// compilation quadratic in the size of the world.
std::vector<std::string> nomsTries(const Monde& monde) {
  std::vector<std::string> noms;
  noms.reserve(monde.elements.size() * 2);
  for (const auto& element : monde.elements) ajouterNomsPossibles(*element, noms);
  std::sort(noms.begin(), noms.end());
  return noms;
}

// As the game finds a place: its name, or the beginning of one name. The first name not below the
// complement begins with it whenever any name does.
bool nommeUnElement(const std::string& complement, const std::vector<std::string>& noms) {
  if (complement == "inventaire" || complement == "joueur") return true;
  const auto premier = std::lower_bound(noms.begin(), noms.end(), complement);
  return premier != noms.end() && premier->starts_with(complement);
}

std::string libelleAction(const Action& action) {
  std::string libelle = action.infinitif;
  if (action.prepositionCeci) libelle += " " + *action.prepositionCeci;
  if (action.ceci) libelle += " ceci";
  if (action.prepositionCela) libelle += " " + *action.prepositionCela;
  if (action.cela) libelle += " cela";
  return libelle;
}

bool memeAction(const Action& a, const Action& b) {
  const auto preposition = [](const std::optional<std::string>& mot) {
    return utf8::minuscules(utf8::rogner(mot.value_or("")));
  };
  return !a.simplifiee && !b.simplifiee && a.infinitif == b.infinitif && a.ceci == b.ceci &&
         a.cela == b.cela && preposition(a.prepositionCeci) == preposition(b.prepositionCeci) &&
         preposition(a.prepositionCela) == preposition(b.prepositionCela);
}

// "La boîte est dans le sac. Le sac est dans la boîte.": elements that hold each other are in no place,
// and the player never finds them. Each element has one holder (its last position), so the holders form
// chains: each is walked once, and a walk that comes back on itself is a cycle, reported once at the line
// that closed it.
void verifierCyclesDeContenants(ContexteAnalyse& ctx, const Monde& monde) {
  if (ctx.positionsDeclarees.empty()) return;
  std::unordered_map<std::string, const ElementGenerique*> parNom;
  std::vector<std::string> noms;
  for (const auto& element : monde.elements) {
    noms.clear();
    ajouterNomsPossibles(*element, noms);
    for (std::string& nom : noms) parNom.emplace(std::move(nom), element.get());
  }
  struct Contenant {
    const ElementGenerique* element = nullptr;
    int ligne = 0;
  };
  std::unordered_map<const ElementGenerique*, Contenant> contenants;
  for (const auto& [ligne, element] : ctx.positionsDeclarees) {
    if (!element->positionString) continue;
    const auto trouve = parNom.find(utf8::rogner(utf8::minuscules(element->positionString->complement)));
    if (trouve != parNom.end()) contenants[element] = Contenant{trouve->second, ligne};
  }
  // 0: not seen; the number of the walk that saw it otherwise.
  std::unordered_map<const ElementGenerique*, int> vus;
  int parcours = 0;
  // In the order of the scenario, so that the messages come in the same order at every compilation.
  for (const auto& [ligneDepart, depart] : ctx.positionsDeclarees) {
    if (vus.contains(depart)) continue;
    ++parcours;
    const ElementGenerique* courant = depart;
    while (courant != nullptr && !vus.contains(courant)) {
      vus[courant] = parcours;
      const auto suivant = contenants.find(courant);
      courant = suivant == contenants.end() ? nullptr : suivant->second.element;
    }
    if (courant == nullptr || vus[courant] != parcours) continue;
    // `courant` is on a cycle met by this walk: report it at its last line, with the element placed there.
    const ElementGenerique* place = courant;
    for (const ElementGenerique* e = contenants[courant].element; e != courant; e = contenants[e].element) {
      if (contenants[e].ligne > contenants[place].ligne) place = e;
    }
    const Contenant& fautif = contenants[place];
    AnalyseurUtils::signaler(ctx, fautif.ligne, CodeMessage::conteneursEnCycle,
                             {place->nom, fautif.element->nom});
  }
}

}  // namespace

void AvertissementsScenario::verifierValeursInitiales(ContexteAnalyse& ctx,
                                                      const std::vector<ElementGenerique*>& compteurs) {
  for (const ElementGenerique* compteur : compteurs) {
    for (const std::string& attribut : compteur->attributs) {
      const std::optional<std::string> valeur = valeurInitialisee(attribut);
      if (!valeur || lireNombreFrancais(*valeur)) continue;
      AnalyseurUtils::signaler(ctx, compteur->ligne, CodeMessage::nombreIncompris,
                               {"le compteur « " + compteur->nom + " »", *valeur});
    }
  }
}

void AvertissementsScenario::verifierPositions(ContexteAnalyse& ctx, const Monde& monde) {
  int derniereLigne = 0;
  const std::vector<std::string> noms =
      ctx.positionsDeclarees.empty() ? std::vector<std::string>() : nomsTries(monde);
  for (const auto& [ligne, element] : ctx.positionsDeclarees) {
    if (ligne == derniereLigne || !element->positionString) continue;
    const PositionSujet& position = *element->positionString;
    const std::string complement = utf8::rogner(utf8::minuscules(position.complement));
    if (complement.empty() || nommeUnElement(complement, noms)) continue;
    derniereLigne = ligne;
    std::string mots = utf8::rogner(position.position);
    if (!mots.empty() && !mots.ends_with("’") && !mots.ends_with("'")) mots += " ";
    AnalyseurUtils::signaler(ctx, ligne, CodeMessage::positionInconnue, {mots + complement, element->nom});
  }
  verifierCyclesDeContenants(ctx, monde);
  // Let go rather than cleared: the list is as long as the world and nothing reads it again.
  std::vector<std::pair<int, ElementGenerique*>>().swap(ctx.positionsDeclarees);
}

void AvertissementsScenario::verifierGenreElide(const ElementGenerique& nouveau, const Phrase& phrase,
                                                ContexteAnalyse& ctx) {
  const std::string determinant = nouveau.determinant.value_or("");
  if (determinant != "l’" && determinant != "l'") return;
  if (nouveau.genre != Genre::m) return;
  // "(m)" after the noun says that masculine is meant, and so does the class "homme".
  if (ExprReg::catalogue().xGenreMasculinDit.teste(phrase.phrase.front())) return;
  const std::string nom = ElementGeneriqueUtils::intituleMinuscule(nouveau);
  AnalyseurUtils::signaler(ctx, phrase.ligne, CodeMessage::genreElide, {determinant + nom});
}

void AvertissementsScenario::remplacerActionDeBibliotheque(const Action& nouvelle, int ligne,
                                                           ContexteAnalyse& ctx) {
  if (ctx.analyseBibliotheque) return;
  for (std::size_t i = 0; i < ctx.actionsBibliotheque && i < ctx.actions.size(); ++i) {
    if (!memeAction(ctx.actions[i], nouvelle)) continue;
    ctx.actions.erase(ctx.actions.begin() + static_cast<std::ptrdiff_t>(i));
    --ctx.actionsBibliotheque;
    AnalyseurUtils::signaler(ctx, ligne, CodeMessage::actionRemplacee, {libelleAction(nouvelle)});
    return;
  }
}

}  // namespace grivon
