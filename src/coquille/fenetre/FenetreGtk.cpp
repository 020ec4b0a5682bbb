// The desktop window on Linux: GTK 3 and WebKitGTK (webkit2gtk-4.1). Everything specific to the
// system's window and web view lives here; the answers, the links and the update check are decided
// by portable code.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "coquille/Identite.hpp"
#include "coquille/Navigation.hpp"
#include "coquille/PolitiqueSecurite.hpp"
#include "coquille/ReponseSchema.hpp"
#include "coquille/SessionDurable.hpp"
#include "coquille/TableRessources.hpp"
#include "coquille/fenetre/Fenetre.hpp"
#include "coquille/fenetre/MiseAJourGtk.hpp"

namespace grivon::coquille {

namespace {

// State shared by the GTK and WebKit callbacks, which receive its address as their user data. It
// must therefore stay at the same place, and outlive the window, for as long as the main loop
// runs.
struct Application {
  const OptionsFenetre* options = nullptr;
  GtkWidget* fenetre = nullptr;
  WebKitWebView* vue = nullptr;
  int statut = 0;
  // Set by the first request to end, whether from fermer() or quitter(). Later requests return at
  // once, so the first exit status is the one kept.
  bool fermetureEnCours = false;
};

void fatal(const std::string& message) {
  std::cerr << "grivon : " << message << '\n';
}

// --- The "grivon:" scheme ---

void surRequeteSchema(WebKitURISchemeRequest* requete, gpointer donnees) {
  // An address outside the workshop's origin has no path here and gets a 404 without
  // repondreSchema being asked. The text opened from the command line is passed along so that it
  // can be answered like a resource.
  const auto* app = static_cast<Application*>(donnees);
  const auto chemin = cheminSurOrigine(webkit_uri_scheme_request_get_uri(requete));
  const ReponseSchema reponse = chemin ? repondreSchema(*chemin, app->options->texteOuvert)
                                       : ReponseSchema{404, "text/plain; charset=utf-8", "Introuvable\n"};
  // WebKit may read the stream after this function has returned and reponse is gone, so the body
  // is copied to the heap. The GBytes owns that copy and deletes it when its last reference is
  // dropped.
  auto* copie = new std::string(reponse.corps);
  GBytes* octets = g_bytes_new_with_free_func(
      copie->data(), copie->size(), [](gpointer p) { delete static_cast<std::string*>(p); }, copie);
  GInputStream* flux = g_memory_input_stream_new_from_bytes(octets);
  // The stream holds its own reference to the bytes, and the response below holds one to the
  // stream, so the local references can be released at once.
  g_bytes_unref(octets);
  WebKitURISchemeResponse* resultat =
      webkit_uri_scheme_response_new(flux, static_cast<gint64>(reponse.corps.size()));
  g_object_unref(flux);
  webkit_uri_scheme_response_set_status(resultat, static_cast<guint>(reponse.statut),
                                        reponse.statut == 200 ? "OK" : "Not Found");
  webkit_uri_scheme_response_set_content_type(resultat, reponse.typeContenu.c_str());
  // fetch() sees only the HTTP headers: without Content-Type there, WebAssembly's streaming compilation
  // refuses the engine.
  SoupMessageHeaders* entetes = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(entetes, "Content-Type", reponse.typeContenu.c_str());
  soup_message_headers_replace(entetes, "Content-Security-Policy",
                               std::string(politiqueSecuriteContenu).c_str());
  // The response takes ownership of entetes, which is why it is not released here, unlike
  // resultat.
  webkit_uri_scheme_response_set_http_headers(resultat, entetes);
  webkit_uri_scheme_request_finish_with_response(requete, resultat);
  g_object_unref(resultat);
}

// --- Links ---

void ouvrirDansNavigateur(Application* app, const char* adresse) {
  std::cerr << "grivon : ouverture dans le navigateur : " << adresse << '\n';
  GError* erreur = nullptr;
  // erreur is filled only when the call returns false, so it is read and freed in that branch
  // alone. A failure is reported on the error stream and the window carries on.
  if (!gtk_show_uri_on_window(GTK_WINDOW(app->fenetre), adresse, GDK_CURRENT_TIME, &erreur)) {
    std::cerr << "grivon : le navigateur n’a pas pu ouvrir " << adresse << " : " << erreur->message << '\n';
    g_error_free(erreur);
  }
}

// Called before the web view follows a link or opens a window. Returning FALSE leaves the decision
// to WebKit's default handling; returning TRUE means it was settled here.
gboolean surDecision(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                     gpointer donnees) {
  // A response decision is not a navigation decision, so it must leave before the cast below; the
  // two remaining kinds, navigation and new window, both are.
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  auto* app = static_cast<Application*>(donnees);
  auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(navigation);
  const char* adresse = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const bool nouvelleFenetre = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
  switch (destinationLien(adresse ? adresse : "", nouvelleFenetre)) {
    case DestinationLien::atelier:
      return FALSE;
    case DestinationLien::navigateur:
      ouvrirDansNavigateur(app, adresse);
      break;
    case DestinationLien::refuse:
      std::cerr << "grivon : lien refusé : " << (adresse ? adresse : "") << '\n';
      break;
  }
  // Both the links handed to the browser and the refused ones end here: the page itself must not
  // go anywhere, or the workshop would be replaced in its own window.
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

// --- The end ---

void quitter(Application* app, int statut) {
  if (app->fermetureEnCours) return;
  app->fermetureEnCours = true;
  app->statut = statut;
  gtk_main_quit();
}

// Last step of a closing with a capture: writes the image, then leaves the main loop. The status
// was already set by fermer(), so a failed snapshot is printed but does not change it.
void surCapture(GObject* vue, GAsyncResult* resultat, gpointer donnees) {
  auto* app = static_cast<Application*>(donnees);
  GError* erreur = nullptr;
  cairo_surface_t* image = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(vue), resultat, &erreur);
  if (image) {
    cairo_surface_write_to_png(image, app->options->capture->c_str());
    cairo_surface_destroy(image);
  } else {
    std::cerr << "grivon : capture impossible : " << erreur->message << '\n';
    g_error_free(erreur);
  }
  gtk_main_quit();
}

// The interface saves the work in progress when its page is hidden; closing the window does not hide
// the page by itself, so the window tells it before it goes.
void surPageCachee(GObject*, GAsyncResult*, gpointer donnees) {
  auto* app = static_cast<Application*>(donnees);
  // The capture is taken after the page has handled pagehide and while the window still exists.
  // The snapshot is asynchronous, so leaving the loop is left to surCapture; quitting here would
  // end the program before the image is written.
  if (app->options->capture) {
    webkit_web_view_get_snapshot(app->vue, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE,
                                 nullptr, surCapture, app);
    return;
  }
  gtk_main_quit();
}

// Orderly end, in steps linked by callbacks: the page receives pagehide, surPageCachee follows
// when the script is done, then surCapture if a capture is wanted, and the loop is left. If the
// check passes with 0 and the time limit fires during these steps, the second call returns at once
// and the status stays 0.
void fermer(Application* app, int statut) {
  if (app->fermetureEnCours) return;
  app->fermetureEnCours = true;
  app->statut = statut;
  // The main loop must keep running after this call, since the evaluation only completes through
  // it.
  webkit_web_view_evaluate_javascript(app->vue, "window.dispatchEvent(new PageTransitionEvent('pagehide'))",
                                      -1, nullptr, nullptr, nullptr, surPageCachee, app);
}

gboolean surDemandeFermeture(GtkWidget*, GdkEvent*, gpointer donnees) {
  fermer(static_cast<Application*>(donnees), 0);
  // TRUE stops GTK from destroying the window straight away; the view must survive until the page
  // has run its pagehide handlers.
  return TRUE;
}

gboolean surLimite(gpointer donnees) {
  std::cerr << "grivon : la vérification n’a pas fini à temps\n";
  fermer(static_cast<Application*>(donnees), sortieLimiteAtteinte);
  // The limit fires once: G_SOURCE_REMOVE takes the timer out of the loop.
  return G_SOURCE_REMOVE;
}

void surPageMorte(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer donnees) {
  std::cerr << "grivon : le processus de la page s’est arrêté\n";
  quitter(static_cast<Application*>(donnees), sortiePageMorte);
}

// The check script reports {fini, reussi, detail}; anything else it posts is a step, printed as it is.
void surMessageEssai(WebKitUserContentManager*, WebKitJavascriptResult* resultat, gpointer donnees) {
  auto* app = static_cast<Application*>(donnees);
  JSCValue* valeur = webkit_javascript_result_get_js_value(resultat);
  // Only objects carry the three properties; a bare string or number is dropped without being
  // printed.
  if (!jsc_value_is_object(valeur)) return;
  JSCValue* fini = jsc_value_object_get_property(valeur, "fini");
  JSCValue* reussi = jsc_value_object_get_property(valeur, "reussi");
  JSCValue* detail = jsc_value_object_get_property(valeur, "detail");
  char* texte = jsc_value_to_string(detail);
  std::cout << "ESSAI " << (jsc_value_to_boolean(reussi) ? "REUSSI " : "ECHOUE ") << texte << std::endl;
  g_free(texte);
  // Only a message whose fini is true closes the window: {fini: true, reussi: true} gives status
  // 0, {fini: true, reussi: false} gives sortieEssaiEchoue, and one without fini leaves the check
  // running, as an undefined property reads as false.
  if (jsc_value_to_boolean(fini)) fermer(app, jsc_value_to_boolean(reussi) ? 0 : sortieEssaiEchoue);
  g_object_unref(fini);
  g_object_unref(reussi);
  g_object_unref(detail);
}

// --- Making the window ---

void poserIcone(GtkWindow* fenetre) {
  const Ressource* icone = trouverRessource("/coquille/icones/icon.ico");
  // The icon is optional: when the table has none, or its bytes cannot be decoded, the window
  // opens without it.
  if (!icone) return;
  const std::string octets = decompresser(*icone);
  GdkPixbufLoader* lecteur = gdk_pixbuf_loader_new();
  if (gdk_pixbuf_loader_write(lecteur, reinterpret_cast<const guchar*>(octets.data()), octets.size(),
                              nullptr) &&
      gdk_pixbuf_loader_close(lecteur, nullptr)) {
    // The image belongs to the loader; the window takes its own reference, so the loader can be
    // released just after.
    if (GdkPixbuf* image = gdk_pixbuf_loader_get_pixbuf(lecteur)) gtk_window_set_icon(fenetre, image);
  }
  g_object_unref(lecteur);
}

// Keeps data and cache in separate folders. With dossierDonnees set to "/tmp/x" they are
// "/tmp/x/donnees" and "/tmp/x/cache", which leaves the author's own folders untouched; otherwise
// each is a subfolder named nomPaquet in the user's data or cache folder. The caller owns the
// result.
WebKitWebsiteDataManager* gestionnaireDonnees(const OptionsFenetre& options) {
  const std::filesystem::path donnees = options.dossierDonnees
                                            ? *options.dossierDonnees / "donnees"
                                            : std::filesystem::path(g_get_user_data_dir()) / nomPaquet;
  const std::filesystem::path cache = options.dossierDonnees
                                          ? *options.dossierDonnees / "cache"
                                          : std::filesystem::path(g_get_user_cache_dir()) / nomPaquet;
  return webkit_website_data_manager_new("base-data-directory", donnees.c_str(), "base-cache-directory",
                                         cache.c_str(), nullptr);
}

// Builds the context that the view will run in; the caller owns it. The context keeps its own
// reference to the data manager, and it keeps app as the data of each scheme request.
WebKitWebContext* contexteWeb(Application* app) {
  WebKitWebsiteDataManager* donnees = gestionnaireDonnees(*app->options);
  WebKitWebContext* contexte = webkit_web_context_new_with_website_data_manager(donnees);
  g_object_unref(donnees);
  // The sandbox has to be chosen before the context starts its first web process, hence here,
  // before any view exists.
  webkit_web_context_set_sandbox_enabled(contexte, TRUE);
  // The scheme exists before any page does. Secure, so the page is a secure context; never "local",
  // which would stop the interface's module scripts.
  webkit_web_context_register_uri_scheme(contexte, std::string(schemaAtelier).c_str(), surRequeteSchema, app,
                                         nullptr);
  WebKitSecurityManager* securite = webkit_web_context_get_security_manager(contexte);
  webkit_security_manager_register_uri_scheme_as_secure(securite, std::string(schemaAtelier).c_str());
  // Lets pages make cross-origin requests to this scheme under the CORS rules, instead of having
  // them refused outright.
  webkit_security_manager_register_uri_scheme_as_cors_enabled(securite, std::string(schemaAtelier).c_str());
  return contexte;
}

// Prepares the scripts injected into the top frame. The session script goes in at document start,
// so its storage hooks are in place before the interface reads or writes its session; the check
// script waits for document end. The caller owns the result.
WebKitUserContentManager* contenuUtilisateur(Application* app) {
  WebKitUserContentManager* contenu = webkit_user_content_manager_new();
  WebKitUserScript* session =
      webkit_user_script_new(std::string(scriptSessionDurable).c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(contenu, session);
  webkit_user_script_unref(session);
  if (app->options->scriptEssai) {
    // The signal's detail must match the handler's name registered on the next line, and
    // connecting first ensures that no message arrives without a listener. Without a check script
    // the page has no such channel to the window.
    g_signal_connect(contenu, "script-message-received::grivon", G_CALLBACK(surMessageEssai), app);
    webkit_user_content_manager_register_script_message_handler(contenu, "grivon");
    WebKitUserScript* essai =
        webkit_user_script_new(app->options->scriptEssai->c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_END, nullptr, nullptr);
    webkit_user_content_manager_add_script(contenu, essai);
    webkit_user_script_unref(essai);
  }
  return contenu;
}

bool creerFenetre(Application* app) {
  WebKitWebContext* contexte = contexteWeb(app);
  WebKitUserContentManager* contenu = contenuUtilisateur(app);
  // The context and the content manager can only be given while the view is being constructed,
  // hence g_object_new with properties. The view then holds its own references, so both local ones
  // are dropped, even when no view was made.
  GtkWidget* vue = GTK_WIDGET(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", contexte, "user-content-manager", contenu, nullptr));
  g_object_unref(contexte);
  g_object_unref(contenu);
  if (!vue) {
    fatal("impossible de créer la vue web de la fenêtre.");
    return false;
  }
  app->vue = WEBKIT_WEB_VIEW(vue);
  WebKitSettings* reglages = webkit_web_view_get_settings(app->vue);
  // The page's console is echoed to standard output only during a check, next to the ESSAI lines.
  webkit_settings_set_enable_write_console_messages_to_stdout(reglages,
                                                              app->options->scriptEssai.has_value());
  // A page's request for a new window always reaches surDecision, which sends it to the browser: no
  // window is ever made here, and links opened by the page's scripts are not lost to a popup blocker.
  webkit_settings_set_javascript_can_open_windows_automatically(reglages, TRUE);
  g_signal_connect(vue, "decide-policy", G_CALLBACK(surDecision), app);
  g_signal_connect(vue, "web-process-terminated", G_CALLBACK(surPageMorte), app);

  app->fenetre = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* fenetre = GTK_WINDOW(app->fenetre);
  gtk_window_set_title(fenetre, std::string(titreFenetre).c_str());
  gtk_window_set_default_size(fenetre, largeurFenetre, hauteurFenetre);
  gtk_window_set_resizable(fenetre, TRUE);
  gtk_window_set_decorated(fenetre, TRUE);
  gtk_window_set_focus_on_map(fenetre, TRUE);
  gtk_window_set_keep_above(fenetre, FALSE);
  gtk_window_set_skip_taskbar_hint(fenetre, FALSE);
  gtk_window_set_role(fenetre, "main");
  poserIcone(fenetre);
  // The window takes ownership of the view here, so app->vue is a plain pointer, valid as long as
  // the window exists.
  gtk_container_add(GTK_CONTAINER(fenetre), vue);
  g_signal_connect(fenetre, "delete-event", G_CALLBACK(surDemandeFermeture), app);
  gtk_widget_show_all(app->fenetre);
  gtk_window_present(fenetre);
  return true;
}

}  // namespace

int ouvrirFenetre(const OptionsFenetre& options) {
  // Both names are set before GTK starts, because GDK uses the program name to identify the
  // windows to the desktop.
  g_set_prgname(std::string(nomPaquet).c_str());
  g_set_application_name(std::string(titreFenetre).c_str());
  // gtk_init_check returns false without a display, where gtk_init would end the process and leave
  // no chance to print the message or return a status.
  if (!gtk_init_check(nullptr, nullptr)) {
    fatal(
        "impossible d’ouvrir la fenêtre : aucun écran n’est accessible (DISPLAY ou WAYLAND_DISPLAY). "
        "« grivon servir » sert l’atelier à un navigateur.");
    return sortieFenetreImpossible;
  }
  // app lives on this stack frame and is handed to the callbacks by address. That holds because
  // gtk_main() below runs them before this function returns; options is likewise only pointed to
  // and must last as long.
  Application app;
  app.options = &options;
  if (!creerFenetre(&app)) return sortieFenetreImpossible;
  // The start page is the table's index.html, asked for as the root: the interface reads any other last
  // segment of its address as the name of a model to open.
  const std::string adresse =
      std::string(origineAtelier) + (options.texteOuvert ? std::string(modeleFichierOuvert) : "");
  // This only starts the load: the requests reach surRequeteSchema once the main loop runs.
  webkit_web_view_load_uri(app.vue, adresse.c_str());
  // Zero or a negative limit sets no timer, so the window stays open until something else closes
  // it.
  if (options.limiteSecondes > 0)
    g_timeout_add_seconds(static_cast<guint>(options.limiteSecondes), surLimite, &app);
  if (options.miseAJour) lancerMiseAJour(*options.miseAJour, GTK_WINDOW(app.fenetre));
  // Blocks until quitter(), surPageCachee or surCapture calls gtk_main_quit(); statut has been set
  // by then.
  gtk_main();
  return app.statut;
}

}  // namespace grivon::coquille
