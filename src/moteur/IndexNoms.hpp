#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "commun/Utf8.hpp"
#include "langue/MotUtils.hpp"
#include "langue/MotsDuJoueur.hpp"
#include "modele/GroupeNominal.hpp"

namespace grivon {

// Places or objects by the noun groups they answer to, noun and adjective in lower case: their noun
// group as declared, its singular and plural forms, and their synonyms. A look-up gives the only
// elements that can match a noun group, in the order of the game's own list, so that filtering them
// answers exactly as a walk over every element would. The adjective is part of the key: a world of a
// thousand "lieu 1", "lieu 2"… has a thousand short lists, not one long one.
//
// The same elements are also indexed by each significant word of those names ("clé", "cuivre" for "la
// clé de cuivre"), folded as the player's words are, in their singular as well, and once more without
// accents: the player names a thing by any of its words.
template <typename Element>
class IndexNoms {
 public:
  // Indexes the list from scratch.
  void indexer(const std::vector<std::unique_ptr<Element>>& elements) {
    parNom_.clear();
    cles_.clear();
    suivis_.clear();
    parMot_.clear();
    parMotSansAccents_.clear();
    mots_.clear();
    for (const auto& element : elements) ajouter(element.get());
  }

  // Follows a list that has lost some elements and gained some at its end since it was last seen, as a
  // game's list of objects does (exemplars added, stacks emptied): only those elements are indexed or
  // forgotten. Any other change indexes the list from scratch. The names of the elements kept are not
  // read again.
  void suivre(const std::vector<std::unique_ptr<Element>>& elements) {
    std::vector<Element*> retires;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < suivis_.size() && j < elements.size()) {
      if (suivis_[i] == elements[j].get()) {
        ++i;
        ++j;
      } else {
        retires.push_back(suivis_[i++]);
      }
    }
    retires.insert(retires.end(), suivis_.begin() + static_cast<std::ptrdiff_t>(i), suivis_.end());
    // An element said removed that comes back further on means the list was reordered.
    for (std::size_t k = j; k < elements.size(); ++k) {
      if (cles_.contains(elements[k].get())) {
        indexer(elements);
        return;
      }
    }
    for (Element* element : retires) retirer(element);
    for (std::size_t k = j; k < elements.size(); ++k) ajouter(elements[k].get());
  }

  const std::vector<Element*>& candidats(std::string_view nom,
                                         const std::optional<std::string>& epithete) const {
    static const std::vector<Element*> aucun;
    const auto trouve = parNom_.find(cle(nom, epithete));
    return trouve == parNom_.end() ? aucun : trouve->second;
  }

  // The elements that answer to every one of the words (already folded, articles left out), in the order
  // of the list; `sansAccents` compares the words without their accents. None for no word.
  std::vector<Element*> candidatsParMots(const std::vector<std::string>& mots, bool sansAccents) const {
    if (mots.empty()) return {};
    std::vector<std::vector<std::string>> formes;
    for (const std::string& mot : mots) {
      const std::string forme = sansAccents ? MotsDuJoueur::sansAccents(mot) : mot;
      std::vector<std::string> variantes{forme};
      std::string singulier = MotUtils::getSingulier(forme);
      if (singulier != forme && !singulier.empty()) variantes.push_back(std::move(singulier));
      formes.push_back(std::move(variantes));
    }
    const auto& index = sansAccents ? parMotSansAccents_ : parMot_;
    // The rarest word gives the shortest list to filter.
    std::vector<Element*> plusCourte;
    bool premiere = true;
    for (const std::vector<std::string>& variantes : formes) {
      std::vector<Element*> liste;
      for (const std::string& variante : variantes) {
        const auto trouve = index.find(variante);
        if (trouve == index.end()) continue;
        for (Element* element : trouve->second) {
          if (std::find(liste.begin(), liste.end(), element) == liste.end()) liste.push_back(element);
        }
      }
      if (premiere || liste.size() < plusCourte.size()) plusCourte = std::move(liste);
      premiere = false;
      if (plusCourte.empty()) return {};
    }
    std::vector<Element*> trouves;
    for (Element* element : plusCourte) {
      const auto motsElement = mots_.find(element);
      if (motsElement == mots_.end()) continue;
      const std::vector<std::string>& siens =
          sansAccents ? motsElement->second.sansAccents : motsElement->second.plies;
      const bool tous =
          std::all_of(formes.begin(), formes.end(), [&](const std::vector<std::string>& variantes) {
            return std::any_of(variantes.begin(), variantes.end(), [&](const std::string& variante) {
              return std::binary_search(siens.begin(), siens.end(), variante);
            });
          });
      if (tous) trouves.push_back(element);
    }
    // Each list keeps the order of the game's list, as the elements were indexed in it.
    return trouves;
  }

  // Whether some element has this word (folded) in one of its names, accents aside.
  bool connaitMot(const std::string& mot) const {
    const std::string forme = MotsDuJoueur::sansAccents(mot);
    return parMotSansAccents_.contains(forme) || parMotSansAccents_.contains(MotUtils::getSingulier(forme));
  }

 private:
  // The words of an element, sorted: folded, and folded without accents.
  struct MotsElement {
    std::vector<std::string> plies;
    std::vector<std::string> sansAccents;
  };

  // Names are compared in lower case, and an empty adjective is no adjective; no name holds a NUL.
  static std::string cle(std::string_view nom, const std::optional<std::string>& epithete) {
    std::string texte = utf8::minuscules(nom);
    texte += '\0';
    if (epithete) texte += utf8::minuscules(*epithete);
    return texte;
  }

  void ajouter(Element* element) {
    std::vector<std::string> noms;
    const auto retenir = [&](const std::optional<GroupeNominal>& groupe) {
      if (groupe) noms.push_back(cle(groupe->nom, groupe->epithete));
    };
    retenir(element->intitule);
    retenir(element->intituleS);
    retenir(element->intituleP);
    if (element->synonymes) {
      for (const GroupeNominal& synonyme : *element->synonymes)
        noms.push_back(cle(synonyme.nom, synonyme.epithete));
    }
    std::sort(noms.begin(), noms.end());
    noms.erase(std::unique(noms.begin(), noms.end()), noms.end());
    for (const std::string& nom : noms) parNom_[nom].push_back(element);
    cles_[element] = std::move(noms);
    suivis_.push_back(element);
    indexerMots(element);
  }

  void indexerMots(Element* element) {
    MotsElement mots;
    const auto retenir = [&](const GroupeNominal& groupe) {
      std::string texte = groupe.nom;
      if (groupe.epithete) texte += " " + *groupe.epithete;
      for (std::string& mot : MotsDuJoueur::motsSignificatifs(texte)) {
        std::string singulier = MotUtils::getSingulier(mot);
        if (!singulier.empty() && singulier != mot) mots.plies.push_back(std::move(singulier));
        mots.plies.push_back(std::move(mot));
      }
    };
    if (element->intitule) retenir(*element->intitule);
    if (element->intituleS) retenir(*element->intituleS);
    if (element->intituleP) retenir(*element->intituleP);
    if (element->synonymes) {
      for (const GroupeNominal& synonyme : *element->synonymes) retenir(synonyme);
    }
    for (const std::string& mot : mots.plies) mots.sansAccents.push_back(MotsDuJoueur::sansAccents(mot));
    for (std::vector<std::string>* liste : {&mots.plies, &mots.sansAccents}) {
      std::sort(liste->begin(), liste->end());
      liste->erase(std::unique(liste->begin(), liste->end()), liste->end());
    }
    for (const std::string& mot : mots.plies) parMot_[mot].push_back(element);
    for (const std::string& mot : mots.sansAccents) parMotSansAccents_[mot].push_back(element);
    mots_[element] = std::move(mots);
  }

  void retirer(Element* element) {
    const auto cles = cles_.find(element);
    if (cles == cles_.end()) return;
    for (const std::string& nom : cles->second) std::erase(parNom_[nom], element);
    cles_.erase(cles);
    std::erase(suivis_, element);
    if (const auto mots = mots_.find(element); mots != mots_.end()) {
      for (const std::string& mot : mots->second.plies) std::erase(parMot_[mot], element);
      for (const std::string& mot : mots->second.sansAccents) std::erase(parMotSansAccents_[mot], element);
      mots_.erase(mots);
    }
  }

  std::unordered_map<std::string, std::vector<Element*>> parNom_;
  std::unordered_map<const Element*, std::vector<std::string>> cles_;  // the keys each element is under
  std::vector<Element*> suivis_;                                       // the list as last seen
  std::unordered_map<std::string, std::vector<Element*>> parMot_;
  std::unordered_map<std::string, std::vector<Element*>> parMotSansAccents_;
  std::unordered_map<const Element*, MotsElement> mots_;
};

}  // namespace grivon
