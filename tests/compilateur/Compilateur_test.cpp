#include "compilateur/Compilateur.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "commun/ExpressionReguliere.hpp"
#include "commun/Utf8.hpp"
#include "compilateur/AnalyseurUtils.hpp"
#include "compilateur/ResultatCompilationJson.hpp"
#include "langue/ExprReg.hpp"

namespace grivon {
namespace {

const std::string Q = std::string(ExprReg::caractereDebutTexte);
const std::string F = std::string(ExprReg::caractereFinTexte);
const std::string fine = "\u202F";

const std::string erreurBibliothequeAbsente =
    "Le fichier « assets/modeles/commandes.gvn » n’a pas été trouvé. C’est le fichier qui contient les "
    "commandes de bases.";

// The preparation as four patterns over the whole text, which the line-by-line preparation must match.
std::string preparerParMotifs(std::string_view code) {
  static const ExpressionReguliere ligneSection(R"(^[ \t]*((?:partie|chapitre|scène) .*?)\.?$)", "gim");
  static const ExpressionReguliere ligneCommentaire(R"(^ *--.*$)", "gm");
  static const ExpressionReguliere retourLigne(R"(\r\n|\r|\n)", "g");
  static const ExpressionReguliere espaces(R"( +)", "g");
  std::string prepare = ligneSection.remplacer(code, "$1.");
  prepare = ligneCommentaire.remplacer(prepare, " ");
  prepare = retourLigne.remplacer(prepare, ExprReg::caractereRetourLigne);
  prepare = espaces.remplacer(prepare, " ");
  return utf8::rogner(prepare);
}

TEST(Compilateur, PreparerLigneParLigneCommeLesMotifsSurToutLeTexte) {
  const std::vector<std::string> cas{
      "",
      "  Partie un\t\nLe salon est un lieu.",
      "a\r\nb\rc\nd\n\r\n\r",
      "   -- commentaire\nLe   salon   est un lieu.   ",
      "x -- pas un commentaire\n\t-- pas un commentaire non plus",
      "a\u2028  -- c\u2029scène 2\u2028b",
      "scène 2.\nChapitre 3..\npartiel x\nPARTIE  deux .\n  SCÈNE finale",
      "\u00a0 le   hall \u00a0\n\n",
      "Le salon est un lieu.\r\n-- fin\r\n  chapitre\r\n",
  };
  for (const std::string& code : cas) {
    SCOPED_TRACE(code);
    EXPECT_EQ(Compilateur::preparerCode(code), preparerParMotifs(code));
  }
}

// A host without resources: the base library is missing.
const LecteurRessource sansRessources = [](std::string_view) { return std::optional<std::string>(); };

// The errors of a scenario compiled without the base library (no tester is needed for this: every
// sentence that no tester accepts comes back with its line).
std::vector<std::string> erreursSansBibliotheque(const std::string& scenario) {
  return textesAvecLigne(
      Compilateur::analyserScenario("Désactiver les commandes de base.\n" + scenario, false, sansRessources)
          .erreurs);
}

TEST(Decoupage, PartiesDUnePhrase) {
  struct Cas {
    std::string source;
    std::vector<std::vector<std::string>> parties;
  };
  const Cas cas[] = {
      {"La chambre est un lieu. \"Vous êtes dans votre chambre.\".",
       {{"La chambre est un lieu", Q + "Vous êtes dans votre chambre." + F}}},
      {"Sa description est \"Vous êtes dans le hall.\".",
       {{"Sa description est", Q + "Vous êtes dans le hall." + F}}},
      // A rule that says a text and then stops the action: three parts.
      {"avant manger la pomme: dire \"Miam.\"; stopper l’action.",
       {{"avant manger la pomme: dire", Q + "Miam." + F, "; stopper l’action"}}},
      // An empty quoted text changes nothing, and the next sentence is unaffected.
      {"Le titre du jeu est \"\".\nLa table est un support.",
       {{"Le titre du jeu est"}, {"La table est un support"}}},
      // A quoted text not followed by a period leaves the sentence open: the next line joins it.
      {"Son aperçu est \"[initialement]Un magazine traîne.[fin choix]\"\nSa description est \"Les "
       "programmes.\".",
       {{"Son aperçu est", Q + "[initialement]Un magazine traîne.[fin choix]" + F, "Sa description est",
         Q + "Les programmes." + F}}},
      // A text that begins with a quoted text drops it.
      {"\"Bonjour\". Le salon est un lieu.", {{"Le salon est un lieu"}}},
      // A section line without its period is closed by the preparation.
      {"scène \"les objets\"\nLa table est un support.",
       {{"scène", Q + "les objets" + F}, {"La table est un support"}}},
      // A comment after a period runs to the next period, over the line break.
      {"Le salon est un lieu. -- le salon\nLa table est un support.",
       {{"Le salon est un lieu"}, {"-- le salon La table est un support"}}},
  };
  for (const auto& [source, parties] : cas) {
    SCOPED_TRACE(source);
    const auto phrases = Compilateur::convertirCodeSourceEnPhrases(source);
    ASSERT_EQ(phrases.size(), parties.size());
    for (std::size_t i = 0; i < phrases.size(); ++i) {
      EXPECT_EQ(phrases[i].phrase, parties[i]);
      EXPECT_EQ(phrases[i].ordre, static_cast<int>(i));
    }
  }
}

TEST(Decoupage, TexteCiteTypographie) {
  const auto phrases = Compilateur::convertirCodeSourceEnPhrases(
      "Sa réponse est \"<< Bonjour ! >> Vraiment ? Ah... Voir...:. Un, deux; trois\".");
  ASSERT_EQ(phrases.size(), 1u);
  ASSERT_EQ(phrases[0].phrase.size(), 2u);
  const std::string attendu = "«" + fine + "Bonjour" + fine + "!" + fine + "» Vraiment" + fine +
                              "? Ah… Voir...:. " + "Un" + std::string(ExprReg::caractereVirgule) + " deux" +
                              std::string(ExprReg::caracterePointVirgule) + " trois";
  EXPECT_EQ(phrases[0].phrase[1], Q + attendu + F);
  // Restoring gives back the author's commas and semicolons.
  EXPECT_EQ(
      AnalyseurUtils::restaurerTexte(phrases[0].phrase[1]),
      "«" + fine + "Bonjour" + fine + "!" + fine + "» Vraiment" + fine + "? Ah… Voir...:. Un, deux; trois");
}

TEST(Decoupage, LignesDesTextesCites) {
  // Inside a quoted text, a line that begins with "--" becomes a single space and line breaks are kept
  // as placeholders that restoring turns back into line feeds.
  const auto phrases =
      Compilateur::convertirCodeSourceEnPhrases("Sa description est \"Un\n-- deux\ntrois\".");
  ASSERT_EQ(phrases.size(), 1u);
  ASSERT_EQ(phrases[0].phrase.size(), 2u);
  EXPECT_EQ(AnalyseurUtils::restaurerTexte(phrases[0].phrase[1]), "Un\n \ntrois");
}

TEST(Decoupage, NumerosDeLigne) {
  // Line 5 is blank, line 6 a comment; CR LF, CR and LF all count as one line break.
  const std::string source =
      "Le salon est un lieu.\r\n"          // 1
      "La cuisine est un lieu. Le chat\n"  // 2: a second sentence starts after the period
      "est un animal.\r"                   // 3: …and goes on here
      "Le four est ici.\n"                 // 4
      "   \n"                              // 5
      "-- un commentaire\n"                // 6
      "La table est \"grande\n"            // 7
      "et belle\".\n"                      // 8
      "Le bol est ici.";                   // 9
  const auto phrases = Compilateur::convertirCodeSourceEnPhrases(source);
  std::vector<int> lignes;
  for (const auto& phrase : phrases) lignes.push_back(phrase.ligne);
  EXPECT_EQ(lignes, (std::vector<int>{1, 2, 2, 4, 7, 9}));
}

TEST(Erreurs, UnGuillemetJamaisFermeDonneUneSeuleErreurAvecSaLigne) {
  struct Cas {
    std::string scenario;
    std::vector<std::string> erreurs;
  };
  const std::string message = " : guillemet ouvert mais jamais fermé : la suite du texte n’est pas analysée.";
  const std::vector<Cas> cas = {
      // The text runs on over the next sentences, whose quotes would otherwise pair the wrong way.
      {"Le salon est un lieu.\nSa description est \"Un salon.\nLa cuisine est un lieu au nord du salon.\n"
       "Sa description est \"Une cuisine\".\nLe jardin est un lieu.\n",
       {"00003" + message}},
      // The last quote of the text opens nothing that closes.
      {"Le salon est un lieu.\nSa description est \"Un salon\".\nLa cuisine est un lieu.\nSa description est "
       "\"",
       {"00005" + message}},
      // Balanced quotes: nothing to say.
      {"Le salon est un lieu.\nSa description est \"Un salon\nsur deux lignes\".\n", {}},
  };
  for (const auto& [scenario, erreurs] : cas) {
    SCOPED_TRACE(scenario);
    EXPECT_EQ(erreursSansBibliotheque(scenario), erreurs);
  }
}

TEST(Erreurs, PrefixeDeLigne) {
  ContexteAnalyse ctx;
  AnalyseurUtils::signaler(ctx, 12, CodeMessage::phraseIncomprise, {"message"});
  AnalyseurUtils::signaler(ctx, 123456, CodeMessage::phraseIncomprise, {"long"});
  AnalyseurUtils::signaler(ctx, 0, CodeMessage::phraseIncomprise, {"sans ligne"});
  AnalyseurUtils::signaler(ctx, -1, CodeMessage::phraseIncomprise, {"moins un"});
  AnalyseurUtils::signaler(ctx, 7, CodeMessage::actionRemplacee, {"prendre ceci"});
  EXPECT_EQ(textesAvecLigne(ctx.erreurs),
            (std::vector<std::string>{"00012 : message", "123456 : long", "sans ligne", "moins un"}));
  EXPECT_EQ(textesAvecLigne(ctx.avertissements),
            std::vector<std::string>{
                "00007 : attention : l’action « prendre ceci » remplace celle des commandes de base."});
  // The record keeps the line as a number and the text alone; only the fronts join them.
  EXPECT_EQ(ctx.erreurs[1].ligne, 123456);
  EXPECT_EQ(ctx.erreurs[3].ligne, 0);
  EXPECT_EQ(ctx.avertissements[0].texte, "l’action « prendre ceci » remplace celle des commandes de base.");
}

TEST(Erreurs, PhrasesIncomprisesAvecLeurLigne) {
  const auto erreurs = erreursSansBibliotheque(
      "\n"                        // 2
      "\n"                        // 3
      "\n"                        // 4
      "\n"                        // 5
      "-- commentaire\n"          // 6
      "La pomme mange le ver.\n"  // 7
      "Le chat dort. Le chien\n"  // 8
      "aboie.");                  // 9
  // The first line (the library switch) is a parameter sentence without effect.
  EXPECT_EQ(erreurs, (std::vector<std::string>{"00007 : La pomme mange le ver", "00008 : Le chat dort",
                                               "00008 : Le chien aboie"}));
}

TEST(Erreurs, GuillemetNonFermeNAvalePasLaRegleDAide) {
  const auto erreurs = erreursSansBibliotheque("Bonjour le monde. \"Un salon.");
  // The open quote is named with its line; the text that follows it, the help rule included, is not read
  // as sentences: no message shows the credit line.
  ASSERT_EQ(erreurs.size(), 2u);
  EXPECT_EQ(erreurs[0], "00002 : guillemet ouvert mais jamais fermé : la suite du texte n’est pas analysée.");
  EXPECT_EQ(erreurs[1], "00002 : Bonjour le monde");
}

TEST(Compilation, BibliothequeAbsenteOuDesactivee) {
  int lectures = 0;
  const LecteurRessource compteur = [&](std::string_view chemin) {
    ++lectures;
    EXPECT_EQ(chemin, "assets/modeles/commandes.gvn");
    return std::optional<std::string>();
  };
  struct Cas {
    std::string scenario;
    bool bibliothequeLue;
  };
  const Cas cas[] = {
      {"", true},
      {"-- désactiver les commandes de base.\n", false},  // also inside a comment line
      {"Désactiver les commandes de base.", false},
      {"DÉSACTIVER LES COMMANDES DE BASE.", true},  // in capitals: no
      {"désactiver les commandes de base", true},   // without its period: no
  };
  for (const auto& [scenario, bibliothequeLue] : cas) {
    SCOPED_TRACE(scenario);
    lectures = 0;
    const auto resultat = Compilateur::analyserScenario(scenario, false, compteur);
    EXPECT_EQ(lectures, bibliothequeLue ? 1 : 0);
    const auto erreurs = textesAvecLigne(resultat.erreurs);
    const bool erreurAbsente =
        std::find(erreurs.begin(), erreurs.end(), erreurBibliothequeAbsente) != erreurs.end();
    EXPECT_EQ(erreurAbsente, bibliothequeLue);
  }
}

TEST(Compilation, ErreursDeLaBibliothequeDAbord) {
  const LecteurRessource bibliotheque = [](std::string_view) {
    return std::optional<std::string>("-- les commandes\n\nUne phrase de la bibliothèque.");
  };
  const auto resultat = Compilateur::analyserScenario("Une phrase du scénario.", false, bibliotheque);
  ASSERT_GE(resultat.erreurs.size(), 2u);
  EXPECT_EQ(texteAvecLigne(resultat.erreurs[0]), "00003 : Une phrase de la bibliothèque");
  EXPECT_EQ(texteAvecLigne(resultat.erreurs[1]), "00001 : Une phrase du scénario");
}

TEST(Compilation, ElementsGeneriquesDUnScenarioVide) {
  const auto resultat = Compilateur::analyserScenario("", false, sansRessources);
  ASSERT_FALSE(resultat.erreurs.empty());
  EXPECT_EQ(texteAvecLigne(resultat.erreurs.front()), erreurBibliothequeAbsente);
  const Monde& monde = resultat.monde;
  ASSERT_EQ(monde.elements.size(), 5u);
  std::vector<std::string> speciaux;
  for (const auto* element : monde.speciaux) speciaux.push_back(element->nom);
  EXPECT_EQ(speciaux, (std::vector<std::string>{"joueur", "inventaire", "jeu", "licence", "site"}));
  // The player's class is created on first mention, under objet: the player is also an object.
  ASSERT_EQ(monde.objets.size(), 1u);
  EXPECT_EQ(monde.objets[0]->nom, "joueur");
  EXPECT_EQ(monde.objets[0]->classe->parent->nom, "objet");
  EXPECT_EQ(monde.objets[0]->determinant, "le ");
  EXPECT_TRUE(monde.lieux.empty());
  EXPECT_TRUE(monde.classiques.empty());
  EXPECT_TRUE(monde.portesEtObstacles.empty());
  EXPECT_TRUE(resultat.compteurs.empty());
  const auto& inventaire = *monde.elements[1];
  EXPECT_EQ(inventaire.determinant, "l’");
  EXPECT_EQ(inventaire.classe->nom, "special");
  const auto& site = *monde.elements[4];
  EXPECT_EQ(site.epithete, "web");
  EXPECT_EQ(monde.elements[3]->genre, Genre::f);
}

TEST(Compilation, ClassesDesTypesUtilisateur) {
  ContexteAnalyse ctx;
  ctx.ajouterTypeUtilisateur("lutin", TypeUtilisateur{"lutin", "farfadet", Nombre::s, {"malicieux"}});
  ctx.ajouterTypeUtilisateur("farfadet", TypeUtilisateur{"farfadet", "personne", Nombre::s, {}});
  ctx.ajouterTypeUtilisateur("chat", TypeUtilisateur{"chat", "chat", Nombre::s, {}, 7});
  Monde monde;
  // Ancestors are created before their descendants.
  const Classe& lutin = Compilateur::ajouterClasseDuTypeUtilisateur("lutin", ctx, monde);
  EXPECT_EQ(lutin.parent->nom, "farfadet");
  EXPECT_EQ(lutin.parent->parent->nom, "personne");
  EXPECT_EQ(lutin.niveau, 6);
  EXPECT_EQ(lutin.etats, std::vector<std::string>{"malicieux"});
  EXPECT_EQ(monde.classes[monde.classes.size() - 2]->nom, "farfadet");
  // A second call finds the existing class.
  EXPECT_EQ(&Compilateur::ajouterClasseDuTypeUtilisateur("Lutin", ctx, monde), &lutin);
  // A type that is its own ancestor is reported and hung under objet instead of recursing for ever.
  const Classe& chat = Compilateur::ajouterClasseDuTypeUtilisateur("chat", ctx, monde);
  EXPECT_EQ(chat.parent->nom, "objet");
  EXPECT_EQ(textesAvecLigne(ctx.erreurs),
            std::vector<std::string>{"00007 : Le type « chat » descend de lui-même (par « chat ») : il est "
                                     "rattaché au type « objet »."});
  // An undeclared type hangs under objet.
  EXPECT_EQ(Compilateur::ajouterClasseDuTypeUtilisateur("souris", ctx, monde).parent->nom, "objet");
}

// A text handed over to the compiler, which lets it go once cut, compiles as the same text lent to it:
// same world (forms of both numbers, positions), same bodies, same messages at the same lines.
TEST(Compilateur, UnTexteCedeSeCompileCommeUnTextePrete) {
  const std::string scenario =
      "Désactiver les commandes de base.\n"
      "La cuisine est un lieu.\n"
      "Le cheval (chevaux) est un animal dans la cuisine.\n"
      "Les pommes (pomme) sont des fruits ici.\n"
      "Le panier est un contenant dans la cuisine. La prune est dedans.\n"
      "La clé est sous le buffet.\n"
      "avant prendre la prune:\n  si la prune est dans le panier, dire \"Non.\";\n  tournoyer.\n"
      "Une phrase que rien ne comprend.";
  const auto enJson = [](const ResultatCompilation& resultat) {
    std::ostringstream sortie;
    ecrireResultatCompilationJson(sortie, resultat);
    return sortie.str();
  };
  const ResultatCompilation prete =
      Compilateur::analyserScenario(std::string_view(scenario), false, sansRessources);
  const ResultatCompilation cede =
      Compilateur::analyserScenario(std::string(scenario), false, sansRessources);
  ASSERT_FALSE(prete.erreurs.empty());
  ASSERT_FALSE(prete.avertissements.empty());
  EXPECT_EQ(enJson(cede), enJson(prete));
}

}  // namespace
}  // namespace grivon
