#include "editeur/CompilationAtelier.hpp"

#include <algorithm>

#include "compilateur/Compilateur.hpp"
#include "generateur/Generateur.hpp"

namespace grivon {

MessageCompilation lireMessageCompilation(std::string_view erreur) {
  // The compiler writes the line on five digits followed by " : ".
  constexpr std::size_t chiffres = 5;
  constexpr std::string_view separateur = " : ";
  MessageCompilation message{0, std::string(erreur)};
  if (erreur.size() < chiffres + separateur.size() ||
      erreur.substr(chiffres, separateur.size()) != separateur) {
    return message;
  }
  int ligne = 0;
  for (std::size_t i = 0; i < chiffres; ++i) {
    const char c = erreur[i];
    if (c < '0' || c > '9') return message;
    ligne = ligne * 10 + (c - '0');
  }
  message.ligne = ligne;
  return message;
}

void trierActions(std::vector<Action>& actions) {
  // std::string compares bytes, and UTF-8 byte order is code point order.
  std::stable_sort(actions.begin(), actions.end(), [](const Action& a, const Action& b) {
    if (a.infinitif != b.infinitif) return a.infinitif < b.infinitif;
    if (a.ceci != b.ceci) return !a.ceci;
    return !a.cela && b.cela;
  });
}

std::unique_ptr<CompilationAtelier> compilerDansAtelier(std::string_view scenario,
                                                        std::optional<std::string> bibliotheque) {
  auto compilation = std::make_unique<CompilationAtelier>();
  const LecteurRessource lecteur = [&bibliotheque](std::string_view chemin) -> std::optional<std::string> {
    if (chemin == Compilateur::cheminCommandesDeBase) return bibliotheque;
    return std::nullopt;
  };
  compilation->resultat = Compilateur::analyserScenario(scenario, false, lecteur);
  trierActions(compilation->resultat.actions);
  compilation->jeu = Generateur::genererJeu(compilation->resultat);
  compilation->messages.reserve(compilation->resultat.erreurs.size());
  for (const std::string& erreur : compilation->resultat.erreurs) {
    compilation->messages.push_back(lireMessageCompilation(erreur));
  }
  for (const std::string& avertissement : compilation->resultat.avertissements) {
    compilation->avertissements.push_back(lireMessageCompilation(avertissement));
  }
  return compilation;
}

}  // namespace grivon
