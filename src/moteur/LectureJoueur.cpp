#include "moteur/LectureJoueur.hpp"

#include <algorithm>

#include "commun/Texte.hpp"
#include "langue/MotsDuJoueur.hpp"

namespace grivon {

namespace {

constexpr std::string_view SUJETS[] = {"je", "j'", "on", "nous", "vous", "tu"};
// What the player wishes before the verb: "je veux prendre", "je voudrais prendre", "j'aimerais prendre".
constexpr std::string_view SOUHAITS[] = {
    "veux",     "voudrais", "veut",      "voudrait",   "voulons",  "voulez",       "voudrions",  "voudriez",
    "aimerais", "aimerait", "aimerions", "aimeriez",   "souhaite", "souhaiterais", "souhaitons", "souhaitez",
    "vais",     "allons",   "peux",      "peut",       "pouvons",  "pouvez",       "dois",       "doit",
    "devons",   "devez",    "désire",    "désirerais", "veuillez"};
// Pronouns written before the verb ("la prendre") or after it with a hyphen ("prends-la").
constexpr std::string_view PRONOMS[] = {"le", "la", "les", "l'", "lui", "leur"};
// Pronouns after the verb that stand for the player: "assieds-toi", "regarde-moi".
constexpr std::string_view REFLECHIS[] = {"toi", "vous", "moi", "nous"};
// The same before the verb: "je m’assieds", "se lever".
constexpr std::string_view REFLECHIS_AVANT[] = {"m'", "t'", "s'", "me", "te", "se"};

template <std::size_t N>
bool dans(const std::string_view (&liste)[N], std::string_view mot) {
  return std::find(std::begin(liste), std::end(liste), mot) != std::end(liste);
}

std::vector<std::string> decouperMots(std::string_view commande) {
  std::vector<std::string> mots;
  for (const std::string_view mot : texte::decouper(commande, " ")) {
    if (!mot.empty()) mots.emplace_back(mot);
  }
  return mots;
}

// "j'ouvre" is "j'" and "ouvre"; "l'ouvrir" is "l'" and "ouvrir".
void separerElision(std::vector<std::string>& mots, std::size_t i) {
  if (i >= mots.size()) return;
  const std::string plie = MotsDuJoueur::plier(mots[i]);
  for (const std::string_view elision : {"j'", "l'", "m'", "t'", "s'"}) {
    if (plie.size() > elision.size() && plie.starts_with(elision)) {
      const std::size_t apostrophe = mots[i].find_first_of("'\xE2");
      const std::size_t longueur = mots[i][apostrophe] == '\'' ? 1 : 3;
      std::string reste = mots[i].substr(apostrophe + longueur);
      mots[i] = std::string(elision);
      mots.insert(mots.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(reste));
      return;
    }
  }
}

std::string joindre(const std::vector<std::string>& mots) {
  std::string texte;
  for (const std::string& mot : mots) {
    if (!texte.empty()) texte += ' ';
    texte += mot;
  }
  return texte;
}

std::string pronom(std::string_view mot) {
  return "-" + std::string(mot);
}

}  // namespace

bool LectureJoueur::estPronom(std::string_view mot) {
  return mot.size() > 1 && mot.front() == '-' && dans(PRONOMS, MotsDuJoueur::plier(mot.substr(1)));
}

std::optional<std::string> LectureJoueur::verbe(std::string_view mot) const {
  return formes_.infinitif(MotsDuJoueur::plier(mot));
}

namespace {

// "au sujet de" is read as "concernant", the word of the dialogue patterns; the article stays.
std::string sansAuSujetDe(std::string_view commande, bool& change) {
  struct Locution {
    std::string_view texte;
    std::string_view remplacement;
  };
  static constexpr Locution LOCUTIONS[] = {
      {" au sujet du ", " concernant le "}, {" au sujet des ", " concernant les "},
      {" au sujet de ", " concernant "},    {" au sujet d’", " concernant "},
      {" au sujet d'", " concernant "},
  };
  std::string texte(commande);
  for (const Locution& locution : LOCUTIONS) {
    for (std::size_t i = texte.find(locution.texte); i != std::string::npos;
         i = texte.find(locution.texte, i + locution.remplacement.size())) {
      texte.replace(i, locution.texte.size(), locution.remplacement);
      change = true;
    }
  }
  return texte;
}

}  // namespace

std::string LectureJoueur::reecrire(std::string_view commande) const {
  bool change = false;
  const std::string sansLocution = sansAuSujetDe(commande, change);
  std::vector<std::string> mots = decouperMots(sansLocution);
  if (mots.empty()) return std::string(commande);
  separerElision(mots, 0);

  // "je prends", "on prend": the subject goes; "je voudrais prendre": so does the wish.
  if (mots.size() > 1 && dans(SUJETS, MotsDuJoueur::plier(mots[0])) &&
      !formes_.estInfinitif(MotsDuJoueur::plier(mots[0]))) {
    mots.erase(mots.begin());
    separerElision(mots, 0);
    change = true;
  }
  if (mots.size() > 1 && dans(SOUHAITS, MotsDuJoueur::plier(mots[0]))) {
    separerElision(mots, 1);
    const std::size_t suivant = dans(PRONOMS, MotsDuJoueur::plier(mots[1])) && mots.size() > 2 ? 2 : 1;
    if (verbe(mots[suivant])) {
      mots.erase(mots.begin());
      change = true;
    }
  }

  // "je m’assieds", "s’asseoir", "asseoir le joueur" (the completion of "s’asseoir"): a reflexive verb.
  bool reflechi = false;
  if (mots.size() > 1 && dans(REFLECHIS_AVANT, MotsDuJoueur::plier(mots[0])) &&
      (verbe(mots[1]) || formes_.pronominal(mots[1]))) {
    mots.erase(mots.begin());
    reflechi = true;
    change = true;
  } else if (mots.size() > 2 && MotsDuJoueur::plier(mots[1]) == "le" &&
             MotsDuJoueur::plier(mots[2]) == "joueur" && formes_.pronominal(mots[0]) &&
             verbe(mots[0]) == formes_.pronominal(mots[0])) {
    mots.erase(mots.begin() + 1, mots.begin() + 3);
    reflechi = true;
    change = true;
  }

  // "la prendre", "le lui donner": pronouns before the verb.
  std::vector<std::string> pronomsAvant;
  while (mots.size() > 1 && dans(PRONOMS, MotsDuJoueur::plier(mots[0]))) {
    std::size_t i = 1;
    while (i < mots.size() && dans(PRONOMS, MotsDuJoueur::plier(mots[i]))) ++i;
    // Two pronouns at most stand before a verb ("le lui donner").
    if (i > 2 || i >= mots.size() || !verbe(mots[i])) break;
    for (std::size_t j = 0; j < i; ++j) pronomsAvant.push_back(MotsDuJoueur::plier(mots[j]));
    mots.erase(mots.begin(), mots.begin() + static_cast<std::ptrdiff_t>(i));
    change = true;
  }

  // "prends-la", "donne-le-lui", "assieds-toi": pronouns after the verb, joined by hyphens.
  std::vector<std::string> pronomsApres;
  if (const std::size_t tiret = mots[0].find('-'); tiret != std::string::npos && tiret > 0) {
    const std::vector<std::string_view> parties = texte::decouper(mots[0], "-");
    const bool tousPronoms = std::all_of(parties.begin() + 1, parties.end(), [](std::string_view partie) {
      const std::string plie = MotsDuJoueur::plier(partie);
      return dans(PRONOMS, plie) || dans(REFLECHIS, plie);
    });
    if (tousPronoms && parties.size() <= 3 && verbe(parties[0])) {
      for (auto partie = parties.begin() + 1; partie != parties.end(); ++partie) {
        const std::string plie = MotsDuJoueur::plier(*partie);
        if (dans(REFLECHIS, plie)) {
          reflechi = true;
        } else {
          pronomsApres.push_back(plie);
        }
      }
      mots[0] = std::string(parties[0]);
      change = true;
    }
  }

  // "donner la clé a garde": the preposition typed without its accent.
  for (std::size_t i = 1; i < mots.size(); ++i) {
    if (mots[i] == "a" || mots[i] == "A") {
      mots[i] = "à";
      change = true;
    }
  }

  // The verb itself.
  std::optional<std::string> infinitif = verbe(mots[0]);
  if (!infinitif && reflechi) infinitif = formes_.pronominal(mots[0]);
  if (infinitif && reflechi) {
    // "assieds-toi sur le banc": the reflexive verb is the action; the player is not named.
    if (std::optional<std::string> pronominal = formes_.pronominal(*infinitif)) infinitif = pronominal;
  }
  if (infinitif && *infinitif != mots[0]) {
    mots[0] = *infinitif;
    change = true;
  }
  if (!change) return std::string(commande);

  std::vector<std::string> pronoms = pronomsAvant.empty() ? pronomsApres : pronomsAvant;
  std::vector<std::string> resultat{mots[0]};
  // The direct object first, then "à" and the indirect one: "donner -le à -lui".
  std::vector<std::string> directs;
  std::vector<std::string> indirects;
  for (const std::string& p : pronoms) (p == "lui" || p == "leur" ? indirects : directs).push_back(p);
  for (const std::string& p : directs) resultat.push_back(pronom(p));
  resultat.insert(resultat.end(), mots.begin() + 1, mots.end());
  for (const std::string& p : indirects) {
    // "lui parler": the one spoken to; "donne-le-lui": the one given to.
    resultat.push_back("à " + pronom(p));
  }
  return joindre(resultat);
}

}  // namespace grivon
