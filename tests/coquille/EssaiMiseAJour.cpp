// The update attempt without a window, for the tests: the questions are answered from the command line
// and printed, and the installer step only records the package it was given.
//   grivon-essai-mise-a-jour ADRESSE AUTORITE.pem CLE.pub|- DOSSIER oui|non
// Prints "QUESTION <title>", "INSTALLE <file>", "INFORMATION <text>", "JOURNAL <message>", then
// "ISSUE <outcome>".
#include <curl/curl.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "coquille/miseajour/DeroulementMiseAJour.hpp"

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
  ResultatInstallation installer(const std::filesystem::path& paquet) override {
    std::cout << "INSTALLE " << paquet.string() << '\n';
    return ResultatInstallation::installee;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::cerr << "Utilisation : grivon-essai-mise-a-jour ADRESSE AUTORITE.pem CLE.pub|- DOSSIER oui|non\n";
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
  InstallateurNote installateur;
  curl_global_init(CURL_GLOBAL_DEFAULT);
  const IssueMiseAJour issue = deroulerMiseAJour(
      reglages, dialogues, installateur, [](const std::string& m) { std::cout << "JOURNAL " << m << '\n'; });
  std::cout << "ISSUE " << nomIssue(issue) << '\n';
  curl_global_cleanup();
  return 0;
}
