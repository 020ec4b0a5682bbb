#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commun/Utf8.hpp"
#include "compilateur/Compilateur.hpp"
#include "compilateur/ContexteAnalyse.hpp"
#include "compilateur/ElementGeneriqueUtils.hpp"
#include "modele/ElementGenerique.hpp"

// Shared by the tests of the declaration testers: small scenarios compiled without the base library,
// and a one-line description of a declared element so that a failure shows every field at once.
namespace grivon::essai {

// A scenario compiled whole. Line 1 switches the base library off; the lines given follow from line 2.
struct Scenario {
  ResultatCompilation resultat;
  int derniereLigne = 1;

  // The errors of lines 2 to the last: the switch of line 1 and the help rule appended after the last
  // line are sentences that these tests do not look at.
  std::vector<std::string> erreurs() const {
    std::vector<std::string> retenues;
    for (const MessageCompilation& erreur : resultat.erreurs) {
      if (erreur.ligne >= 2 && erreur.ligne <= derniereLigne) retenues.push_back(texteAvecLigne(erreur));
    }
    return retenues;
  }

  // Every element of the world with that noun and adjective (ignoring case), in declaration order.
  std::vector<const ElementGenerique*> elements(std::string_view nom, std::string_view epithete = "") const {
    std::vector<const ElementGenerique*> trouves;
    for (const auto& element : resultat.monde.elements) {
      if (utf8::minuscules(element->nom) == utf8::minuscules(nom) &&
          utf8::minuscules(element->epithete.value_or("")) == utf8::minuscules(epithete)) {
        trouves.push_back(element.get());
      }
    }
    return trouves;
  }

  // The only element of that name; a test that finds none or several fails here.
  const ElementGenerique& element(std::string_view nom, std::string_view epithete = "") const {
    const auto trouves = elements(nom, epithete);
    if (trouves.size() != 1) {
      ADD_FAILURE() << trouves.size() << " élément(s) « " << nom << " »";
      static const ElementGenerique vide(std::nullopt, "?", std::nullopt, "?", nullptr, std::nullopt,
                                         Genre::n, Nombre::i, 0, {});
      return vide;
    }
    return *trouves.front();
  }
};

// A scenario written as one text, compiled after the line that switches the base library off.
inline ResultatCompilation compilerSansCommandesDeBase(const std::string& scenario) {
  const LecteurRessource sansRessources = [](std::string_view) { return std::optional<std::string>(); };
  return Compilateur::analyserScenario("Désactiver les commandes de base.\n" + scenario, false,
                                       sansRessources);
}

inline Scenario compiler(const std::vector<std::string>& lignes) {
  std::string texte;
  for (const std::string& ligne : lignes) texte += ligne + "\n";
  if (!texte.empty()) texte.pop_back();
  return Scenario{compilerSansCommandesDeBase(texte), static_cast<int>(lignes.size()) + 1};
}

// A text analysed in a bare context: no library, no generic element, no help rule. The context keeps
// what the testers leave in it (types, last element, last place, last property and reaction).
inline void analyser(ContexteAnalyse& ctx, const std::vector<std::string>& lignes) {
  std::string texte;
  for (const std::string& ligne : lignes) texte += ligne + "\n";
  Compilateur::analyserCode(texte, ctx);
}

inline std::string texteOuTiret(const std::optional<std::string>& texte) {
  return texte ? *texte : "~";
}

// determinant|nom|epithete|classe|genre nombre quantite|nomS/nomP|position|attributs
// An absent text is "~"; the position is "sujet/position/complement".
inline std::string decrire(const ElementGenerique& el) {
  std::string texte = texteOuTiret(el.determinant) + "|" + el.nom + "|" + texteOuTiret(el.epithete) + "|" +
                      el.classeIntitule + "|" + std::string(versTexte(el.genre)) + " " +
                      std::string(versTexte(el.nombre)) + " " + std::to_string(el.quantite) + "|" +
                      texteOuTiret(el.nomS()) + "/" + texteOuTiret(el.nomP()) + "|";
  if (el.positionString) {
    texte += ElementGeneriqueUtils::intituleMinuscule(el) + "/" + el.positionString->position + "/" +
             el.positionString->complement;
  } else {
    texte += "~";
  }
  texte += "|";
  for (std::size_t i = 0; i < el.attributs.size(); ++i) texte += (i ? "," : "") + el.attributs[i];
  return texte;
}

// One element of a small scenario, described as `decrire` writes it.
struct CasElement {
  std::vector<std::string> lignes;  // from line 2
  std::string nom;
  std::string epithete;
  std::string attendu;
};

// Each scenario compiles without an error on its lines and declares that one element as expected.
inline void verifierElements(const std::vector<CasElement>& cas) {
  for (const auto& [lignes, nom, epithete, attendu] : cas) {
    SCOPED_TRACE(lignes.back());
    const auto scenario = compiler(lignes);
    EXPECT_EQ(scenario.erreurs(), std::vector<std::string>{});
    EXPECT_EQ(decrire(scenario.element(nom, epithete)), attendu);
  }
}

}  // namespace grivon::essai
