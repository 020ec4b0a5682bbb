#pragma once

#include <gtk/gtk.h>

#include "coquille/miseajour/DeroulementMiseAJour.hpp"

namespace grivon::coquille {

// Starts the update attempt on a background thread; its questions are GTK dialogs over the window, asked
// on the main thread, and a verified package is installed with the system's privilege prompt.
void lancerMiseAJour(const ReglagesMiseAJour& reglages, GtkWindow* fenetre);

}  // namespace grivon::coquille
