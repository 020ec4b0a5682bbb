/*
 * Builds the HTML header shown at the top of the transcript from the details of the game. Each
 * value is first checked for being present and not empty, then stripped of its tags before it
 * joins the markup, so the only tags are those written here.
 */
#include <optional>
#include <string>

#include "lecteur/Lecteur.hpp"
#include "moteur/BalisesHtml.hpp"

namespace grivon {

namespace {

// An empty value counts as none, as the page reads it.
std::optional<std::string> renseigne(const std::optional<std::string>& valeur) {
  if (valeur && !valeur->empty()) return valeur;
  return std::nullopt;
}

std::string sansBalises(const std::string& valeur) {
  return BalisesHtml::retirerBalisesHtml(valeur);
}

std::string lien(const std::string& adresse, const std::string& texte) {
  return "<a href=\"" + sansBalises(adresse) + "\" target=\"_blank\">" + sansBalises(texte) + "</a>";
}

// The site and licence paragraph, or nothing when the game names neither.
std::string siteEtLicence(const Jeu& jeu) {
  const auto site = renseigne(jeu.siteWebLien);
  const auto licence = renseigne(jeu.licenceTitre);
  if (!site && !licence) return {};
  std::string html = "<p>";
  // Without a site title the address serves as the link text.
  if (site) html += "Site web : " + lien(*site, renseigne(jeu.siteWebTitre).value_or(*site));
  if (licence) {
    // The line break only separates the two entries, so a licence alone starts the paragraph.
    if (site) html += "<br>";
    const auto lienLicence = renseigne(jeu.licenceLien);
    html += "Licence : " + (lienLicence ? lien(*lienLicence, *licence) : sansBalises(*licence));
  }
  return html + "</p>";
}

}  // namespace

std::string enTeteJeu(const Jeu& jeu) {
  std::string html = "<h5>" + sansBalises(renseigne(jeu.titre).value_or("(jeu sans titre)"));
  if (const auto version = renseigne(jeu.version)) html += "<small> " + sansBalises(*version) + "</small>";
  // The single author wins over the list of authors, which is used when the first is absent or
  // empty; with neither, the header says "(anonyme)".
  const auto auteur = renseigne(jeu.auteur) ? renseigne(jeu.auteur) : renseigne(jeu.auteurs);
  html += "</h5><p>Un jeu de " + sansBalises(auteur.value_or("(anonyme)")) + "</p>";
  return html + siteEtLicence(jeu);
}

}  // namespace grivon
