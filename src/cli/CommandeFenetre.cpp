/*
 * Turns the command line into the options of the desktop window, opens it and returns its exit
 * status. The options start from the update settings fixed when the program is built, and the
 * arguments are then applied from left to right, so each one acts on what the earlier ones left. A
 * wrong value or an unreadable file ends the call with status 2 before libcurl is initialised or
 * the window opened.
 */
#include "cli/CommandeFenetre.hpp"

#include <curl/curl.h>
#include <glib.h>
#include <charconv>

#include <iostream>

#include "cli/ArgumentsFenetre.hpp"
#include "cli/Fichiers.hpp"
#include "coquille/Identite.hpp"
#include "coquille/fenetre/Fenetre.hpp"

namespace grivon::cli {

namespace {

coquille::ReglagesMiseAJour reglagesConstruction() {
  coquille::ReglagesMiseAJour reglages;
  reglages.adresse = GRIVON_MISE_A_JOUR_ADRESSE;
  reglages.clePublique = GRIVON_MISE_A_JOUR_CLE;
  reglages.dossierTelechargement =
      std::filesystem::path(g_get_user_cache_dir()) / coquille::nomPaquet / "mises-a-jour";
  return reglages;
}

}  // namespace

int commandeFenetre(std::span<const std::string_view> arguments) {
  coquille::OptionsFenetre options;
  options.miseAJour = reglagesConstruction();
  for (const std::string_view argument : arguments) {
    if (argument == optionSansMiseAJour) {
      // Later address or authority arguments then find no settings to change and have no effect.
      options.miseAJour.reset();
    } else if (argument.starts_with(optionMiseAJour)) {
      if (options.miseAJour) options.miseAJour->adresse = argument.substr(optionMiseAJour.size());
    } else if (argument.starts_with(optionAutorite)) {
      if (options.miseAJour) options.miseAJour->autorite = argument.substr(optionAutorite.size());
    } else if (argument.starts_with(optionEssai)) {
      const auto script = lireFichier(std::string(argument.substr(optionEssai.size())));
      if (!script) {
        std::cerr << "grivon : impossible de lire le script " << argument.substr(optionEssai.size()) << ".\n";
        return 2;
      }
      options.scriptEssai = *script;
    } else if (argument.starts_with(optionCapture)) {
      options.capture = std::string(argument.substr(optionCapture.size()));
    } else if (argument.starts_with(optionDonnees)) {
      options.dossierDonnees = std::string(argument.substr(optionDonnees.size()));
    } else if (argument.starts_with(optionLimite)) {
      const std::string_view valeur = argument.substr(optionLimite.size());
      const auto [fin, erreur] =
          std::from_chars(valeur.data(), valeur.data() + valeur.size(), options.limiteSecondes);
      // The number must fill the whole value: for "12s" from_chars reads 12 but stops before the
      // "s", so the call is refused, as it is for 0 or a negative limit.
      if (erreur != std::errc() || fin != valeur.data() + valeur.size() || options.limiteSecondes <= 0) {
        std::cerr << "grivon : durée invalide « " << valeur << " ».\n";
        return 2;
      }
    } else if (options.texteOuvert) {
      std::cerr << "grivon : un seul scénario peut être ouvert à la fois.\n";
      return 2;
    } else {
      options.texteOuvert = lireFichier(std::string(argument));
      if (!options.texteOuvert) {
        std::cerr << "grivon : impossible de lire le fichier « " << argument << " ».\n";
        return 2;
      }
    }
  }
  // An empty address, from the build or from the argument, leaves the window without update
  // settings, as optionSansMiseAJour does.
  if (options.miseAJour && options.miseAJour->adresse.empty()) options.miseAJour.reset();
  // Once, before the update check's thread starts.
  curl_global_init(CURL_GLOBAL_DEFAULT);
  // The cleanup has to come after this returns, since libcurl must no longer be in use when it
  // runs.
  const int statut = coquille::ouvrirFenetre(options);
  curl_global_cleanup();
  return statut;
}

}  // namespace grivon::cli
