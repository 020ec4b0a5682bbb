#include "compilateur/AnalyseurType.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioEssai.hpp"
#include "modele/ClasseUtils.hpp"

namespace grivon {
namespace {

// key:name<parent>[states], one per type, in insertion order.
std::vector<std::string> decrireTypes(const ContexteAnalyse& ctx) {
  std::vector<std::string> types;
  for (const auto& [cle, type] : ctx.typesUtilisateur) {
    std::string texte = cle + ":" + type.intitule + "<" + type.typeParent + ">[";
    for (std::size_t i = 0; i < type.etats.size(); ++i) texte += (i ? "," : "") + type.etats[i];
    types.push_back(texte + "]" + (type.nombre == Nombre::s ? "" : " pluriel"));
  }
  return types;
}

TEST(AnalyseurType, NouveauTypeEtPrecision) {
  struct Cas {
    std::vector<std::string> lignes;
    std::vector<std::string> types;
    std::vector<std::string> erreurs;
  };
  const std::string redefinition =
      "00002 : Le type parent de « chat » a été défini plusieurs fois. Seul le plus récent sera conservé : « "
      "vivant ».";
  const Cas cas[] = {
      {{"Un vêtement est un objet portable."}, {"vetement:vêtement<objet>[portable]"}, {}},
      {{"Un Écureuil est un Animal roux."}, {"ecureuil:Écureuil<animal>[roux]"}, {}},
      {{"Une marchandise est portable et précieuse."},
       {"marchandise:marchandise<objet>[portable,précieuse]"},
       {}},
      // A sentence that looks like a placed element gives the type a state.
      {{"Une pomme est dans le panier."}, {"pomme:pomme<objet>[dans le panier]"}, {}},
      {{"Un lutin est une personne.", "Un lutin est bavard, petit et vert."},
       {"lutin:lutin<personne>[bavard,petit,vert]"},
       {}},
      {{"Une marchandise est un objet.", "Une marchandise est portable."},
       {"marchandise:marchandise<objet>[portable]"},
       {}},
      // Declared again: the last parent wins, the states add up; only a parent other than objet is a
      // conflict.
      {{"Un chat est un animal.", "Un chat est un objet."}, {"chat:chat<objet>[]"}, {}},
      {{"Un chat est un animal griffu.", "Un chat est un vivant agile."},
       {"chat:chat<vivant>[griffu,agile]"},
       {redefinition}},
      {{"Un bol est un objet.", "Un arc est un objet."}, {"bol:bol<objet>[]", "arc:arc<objet>[]"}, {}},
  };
  for (const auto& [lignes, types, erreurs] : cas) {
    SCOPED_TRACE(lignes.back());
    ContexteAnalyse ctx;
    essai::analyser(ctx, lignes);
    EXPECT_EQ(decrireTypes(ctx), types);
    EXPECT_EQ(textesAvecLigne(ctx.erreurs), erreurs);
    // A type is no element.
    EXPECT_TRUE(ctx.elementsGeneriques.empty());
  }
}

TEST(AnalyseurType, ClassesDesTypes) {
  // A type may be used before it is declared: classes are made after the last sentence.
  const auto scenario = essai::compiler({
      "La clochette est un grelot.",
      "Un grelot est un objet sonore.",
      "Un lutin est une personne.",
  });
  EXPECT_EQ(scenario.erreurs(), std::vector<std::string>{});
  const auto& classes = scenario.resultat.monde.classes;
  const Classe* grelot = ClasseUtils::trouverClasse(classes, "grelot");
  ASSERT_NE(grelot, nullptr);
  ASSERT_NE(grelot->parent, nullptr);
  EXPECT_EQ(grelot->parent->nom, "objet");
  EXPECT_EQ(grelot->etats, std::vector<std::string>{"sonore"});
  EXPECT_EQ(scenario.element("clochette").classe, grelot);
  const Classe* lutin = ClasseUtils::trouverClasse(classes, "lutin");
  ASSERT_NE(lutin, nullptr);
  EXPECT_EQ(lutin->niveau, 5);
  EXPECT_TRUE(ClasseUtils::heriteDe(lutin, "personne"));
}

}  // namespace
}  // namespace grivon
