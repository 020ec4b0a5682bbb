#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "langue/Genre.hpp"
#include "modele/ContexteEtats.hpp"
#include "modele/ElementJeu.hpp"
#include "modele/GroupeNominal.hpp"
#include "modele/Intitule.hpp"
#include "modele/Jeu.hpp"
#include "moteur/IndexNoms.hpp"

namespace grivon {

// The engine's view of one running game: where the player is, what is present, which places are next
// to the current one, what an element contains, which elements a noun group designates, and how an
// element is named in a sentence. It keeps no state of its own: every answer is computed from the game
// at the time of the call. It also keeps the derived states "présent" and "adjacent" up to date.
class ElementsJeuUtils : public ContexteEtats {
 public:
  explicit ElementsJeuUtils(Jeu& jeu, bool verbeux = false) : jeu_(jeu), verbeux_(verbeux) {}

  Jeu& jeu() const { return jeu_; }
  bool verbeux() const { return verbeux_; }

  // --- Naming ---

  // The element as declared: "la veste rouge", or its name when it has no noun group.
  static std::string calculerIntituleGenerique(const Intitule& element, bool majuscule);
  // The element as a sentence names it: "une veste" while it is intact, "la veste" once moved or when
  // `forcerDefini`, "3 pommes", "des pommes", "de la farine"…
  std::string calculerIntituleElement(const ElementJeu& element, bool majuscule, bool forcerDefini,
                                      std::optional<Nombre> forcerNombre = std::nullopt);
  // "un ", "une ", "des ", "du ", "de la ", "de l’" according to gender, number and first letter.
  static std::string trouverDeterminantIndefini(const ElementJeu& element) {
    return determinantIndefini(element);
  }

  // --- Position and neighbourhood ---

  // The place where the player is (marked "visité" at every call), or null.
  Lieu* curLieu() override;
  // The id of the place where the object ultimately is, or absent.
  std::optional<int> getLieuObjet(const Objet* objet);
  Lieu* getLieu(int id) const;
  Objet* getObjet(int id) const override;
  // The id of the first neighbour of the current place of that kind in that direction, or -1.
  int getVoisinDirectionID(const Localisation& direction, EClasseRacine type);
  int getVoisinDirectionID(ELocalisation direction, EClasseRacine type);
  // The neighbouring places of `lieu` whose exit no closed invisible door or covering obstacle hides.
  std::vector<Voisin> getLieuxVoisinsVisibles(const Lieu& lieu);
  bool estLieuAccessible(const Lieu& lieu) override;
  void majAdjacenceLieux();
  void majAdjacenceLieu(Lieu& lieu);
  void majPresenceDesObjets();
  void majPresenceObjet(Objet& objet);
  // After the player went from `ancienLieu` to wherever it is now: presence and adjacency of what
  // surrounds the two places, instead of the whole world. Returns how many objects were looked at.
  std::size_t majPresenceApresDeplacementJoueur(std::optional<int> ancienLieu);
  // The presence of everything an object holds, at any depth.
  void majPresenceDuContenu(const Objet& objet);

  // --- Look-up by name ---

  // The places, objects, counters or direction that a noun group designates; absent for no group.
  std::optional<Correspondance> trouverCorrespondance(const GroupeNominal* groupeNominal,
                                                      bool prioriteObjetsPresents, bool prioriteLieuxProches);
  // The same for the words the player typed: a thing is also found by any of its words ("clé",
  // "rouillée", "cuivre" for "la clé rouillée" and "la clé de cuivre"), then, when nothing else matches,
  // by its words without accents if that designates one thing only. Things at hand come first.
  std::optional<Correspondance> trouverCorrespondanceJoueur(const GroupeNominal* groupeNominal);
  // The places and objects answering to every one of the folded words, those at hand first.
  std::vector<ElementJeu*> trouverParMots(const std::vector<std::string>& mots, bool sansAccents);
  // The first of the player's words that no place and no object has in its names, or nothing.
  std::optional<std::string> motInconnu(const GroupeNominal& groupeNominal);
  // An object present or a place that is the current one or next to it.
  bool estAPortee(const ElementJeu& element);
  static const Localisation* trouverLocalisation(const GroupeNominal& groupeNominal);
  std::vector<Objet*> trouverObjet(const GroupeNominal& groupeNominal, bool prioriteObjetsPresents,
                                   Nombre nombre = Nombre::i);
  static std::vector<Objet*> suiteTrouverObjet(const std::vector<Objet*>& objets, std::string_view nom,
                                               const std::optional<std::string>& epithete, Nombre nombre);
  std::vector<Lieu*> trouverLieu(const GroupeNominal& groupeNominal, bool prioriteLieuxProches);
  static std::vector<Lieu*> suiteTrouverLieu(const std::vector<Lieu*>& lieux, std::string_view nom,
                                             const std::optional<std::string>& epithete);
  std::vector<Compteur*> trouverCompteur(const GroupeNominal& groupeNominal) const;

  // --- Contents ---

  bool verifierContientObjet(const ElementJeu& element) const;
  // The objects shown to the player in or on `element`; absent for no element, or one that is neither
  // a place nor an object. `elementMasque`, when the caller knows it, tells whether `element` itself is
  // shut away from sight (a list going down a nest knows it of each box it opens).
  std::optional<std::vector<Objet*>> trouverContenu(const Intitule* element, bool inclureCaches,
                                                    bool inclureNonVisibles, bool recursif,
                                                    PrepositionSpatiale preposition,
                                                    std::optional<bool> elementMasque = std::nullopt);
  // Every object positioned with that preposition on an object, or in a place; absent for no element.
  std::optional<std::vector<Objet*>> obtenirContenu(const ElementJeu* element,
                                                    PrepositionSpatiale preposition) const;
  // An exemplar of the same thing as `objet` already in `destination`, or null.
  Objet* getExemplaireDejaContenu(const Objet& objet, PrepositionSpatiale preposition,
                                  const ElementJeu* destination) const;
  // A single exemplar of `objet`, with id 0 (the caller gives it the next id of the game), no position.
  std::unique_ptr<Objet> copierObjet(const Objet& objet);

  // The object as the developer console shows it in internal errors.
  static std::string serialiserObjet(const Objet& objet) { return grivon::serialiserObjet(objet); }

 private:
  Jeu& jeu_;
  bool verbeux_;
  // The places and objects by id, built again when the lists change (the game only adds and removes
  // objects; its places never change). The first element with an id answers, as a walk would.
  mutable std::unordered_map<int, Objet*> objetsParId_;
  mutable std::unordered_map<int, Lieu*> lieuxParId_;
  mutable std::size_t nbObjetsIndexes_ = 0;
  mutable int versionObjetsIndexes_ = -1;
  mutable std::size_t nbLieuxIndexes_ = 0;
  mutable bool lieuxIndexes_ = false;

  // The places and objects by the nouns they answer to, built again as above.
  IndexNoms<Objet> objetsParNom_;
  int versionNomsObjets_ = -1;
  std::size_t nbObjetsNommes_ = 0;
  IndexNoms<Lieu> lieuxParNom_;
  bool lieuxNommes_ = false;
  std::size_t nbLieuxNommes_ = 0;

  void indexerObjets() const;
  void indexerLieux() const;
  // The place an object is in; `memoire` keeps the answers of one pass over all objects, so that the
  // holders shared by many objects are walked once.
  std::optional<int> getLieuObjet(const Objet* objet, std::unordered_map<int, std::optional<int>>* memoire);

  void majAdjacenceLieu(Lieu& lieu, const Lieu* lieuCourant);
  void majPresenceObjet(Objet& objet, const Lieu* lieuCourant,
                        std::unordered_map<int, std::optional<int>>* lieux = nullptr);
  bool possede(const ElementJeu& element, int idEtat) const;
  // The objects positioned directly on that place or object, whatever the preposition.
  const std::vector<Objet*>& contenuIndexe(EClasseRacine type, int id) const;
  // Appends what the holder holds at any depth, each object once.
  void ajouterToutLeContenu(EClasseRacine type, int id, std::vector<Objet*>& contenu,
                            std::unordered_set<const Objet*>& vus) const;
  std::vector<Objet*> contenuDirect(const ElementJeu& element, PrepositionSpatiale preposition) const;
  std::vector<Objet*> listerContenu(const ElementJeu& element, bool inclureCaches, bool inclureNonVisibles,
                                    bool recursif, PrepositionSpatiale preposition,
                                    std::vector<int>& parcourus,
                                    std::optional<bool> elementMasque = std::nullopt);
};

}  // namespace grivon
