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
  void indexer(const std::vector<std::unique_ptr<Element>>& elements) {
    parNom_.clear();
    std::vector<std::string> noms;
    for (const auto& element : elements) {
      noms.clear();
      const auto retenir = [&](const std::optional<GroupeNominal>& groupe) {
        if (groupe) noms.push_back(cle(groupe->nom, groupe->epithete));
      };
      retenir(element->intitule);
      retenir(element->intituleS);
      retenir(element->intituleP);
      if (element->synonymes) {
        for (const GroupeNominal& synonyme : *element->synonymes) {
          noms.push_back(cle(synonyme.nom, synonyme.epithete));
        }
      }
      std::sort(noms.begin(), noms.end());
      noms.erase(std::unique(noms.begin(), noms.end()), noms.end());
      for (const std::string& nom : noms) parNom_[nom].push_back(element.get());
    }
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

  std::unordered_map<std::string, std::vector<Element*>> parNom_;
};

}  // namespace grivon
