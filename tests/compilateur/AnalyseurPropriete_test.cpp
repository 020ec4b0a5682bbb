/*
 * Checks sentences that give an element a property ("Son prix vaut 100.") or a reaction ("Sa
 * réaction est ..."). A possessive refers to the last element, while a sentence that names its
 * element looks it up and makes it the last one. Properties are mainly read from a compiled
 * scenario, but reactions are read from the ContexteAnalyse, where their bodies are still raw text
 * with marks around the quoted parts. Two helpers turn properties and reactions into strings, so
 * that a whole list is compared at once.
 */
#include "compilateur/AnalyseurPropriete.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioEssai.hpp"
#include "compilateur/ElementGeneriqueUtils.hpp"
#include "langue/ExprReg.hpp"

namespace grivon {
namespace {

using essai::compiler;

// Taken from ExprReg so that the expected bodies use the same marks as the parser: the start and
// end of a quoted text, and the character that replaces a comma inside it.
const std::string Q(ExprReg::caractereDebutTexte);
const std::string F(ExprReg::caractereFinTexte);
const std::string V(ExprReg::caractereVirgule);
// U+202F, the narrow no-break space; in the expected reactions it takes the place of the plain
// space before "!" and inside « ».
const std::string fine = "\u202F";

// name|type|value, with the type "m" (words) or "n" (number).
std::vector<std::string> proprietes(const ElementGenerique& element) {
  std::vector<std::string> textes;
  for (const ProprieteElement& propriete : element.proprietes) {
    textes.push_back(propriete.nom + "|" + std::string(versTexte(propriete.type)) + "|" + propriete.valeur);
  }
  return textes;
}

// The subjects, then the body: "~|sac|~ ; ~|veste|~ => body".
std::string decrireReaction(const Reaction& reaction) {
  std::string texte;
  for (const GroupeNominal& sujet : reaction.sujets) {
    // The separator also follows the last subject, so a single subject gives "~|sac|~ ; => ...".
    texte += sujet.determinant.value_or("~") + "|" + sujet.nom + "|" + sujet.epithete.value_or("~") + " ; ";
  }
  return texte + "=> " + reaction.instructionsBrutes;
}

TEST(AnalyseurPropriete, Proprietes) {
  struct Cas {
    std::vector<std::string> lignes;
    std::string nom;
    std::vector<std::string> proprietes;
  };
  // The game, the licence and the web site can be given properties without being declared in the
  // lines. Both "vaut 100" and "vaut: 100" give type "n", while a quoted "brun" gives type "m";
  // several properties of one element keep the order of their sentences.
  const Cas cas[] = {
      {{"La bourse est un objet.", "Son prix vaut 100."}, "bourse", {"prix|n|100"}},
      {{"La bourse est un objet.", "Son prix vaut: 100."}, "bourse", {"prix|n|100"}},
      {{"Le bouclier est un objet.", "La couleur du bouclier est \"brun\"."}, "bouclier", {"couleur|m|brun"}},
      // Only "vaut" makes a number.
      {{"Le héros est une personne.", "Les points du héros valent 3."}, "héros", {"points|m|3"}},
      // A quoted value comes back with its commas and semicolons.
      {{"Le hall est un lieu.", "Sa description est \"Vous êtes, enfin; ici.\"."},
       "hall",
       {"description|m|Vous êtes, enfin; ici."}},
      {{"Le titre du jeu est \"Nouveau jeu\".", "L'auteur du jeu est \"Moi\"."},
       "jeu",
       {"titre|m|Nouveau jeu", "auteur|m|Moi"}},
      {{"Le titre de la licence est \"CC BY 4.0\"."}, "licence", {"titre|m|CC BY 4.0"}},
      {{"Le titre du site web est \"Grivon\"."}, "site", {"titre|m|Grivon"}},
      // An empty quoted text leaves the sentence without a quoted part: the value is empty.
      {{"Le titre du jeu est \"\"."}, "jeu", {"titre|m|"}},
      // A property sentence that names its element makes it the last element.
      {{"La table est un support.", "La chaise est un objet.", "La couleur de la table est \"verte\".",
        "Son prix vaut 10."},
       "table",
       {"couleur|m|verte", "prix|n|10"}},
  };
  for (const auto& [lignes, nom, attendues] : cas) {
    SCOPED_TRACE(lignes.back());
    const auto scenario = compiler(lignes);
    EXPECT_EQ(scenario.erreurs(), std::vector<std::string>{});
    // "site web" is stored as noun and adjective, so the lookup needs both.
    const ElementGenerique& element = nom == "site" ? scenario.element(nom, "web") : scenario.element(nom);
    EXPECT_EQ(proprietes(element), attendues);
    // A property is no description.
    EXPECT_FALSE(element.description);
  }
}

TEST(AnalyseurPropriete, ElementIntrouvable) {
  struct Cas {
    std::vector<std::string> lignes;
    std::vector<std::string> erreurs;
  };
  const Cas cas[] = {
      {{"La couleur du dragon est \"rouge\"."}, {"00002 : La couleur du dragon est"}},
      // Two apples: the sentence cannot tell which one.
      {{"La pomme est dans la cuisine.", "La pomme est sur la table.",
        "La couleur de la pomme est \"rouge\"."},
       {"00004 : La couleur de la pomme est"}},
      {{"La couleur des 3 pommes est \"rouge\"."},
       {"00002 : l’élément concerné doit être un groupe nominal: 3 pommes",
        "00002 : La couleur des 3 pommes est"}},
      // A possessive before any element.
      {{"Son prix vaut 100."}, {"00002 : Son prix vaut 100"}},
  };
  for (const auto& [lignes, erreurs] : cas) {
    SCOPED_TRACE(lignes.back());
    const auto scenario = compiler(lignes);
    EXPECT_EQ(scenario.erreurs(), erreurs);
    // A rejected sentence must leave no property behind on some other element.
    for (const auto& element : scenario.resultat.monde.elements) EXPECT_TRUE(element->proprietes.empty());
  }
}

TEST(AnalyseurPropriete, Reactions) {
  struct Cas {
    std::vector<std::string> lignes;
    std::string nom;
    std::string reaction;
    std::vector<std::string> erreurs;
  };
  // Subjects are split at commas and at "ou", and lose their article: "le pantalon, la veste"
  // gives "~|pantalon|~ ; ~|veste|~". A subject with a numeral is reported and dropped; if none is
  // left, the reaction falls back to "aucun sujet", as if none had been given. Line numbers start
  // at 1 here, so 00002 is the second sentence.
  const Cas cas[] = {
      {{"Le marchand est une personne.",
        "Sa réaction concernant le pantalon, la veste, le bonnet ou les bottes est \"Bien rangé, vite "
        "retrouvé !\"."},
       "marchand",
       "~|pantalon|~ ; ~|veste|~ ; ~|bonnet|~ ; ~|bottes|~ ; => " + Q + "Bien rangé" + V + " vite retrouvé" +
           fine + "!" + F,
       {}},
      {{"L'armurier est une personne.",
        "La réaction de l'armurier concernant un sujet inconnu est \"<< Tout est à vendre. >>\"."},
       "armurier",
       "~|sujet|inconnu ; => " + Q + "«" + fine + "Tout est à vendre." + fine + "»" + F,
       {}},
      // Without subject, the reaction answers "aucun sujet".
      {{"Le nain est une personne.", "Sa réaction est \"Sans mon anneau, rien.\"."},
       "nain",
       "~|aucun|sujet ; => " + Q + "Sans mon anneau" + V + " rien." + F,
       {}},
      // The body: the inline text and the later parts, quoted parts kept with their marks; subjects in
      // lower case.
      {{"Le garde est une personne.",
        "Sa réaction au sujet de la Lettre Rouge est: dire \"Merci\"; terminer l'action."},
       "garde",
       "~|lettre|rouge ; => dire" + Q + "Merci" + F + "; terminer l'action",
       {}},
      {{"Le garde est une personne.", "Sa réaction à propos du sac ou 3 pommes est \"Non.\"."},
       "garde",
       "~|sac|~ ; => " + Q + "Non." + F,
       {"00002 : réaction : les sujets doivent être des groupes nominaux: 3 pommes"}},
      {{"Le garde est une personne.", "Sa réaction concernant 3 pommes est \"Non.\"."},
       "garde",
       "~|aucun|sujet ; => " + Q + "Non." + F,
       {"00002 : réaction : les sujets doivent être des groupes nominaux: 3 pommes"}},
  };
  // Looked at in the context: after the last sentence, the compiler turns the bodies into instructions.
  for (const auto& [lignes, nom, reaction, erreurs] : cas) {
    SCOPED_TRACE(lignes.back());
    ContexteAnalyse ctx;
    essai::analyser(ctx, lignes);
    EXPECT_EQ(textesAvecLigne(ctx.erreurs), erreurs);
    const ElementGenerique* element = ElementGeneriqueUtils::trouverDernierElement(ctx, nom, std::nullopt);
    ASSERT_NE(element, nullptr);
    ASSERT_EQ(element->reactions.size(), 1u);
    EXPECT_EQ(decrireReaction(element->reactions.front()), reaction);
    EXPECT_TRUE(element->reactions.front().instructions.empty());
    EXPECT_TRUE(element->proprietes.empty());
  }
}

TEST(AnalyseurPropriete, DerniersElementProprieteEtReaction) {
  ContexteAnalyse ctx;
  // The reaction names the armourer and so makes him the last element again, ahead of the table
  // declared after him; "Son prix" then goes to him. The colour sentence moves the last element to
  // the table and replaces the last property, but leaves the last reaction in place.
  essai::analyser(ctx, {
                           "L'armurier est une personne.",
                           "La table est un support.",
                           "La réaction de l'armurier est \"Oui.\".",
                           "Son prix vaut 3.",
                           "La couleur de la table est \"verte\".",
                       });
  EXPECT_EQ(textesAvecLigne(ctx.erreurs), std::vector<std::string>{});
  ASSERT_NE(ctx.dernierElementGenerique, nullptr);
  EXPECT_EQ(ctx.dernierElementGenerique->nom, "table");
  ASSERT_TRUE(ctx.dernierePropriete);
  EXPECT_EQ(ctx.dernierePropriete->nom + "=" + ctx.dernierePropriete->valeur, "couleur=verte");
  ASSERT_TRUE(ctx.derniereReaction);
  EXPECT_EQ(decrireReaction(*ctx.derniereReaction), "~|aucun|sujet ; => " + Q + "Oui." + F);
  // "Son prix" followed the reaction to the armourer.
  ASSERT_EQ(ctx.elementsGeneriques.size(), 2u);
  EXPECT_EQ(proprietes(*ctx.elementsGeneriques[0]), std::vector<std::string>{"prix|n|3"});
  EXPECT_EQ(ctx.elementsGeneriques[0]->reactions.size(), 1u);
}

TEST(AnalyseurPropriete, InstructionsBrutes) {
  Phrase phrase;
  // The first part is the sentence itself; its inline text is passed separately, so that part is
  // skipped and the later ones are appended. The leading space of " dire " is removed, and the one
  // before the quoted text is kept.
  phrase.phrase = {"Sa réaction est: dire", Q + "Bonjour" + F, "; terminer l’action"};
  EXPECT_EQ(AnalyseurPropriete::retrouverInstructionsBrutes(" dire ", phrase),
            "dire " + Q + "Bonjour" + F + "; terminer l’action");
  phrase.phrase = {"Sa réaction est"};
  // Blank inline text and no later part give an empty body, not spaces.
  EXPECT_EQ(AnalyseurPropriete::retrouverInstructionsBrutes("  ", phrase), "");
}

}  // namespace
}  // namespace grivon
