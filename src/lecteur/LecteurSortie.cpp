#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commun/Texte.hpp"
#include "lecteur/Lecteur.hpp"
#include "moteur/BalisesHtml.hpp"

namespace grivon {

namespace {

// The interruptions cross the conversion to HTML as characters of the private use area, so that the
// markup is converted as one text (a style may span a pause) and they are found again where they fell.
// The same characters written in the text become U+FFFD, of the same length, so that none can be forged.
constexpr std::string_view PAUSE = "\uE002";
constexpr std::string_view EFFACEMENT = "\uE003";
constexpr std::string_view NEUTRE = "\uFFFD";
// Left open on purpose: the next piece opens its own paragraph.
constexpr std::string_view INVITE_TOUCHE = "<p class=\"text-primary font-italic\">Appuyez sur une touche…";

std::string_view caractere(GenreCoupure genre) {
  switch (genre) {
    case GenreCoupure::attendreTouche:
      return PAUSE;
    case GenreCoupure::effacerEcran:
      return EFFACEMENT;
  }
  return PAUSE;
}

std::string texteMarque(std::string_view texte, const std::vector<Coupure>& coupures) {
  std::string propre = texte::remplacerTout(texte, PAUSE, NEUTRE);
  texte::remplacerTout(propre, EFFACEMENT, NEUTRE);
  std::string marque;
  std::size_t debut = 0;
  for (const Coupure& coupure : coupures) {
    const std::size_t position = std::min(std::max(coupure.position, debut), propre.size());
    marque.append(propre, debut, position - debut);
    marque += caractere(coupure.genre);
    debut = position;
  }
  marque.append(propre, debut);
  return marque;
}

// `suite` shown after `morceau`, `joint` between them.
void prolonger(MorceauSortie& morceau, std::string_view joint, MorceauSortie suite) {
  if (suite.efface) {
    morceau = std::move(suite);
  } else {
    morceau.html += joint;
    morceau.html += suite.html;
  }
}

}  // namespace

void Lecteur::ajouterSortieJoueur(std::string_view html) {
  if (html.empty()) return;
  ajouterMorceaux({MorceauSortie{std::string(html), false}});
}

void Lecteur::ajouterSortieJoueur(std::string_view avant, std::string_view texte,
                                  const std::vector<Coupure>& coupures, std::string_view apres) {
  const std::string html =
      std::string(avant) + BalisesHtml::doHtml(texteMarque(texte, coupures)) + std::string(apres);
  if (html.empty()) return;
  ajouterMorceaux(decouperReponse(html));
}

// The answer cut at its pauses. A replay that runs on its own never waits: the pause is only mentioned.
std::vector<MorceauSortie> Lecteur::decouperReponse(std::string_view html) const {
  std::vector<MorceauSortie> morceaux(1);
  std::size_t debut = 0;
  for (;;) {
    const std::size_t pause = html.find(PAUSE, debut);
    const std::size_t effacement = html.find(EFFACEMENT, debut);
    const std::size_t position = std::min(pause, effacement);
    if (position == std::string_view::npos) break;
    morceaux.back().html += html.substr(debut, position - debut);
    if (position == effacement) {
      morceaux.back() = MorceauSortie{"", true};
    } else if (etat_.autoTricheActif) {
      morceaux.back().html += std::string(INVITE_TOUCHE) + "</p>";
    } else {
      morceaux.emplace_back();
    }
    debut = position + PAUSE.size();
  }
  morceaux.back().html += html.substr(debut);
  return morceaux;
}

void Lecteur::ajouterMorceaux(std::vector<MorceauSortie> morceaux) {
  MorceauSortie& premier = morceaux.front();
  if (sortieEnAttente()) {
    prolonger(etat_.resteDeLaSortie.back(), "</p><p>", std::move(premier));
  } else {
    if (premier.efface) {
      etat_.sortieJoueur = "<p>" + premier.html;
      ++etat_.recommencements;
    } else {
      etat_.sortieJoueur += premier.html;
    }
    if (morceaux.size() > 1) etat_.sortieJoueur += INVITE_TOUCHE;
  }
  etat_.resteDeLaSortie.insert(etat_.resteDeLaSortie.end(), std::make_move_iterator(morceaux.begin() + 1),
                               std::make_move_iterator(morceaux.end()));
}

void Lecteur::afficherSuiteSortie() {
  if (!sortieEnAttente()) return;
  MorceauSortie morceau = std::move(etat_.resteDeLaSortie.front());
  etat_.resteDeLaSortie.erase(etat_.resteDeLaSortie.begin());
  if (morceau.efface) {
    etat_.sortieJoueur = "<p>" + morceau.html + "</p>";
    ++etat_.recommencements;
  } else {
    if (morceau.html.starts_with("<br>")) morceau.html.erase(0, 4);
    etat_.sortieJoueur += "<p>" + morceau.html + "</p>";
  }
  if (sortieEnAttente()) {
    etat_.sortieJoueur += INVITE_TOUCHE;
  } else {
    proposerCommandeTriche();
  }
  differer(ActionDifferee::rendreFocus);
}

}  // namespace grivon
