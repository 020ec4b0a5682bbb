#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commun/Texte.hpp"
#include "lecteur/Lecteur.hpp"

namespace grivon {

namespace {

constexpr std::string_view ATTENDRE_TOUCHE = "@@attendre touche@@";
constexpr std::string_view EFFACER_ECRAN = "@@effacer écran@@";
// Left open on purpose: the next piece opens its own paragraph.
constexpr std::string_view INVITE_TOUCHE = "<p class=\"text-primary font-italic\">Appuyez sur une touche…";

// What follows the last "@@effacer écran@@", or nothing when the piece does not clear the screen.
std::optional<std::string> apresEffacement(std::string_view morceau) {
  const std::size_t position = morceau.rfind(EFFACER_ECRAN);
  if (position == std::string_view::npos) return std::nullopt;
  return std::string(morceau.substr(position + EFFACER_ECRAN.size()));
}

}  // namespace

void Lecteur::ajouterSortieJoueur(std::string_view html) {
  if (html.empty()) return;
  std::string texte(html);
  // A replay that runs on its own never waits: the pause is only mentioned.
  if (etat_.autoTricheActif)
    texte::remplacerTout(texte, ATTENDRE_TOUCHE, std::string(INVITE_TOUCHE) + "</p>");
  const std::vector<std::string_view> morceaux = texte::decouper(texte, ATTENDRE_TOUCHE);
  if (sortieEnAttente()) {
    etat_.resteDeLaSortie.back() += "</p><p>" + std::string(morceaux.front());
  } else {
    if (const auto suite = apresEffacement(morceaux.front())) {
      etat_.sortieJoueur = "<p>" + *suite;
      ++etat_.recommencements;
    } else {
      etat_.sortieJoueur += morceaux.front();
    }
    if (morceaux.size() > 1) etat_.sortieJoueur += INVITE_TOUCHE;
  }
  etat_.resteDeLaSortie.insert(etat_.resteDeLaSortie.end(), morceaux.begin() + 1, morceaux.end());
}

void Lecteur::afficherSuiteSortie() {
  if (!sortieEnAttente()) return;
  std::string morceau = etat_.resteDeLaSortie.front();
  etat_.resteDeLaSortie.erase(etat_.resteDeLaSortie.begin());
  if (const auto suite = apresEffacement(morceau)) {
    etat_.sortieJoueur = "<p>" + *suite + "</p>";
    ++etat_.recommencements;
  } else {
    if (morceau.starts_with("<br>")) morceau.erase(0, 4);
    etat_.sortieJoueur += "<p>" + morceau + "</p>";
  }
  if (sortieEnAttente()) {
    etat_.sortieJoueur += INVITE_TOUCHE;
  } else {
    proposerCommandeTriche();
  }
  differer(ActionDifferee::rendreFocus);
}

}  // namespace grivon
