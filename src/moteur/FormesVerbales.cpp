#include "moteur/FormesVerbales.hpp"

#include <algorithm>

#include "langue/MotsDuJoueur.hpp"
#include "moteur/Conjugaison.hpp"

namespace grivon {

namespace {

bool finitPar(std::string_view mot, std::string_view fin) {
  return mot.size() >= fin.size() && mot.substr(mot.size() - fin.size()) == fin;
}

// "prend" → "prends", "boit" → "bois", "ouvre" → "ouvre": the present with "je" and the imperative with
// "tu" are the third person with the ending of the first.
std::string premierePersonne(std::string_view infinitif, std::string forme) {
  // "met" → "mets", "bat" → "bats", "rompt" → "romps": the "t" of the stem stays.
  if (finitPar(infinitif, "ttre") || finitPar(forme, "pt")) {
    forme += 's';
  } else if (finitPar(forme, "t") && !finitPar(forme, "ît")) {
    forme.back() = 's';
  } else if (finitPar(forme, "d") || finitPar(forme, "c")) {
    forme += 's';
  }
  return forme;
}

// The stem of "nous" and "vous" is the stem of the imperfect: "prenait" → "pren", "buvait" → "buv".
std::optional<std::string> radicalPluriel(std::string_view infinitif) {
  std::string imparfait = Conjugaison::getConjugaigonVerbeRegulier(infinitif, "iimp", "3ps", false);
  if (!finitPar(imparfait, "ait")) return std::nullopt;
  imparfait.resize(imparfait.size() - 3);
  return imparfait;
}

// The two verbs whose "vous" form is not built on the stem.
constexpr std::pair<std::string_view, std::string_view> VOUS_IRREGULIERS[] = {{"faire", "faites"},
                                                                              {"dire", "dites"}};

}  // namespace

std::vector<std::string> FormesVerbales::formesDuVerbe(std::string_view infinitif) {
  std::vector<std::string> formes{std::string(infinitif)};
  const auto ajouter = [&](std::string forme) {
    if (forme.empty() || forme.starts_with("(")) return;
    if (std::find(formes.begin(), formes.end(), forme) == formes.end()) formes.push_back(std::move(forme));
  };
  const std::string troisieme = Conjugaison::getConjugaigonVerbeRegulier(infinitif, "ipr", "3ps", false);
  if (troisieme.starts_with("(")) return formes;
  ajouter(troisieme);
  ajouter(premierePersonne(infinitif, troisieme));
  ajouter(Conjugaison::getConjugaigonVerbeRegulier(infinitif, "ipr", "3pp", false));
  bool irregulier = false;
  for (const auto& [verbe, vous] : VOUS_IRREGULIERS) {
    if (infinitif.ends_with(verbe)) {
      ajouter(std::string(infinitif.substr(0, infinitif.size() - verbe.size())) + std::string(vous));
      irregulier = true;
    }
  }
  if (std::optional<std::string> radical = radicalPluriel(infinitif)) {
    ajouter(*radical + "ons");
    std::string vous = *radical;
    // "mangeait" → "mangez", "commençait" → "commencez".
    if (finitPar(vous, "ge") && finitPar(infinitif, "ger")) vous.pop_back();
    if (finitPar(vous, "ç")) vous.replace(vous.size() - 2, 2, "c");
    if (!irregulier) ajouter(vous + "ez");
  }
  return formes;
}

FormesVerbales::FormesVerbales(const std::vector<Action>& actions) {
  // Each verb folded, with its spelling in the game.
  std::vector<std::pair<std::string, std::string>> verbes;
  for (const Action& action : actions) {
    verbes.emplace_back(MotsDuJoueur::plier(action.infinitif), action.infinitif);
    for (const std::string& synonyme : action.synonymes)
      verbes.emplace_back(MotsDuJoueur::plier(synonyme), synonyme);
  }
  for (const auto& [plie, verbe] : verbes) infinitifs_.try_emplace(plie, verbe);
  // Plain verbs first: "assieds" is "s’asseoir" only when the game has no "asseoir" of its own.
  for (const bool pronominaux : {false, true}) {
    for (const auto& [plie, verbe] : verbes) {
      std::string_view base = plie;
      const bool pronominal = base.starts_with("s'") || base.starts_with("se ");
      if (pronominal != pronominaux) continue;
      if (pronominal) base.remove_prefix(base.starts_with("s'") ? 2 : 3);
      if (base.find(' ') != std::string_view::npos || base.find('\'') != std::string_view::npos) continue;
      for (const std::string& forme : formesDuVerbe(base)) {
        // An infinitive of the game is never read as the form of another verb; the first verb keeps a form.
        if (forme != plie && infinitifs_.contains(forme)) continue;
        parForme_.try_emplace(forme, verbe);
        std::vector<std::string>& sansAccents = parFormeSansAccents_[MotsDuJoueur::sansAccents(forme)];
        if (std::find(sansAccents.begin(), sansAccents.end(), verbe) == sansAccents.end())
          sansAccents.push_back(verbe);
      }
    }
  }
  for (const auto& [plie, verbe] : verbes) parForme_.try_emplace(plie, verbe);
}

bool FormesVerbales::estInfinitif(std::string_view mot) const {
  return infinitifs_.contains(MotsDuJoueur::plier(mot));
}

std::optional<std::string> FormesVerbales::pronominal(std::string_view mot) const {
  for (const std::string_view debut : {"s'", "se "}) {
    const auto trouve = infinitifs_.find(std::string(debut) + MotsDuJoueur::plier(mot));
    if (trouve != infinitifs_.end()) return trouve->second;
  }
  return std::nullopt;
}

std::optional<std::string> FormesVerbales::infinitif(std::string_view mot) const {
  if (const auto trouve = parForme_.find(MotsDuJoueur::plier(mot)); trouve != parForme_.end())
    return trouve->second;
  const auto sansAccents = parFormeSansAccents_.find(MotsDuJoueur::sansAccents(mot));
  if (sansAccents != parFormeSansAccents_.end() && sansAccents->second.size() == 1)
    return sansAccents->second.front();
  return std::nullopt;
}

}  // namespace grivon
