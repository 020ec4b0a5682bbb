// Fuzz target: any lines typed by a player, played one after the other in a small game compiled with
// the base library, must neither crash, hang nor grow without bound.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "compilateur/Compilateur.hpp"
#include "generateur/Generateur.hpp"
#include "lecteur/Lecteur.hpp"

namespace {

constexpr std::size_t nombreMaxCommandes = 40;

std::string lireFichier(const std::string& chemin) {
  std::ifstream flux(chemin, std::ios::binary);
  std::ostringstream contenu;
  contenu << flux.rdbuf();
  return contenu.str();
}

// The game is compiled once; each input plays a freshly generated copy of it.
const grivon::ResultatCompilation& partieCompilee() {
  static const grivon::ResultatCompilation resultat = [] {
    const std::string bibliotheque = lireFichier(GRIVON_RACINE "/ressources/modeles/commandes.gvn");
    const grivon::LecteurRessource lecteur = [&bibliotheque](std::string_view) -> std::optional<std::string> {
      return bibliotheque;
    };
    return grivon::Compilateur::analyserScenario(lireFichier(GRIVON_RACINE "/fuzz/parties/manoir.gvn"), false,
                                                 lecteur);
  }();
  return resultat;
}

void jouer(grivon::Lecteur& lecteur, std::string_view ligne) {
  lecteur.setCommande(std::string(ligne));
  lecteur.onKeyDownEnter();
  // Pauses are continued and deferred actions (replays included) run, as a view would do them.
  for (int tour = 0; tour < 1000 && (lecteur.sortieEnAttente() || !lecteur.actionsDifferees().empty());
       ++tour) {
    if (lecteur.sortieEnAttente()) lecteur.onKeyDown();
    lecteur.executerActionsDifferees();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  auto jeu = grivon::Generateur::genererJeu(partieCompilee());
  if (!jeu) return 0;
  jeu->hasard.semer(7);
  grivon::Lecteur lecteur;
  lecteur.changerJeu(jeu.get());
  std::size_t debut = 0;
  for (std::size_t n = 0; n < nombreMaxCommandes && debut <= texte.size(); ++n) {
    const std::size_t fin = std::min(texte.find('\n', debut), texte.size());
    jouer(lecteur, texte.substr(debut, fin - debut));
    debut = fin + 1;
  }
  // A solution made of the same lines is replayed too.
  lecteur.setAutoCommandes(texte.substr(0, std::min<std::size_t>(texte.size(), 512)));
  lecteur.lancerAutoTriche();
  return 0;
}
