#pragma once

#include <gtk/gtk.h>

#include <string_view>

#include "coquille/miseajour/DeroulementMiseAJour.hpp"

namespace grivon::coquille {

// Starts the update attempt on a background thread; its questions are GTK dialogs over the window, asked
// on the main thread, and a verified package is installed with the system's privilege prompt.
void lancerMiseAJour(const ReglagesMiseAJour& reglages, GtkWindow* fenetre);

// The option of the window's program that runs the update's privileged step (through pkexec, as root):
// PAQUET SIGNATURE VERSION follow it. The package is copied to a folder only root may write, verified
// there again with the build's key, and installed by apt-get from that copy. Gives the exit status.
inline constexpr std::string_view optionEtapePrivilegiee = "--installer-mise-a-jour";
int etapePrivilegieeMiseAJour(std::string_view paquet, std::string_view signature, std::string_view version);

}  // namespace grivon::coquille
