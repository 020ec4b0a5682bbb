#include "compilateur/MessagesCompilateur.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "compilateur/Compilateur.hpp"

namespace grivon {
namespace {

TEST(MessagesCompilateur, EachCodeHasItsOwnNameAndAModel) {
  std::set<std::string_view> noms;
  for (int i = 0; i <= static_cast<int>(dernierCodeMessage); ++i) {
    const DefinitionMessage& definition = definitionMessage(static_cast<CodeMessage>(i));
    EXPECT_EQ(static_cast<int>(definition.code), i);
    EXPECT_FALSE(definition.modele.empty()) << definition.nom;
    EXPECT_TRUE(noms.insert(definition.nom).second) << "nom repris : " << definition.nom;
  }
}

TEST(MessagesCompilateur, ModelsAreFilledOnceInOrder) {
  struct Cas {
    std::string_view modele;
    std::initializer_list<std::string_view> valeurs;
    std::string attendu;
  };
  const Cas cas[] = {
      {"type règle : {1}", {"pendant"}, "type règle : pendant"},
      {"« {1} » puis « {2} », encore « {1} »", {"a", "b"}, "« a » puis « b », encore « a »"},
      // An author's braces in a value stay as written, and a model's own braces that mark nothing too.
      {"{1} et {x} {0}", {"{2} [x]"}, "{2} [x] et {x} {0}"},
      // A value not given leaves nothing.
      {"{1}fin si orphelin.", {}, "fin si orphelin."},
  };
  for (const auto& [modele, valeurs, attendu] : cas) {
    EXPECT_EQ(remplirModele(modele, valeurs), attendu) << modele;
  }
}

// The warnings and the errors of one scenario keep their code, severity and line apart from their text.
TEST(MessagesCompilateur, CompilationReturnsRecords) {
  const ResultatCompilation resultat = Compilateur::analyserScenario(
      "Désactiver les commandes de base.\n"
      "Le salon est un lieu.\n"
      "La pomme mange le ver.\n"
      "L’horloge est un objet dans le salon.\n"
      "avant sauter: dire \"Hop.\"; sinon dire \"Non.\".\n",
      false, nullptr);
  ASSERT_EQ(resultat.erreurs.size(), 2u);
  EXPECT_EQ(resultat.erreurs[0],
            (MessageCompilation{CodeMessage::phraseIncomprise, Gravite::erreur, 3, "La pomme mange le ver"}));
  // A body read after the last sentence keeps the line of its rule.
  EXPECT_EQ(resultat.erreurs[1], (MessageCompilation{CodeMessage::sinonOrphelin, Gravite::erreur, 5,
                                                     "règle « avant sauter » : sinon orphelin."}));
  ASSERT_EQ(resultat.avertissements.size(), 1u);
  EXPECT_EQ(resultat.avertissements[0].code, CodeMessage::genreElide);
  EXPECT_EQ(resultat.avertissements[0].gravite, Gravite::avertissement);
  EXPECT_EQ(resultat.avertissements[0].ligne, 4);
  EXPECT_TRUE(resultat.avertissements[0].texte.starts_with("« l’horloge » : l’article élidé"))
      << resultat.avertissements[0].texte;
}

}  // namespace
}  // namespace grivon
