// The update attempt without a window, for the tests: the questions are answered from the command line
// and printed, and the installer step takes the privileged step's copy and verification (into
// DOSSIER.protege) and then only records the package it was given. With "remplacer", another program
// replaces the verified package in DOSSIER before that step.
//   grivon-essai-mise-a-jour ADRESSE AUTORITE.pem CLE.pub|- DOSSIER oui|non [remplacer]
// Prints "QUESTION <title>", "INSTALLE <file>", "INFORMATION <text>", "JOURNAL <message>", then
// "ISSUE <outcome>".
#include <curl/curl.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "coquille/miseajour/DeroulementMiseAJour.hpp"
#include "coquille/miseajour/InstallationProtegee.hpp"

namespace {

using namespace grivon::coquille;

class DialoguesEcrits : public DialoguesMiseAJour {
 public:
  explicit DialoguesEcrits(bool oui) : oui_(oui) {}
  bool proposerInstallation(const std::string& titre, const std::string& texte) override {
    std::cout << "QUESTION " << titre << '\n' << texte << '\n';
    return oui_;
  }
  bool proposerRedemarrage(const std::string& titre, const std::string&) override {
    std::cout << "QUESTION " << titre << '\n';
    return false;
  }
  void informer(const std::string& texte) override { std::cout << "INFORMATION " << texte << '\n'; }

 private:
  bool oui_;
};

class InstallateurNote : public Installateur {
 public:
  InstallateurNote(std::string cle, std::filesystem::path dossierProtege, bool remplacer)
      : cle_(std::move(cle)), dossierProtege_(std::move(dossierProtege)), remplacer_(remplacer) {}

  ResultatInstallation installer(const PaquetTelecharge& paquet) override {
    if (remplacer_) std::ofstream(paquet.fichier, std::ios::binary | std::ios::trunc) << "un autre paquet";
    const std::string raison =
        installerCopieVerifiee(paquet, cle_, dossierProtege_, [&](const std::filesystem::path& copie) {
          std::cout << "INSTALLE " << copie.string() << '\n';
          std::filesystem::copy_file(copie, paquet.fichier.parent_path() / "installe.deb");
          return true;
        });
    if (raison.empty()) return ResultatInstallation::installee;
    std::cout << "JOURNAL étape privilégiée : " << raison << '\n';
    return ResultatInstallation::echec;
  }

 private:
  std::string cle_;
  std::filesystem::path dossierProtege_;
  bool remplacer_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6 && !(argc == 7 && std::string_view(argv[6]) == "remplacer")) {
    std::cerr << "Utilisation : grivon-essai-mise-a-jour ADRESSE AUTORITE.pem CLE.pub|- DOSSIER oui|non "
                 "[remplacer]\n";
    return 2;
  }
  ReglagesMiseAJour reglages;
  reglages.adresse = argv[1];
  reglages.autorite = argv[2];
  if (std::string_view(argv[3]) != "-") {
    std::ostringstream cle;
    cle << std::ifstream(argv[3]).rdbuf();
    reglages.clePublique = cle.str();
  }
  reglages.dossierTelechargement = argv[4];
  DialoguesEcrits dialogues(std::string_view(argv[5]) == "oui");
  InstallateurNote installateur(reglages.clePublique, std::string(argv[4]) + ".protege", argc == 7);
  curl_global_init(CURL_GLOBAL_DEFAULT);
  const IssueMiseAJour issue = deroulerMiseAJour(
      reglages, dialogues, installateur, [](const std::string& m) { std::cout << "JOURNAL " << m << '\n'; });
  std::cout << "ISSUE " << nomIssue(issue) << '\n';
  curl_global_cleanup();
  return 0;
}
