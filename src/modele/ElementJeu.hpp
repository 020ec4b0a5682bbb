#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "langue/Genre.hpp"
#include "modele/Enumerations.hpp"
#include "modele/Intitule.hpp"

namespace grivon {

struct Reaction;

// A named value of an element; texts such as the description are properties too.
struct ProprieteElement {
  std::string nom;
  TypeValeur type = TypeValeur::inconnu;
  std::string valeur;   // numbers are kept as decimal text
  int nbAffichage = 0;  // how many times the text was shown

  const std::string& enTexte() const { return nom; }
};

// What an element allows the player to do ("il permet d’ouvrir la porte").
struct Capacite {
  std::string verbe;
  std::optional<std::string> complement;
};

// The common base of places and objects in a running game.
struct ElementJeu : Intitule {
  int id = 0;
  std::optional<Genre> genre;
  std::optional<Nombre> nombre;
  int ligne = 0;  // of the scenario sentence that declared it, 0 for the elements Grivon adds
  std::optional<GroupeNominal> intituleS;
  std::optional<GroupeNominal> intituleP;
  std::vector<ProprieteElement> proprietes;
  std::vector<int> etats;  // ids of the states the element has
  std::vector<Capacite> capacites;
  std::optional<std::vector<GroupeNominal>> synonymes;  // absent when there are none

  ElementJeu() = default;
  ElementJeu(int sonId, std::string sonNom, std::optional<GroupeNominal> sonIntitule, const Classe* saClasse)
      : Intitule(std::move(sonNom), std::move(sonIntitule), saClasse), id(sonId) {}

  // A property by exact name, or nullptr.
  ProprieteElement* propriete(std::string_view nomPropriete);
  const ProprieteElement* propriete(std::string_view nomPropriete) const;
  // Updates the value of an existing property, or appends a new one of the given type.
  void definirPropriete(std::string_view nomPropriete, TypeValeur type, std::string valeur);

  // Accessors of the properties every element may have.
  std::optional<int> quantite() const;
  void setQuantite(int valeur);
  std::optional<std::string> titre() const { return valeurDe("titre"); }
  void setTitre(std::string valeur) { definirPropriete("titre", TypeValeur::mots, std::move(valeur)); }
  std::optional<std::string> description() const { return valeurDe("description"); }
  void setDescription(std::string valeur) {
    definirPropriete("description", TypeValeur::mots, std::move(valeur));
  }
  std::optional<std::string> apercu() const { return valeurDe("aperçu"); }
  void setApercu(std::string valeur) { definirPropriete("aperçu", TypeValeur::mots, std::move(valeur)); }
  std::optional<std::string> texte() const { return valeurDe("texte"); }
  void setTexte(std::string valeur) { definirPropriete("texte", TypeValeur::mots, std::move(valeur)); }
  std::optional<int> nbAffichageDescription() const { return nbAffichageDe("description"); }
  std::optional<int> nbAffichageApercu() const { return nbAffichageDe("aperçu"); }
  std::optional<int> nbAffichageTexte() const { return nbAffichageDe("texte"); }

 private:
  std::optional<std::string> valeurDe(std::string_view nomPropriete) const;
  std::optional<int> nbAffichageDe(std::string_view nomPropriete) const;
};

// Where an object is: a preposition and the place or object that holds it.
struct PositionObjet {
  PrepositionSpatiale pre = PrepositionSpatiale::inconnu;
  EClasseRacine cibleType = EClasseRacine::lieu;  // lieu or objet
  int cibleId = 0;

  // "à l’intérieur…" counts as dans; otherwise the first word decides ("sûr" is read as "sur").
  static PrepositionSpatiale getPrepositionSpatiale(std::string_view texte);
  static std::string_view prepositionSpacialeToString(PrepositionSpatiale pre);
};

struct Objet : ElementJeu {
  std::optional<std::vector<Reaction>> reactions;
  std::optional<PositionObjet> position;  // obstacles and doors stand between places and have none
  std::optional<int> idOriginal;          // the thing this object is an exemplar of

  // The quantity is stored through its accessor, so "quantité" is the first property of every object.
  Objet(int id, std::string nom, std::optional<GroupeNominal> intitule, const Classe* classe, int quantite,
        std::optional<Genre> genre, std::optional<Nombre> nombre);
  ~Objet() override;
  Objet(const Objet&);
  Objet& operator=(const Objet&);

  static const std::string& objetIntitule(const Objet& objet) { return objet.nom; }
};

// One neighbour of a place: a place, a door or an obstacle, in a direction.
struct Voisin {
  int id = 0;
  EClasseRacine type = EClasseRacine::lieu;  // lieu, porte or obstacle
  ELocalisation localisation = ELocalisation::inconnu;
};

struct Lieu : ElementJeu {
  std::vector<Voisin> voisins;

  // The title is stored through its accessor, so "titre" is the first property of every place.
  Lieu(int id, std::string nom, std::optional<GroupeNominal> intitule, std::string titre,
       const Classe* classe = &ClassesRacines::Lieu);
};

// A counter of the game; the engine also makes temporary ones to carry computed numbers.
struct Compteur : Intitule {
  double valeur = 0;

  explicit Compteur(std::string nom, double valeur = 0, std::optional<GroupeNominal> intitule = std::nullopt,
                    const Classe* classe = &ClassesRacines::Compteur);
};

// The object as the developer console shows it in internal errors: id, name, states and position.
std::string serialiserObjet(const Objet& objet);

// "un ", "une ", "des ", "du ", "de la ", "de l’" according to gender, number and first letter.
std::string determinantIndefini(const ElementJeu& element);

}  // namespace grivon
