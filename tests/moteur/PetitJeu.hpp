/*
 * Builds a playable world without the compiler, so an engine test can set up exactly the elements,
 * links and states it needs. The `ajouter…` methods hand each new element to `jeu` and return a
 * reference, which the test then passes to `placer`, `relier` or `ajouter` before querying states
 * with `a` or `etatsDe`. `ConsoleCapturee` is independent of the game: it redirects the console to
 * a list shared by the whole program.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commun/Console.hpp"
#include "modele/Jeu.hpp"
#include "moteur/ElementsJeuUtils.hpp"

namespace grivon::essai {

// A tiny hand-built game: places and objects are added one by one, with the player standing in the
// first place. Ids come from the game's counter, as in a generated game.
struct PetitJeu {
  Jeu jeu;
  // Built from `jeu`, so it must stay declared after it: members are initialised in declaration
  // order.
  ElementsJeuUtils eju{jeu};
  Lieu* salon = nullptr;
  Objet* joueur = nullptr;

  PetitJeu() {
    salon = &ajouterLieu("le ", "salon");
    joueur = &ajouterObjet("le ", "joueur", "joueurs", &ClassesRacines::Vivant);
    placer(*joueur, PrepositionSpatiale::dans, *salon);
    jeu.joueur = joueur;
  }

  Lieu& ajouterLieu(std::optional<std::string> determinant, const std::string& nom, Genre genre = Genre::m) {
    auto lieu =
        std::make_unique<Lieu>(jeu.nextID++, nom, GroupeNominal{std::move(determinant), nom, std::nullopt},
                               nom, &ClassesRacines::Lieu);
    lieu->genre = genre;
    lieu->nombre = Nombre::s;
    // The list holds pointers, so the returned reference stays valid when later places make the
    // list grow.
    jeu.lieux.push_back(std::move(lieu));
    return *jeu.lieux.back();
  }

  // An object whose singular form is the noun group and whose plural form has `nomPluriel`.
  Objet& ajouterObjet(const std::string& determinant, const std::string& nom, const std::string& nomPluriel,
                      const Classe* classe = &ClassesRacines::Objet, Genre genre = Genre::m, int quantite = 1,
                      Nombre nombre = Nombre::s, std::optional<std::string> epithete = std::nullopt) {
    // With the epithet "rouge", "pomme" is stored under the name "pomme rouge"; without one the
    // name stays as given.
    const std::string nomComplet = epithete ? nom + " " + *epithete : nom;
    auto objet = std::make_unique<Objet>(jeu.nextID++, nomComplet, GroupeNominal{determinant, nom, epithete},
                                         classe, quantite, genre, nombre);
    objet->intituleS = GroupeNominal{determinant, nom, epithete};
    objet->intituleP = GroupeNominal{"les ", nomPluriel, epithete};
    jeu.objets.push_back(std::move(objet));
    return *jeu.objets.back();
  }

  Compteur& ajouterCompteur(const std::string& nom) {
    jeu.compteurs.push_back(std::make_unique<Compteur>(nom, 0));
    return *jeu.compteurs.back();
  }

  static void placer(Objet& objet, PrepositionSpatiale pre, const ElementJeu& cible) {
    // A target that is not a `Lieu` is recorded as an object, whatever its class.
    const bool dansUnLieu = dynamic_cast<const Lieu*>(&cible) != nullptr;
    objet.position = PositionObjet{pre, dansUnLieu ? EClasseRacine::lieu : EClasseRacine::objet, cible.id};
  }

  // Links one way only: coming back needs a second call with the opposite direction. The caller
  // states the neighbour's type, which is not deduced here.
  static void relier(Lieu& depuis, ELocalisation direction, const ElementJeu& voisin, EClasseRacine type) {
    depuis.voisins.push_back(Voisin{voisin.id, type, direction});
  }

  void ajouter(ElementJeu& element, std::initializer_list<std::string_view> etats, bool forcer = false) {
    for (const std::string_view etat : etats) jeu.etats.ajouterEtatElement(element, etat, forcer);
  }

  bool a(const ElementJeu& element, std::string_view etat) {
    return jeu.etats.possedeEtatElement(&element, etat, eju);
  }

  std::vector<std::string> noms(const std::vector<const Etat*>& etats) const {
    std::vector<std::string> liste;
    for (const Etat* etat : etats) liste.push_back(etat->nom);
    return liste;
  }

  std::vector<std::string> etatsDe(const ElementJeu& element) const {
    return noms(jeu.etats.obtenirEtatsElementJeu(element));
  }
};

// Collects the developer console's messages for as long as it lives.
class ConsoleCapturee {
 public:
  ConsoleCapturee() {
    // The list outlives each capture, so messages left by an earlier test must go before listening
    // starts.
    messages().clear();
    console::definirSortie(&recevoir);
  }
  ~ConsoleCapturee() { console::definirSortie(nullptr); }
  ConsoleCapturee(const ConsoleCapturee&) = delete;
  ConsoleCapturee& operator=(const ConsoleCapturee&) = delete;

  const std::vector<std::string>& lus() const { return messages(); }
  bool contient(std::string_view debut) const {
    for (const std::string& message : messages()) {
      if (message.starts_with(debut)) return true;
    }
    return false;
  }

 private:
  // The console is given a static function, which has no instance to write to, hence this static
  // list. Two captures alive together would share it, and the second would empty it.
  static std::vector<std::string>& messages() {
    static std::vector<std::string> recus;
    return recus;
  }
  static void recevoir(NiveauConsole, std::string_view message) { messages().emplace_back(message); }
};

}  // namespace grivon::essai
