/*
 * Connects the update attempt to GTK dialogs and to the system's installer. lancerMiseAJour runs
 * deroulerMiseAJour on a detached thread, and each dialog that thread needs travels as a Question
 * to the main loop while the thread waits on a future for the answer. To install, this same
 * executable is started again through pkexec and lands in etapePrivilegieeMiseAJour. The two
 * processes exchange only arguments, the package file and an exit status.
 */
#include "coquille/fenetre/MiseAJourGtk.hpp"

#include <unistd.h>

#include <filesystem>
#include <future>
#include <iostream>
#include <thread>

#include "coquille/miseajour/InstallationProtegee.hpp"

namespace grivon::coquille {

namespace {

// Lives on the stack of the asking thread, while poserQuestion fills reponse from the main thread.
// It stays valid because demander does not return before the answer is set.
struct Question {
  GtkWindow* fenetre;
  GtkMessageType type;
  std::string titre;
  std::string texte;
  const char* non;  // none: a message with a single button
  const char* oui;
  std::promise<bool> reponse;
};

// GTK's stock buttons would follow the system's locale, which may not be French: the labels are given.
gboolean poserQuestion(gpointer donnees) {
  auto* question = static_cast<Question*>(donnees);
  // Titles and texts go through "%s" because these parameters are printf formats: a percent sign
  // in the release notes would otherwise be read as a conversion.
  GtkWidget* dialogue = gtk_message_dialog_new(question->fenetre, GTK_DIALOG_MODAL, question->type,
                                               GTK_BUTTONS_NONE, "%s", question->titre.c_str());
  gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialogue), "%s", question->texte.c_str());
  gtk_window_set_title(GTK_WINDOW(dialogue), question->titre.c_str());
  if (question->non) gtk_dialog_add_button(GTK_DIALOG(dialogue), question->non, GTK_RESPONSE_NO);
  gtk_dialog_add_button(GTK_DIALOG(dialogue), question->oui, GTK_RESPONSE_YES);
  gtk_dialog_set_default_response(GTK_DIALOG(dialogue), question->non ? GTK_RESPONSE_NO : GTK_RESPONSE_YES);
  // Closing the dialog without pressing a button gives another response code, which counts as no.
  const bool oui = gtk_dialog_run(GTK_DIALOG(dialogue)) == GTK_RESPONSE_YES;
  gtk_widget_destroy(dialogue);
  // This must be the last use of question: once the value is set, demander can return and its
  // stack frame goes.
  question->reponse.set_value(oui);
  return G_SOURCE_REMOVE;
}

bool demander(GtkWindow* fenetre, GtkMessageType type, std::string titre, std::string texte, const char* non,
              const char* oui) {
  Question question{fenetre, type, std::move(titre), std::move(texte), non, oui, {}};
  std::future<bool> reponse = question.reponse.get_future();
  // With the main loop running, this queues poserQuestion on the main thread. GLib calls the
  // function directly when the caller can acquire the default context, so without a running loop
  // the dialog would open on the calling thread.
  g_main_context_invoke(nullptr, poserQuestion, &question);
  return reponse.get();
}

// Starts the installed executable again, with the same arguments, and ends this one.
void redemarrer() {
  gchar* executable = g_file_read_link("/proc/self/exe", nullptr);
  if (!executable) return;
  std::string chemin(executable);
  g_free(executable);
  // Once a package upgrade has replaced the running binary, Linux adds this suffix to the link's
  // target: "/usr/bin/x (deleted)" is cut back to "/usr/bin/x", the path of the new binary.
  constexpr std::string_view supprime = " (deleted)";
  if (chemin.ends_with(supprime)) chemin.resize(chemin.size() - supprime.size());
  gchar* argv[] = {chemin.data(), nullptr};
  GError* erreur = nullptr;
  if (!g_spawn_async(nullptr, argv, nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, &erreur)) {
    std::cerr << "grivon : mise à jour : redémarrage impossible : " << erreur->message << '\n';
    g_error_free(erreur);
    return;
  }
  gtk_main_quit();
}

class DialoguesGtk : public DialoguesMiseAJour {
 public:
  explicit DialoguesGtk(GtkWindow* fenetre) : fenetre_(fenetre) {}

  bool proposerInstallation(const std::string& titre, const std::string& texte) override {
    return demander(fenetre_, GTK_MESSAGE_QUESTION, titre, texte, "_Plus tard", "_Installer");
  }

  bool proposerRedemarrage(const std::string& titre, const std::string& texte) override {
    if (!demander(fenetre_, GTK_MESSAGE_QUESTION, titre, texte, "_Plus tard", "_Redémarrer")) return false;
    // gtk_main_quit belongs on the main thread, so the restart is queued there; true is returned
    // without waiting for it.
    g_main_context_invoke(
        nullptr,
        [](gpointer) {
          redemarrer();
          return G_SOURCE_REMOVE;
        },
        nullptr);
    return true;
  }

  void informer(const std::string& texte) override {
    demander(fenetre_, GTK_MESSAGE_INFO, "Mise à jour de Grivon", texte, nullptr, "_Fermer");
  }

 private:
  GtkWindow* fenetre_;
};

// Debian's package tools through the system's privilege prompt; where there is none, or the author
// declines it, the verified package is kept for the author to install.
class InstallateurDebian : public Installateur {
 public:
  ResultatInstallation installer(const PaquetTelecharge& paquet) override {
    gchar* pkexec = g_find_program_in_path("pkexec");
    if (!pkexec) return ResultatInstallation::gardee;
    // This very program takes the privileged step: pkexec asks for the administrator's password.
    std::error_code erreurChemin;
    std::string programme = std::filesystem::read_symlink("/proc/self/exe", erreurChemin).string();
    std::string option(optionEtapePrivilegiee);
    std::string chemin = paquet.fichier.string();
    std::string signature = paquet.signature;
    std::string version = paquet.version;
    gchar* argv[] = {pkexec,           programme.data(), option.data(), chemin.data(),
                     signature.data(), version.data(),   nullptr};
    gint statut = 0;
    GError* erreur = nullptr;
    // Blocks the update thread until the password prompt and the installation are over. A true
    // result only says that pkexec started; how it ended is in statut.
    const bool lance = !erreurChemin && g_spawn_sync(nullptr, argv, nullptr, G_SPAWN_DEFAULT, nullptr,
                                                     nullptr, nullptr, nullptr, &statut, &erreur);
    g_free(pkexec);
    if (!lance) {
      std::cerr << "grivon : mise à jour : " << (erreur ? erreur->message : erreurChemin.message()) << '\n';
      if (erreur) g_error_free(erreur);
      return ResultatInstallation::echec;
    }
    // Any non-zero exit, such as a declined prompt or a 1 or 2 from the privileged step, leaves
    // the package for a manual install.
    return g_spawn_check_wait_status(statut, nullptr) ? ResultatInstallation::installee
                                                      : ResultatInstallation::gardee;
  }
};

}  // namespace

void lancerMiseAJour(const ReglagesMiseAJour& reglages, GtkWindow* fenetre) {
  // The settings are copied since the detached thread outlives this call. The window is a bare
  // pointer, so it has to exist for as long as a dialog may open.
  std::thread([reglages, fenetre] {
    DialoguesGtk dialogues(fenetre);
    InstallateurDebian installateur;
    const IssueMiseAJour issue = deroulerMiseAJour(
        reglages, dialogues, installateur,
        [](const std::string& message) { std::cerr << "grivon : mise à jour : " << message << '\n'; });
    std::cerr << "grivon : mise à jour : " << nomIssue(issue) << '\n';
  }).detach();
}

int etapePrivilegieeMiseAJour(std::string_view paquet, std::string_view signature, std::string_view version) {
  if (geteuid() != 0) {
    std::cerr << "grivon : " << optionEtapePrivilegiee
              << " ne sert qu’à l’étape de la mise à jour lancée par pkexec.\n";
    return 2;
  }
  // The key comes from the build and not from the command line, so the caller of this step cannot
  // choose it. The lambda receives the path of the copy, not the one in paquet.
  const std::string raison = installerCopieVerifiee(
      {std::filesystem::path(paquet), std::string(signature), std::string(version)}, GRIVON_MISE_A_JOUR_CLE,
      std::filesystem::path(dossierProtegeMiseAJour), [](const std::filesystem::path& copie) {
        std::string chemin = copie.string();
        gchar* argv[] = {const_cast<gchar*>("/usr/bin/apt-get"), const_cast<gchar*>("install"),
                         const_cast<gchar*>("-y"), chemin.data(), nullptr};
        gint statut = 0;
        return g_spawn_sync(nullptr, argv, nullptr, G_SPAWN_CHILD_INHERITS_STDIN, nullptr, nullptr, nullptr,
                            nullptr, &statut, nullptr) &&
               g_spawn_check_wait_status(statut, nullptr);
      });
  if (raison.empty()) return 0;
  std::cerr << "grivon : mise à jour refusée : " << raison << ".\n";
  return 1;
}

}  // namespace grivon::coquille
