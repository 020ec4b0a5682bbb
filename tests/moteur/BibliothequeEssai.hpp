#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ResultatTourEssai.hpp"
#include "compilateur/Compilateur.hpp"
#include "generateur/Generateur.hpp"
#include "lecteur/MoteurLecteur.hpp"
#include "modele/Jeu.hpp"
#include "modele/Regle.hpp"
#include "moteur/ElementsJeuUtils.hpp"

namespace grivon::essai {

// The base command library as shipped, served under the path every host asks for.
inline const std::string& texteBibliotheque() {
  static const std::string texte = [] {
    std::ifstream flux(std::filesystem::path(GRIVON_RACINE) / "ressources" / "modeles" / "commandes.gvn",
                       std::ios::binary);
    std::ostringstream contenu;
    contenu << flux.rdbuf();
    return contenu.str();
  }();
  return texte;
}

inline std::optional<std::string> lireRessourceBibliotheque(std::string_view chemin) {
  if (chemin != "assets/modeles/commandes.gvn") return std::nullopt;
  return texteBibliotheque();
}

// A game compiled with the base commands in front of it, started as the player view starts it (the
// "commencer le jeu" rules around a first look), then played one command at a time. Each answer is the
// engine's, before its conversion to HTML.
struct PartieBibliotheque {
  std::vector<std::string> erreurs;
  std::unique_ptr<Jeu> jeu;
  std::unique_ptr<MoteurLecteur> moteur;
  std::unique_ptr<ElementsJeuUtils> eju;  // only to look at the game between turns

  explicit PartieBibliotheque(const std::string& scenario) {
    const ResultatCompilation resultat =
        Compilateur::analyserScenario(scenario, false, lireRessourceBibliotheque);
    erreurs = textesAvecLigne(resultat.erreurs);
    jeu = Generateur::genererJeu(resultat);
    jeu->hasard.semer(7);
    moteur = std::make_unique<MoteurLecteur>(*jeu, false);
    eju = std::make_unique<ElementsJeuUtils>(*jeu);
    const Evenement commencer = Evenement::commencerJeu();
    moteur->executerDeclenchements(moteur->avant(commencer));
    moteur->majPresenceEtAdjacence();
    moteur->regarder();
    jeu->commence = true;
    moteur->executerDeclenchements(moteur->apres(commencer));
  }

  std::string jouer(std::string_view commande) { return enTexte(moteur->executerCommande(commande)); }

  // Where the objects of that name are, one "<quantity> <preposition> <holder>" per stack, in game order;
  // "retiré" when none is left in the game.
  std::string ou(std::string_view nom) const {
    std::string texte;
    for (const auto& objet : jeu->objets) {
      if (objet->nom != nom || !objet->position) continue;
      std::string detenteur;
      if (objet->position->cibleType == EClasseRacine::lieu) {
        for (const auto& lieu : jeu->lieux) {
          if (lieu->id == objet->position->cibleId) detenteur = lieu->nom;
        }
      } else {
        for (const auto& autre : jeu->objets) {
          if (autre->id == objet->position->cibleId) detenteur = autre->nom;
        }
      }
      if (!texte.empty()) texte += " + ";
      texte += std::to_string(objet->quantite().value_or(0)) + " " +
               std::string(PositionObjet::prepositionSpacialeToString(objet->position->pre)) + " " +
               detenteur;
    }
    return texte.empty() ? "retiré" : texte;
  }

  // Whether the first object of that name has the state.
  bool a(std::string_view nom, std::string_view etat) const {
    for (const auto& objet : jeu->objets) {
      if (objet->nom == nom) return jeu->etats.possedeEtatElement(objet.get(), etat, *eju);
    }
    ADD_FAILURE() << "objet absent de la partie: " << nom;
    return false;
  }
};

// The answer as the player reads it: the player view drops the line breaks at both ends ("{N}", "{U}"), and
// text production ends each sentence with "{N}".
inline std::string sansSautsAuxBouts(std::string texte) {
  while (texte.starts_with("{N}") || texte.starts_with("{U}")) texte.erase(0, 3);
  while (texte.ends_with("{N}") || texte.ends_with("{U}")) texte.erase(texte.size() - 3);
  return texte;
}

// A text as written in the library, as the compiler stores it: a narrow no-break space before "?" and "!".
inline std::string typographie(std::string texte) {
  for (const std::string_view signe : {"?", "!"}) {
    const std::string avant = " " + std::string(signe);
    const std::string apres = "\u202F" + std::string(signe);
    for (std::size_t i = texte.find(avant); i != std::string::npos; i = texte.find(avant, i + apres.size())) {
      texte.replace(i, avant.size(), apres);
    }
  }
  return texte;
}

// One command and its exact answer, without the line breaks at its ends.
struct Tour {
  std::string commande;
  std::string reponse;
};

// A state expected on an object at the end of the game.
struct EtatAttendu {
  std::string objet;
  std::string etat;
  bool present;
};

// A small scenario, the commands played in order in one game, then where some objects are and which
// states they have.
struct CasPartie {
  std::string nom;
  std::string scenario;
  std::vector<Tour> tours;
  std::vector<std::pair<std::string, std::string>> positions = {};
  std::vector<EtatAttendu> etats = {};
};

inline void jouerCas(const std::vector<CasPartie>& cas) {
  for (const CasPartie& partieCas : cas) {
    SCOPED_TRACE(partieCas.nom);
    PartieBibliotheque partie(partieCas.scenario);
    EXPECT_EQ(partie.erreurs, std::vector<std::string>{});
    for (const Tour& tour : partieCas.tours) {
      SCOPED_TRACE(tour.commande);
      EXPECT_EQ(sansSautsAuxBouts(partie.jouer(tour.commande)), typographie(tour.reponse));
    }
    for (const auto& [objet, position] : partieCas.positions) {
      EXPECT_EQ(partie.ou(objet), position) << objet;
    }
    for (const EtatAttendu& etat : partieCas.etats) {
      EXPECT_EQ(partie.a(etat.objet, etat.etat), etat.present) << etat.objet << " " << etat.etat;
    }
  }
}

}  // namespace grivon::essai
