#include "moteur/CommandesUtils.hpp"

#include <optional>
#include <vector>

#include "commun/Texte.hpp"
#include "commun/Utf8.hpp"

namespace grivon {

namespace {

struct Abreviation {
  std::string_view mot;
  std::string_view remplacement;
};

// The keys are compared exactly: completion lower-cases the command first. A trailing blank in a
// replacement means that the verb expects a complement.
constexpr Abreviation PREMIERS_MOTS[] = {
    {"?", "afficher l’aide"},
    {"aide", "afficher l’aide"},
    {"af", "afficher "},
    // The one-letter commands players of interactive fiction expect.
    {"l", "regarder"},
    {"h", "aller en haut"},
    {"haut", "aller en haut"},
    {"b", "aller en bas"},
    {"bas", "aller en bas"},
    {"z", "attendre"},
    {"a", "aller "},
    {"al", "aller "},
    {"all", "aller "},
    {"at", "attaquer "},
    {"att", "attaquer "},
    {"triche", "déboguer triche "},
    {"ch", "chausser "},
    {"cha", "chausser "},
    {"de", "aller en bas"},
    {"descendre", "aller en bas"},
    {"deb", "déboguer "},
    {"deboguer", "déboguer "},
    {"déb", "déboguer "},
    {"dem", "demander "},
    {"dep", "déplacer "},
    {"deplacer", "déplacer "},
    {"dép", "déplacer "},
    {"dev", "déverrouiller"},
    {"deverrouiller", "déverrouiller"},
    {"dév", "déverrouiller"},
    {"d", "donner "},
    {"do", "donner "},
    {"don", "donner "},
    {"e", "aller à l’est"},
    {"est", "aller à l’est"},
    {"ef", "effacer"},
    {"eff", "effacer"},
    {"en", "aller dedans"},
    {"entrer", "aller dedans"},
    {"enf", "enfiler "},
    {"x", "examiner "},
    {"ex", "examiner "},
    {"exa", "examiner "},
    {"f", "fouiller "},
    {"fo", "fouiller "},
    {"fou", "fouiller "},
    {"fe", "fermer "},
    {"fer", "fermer "},
    {"i", "afficher inventaire"},
    {"in", "afficher inventaire"},
    {"inv", "afficher inventaire"},
    {"inventaire", "afficher inventaire"},
    {"int", "interroger "},
    {"j", "jeter "},
    {"je", "jeter "},
    {"jet", "jeter "},
    {"mo", "aller en haut"},
    {"monter", "aller en haut"},
    {"mon", "montrer "},
    // "moi" is not a verb: it tells completion to move the next word to the front.
    {"m'", "moi"},
    {"m’", "moi"},
    {"me", "moi"},
    {"met", "mettre "},
    {"n", "aller au nord"},
    {"nord", "aller au nord"},
    {"n-e", "aller au nord-est"},
    {"nord-est", "aller au nord-est"},
    {"n-o", "aller au nord-ouest"},
    {"nord-ouest", "aller au nord-ouest"},
    {"o", "aller à l’ouest"},
    {"ouest", "aller à l’ouest"},
    {"ou", "ouvrir "},
    {"ouv", "ouvrir "},
    {"p", "prendre "},
    {"pr", "prendre "},
    {"pre", "prendre "},
    {"par", "parler "},
    {"pos", "poser "},
    {"pou", "pousser "},
    {"que", "questionner"},
    {"r", "regarder "},
    {"re", "regarder "},
    {"reg", "regarder "},
    {"score", "afficher score"},
    {"s", "aller au sud"},
    {"sud", "aller au sud"},
    {"s-e", "aller au sud-est"},
    {"sud-est", "aller au sud-est"},
    {"s-o", "aller au sud-ouest"},
    {"sud-ouest", "aller au sud-ouest"},
    {"so", "aller dehors"},
    {"sortir", "aller dehors"},
    {"sor", "afficher sorties"},
    {"sortie", "afficher sorties"},
    {"sorties", "afficher sorties"},
    {"te", "tenir "},
    {"ten", "tenir "},
    {"u", "utiliser "},
    {"ut", "utiliser "},
    {"uti", "utiliser "},
};

constexpr Abreviation DIRECTIONS[] = {
    {"e", "à l’est"},   {"n", "au nord"}, {"n-e", "au nord-est"}, {"n-o", "au nord-ouest"},
    {"o", "à l’ouest"}, {"s", "au sud"},  {"s-e", "au sud-est"},  {"s-o", "au sud-ouest"},
};

template <std::size_t N>
std::optional<std::string_view> chercher(const Abreviation (&table)[N], std::string_view mot) {
  for (const Abreviation& a : table) {
    if (a.mot == mot) return a.remplacement;
  }
  return std::nullopt;
}

bool commencePar(std::string_view texte, std::string_view debut) {
  return texte.substr(0, debut.size()) == debut;
}

// A reflexive verb glued to its pronoun ("s’examiner") is cut after the pronoun, which then reads as
// the abbreviation "m’": "m’ examiner".
std::string separerPronomReflechi(std::string commande) {
  for (std::string_view pronom : {"m’", "m'", "s’", "s'"}) {
    if (commencePar(commande, pronom)) return "m’ " + commande.substr(pronom.size());
  }
  return commande;
}

// What completion does to the first two words: the new first word, and the new second word if any.
struct Reecriture {
  std::string premier;
  std::optional<std::string> second;
};

Reecriture reecrire(const std::vector<std::string_view>& mots) {
  // "je" followed by more words is the player speaking ("je prends la pomme", "je voudrais…"), never
  // "jeter".
  if (mots[0] == "je" && mots.size() > 1 && !mots[1].empty()) return Reecriture{"je", std::nullopt};
  Reecriture r{CommandesUtils::premierMotCommande(mots[0], true), std::nullopt};
  if (mots.size() < 2) return r;
  const std::string_view second = mots[1];
  const bool secondBlanc = utf8::rogner(second).empty();
  // "monter sur la table", "descendre de l’échelle": the verb keeps its complement, for the game's
  // actions of that verb.
  if ((mots[0] == "monter" || mots[0] == "descendre") && !secondBlanc)
    return Reecriture{std::string(mots[0]), std::nullopt};
  const std::string verbe = utf8::rogner(r.premier);
  if (verbe == "aller") {
    r.second = CommandesUtils::direction(second);
  } else if (verbe == "aller dedans" && !secondBlanc) {
    // "entrer dans la maison" as well as "entrer maison": the library's "entrer dans", which goes
    // into a neighbouring place and answers for the things one cannot enter.
    r.premier = commencePar(second, "dans") ? "entrer" : "entrer dans";
  } else if (verbe == "aller dehors" && !secondBlanc) {
    // "sortir de la maison": the library's "sortir de", which goes out only from the place named.
    r.premier = "sortir";
  }
  if (r.premier == "moi") {
    r.premier = std::string(second);
    r.second = "le joueur";
  }
  if (utf8::rogner(r.premier) == "afficher l’aide") {
    if (!second.empty()) r.premier += " pour ";
  } else if (mots[0] == "afficher" && (second == "aide" || second == "l’aide" || second == "l'aide") &&
             mots.size() > 2) {
    r.second = "l’aide pour ";
  }
  return r;
}

}  // namespace

std::string CommandesUtils::direction(std::string_view mot) {
  return std::string(chercher(DIRECTIONS, mot).value_or(mot));
}

std::string CommandesUtils::premierMotCommande(std::string_view mot, bool garderEspace) {
  const std::string_view resultat = chercher(PREMIERS_MOTS, mot).value_or(mot);
  return garderEspace ? std::string(resultat) : utf8::rogner(resultat);
}

std::string CommandesUtils::obtenirCommandeComplete(std::string_view commande) {
  const std::string minuscule = separerPronomReflechi(utf8::minuscules(commande));
  // Consecutive blanks give empty words: a command that starts with a blank has an empty first word,
  // which no abbreviation matches.
  std::vector<std::string_view> mots = texte::decouper(minuscule, " ");
  const Reecriture r = reecrire(mots);
  const bool premierChange = r.premier != mots[0];
  const bool secondChange = r.second && *r.second != mots[1];
  if (!premierChange && !secondChange) return std::string(commande);

  std::string resultat = r.premier;
  for (std::size_t i = 1; i < mots.size(); ++i) {
    resultat += ' ';
    resultat += (i == 1 && r.second) ? std::string_view(*r.second) : mots[i];
  }
  // Replacements that end with a blank leave two blanks behind them.
  texte::remplacerTout(resultat, "  ", " ");
  return resultat;
}

}  // namespace grivon
