#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "coquille/miseajour/DocumentMiseAJour.hpp"

namespace grivon::coquille {

// This build's key in the document's "platforms".
inline constexpr std::string_view cibleMiseAJour = "linux-x86_64";

struct ReglagesMiseAJour {
  std::string adresse;      // HTTPS; may hold {{current_version}} and {{target}}
  std::string clePublique;  // minisign public key of the releases; empty: nothing is ever installed
  std::string autorite;     // PEM of the only trusted authorities (tests); the system's store if empty
  std::filesystem::path dossierTelechargement;
};

// The questions put to the author. The window asks them with its own dialogs; the tests answer them.
class DialoguesMiseAJour {
 public:
  virtual ~DialoguesMiseAJour() = default;
  virtual bool proposerInstallation(const std::string& titre, const std::string& texte) = 0;
  virtual bool proposerRedemarrage(const std::string& titre, const std::string& texte) = 0;
  virtual void informer(const std::string& texte) = 0;
};

enum class ResultatInstallation { installee, gardee, echec };

// A verified package as it was written in the author's folder, with what the privileged step needs to
// verify it again on its own copy: another program of the author's may change that folder.
struct PaquetTelecharge {
  std::filesystem::path fichier;
  std::string signature;  // the minisign signature's text
  std::string version;    // the version its trusted comment carries
};

// The system's installer step for a verified package.
class Installateur {
 public:
  virtual ~Installateur() = default;
  virtual ResultatInstallation installer(const PaquetTelecharge& paquet) = 0;
};

// The version a trusted comment signs: "grivon-creer 0.201.0 linux-x86_64" signs 0.201.0 of this
// package; none for a comment that names no version of it.
std::optional<std::string> versionSignee(std::string_view commentaire);

enum class IssueMiseAJour { echec, aJour, refusee, nonVerifiee, gardee, installee };

std::string_view nomIssue(IssueMiseAJour issue);

// The endpoint's address with its placeholders replaced.
std::string adresseDocument(std::string_view modele);

// The question's title and text.
std::string titreProposition();
std::string texteProposition(const Publication& publication);

// The whole update attempt, from the endpoint's document to the restart question. Runs on a background
// thread; every failure is written to the log (journal) and ends the attempt, never more.
IssueMiseAJour deroulerMiseAJour(const ReglagesMiseAJour& reglages, DialoguesMiseAJour& dialogues,
                                 Installateur& installateur,
                                 const std::function<void(const std::string&)>& journal);

}  // namespace grivon::coquille
