// Fuzz target: any lines typed by a player, played one after the other in a small game compiled with
// the base library, must neither crash, hang nor grow without bound.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "JouerLignes.hpp"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  auto jeu = grivon::Generateur::genererJeu(partieCompilee());
  if (!jeu) return 0;
  jeu->hasard.semer(7);
  grivon::Lecteur lecteur;
  lecteur.changerJeu(jeu.get());
  for (const std::string_view ligne : fuzz::lignes(texte, nombreMaxCommandes))
    fuzz::jouer(lecteur, ligne, 1000);
  // A solution made of the same lines is replayed too.
  lecteur.setAutoCommandes(texte.substr(0, std::min<std::size_t>(texte.size(), 512)));
  lecteur.lancerAutoTriche();
  return 0;
}
