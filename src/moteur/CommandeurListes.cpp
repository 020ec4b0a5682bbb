// Commands about several things at once: "tout", "sauf", and lists joined by "et" and commas.
#include <algorithm>
#include <string>
#include <vector>

#include "commun/Texte.hpp"
#include "langue/MotsDuJoueur.hpp"
#include "modele/ClasseUtils.hpp"
#include "moteur/BalisesHtml.hpp"
#include "moteur/Commandeur.hpp"
#include "moteur/Instructions.hpp"

namespace grivon {

namespace {

// More things than this in one command are refused: a list is typed by a person, not a program.
constexpr std::size_t CHOSES_MAX_PAR_LISTE = 20;

constexpr std::string_view MOTS_TOUT[] = {"tout", "tous", "toutes"};
constexpr std::string_view MOTS_SAUF[] = {"sauf", "excepté", "hormis"};
// The words that begin the second complement after a list: "donner la pomme et la poire au troll".
constexpr std::string_view PREPOSITIONS[] = {"dans", "sur", "sous", "à",    "a",
                                             "au",   "aux", "avec", "vers", "pour"};

template <std::size_t N>
bool dans(const std::string_view (&liste)[N], std::string_view mot) {
  return std::find(std::begin(liste), std::end(liste), mot) != std::end(liste);
}

bool estSeparateur(std::string_view mot) {
  return mot == "et" || mot == ",";
}

// The items of a list: the words between the separators, each joined back with blanks.
std::vector<std::string> elementsDeListe(const std::vector<std::string>& mots, std::size_t debut,
                                         std::size_t fin) {
  std::vector<std::string> elements;
  std::string courant;
  for (std::size_t i = debut; i < fin; ++i) {
    if (estSeparateur(MotsDuJoueur::plier(mots[i]))) {
      elements.push_back(std::move(courant));
      courant.clear();
    } else {
      if (!courant.empty()) courant += ' ';
      courant += mots[i];
    }
  }
  elements.push_back(std::move(courant));
  return elements;
}

// The answer without the line breaks it opens with.
std::string sansSautAuDebut(std::string texte) {
  while (texte.starts_with("{N}") || texte.starts_with("{U}") || texte.starts_with("{n}")) texte.erase(0, 3);
  return texte;
}

}  // namespace

std::optional<std::vector<ElementJeu*>> Commandeur::chosesPourTout(std::string_view verbe) {
  std::optional<std::string> priorite;
  for (const Action& action : jeu_.actions) {
    if (action.infinitif != verbe &&
        std::find(action.synonymes.begin(), action.synonymes.end(), verbe) == action.synonymes.end())
      continue;
    if (action.ceci && !action.cela && action.cibleCeci && action.cibleCeci->priorite &&
        !action.cibleCeci->priorite->empty()) {
      priorite = action.cibleCeci->priorite;
      break;
    }
  }
  // Only a verb whose action prefers some things tells which things "tout" covers.
  if (!priorite) return std::nullopt;
  ListeEtats& etats = jeu_.etats;
  const Etat* prefere = etats.trouverEtat(*priorite);
  if (prefere == nullptr) return std::nullopt;
  const bool aPrendre = prefere->id == etats.disponibleID;
  std::vector<ElementJeu*> choses;
  for (const auto& objet : jeu_.objets) {
    if (objet.get() == jeu_.joueur) continue;
    if (!etats.possedeEtatIdElement(objet.get(), etats.presentID, eju_)) continue;
    if (!etats.possedeEtatIdElement(objet.get(), prefere->id, eju_)) continue;
    if (!etats.possedeEtatIdElement(objet.get(), etats.visibleID, eju_)) continue;
    if (aPrendre &&
        (ClasseUtils::heriteDe(objet->classe, "décor") || ClasseUtils::heriteDe(objet->classe, "vivant") ||
         etats.possedeEtatIdElement(objet.get(), etats.fixeID, eju_) ||
         etats.possedeEtatIdElement(objet.get(), etats.decoratifID, eju_)))
      continue;
    choses.push_back(objet.get());
  }
  return choses;
}

Resultat Commandeur::executerPour(std::string_view nom, const std::string& commande) {
  Resultat sousTour = executerTour(commande);
  Resultat resultat(true, std::string(nom) + "\u202F: ", 0);
  sousTour.sortie = sansSautAuDebut(std::move(sousTour.sortie));
  resultat.ajouterSortie(sousTour);
  if (!resultat.sortie.ends_with("{N}") && !resultat.sortie.ends_with("{n}")) resultat.sortie += "{N}";
  return resultat;
}

std::optional<Resultat> Commandeur::executerPlusieurs(const std::string& commande) {
  if (enListe_) return std::nullopt;
  // The views point into this text: it outlives them.
  const std::string espacee = texte::remplacerTout(commande, ",", " , ");
  const std::vector<std::string_view> brutes = texte::decouper(espacee, " ");
  std::vector<std::string> mots;
  for (const std::string_view mot : brutes) {
    if (!mot.empty()) mots.emplace_back(mot);
  }
  if (mots.size() < 2) return std::nullopt;
  const std::string verbe = mots[0];
  // An action of the author that joins its two things by "et" ("mélanger ceci et cela") keeps them.
  for (const Action& action : jeu_.actions) {
    if (action.infinitif == verbe && action.prepositionCela == "et") return std::nullopt;
  }

  std::vector<std::string> plies;
  for (const std::string& mot : mots) plies.push_back(MotsDuJoueur::plier(mot));
  const bool tout = dans(MOTS_TOUT, plies[1]);
  std::size_t dernierSeparateur = 0;
  for (std::size_t i = 1; i < plies.size(); ++i) {
    if (estSeparateur(plies[i])) dernierSeparateur = i;
  }
  if (!tout && dernierSeparateur == 0) return std::nullopt;

  // The second complement, if any, follows the last thing of the list.
  std::size_t finListe = plies.size();
  for (std::size_t i = std::max<std::size_t>(dernierSeparateur, 1) + 1; i < plies.size(); ++i) {
    if (dans(PREPOSITIONS, plies[i])) {
      finListe = i;
      break;
    }
  }
  std::string suite;
  for (std::size_t i = finListe; i < mots.size(); ++i) suite += " " + mots[i];

  struct Chose {
    std::string nom;
    std::string commande;
    ElementJeu* element = nullptr;
  };
  std::vector<Chose> choses;
  if (tout) {
    std::size_t i = 2;
    if (i + 1 < finListe && plies[i] == "les" && (plies[i + 1] == "objets" || plies[i + 1] == "choses"))
      i += 2;
    std::vector<ElementJeu*> exclus;
    if (i < finListe && dans(MOTS_SAUF, plies[i])) {
      for (const std::string& nom : elementsDeListe(mots, i + 1, finListe)) {
        const GroupeNominal groupe{std::nullopt, nom, std::nullopt};
        const std::optional<Correspondance> trouve = eju_.trouverCorrespondanceJoueur(&groupe);
        // What cannot be left out is said, rather than taking everything.
        if (!trouve || trouve->elements.empty()) {
          if (std::optional<std::string> mot = eju_.motInconnu(groupe))
            return Resultat(true, "Je ne connais pas le mot « " + BalisesHtml::texteDuJoueur(*mot) + " ».",
                            0);
          return Resultat(true, "Je n’ai pas trouvé « " + BalisesHtml::texteDuJoueur(nom) + " ».", 0);
        }
        exclus.insert(exclus.end(), trouve->elements.begin(), trouve->elements.end());
      }
    } else if (i < finListe) {
      // "prendre toutes les pommes" names things: it is one command.
      return std::nullopt;
    }
    // A verb whose action prefers no kind of thing reads "tout" as a word ("afficher tout").
    const std::optional<std::vector<ElementJeu*>> couverts = chosesPourTout(verbe);
    if (!couverts) return std::nullopt;
    for (ElementJeu* element : *couverts) {
      if (std::find(exclus.begin(), exclus.end(), element) != exclus.end()) continue;
      choses.push_back(
          {eju_.calculerIntituleElement(*element, false, true), verbe + " -tout" + suite, element});
    }
    if (choses.empty()) return Resultat(true, "Il n’y a rien à " + verbe + " ici.", 0);
  } else {
    const std::vector<std::string> elements = elementsDeListe(mots, 1, finListe);
    if (std::any_of(elements.begin(), elements.end(), [](const std::string& e) { return e.empty(); }))
      return std::nullopt;
    if (elements.size() > CHOSES_MAX_PAR_LISTE)
      return Resultat(true,
                      "Vous ne pouvez pas nommer plus de " + std::to_string(CHOSES_MAX_PAR_LISTE) +
                          " choses dans une même commande.",
                      0);
    for (const std::string& nom : elements) {
      // Each answer is preceded by the thing's name when the words name one thing, else by the words.
      std::string intitule = nom;
      const GroupeNominal groupe{std::nullopt, nom, std::nullopt};
      const std::optional<Correspondance> trouve = eju_.trouverCorrespondanceJoueur(&groupe);
      if (trouve && trouve->elements.size() == 1)
        intitule = eju_.calculerIntituleElement(*trouve->elements.front(), false, true);
      choses.push_back({std::move(intitule), verbe + " " + nom + suite, nullptr});
    }
  }

  struct EnListe {
    Commandeur& commandeur;
    explicit EnListe(Commandeur& c) : commandeur(c) { commandeur.enListe_ = true; }
    ~EnListe() {
      commandeur.enListe_ = false;
      commandeur.elementImpose_ = nullptr;
      commandeur.decompositionListe_.reset();
    }
    EnListe(const EnListe&) = delete;
    EnListe& operator=(const EnListe&) = delete;
  };
  const EnListe enListe(*this);
  Resultat resultat(true, "", 0);
  for (const Chose& chose : choses) {
    if (!instructions_.budget().depenser()) break;
    elementImpose_ = chose.element;
    resultat.ajouterSortie(executerPour(chose.nom, chose.commande));
  }
  return resultat;
}

}  // namespace grivon
