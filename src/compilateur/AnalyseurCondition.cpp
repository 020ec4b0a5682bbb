#include "compilateur/AnalyseurCondition.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "commun/Console.hpp"
#include "commun/ExpressionReguliere.hpp"
#include "commun/Utf8.hpp"
#include "compilateur/LectureValeur.hpp"
#include "compilateur/LiensCondition.hpp"
#include "compilateur/PhraseUtils.hpp"
#include "langue/ExprReg.hpp"

namespace grivon {

namespace {

// Parts of a condition nest through split parts and parenthesised groups; no well-formed condition
// of PROFONDEUR_MAX_PARENTHESES levels comes close to this, and a direct caller that goes beyond
// gets an erroneous part instead of an exhausted stack.
constexpr int PROFONDEUR_MAX_DECOMPOSITION = 16 * (AnalyseurCondition::PROFONDEUR_MAX_PARENTHESES + 1);

constexpr std::array<std::pair<LienCondition, std::string_view>, 13> textesLiens{{
    {LienCondition::aucun, "-"},
    {LienCondition::et, "et"},
    {LienCondition::ou, "ou"},
    {LienCondition::ni, "ni"},
    {LienCondition::soit, "soit"},
    {LienCondition::ainsiQue, "ainsi que"},
    {LienCondition::maisPas, "mais pas"},
    {LienCondition::maisPlus, "mais plus"},
    {LienCondition::maisBien, "mais bien"},
    {LienCondition::maisNi, "mais ni"},
    {LienCondition::maisSoit, "mais soit"},
    {LienCondition::etSi, "et si"},
    {LienCondition::ouSi, "ou si"},
}};

std::string placeholder(std::size_t index) {
  return "@sc" + std::to_string(index) + "@";
}

// The store index named by a placeholder's digits, when it is one that this part may follow: only
// the groups set aside by the parts above it, never a text that merely looks like a placeholder
// (following those could loop forever).
std::optional<std::size_t> indexValide(std::string_view chiffres, const std::vector<std::string>& cachees,
                                       std::size_t debutValide) {
  std::size_t index = 0;
  const auto [fin, erreur] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), index);
  if (erreur != std::errc() || fin != chiffres.data() + chiffres.size()) return std::nullopt;
  if (index < debutValide || index >= cachees.size()) return std::nullopt;
  return index;
}

// The index of the group that the whole text stands for, if it is a placeholder.
std::optional<std::size_t> indexPlaceholder(std::string_view texte, const std::vector<std::string>& cachees,
                                            std::size_t debutValide) {
  static const ExpressionReguliere entier("^@sc(\\d+)@$", "i");
  const auto resultat = entier.executer(texte);
  if (!resultat) return std::nullopt;
  return indexValide(resultat->texte(1), cachees, debutValide);
}

// The text as the author wrote it: each placeholder of a group set aside is put back in parentheses,
// so that a complement such as "(1)" is never read as an internal placeholder.
std::string restaurerParentheses(std::string_view texte, const std::vector<std::string>& cachees,
                                 std::size_t debutValide) {
  static const ExpressionReguliere partout("@sc(\\d+)@", "gi");
  if (texte.find('@') == std::string_view::npos) return std::string(texte);
  std::string resultat;
  std::size_t copie = 0;
  for (const ResultatRegex& trouve : partout.toutes(texte)) {
    const auto index = indexValide(trouve.texte(1), cachees, debutValide);
    if (!index) continue;
    resultat.append(texte.substr(copie, trouve.debut - copie));
    resultat += "(" + cachees[*index] + ")";
    copie = trouve.fin;
  }
  resultat.append(texte.substr(copie));
  return resultat;
}

// Sets each parenthesised group of depth 0 aside in the store and writes its placeholder in its
// place, so that link words inside a group do not cut the text around it. An empty "()" vanishes; a
// ")" that closes nothing and a group never closed stay as written.
std::string cacherParentheses(std::string_view texte, std::vector<std::string>& cachees) {
  std::string visible;
  std::string groupe;
  int profondeur = 0;
  for (char c : texte) {
    if (c == '(' && profondeur++ == 0) {
      groupe.clear();
      continue;
    }
    if (c == ')' && profondeur > 0 && --profondeur == 0) {
      if (!groupe.empty()) {
        cachees.push_back(utf8::rogner(groupe));
        visible += placeholder(cachees.size() - 1);
      }
      continue;
    }
    (profondeur > 0 ? groupe : visible) += c;
  }
  if (profondeur > 0) visible += "(" + groupe;
  return visible;
}

std::string retirerSi(std::string texte) {
  const bool commenceParSi = texte.size() >= 3 && (texte[0] == 's' || texte[0] == 'S') &&
                             (texte[1] == 'i' || texte[1] == 'I') && texte[2] == ' ';
  return commenceParSi ? texte.substr(3) : texte;
}

// Deepest nesting of parentheses in a text.
int profondeurParentheses(std::string_view texte) {
  int profondeur = 0;
  int maximum = 0;
  for (char c : texte) {
    if (c == '(') maximum = std::max(maximum, ++profondeur);
    if (c == ')') --profondeur;
  }
  return maximum;
}

ConditionMultiBrute decomposer(std::string_view morceau, bool estSuite, bool estDernier,
                               LienCondition typeLienAttendu, LienCondition lien,
                               std::vector<std::string>& cachees, std::size_t debutValide, int profondeur);

// The parts of a text cut at link words, each decomposed in turn. After "et", "ou", "ni", "soit",
// "ainsi que" and the "mais …" words a part is a continuation; after "et si" and "ou si" it is a
// full condition again.
void decomposerParties(ConditionMultiBrute& brute, const std::vector<std::string>& morceaux, bool estSuite,
                       LienCondition lien, std::vector<std::string>& cachees, std::size_t debutValide,
                       int profondeur) {
  const std::string& premierLien = morceaux[1];
  brute.typeLienSousConditions = AnalyseurCondition::getTypeLien(premierLien);
  LienCondition lienCourant = LienCondition::aucun;
  bool nouvelleCondition = false;
  std::size_t i = 0;
  while (i < morceaux.size()) {
    const bool premiere = i == 0;
    std::string partie = morceaux[i];
    // "le joueur porte soit la veste soit …": the verb before the first "soit" (or "ni") belongs to
    // the part after it, which becomes the first full condition. After "mais soit" ("mais ni") the
    // parts only continue an earlier condition.
    if (premiere && premierLien == "soit" && lien != LienCondition::maisSoit) {
      partie += " " + morceaux[2];
      i = 2;
    } else if (premiere && premierLien == "ni" && lien != LienCondition::maisNi) {
      partie += " pas " + morceaux[2];
      i = 2;
    }
    const bool suite = estSuite || (!premiere && !nouvelleCondition);
    const bool derniere = i + 1 >= morceaux.size();
    const LienCondition typeAttendu = premiere ? LienCondition::aucun : brute.typeLienSousConditions;
    brute.sousConditions.push_back(
        decomposer(partie, suite, derniere, typeAttendu, lienCourant, cachees, debutValide, profondeur + 1));
    if (!derniere) {
      lienCourant = AnalyseurCondition::getLien(morceaux[i + 1]);
      nouvelleCondition = AnalyseurCondition::estLienNouvelleCondition(lienCourant);
    }
    i += 2;
  }
}

// `debutValide`: the first store index whose placeholder this part may follow. A stored text is the
// author's own, so when one is decomposed only the groups it sets aside itself can be followed.
ConditionMultiBrute decomposer(std::string_view morceau, bool estSuite, bool estDernier,
                               LienCondition typeLienAttendu, LienCondition lien,
                               std::vector<std::string>& cachees, std::size_t debutValide, int profondeur) {
  const std::string texte = retirerSi(utf8::rogner(morceau));
  ConditionMultiBrute brute;
  brute.conditionBrute = restaurerParentheses(texte, cachees, debutValide);
  brute.lien = lien;
  brute.estDebutCondition = !estSuite;
  brute.estFrereCadet = estDernier;
  if (AnalyseurCondition::getTypeLien(lien) != typeLienAttendu) {
    console::erreur("decomposerMorceauConditionBrute: le type de lien ne correspond pas au lien.");
    ++brute.nbErreurs;
  }
  if (profondeur > PROFONDEUR_MAX_DECOMPOSITION) {
    console::erreur("decomposerMorceauConditionBrute: condition trop imbriquée: " + texte);
    ++brute.nbErreurs;
    return brute;
  }
  const auto suivreGroupe = [&](std::size_t index) {
    const std::string groupe = cachees[index];
    return decomposer(groupe, estSuite, estDernier, typeLienAttendu, lien, cachees, cachees.size(),
                      profondeur + 1);
  };
  if (const auto index = indexPlaceholder(texte, cachees, debutValide)) return suivreGroupe(*index);

  const std::string visible = cacherParentheses(texte, cachees);
  const std::vector<std::string> morceaux = LiensCondition::decouper(visible);
  if (morceaux.size() < 3) {
    if (const auto index = indexPlaceholder(visible, cachees, debutValide)) return suivreGroupe(*index);
    return brute;
  }
  decomposerParties(brute, morceaux, estSuite, lien, cachees, debutValide, profondeur);
  return brute;
}

// A noun group from three capture groups (determinant, noun, epithet) when the noun is there,
// otherwise the single word of `groupeSeul` ("ceci", "cela", "ici").
GroupeNominal sujetDepuis(const ResultatRegex& resultat, std::size_t groupeSeul, std::size_t premierGroupe) {
  if (resultat.present(premierGroupe + 1)) {
    return GroupeNominal{resultat.groupes[premierGroupe], resultat.texte(premierGroupe + 1),
                         resultat.groupes[premierGroupe + 2]};
  }
  return GroupeNominal{std::nullopt, resultat.texte(groupeSeul), std::nullopt};
}

std::optional<GroupeNominal> sujetDuComplement(const std::optional<std::string>& complement) {
  if (!complement) return std::nullopt;
  const auto resultat = ExprReg::catalogue().xPrepositionDeterminantArticleNomEpithete.executer(*complement);
  if (!resultat) return std::nullopt;
  return GroupeNominal{resultat->groupes[2], resultat->texte(3), resultat->groupes[4]};
}

// xDebutConditionNiSoit and xCondition share their groups. "soit" is not a negation: it only
// announces the alternatives.
Condition lireConditionGenerale(const ResultatRegex& resultat) {
  Condition condition;
  condition.sujet = sujetDepuis(resultat, 1, 2);
  condition.verbe = resultat.texte(5);
  const std::string negation = resultat.texte(6);
  if (!utf8::rogner(negation).empty() && utf8::minuscules(negation) != "soit") condition.negation = negation;
  condition.complement = resultat.groupes[7];
  condition.sujetComplement = sujetDuComplement(condition.complement);
  return condition;
}

// "un prix existe pour ceci", "aucun prix pour ceci".
Condition lireConditionExiste(const ResultatRegex& resultat) {
  Condition condition;
  condition.sujet = sujetDepuis(resultat, 5, 6);
  condition.verbe = "existe";
  const std::string quantite = utf8::minuscules(resultat.texte(1));
  if (quantite == "aucun" || quantite == "aucune") condition.negation = quantite;
  std::string complement = resultat.texte(2);
  if (resultat.present(3)) complement += " " + resultat.texte(3);
  condition.complement = complement;
  condition.sujetComplement = sujetDuComplement(condition.complement);
  return condition;
}

// "la sortie vers le nord est fermée": the exit is named by its direction, held as the epithet.
Condition lireConditionSortieVers(const ResultatRegex& resultat) {
  Condition condition;
  condition.sujet = GroupeNominal{resultat.groupes[1], resultat.texte(2) + " vers",
                                  resultat.present(5) ? resultat.groupes[5] : resultat.groupes[4]};
  condition.verbe = resultat.texte(6);
  condition.negation = resultat.groupes[7];
  condition.complement = resultat.groupes[8];
  return condition;
}

// What a link word asks of the negations: of a leaf itself, or of every child of a group ("mais ni
// (…)" negates them all, "mais bien (…)" makes them all positive).
struct EffetsLien {
  bool forcerNegation = false;
  bool retirerNegation = false;
  bool nierEnfants = false;
  bool garderEnfantsPositifs = false;
};

// Leaves only the links aucun, et, ou and soit, and notes what the link word implied.
void normaliserLien(ConditionMulti& morceau, EffetsLien& effets) {
  const bool estGroupe = !morceau.sousConditions.empty();
  switch (morceau.lienFrereAine) {
    case LienCondition::ou:
    case LienCondition::ouSi:
      morceau.lienFrereAine = LienCondition::ou;
      break;
    case LienCondition::et:
    case LienCondition::etSi:
    case LienCondition::ainsiQue:
      morceau.lienFrereAine = LienCondition::et;
      break;
    case LienCondition::maisBien:
      morceau.lienFrereAine = LienCondition::et;
      (estGroupe ? effets.garderEnfantsPositifs : effets.retirerNegation) = true;
      break;
    case LienCondition::ni:
    case LienCondition::maisNi:
    case LienCondition::maisPas:
    case LienCondition::maisPlus:
      // "mais ni" announces a list of "ni": alone before a single part it is a mistake.
      if (!estGroupe && morceau.lienFrereAine == LienCondition::maisNi) {
        console::erreur("« mais ni » doit être forcément être suivi d’au moins 1 « ni » supplémentaire.");
        ++morceau.nbErreurs;
      }
      morceau.lienFrereAine = LienCondition::et;
      (estGroupe ? effets.nierEnfants : effets.forcerNegation) = true;
      break;
    case LienCondition::maisSoit:
      morceau.lienFrereAine = LienCondition::et;
      if (estGroupe) {
        effets.garderEnfantsPositifs = true;
      } else {
        console::erreur("« mais soit » doit être forcément être suivi d’au moins 1 « soit » supplémentaire.");
        ++morceau.nbErreurs;
      }
      break;
    case LienCondition::soit:
    case LienCondition::aucun:
      break;
    default: {  // every link is named above: only a value from outside the enumeration comes here
      const std::string_view texte = AnalyseurCondition::texteLien(morceau.lienFrereAine);
      ++morceau.nbErreurs;
      morceau.erreurs.push_back(
          "simplification condition multi: lien pas supporté ici: " +
          (texte.empty() ? std::to_string(static_cast<int>(morceau.lienFrereAine)) : std::string(texte)));
    }
  }
}

// A continuation borrows subject, verb and negation of the last full condition; then the link's
// negation applies. Returns the last full condition for the parts that follow.
std::optional<Condition> simplifierFeuille(Condition& condition,
                                           std::optional<Condition> dernierDebutCondition,
                                           const EffetsLien& effets) {
  const bool estDebut = condition.sujet.has_value() && !condition.verbe.empty();
  if (!estDebut && dernierDebutCondition) {
    condition.sujet = dernierDebutCondition->sujet;
    condition.verbe = dernierDebutCondition->verbe;
    condition.negation = dernierDebutCondition->negation;
  } else if (!estDebut) {
    console::erreur("simplifierMorceauConditionMulti: dernierDebutCondition manquant.");
  }
  if (effets.forcerNegation) {
    condition.negation = "pas";
  } else if (effets.retirerNegation) {
    condition.negation.reset();
  }
  // Recorded once its negation is settled: the continuations after it share that negation.
  if (estDebut) dernierDebutCondition = condition;
  return dernierDebutCondition;
}

// Every subject that reads as a value of the game gets that reading now, every subject its kind, and every
// compared complement its value, so that the engine never reads them.
void lireProprietesDesSujets(ConditionMulti& conditionMulti) {
  if (conditionMulti.condition && conditionMulti.condition->sujet) {
    conditionMulti.condition->proprieteSujet =
        PhraseUtils::trouverPropriete(conditionMulti.condition->sujet->enTexte());
    conditionMulti.condition->sorteSujet =
        AnalyseurCondition::sorteSujet(conditionMulti.condition->sujet->nom);
  }
  if (conditionMulti.condition && conditionMulti.condition->complement) {
    const std::string verbe = utf8::minuscules(conditionMulti.condition->verbe);
    if (verbe == "vaut" || verbe == "valent" || verbe == "dépasse" || verbe == "dépassent" ||
        verbe == "atteint" || verbe == "atteignent") {
      conditionMulti.condition->valeurComplement = LectureValeur::lire(*conditionMulti.condition->complement);
    }
  }
  for (ConditionMulti& sous : conditionMulti.sousConditions) lireProprietesDesSujets(sous);
}

}  // namespace

std::optional<ConditionMulti> AnalyseurCondition::getConditionMulti(std::string_view conditionString) {
  const std::optional<ConditionMultiBrute> brute = decomposerConditionBrute(conditionString);
  if (!brute) return std::nullopt;
  ConditionMulti conditionMulti = genererConditionMulti(*brute);
  // A tree with errors is only reported; simplifying it would hide which part was not understood.
  if (conditionMulti.nbErreurs == 0) simplifierConditionMulti(conditionMulti);
  lireProprietesDesSujets(conditionMulti);
  return conditionMulti;
}

SujetCondition AnalyseurCondition::sorteSujet(std::string_view nomSujet) {
  using enum SujetCondition;
  const std::string nom = utf8::minuscules(nomSujet);
  if (nom == "ici") return ici;
  if (nom == "ceci") return ceci;
  if (nom == "cela") return cela;
  if (nom == "quantitéceci") return quantiteTapeeCeci;
  if (nom == "quantitécela") return quantiteTapeeCela;
  if (nom == "quantité de ceci") return quantiteDeCeci;
  if (nom == "quantité de cela") return quantiteDeCela;
  const ExprReg& motifs = ExprReg::catalogue();
  if (motifs.xSujetPrepositionCeci.teste(nom)) return prepositionCeci;
  if (motifs.xSujetPrepositionCela.teste(nom)) return prepositionCela;
  if (nom == "règle") return regle;
  if (motifs.xSujetInfinitifAction.teste(nom)) return infinitifAction;
  if (motifs.xSujetVers.teste(nom)) return vers;
  return parNom;
}

bool AnalyseurCondition::parenthesesValides(std::string_view texte) {
  int profondeur = 0;
  for (char c : texte) {
    if (c == '(') ++profondeur;
    if (c == ')' && --profondeur < 0) return false;
  }
  return profondeur == 0;
}

std::optional<ConditionMultiBrute> AnalyseurCondition::decomposerConditionBrute(
    std::string_view conditionString) {
  if (conditionString.empty() || !parenthesesValides(conditionString)) {
    console::erreur("decomposerConditionBrute > parenthèses pas valides > " + std::string(conditionString));
    return std::nullopt;
  }
  if (profondeurParentheses(conditionString) > PROFONDEUR_MAX_PARENTHESES) {
    console::erreur("decomposerConditionBrute > parenthèses trop imbriquées > " +
                    std::string(conditionString));
    return std::nullopt;
  }
  std::vector<std::string> cachees;
  return decomposerMorceauConditionBrute(conditionString, false, false, LienCondition::aucun,
                                         LienCondition::aucun, cachees);
}

ConditionMultiBrute AnalyseurCondition::decomposerMorceauConditionBrute(
    std::string_view morceau, bool estSuite, bool estDernier, LienCondition typeLienAttendu,
    LienCondition lien, std::vector<std::string>& sousConditionsCachees) {
  return decomposer(morceau, estSuite, estDernier, typeLienAttendu, lien, sousConditionsCachees, 0, 0);
}

ConditionMulti AnalyseurCondition::genererConditionMulti(const ConditionMultiBrute& conditionBrute) {
  ConditionMulti conditionMulti;
  conditionMulti.lienFrereAine = conditionBrute.lien;
  if (!conditionBrute.sousConditions.empty()) {
    conditionMulti.typeLienSousConditions = conditionBrute.typeLienSousConditions;
    for (const ConditionMultiBrute& sousConditionBrute : conditionBrute.sousConditions) {
      ConditionMulti sousCondition = genererConditionMulti(sousConditionBrute);
      if (sousCondition.nbErreurs != 0) ++conditionMulti.nbErreurs;
      conditionMulti.sousConditions.push_back(std::move(sousCondition));
    }
    return conditionMulti;
  }
  const std::string& texte = conditionBrute.conditionBrute;
  if (conditionBrute.estDebutCondition) {
    conditionMulti.condition = obtenirConditionSoloDebut(texte);
    if (!conditionMulti.condition)
      conditionMulti.erreurs.push_back("Début de la condition pas trouvé : " + texte);
  } else {
    conditionMulti.condition = obtenirConditionSoloSuite(texte);
    if (!conditionMulti.condition)
      conditionMulti.erreurs.push_back("Fin de la condition pas trouvé : " + texte);
  }
  if (!conditionMulti.condition) ++conditionMulti.nbErreurs;
  return conditionMulti;
}

std::optional<Condition> AnalyseurCondition::obtenirConditionSoloDebut(std::string_view conditionString) {
  // The order matters: "la sortie vers l’est est ouverte" would also read as a general condition.
  const ExprReg& motifs = ExprReg::catalogue();
  if (const auto resultat = motifs.xDebutConditionNiSoit.executer(conditionString)) {
    return lireConditionGenerale(*resultat);
  }
  if (const auto resultat = motifs.xConditionLaSortieVers.executer(conditionString)) {
    return lireConditionSortieVers(*resultat);
  }
  if (const auto resultat = motifs.xConditionExistePourVers.executer(conditionString)) {
    return lireConditionExiste(*resultat);
  }
  if (const auto resultat = motifs.xCondition.executer(conditionString)) {
    return lireConditionGenerale(*resultat);
  }
  return std::nullopt;
}

std::optional<Condition> AnalyseurCondition::obtenirConditionSoloSuite(std::string_view conditionString) {
  if (conditionString.empty()) return std::nullopt;
  Condition condition;
  condition.complement = std::string(conditionString);
  condition.sujetComplement = sujetDuComplement(condition.complement);
  return condition;
}

void AnalyseurCondition::simplifierConditionMulti(ConditionMulti& conditionMulti) {
  simplifierMorceauConditionMulti(conditionMulti, std::nullopt, false, false);
}

std::optional<Condition> AnalyseurCondition::simplifierMorceauConditionMulti(
    ConditionMulti& morceau, std::optional<Condition> dernierDebutCondition, bool forcerNegation,
    bool retirerNegation) {
  EffetsLien effets{forcerNegation, retirerNegation};
  normaliserLien(morceau, effets);
  if (morceau.condition)
    return simplifierFeuille(*morceau.condition, std::move(dernierDebutCondition), effets);
  if (morceau.sousConditions.empty()) {
    ++morceau.nbErreurs;
    morceau.erreurs.push_back("simplification condition multi: pas de condition ni de sous condition");
    return dernierDebutCondition;
  }
  for (ConditionMulti& sousCondition : morceau.sousConditions) {
    dernierDebutCondition = simplifierMorceauConditionMulti(sousCondition, dernierDebutCondition,
                                                            effets.nierEnfants, effets.garderEnfantsPositifs);
    if (sousCondition.nbErreurs != 0) {
      ++morceau.nbErreurs;
      morceau.erreurs.push_back("simplification condition multi: erreur dans une des sous-conditions");
    }
  }
  return dernierDebutCondition;
}

LienCondition AnalyseurCondition::getLien(std::string_view texteLien) {
  for (const auto& [lien, texte] : textesLiens) {
    if (texte == texteLien) return lien;
  }
  console::erreur("getLien: lien inconnu: " + std::string(texteLien));
  return LienCondition::aucun;
}

LienCondition AnalyseurCondition::getTypeLien(std::string_view texteLien) {
  if (texteLien.empty()) return LienCondition::aucun;
  for (const auto& [lien, texte] : textesLiens) {
    if (texte == texteLien) return getTypeLien(lien);
  }
  console::erreur("getTypeLien: lien inconnu: " + std::string(texteLien));
  return LienCondition::aucun;
}

LienCondition AnalyseurCondition::getTypeLien(LienCondition lien) {
  switch (lien) {
    case LienCondition::ou:
    case LienCondition::ouSi:
      return LienCondition::ou;
    case LienCondition::et:
    case LienCondition::etSi:
    case LienCondition::ainsiQue:
    case LienCondition::maisBien:
    case LienCondition::maisPas:
    case LienCondition::maisPlus:
    case LienCondition::maisNi:
    case LienCondition::maisSoit:
    case LienCondition::ni:
      return LienCondition::et;
    case LienCondition::soit:
      return LienCondition::soit;
    case LienCondition::aucun:
      break;
  }
  return LienCondition::aucun;
}

bool AnalyseurCondition::estLienNouvelleCondition(LienCondition lien) {
  return lien == LienCondition::etSi || lien == LienCondition::ouSi || lien == LienCondition::aucun;
}

std::string_view AnalyseurCondition::texteLien(LienCondition lien) {
  for (const auto& [valeur, texte] : textesLiens) {
    if (valeur == lien) return texte;
  }
  return {};
}

}  // namespace grivon
