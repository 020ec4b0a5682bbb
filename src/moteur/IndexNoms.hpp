#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "commun/Utf8.hpp"
#include "modele/GroupeNominal.hpp"

namespace grivon {

// Places or objects by the noun groups they answer to, noun and adjective in lower case: their noun
// group as declared, its singular and plural forms, and their synonyms. A look-up gives the only
// elements that can match a noun group, in the order of the game's own list, so that filtering them
// answers exactly as a walk over every element would. The adjective is part of the key: a world of a
// thousand "lieu 1", "lieu 2"… has a thousand short lists, not one long one.
template <typename Element>
class IndexNoms {
 public:
  // Indexes the list from scratch.
  void indexer(const std::vector<std::unique_ptr<Element>>& elements) {
    parNom_.clear();
    cles_.clear();
    suivis_.clear();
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

 private:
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
  }

  void retirer(Element* element) {
    const auto cles = cles_.find(element);
    if (cles == cles_.end()) return;
    for (const std::string& nom : cles->second) std::erase(parNom_[nom], element);
    cles_.erase(cles);
    std::erase(suivis_, element);
  }

  std::unordered_map<std::string, std::vector<Element*>> parNom_;
  std::unordered_map<const Element*, std::vector<std::string>> cles_;  // the keys each element is under
  std::vector<Element*> suivis_;                                       // the list as last seen
};

}  // namespace grivon
