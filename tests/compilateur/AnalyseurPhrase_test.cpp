/*
 * Runs French sentences through AnalyseurPhrase::analyserPhrase and checks which kind of sentence
 * it recognises and what that leaves in the ContexteAnalyse. The context carries the last element,
 * the last place and the user types from one sentence to the next, so the order of the sentences
 * is part of what is tested. Pronouns, "ici" and quoted descriptions get their meaning from that
 * shared state. Near-identical sentences can end up as a type, an element or a property, and the
 * last test pins down those boundaries.
 */
#include "compilateur/AnalyseurPhrase.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioEssai.hpp"
#include "compilateur/ElementGeneriqueUtils.hpp"

namespace grivon {
namespace {

using R = ResultatAnalysePhrase;

// Each sentence of the text dispatched in one context, with its result.
std::vector<R> resultats(ContexteAnalyse& ctx, const std::string& texte) {
  std::vector<R> obtenus;
  auto phrases = Compilateur::convertirCodeSourceEnPhrases(texte);
  // Sentences go through one at a time in source order, since a pronoun refers to what an earlier
  // sentence left in ctx.
  for (Phrase& phrase : phrases) obtenus.push_back(AnalyseurPhrase::analyserPhrase(phrase, ctx));
  return obtenus;
}

std::string position(const ElementGenerique* element) {
  if (!element || !element->positionString) return "~";
  return element->positionString->position + "/" + element->positionString->complement;
}

TEST(AnalyseurPhrase, ResultatDeChaqueForme) {
  ContexteAnalyse ctx;
  const auto obtenus = resultats(ctx,
                                 "La chambre est un lieu à l'ouest du hall.\n"
                                 "Le sable est fixé.\n"
                                 "C'est un objet.\n"
                                 "Il est dans la cuisine.\n"
                                 "Elle est fermée, verrouillée et invisible.\n"
                                 "Son prix vaut 100.\n"
                                 "Sa réaction est \"Non.\".\n"
                                 "Un vêtement est un objet portable.\n"
                                 "Une marchandise est portable.\n"
                                 "interpréter grain comme le sable.\n"
                                 "La pomme mange le ver.\n"
                                 "Le lit est un support. -- le lit.");
  // Twelve source lines give thirteen results, because the last line holds two sentences: the
  // support, then the "--" comment.
  const std::vector<R> attendus = {
      R::elementAvecPosition,
      R::elementSansPosition,
      R::pronomDemontratifTypeAttribut,
      R::pronomPersonnelPosition,
      R::pronomPersonnelAttribut,
      R::propriete,
      R::reaction,
      R::type,
      R::precisionType,
      R::synonyme,
      R::aucun,
      R::elementSansPosition,
      R::commentaire,
  };
  EXPECT_EQ(obtenus, attendus);
  // Only the sentence that nothing understands is reported, as written.
  EXPECT_EQ(textesAvecLigne(ctx.erreurs), std::vector<std::string>{"00011 : La pomme mange le ver"});
}

TEST(AnalyseurPhrase, DernierElementEtDernierLieu) {
  ContexteAnalyse ctx;
  // A place becomes the last place whether it is declared plainly, declared with a position or
  // turned into one by "C'est un lieu". That is why the three "ici" sentences give three different
  // places: the kitchen, the living room and the attic.
  essai::analyser(ctx, {
                           "La cuisine est un lieu.",                      // the last place
                           "La table est un support ici.",                 // in the kitchen
                           "Le salon est un lieu au nord de la cuisine.",  // a place declared with a position
                           "Le vase est ici.",                             // in the living room
                           "Le grenier est un objet.",
                           "C'est un lieu.",     // the attic becomes the last place
                           "La malle est ici.",  // in the attic
                           "Le bol est un objet.",
                           "La couleur de la table est \"verte\".",  // the table is the last element again
                           "Elle est sur le buffet.",
                       });
  EXPECT_EQ(textesAvecLigne(ctx.erreurs), std::vector<std::string>{});
  const auto trouver = [&](std::string_view nom) {
    return ElementGeneriqueUtils::trouverDernierElement(ctx, nom, std::nullopt);
  };
  EXPECT_EQ(position(trouver("vase")), "dans/salon");
  EXPECT_EQ(position(trouver("malle")), "dans/grenier");
  // The table was first put in the kitchen by "ici"; the final "Elle" replaces that with the
  // buffet. The bowl, declared just before the colour sentence, stays without a place, so the
  // pronoun did follow the table.
  EXPECT_EQ(position(trouver("table")), "sur/buffet");
  EXPECT_EQ(position(trouver("bol")), "~");
  EXPECT_EQ(ctx.dernierLieu, trouver("grenier"));
  EXPECT_EQ(ctx.dernierElementGenerique, trouver("table"));
}

TEST(AnalyseurPhrase, DescriptionDuDernierElement) {
  // A quoted text after the sentence describes the last element, even when the sentence itself
  // just adds a class, a place or an attribute through a pronoun. Commas and semicolons inside the
  // quotes must come back intact.
  const auto scenario = essai::compiler({
      "La chambre est un lieu à l'ouest du hall. \"Vous êtes dans votre chambre.\".",
      "Le sable est fixé. \"Du sable fin.\".", "Le coffre est un objet.",
      "C'est un contenant. \"Un vieux coffre.\".", "La lampe est un objet.",
      "Elle est dans la cuisine. \"Une lampe.\".", "Le tapis est un objet. \"Un tapis.\".",
      "Il est usé. \"Un tapis usé, avec des trous; sale.\".",  // replaces the first one
      "La cape est un objet. \"Une cape.\" \"Deux.\".",        // only the first quoted text
      "Le bol est un objet.",
      "Sa description est \"Un bol.\".",  // a property, not the description
  });
  EXPECT_EQ(scenario.erreurs(), std::vector<std::string>{});
  const std::pair<std::string, std::optional<std::string>> cas[] = {
      {"chambre", "Vous êtes dans votre chambre."},
      {"sable", "Du sable fin."},
      {"coffre", "Un vieux coffre."},
      {"lampe", "Une lampe."},
      {"tapis", "Un tapis usé, avec des trous; sale."},
      {"cape", "Une cape."},
      {"bol", std::nullopt},
  };
  for (const auto& [nom, description] : cas) {
    SCOPED_TRACE(nom);
    EXPECT_EQ(scenario.element(nom).description, description);
  }
}

TEST(AnalyseurPhrase, OrdreDesTesteurs) {
  ContexteAnalyse ctx;
  const auto obtenus = resultats(ctx,
                                 "Une pomme est dans le panier.\n"        // 1: a state of the type pomme
                                 "Une pomme rouge est dans le panier.\n"  // 2: an apple in the basket
                                 "L’épée (f) est une marchandise portable sur la table.\n"  // 3
                                 "La couleur du bouclier est brun.\n"                       // 4: an element
                                 "Le bouclier est un objet.\n"                              // 5
                                 "La couleur du bouclier est \"brun\".\n"                   // 6: a property
                                 "Il est dans la cuisine.\n"                                // 7: a place
                                 "Elle est fermée, verrouillée et invisible.\n"             // 8: attributes
                                 "Il y a 3 pommes dans le panier.");                        // 9
  EXPECT_EQ(obtenus,
            (std::vector<R>{R::precisionType, R::elementAvecPosition, R::elementAvecPosition,
                            R::elementSansPosition, R::elementSansPosition, R::propriete,
                            R::pronomPersonnelPosition, R::pronomPersonnelAttribut, R::elementAvecPosition}));
  EXPECT_EQ(textesAvecLigne(ctx.erreurs), std::vector<std::string>{});

  // Sentence 1 creates no element: what follows "est" is stored whole as a state of the type.
  // Sentence 2 differs by its adjective and gives an element instead.
  ASSERT_EQ(ctx.typesUtilisateur.size(), 1u);
  EXPECT_EQ(ctx.typesUtilisateur[0].first, "pomme");
  EXPECT_EQ(ctx.typesUtilisateur[0].second.etats, std::vector<std::string>{"dans le panier"});

  std::vector<std::string> elements;
  for (const auto& element : ctx.elementsGeneriques) elements.push_back(essai::decrire(*element));
  // The fields are article, noun, adjective, class, gender with number and quantity, singular and
  // plural forms, title with position and complement, then attributes; "~" marks an absent one.
  // The shield is feminine despite "le" because sentence 8 calls it "Elle". Its position "dans"
  // has no article, as it comes from a pronoun sentence, whereas the element sentences keep
  // theirs, as in "dans le ".
  EXPECT_EQ(elements,
            (std::vector<std::string>{
                "une |pomme|rouge|pomme|f s 1|pomme/~|pomme rouge/dans le /panier|rouge",
                "l’|épée|~|marchandise|f s 1|épée/~|épée/sur la /table|portable",
                "la |couleur du bouclier|~|objet|f s 1|couleur du bouclier/~|~|brun",
                "le |bouclier|~|objet|f s 1|bouclier/~|bouclier/dans/cuisine|fermée,verrouillée,invisible",
                "3 |pommes|~|pomme|m p 3|~/pommes|pommes/dans le /panier|",
            }));
  // Index 3 is the shield. The unquoted colour of sentence 4 made an element of its own, with
  // "brun" as attribute, so the quoted one is the sole property here.
  ASSERT_EQ(ctx.elementsGeneriques[3]->proprietes.size(), 1u);
  EXPECT_EQ(ctx.elementsGeneriques[3]->proprietes[0].valeur, "brun");
}

}  // namespace
}  // namespace grivon
