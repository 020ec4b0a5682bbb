#include "compilateur/AnalyseurCondition.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commun/Console.hpp"

namespace grivon {
namespace {

// ---- Trees as one line, so that a failure shows the whole tree at once.
//
// A noun group is (determinant|noun|epithet); a leaf is "link:subject verb negation «complement»
// complement-group"; a group is "link:kind{child ; child}"; ~ marks an absent field.

std::string decrire(const Boite<GroupeNominal>& groupe) {
  if (!groupe) return "~";
  return "(" + groupe->determinant.value_or("~") + "|" + groupe->nom + "|" + groupe->epithete.value_or("~") +
         ")";
}

std::string decrire(const Condition& condition) {
  return decrire(condition.sujet) + " " + (condition.verbe.empty() ? "~" : condition.verbe) + " " +
         condition.negation.value_or("~") + " " +
         (condition.complement ? "«" + *condition.complement + "»" : std::string("~")) + " " +
         decrire(condition.sujetComplement);
}

std::string decrire(const ConditionMulti& conditionMulti) {
  std::string texte = std::string(AnalyseurCondition::texteLien(conditionMulti.lienFrereAine)) + ":";
  if (conditionMulti.condition) texte += decrire(*conditionMulti.condition);
  if (!conditionMulti.sousConditions.empty()) {
    texte += std::string(AnalyseurCondition::texteLien(conditionMulti.typeLienSousConditions)) + "{";
    for (std::size_t i = 0; i < conditionMulti.sousConditions.size(); ++i) {
      texte += (i ? " ; " : "") + decrire(conditionMulti.sousConditions[i]);
    }
    texte += "}";
  }
  return texte;
}

// A raw part: "link:D" for the start of a condition, "link:S" for a continuation, "*" for the last
// sibling, then its text, then its children.
std::string decrire(const ConditionMultiBrute& brute) {
  std::string texte = std::string(AnalyseurCondition::texteLien(brute.lien)) + ":" +
                      (brute.estDebutCondition ? "D" : "S") + (brute.estFrereCadet ? "*" : "") + "«" +
                      brute.conditionBrute + "»";
  if (!brute.sousConditions.empty()) {
    texte += std::string(AnalyseurCondition::texteLien(brute.typeLienSousConditions)) + "{";
    for (std::size_t i = 0; i < brute.sousConditions.size(); ++i) {
      texte += (i ? " ; " : "") + decrire(brute.sousConditions[i]);
    }
    texte += "}";
  }
  return texte;
}

// Every text of `erreurs` in the tree, in document order.
void collecterErreurs(const ConditionMulti& conditionMulti, std::vector<std::string>& erreurs) {
  erreurs.insert(erreurs.end(), conditionMulti.erreurs.begin(), conditionMulti.erreurs.end());
  for (const ConditionMulti& sousCondition : conditionMulti.sousConditions)
    collecterErreurs(sousCondition, erreurs);
}

std::vector<std::string> erreursDe(const ConditionMulti& conditionMulti) {
  std::vector<std::string> erreurs;
  collecterErreurs(conditionMulti, erreurs);
  return erreurs;
}

// ---- The developer console, captured for the tests that check its messages.

std::vector<std::string>& messagesConsole() {
  static std::vector<std::string> messages;
  return messages;
}

void capturer(NiveauConsole, std::string_view message) {
  messagesConsole().emplace_back(message);
}

class ConditionConsole : public ::testing::Test {
 protected:
  void SetUp() override {
    messagesConsole().clear();
    console::definirSortie(&capturer);
  }
  void TearDown() override { console::definirSortie(nullptr); }

  static bool aEcrit(const std::string& message) {
    const auto& messages = messagesConsole();
    return std::find(messages.begin(), messages.end(), message) != messages.end();
  }
};

// ---- Correct conditions: text → simplified tree.

struct CasArbre {
  std::string texte;
  std::string arbre;
};

void verifierArbres(const std::vector<CasArbre>& table) {
  for (const auto& [texte, arbre] : table) {
    SCOPED_TRACE(texte);
    const std::optional<ConditionMulti> resultat = AnalyseurCondition::getConditionMulti(texte);
    ASSERT_TRUE(resultat.has_value());
    EXPECT_EQ(resultat->nbErreurs, 0);
    EXPECT_EQ(erreursDe(*resultat), std::vector<std::string>());
    EXPECT_EQ(decrire(*resultat), arbre);
  }
}

const std::string JOUEUR = "(le |joueur|~)";

TEST(ConditionArbre, UnVerbeParCondition) {
  verifierArbres({
      {"la porte secrète est fermée", "-:(la |porte|secrète) est ~ «fermée» (~|fermée|~)"},
      {"les pommes sont mûres", "-:(les |pommes|~) sont ~ «mûres» (~|mûres|~)"},
      {"le compteur vaut 3", "-:(le |compteur|~) vaut ~ «3» (~|3|~)"},
      {"les tours restants valent 2", "-:(les |tours|restants) valent ~ «2» (~|2|~)"},
      // The subject may be a noun joined to another by "de": one noun group.
      {"le prix de ceci dépasse la bourse", "-:(le |prix de ceci|~) dépasse ~ «la bourse» (la |bourse|~)"},
      // The complement pattern reads a number of several digits as a quantity and a noun: its
      // greedy digits give back the last one so that the noun is not empty.
      {"les scores dépassent 10", "-:(les |scores|~) dépassent ~ «10» (1|0|~)"},
      {"le score atteint 5", "-:(le |score|~) atteint ~ «5» (~|5|~)"},
      {"les scores atteignent 5", "-:(les |scores|~) atteignent ~ «5» (~|5|~)"},
      {"le joueur possède la clé rouillée",
       "-:" + JOUEUR + " possède ~ «la clé rouillée» (la |clé|rouillée)"},
      {"les gardes possèdent une épée", "-:(les |gardes|~) possèdent ~ «une épée» (une |épée|~)"},
      {"ceci porte le chapeau", "-:(~|ceci|~) porte ~ «le chapeau» (le |chapeau|~)"},
      {"les gardes portent des casques", "-:(les |gardes|~) portent ~ «des casques» (des |casques|~)"},
      {"le coffre contient la pièce d’or", "-:(le |coffre|~) contient ~ «la pièce d’or» (la |pièce d’or|~)"},
      {"la partie commence", "-:(la |partie|~) commence ~ ~ ~"},
      {"cela réagit", "-:(~|cela|~) réagit ~ ~ ~"},
      {"ici déclenche l’alarme", "-:(~|ici|~) déclenche ~ «l’alarme» (l’|alarme|~)"},
      // "se" and the next word form the verb; the preposition of the complement is not in its group.
      {"le joueur se trouve dans la forêt", "-:" + JOUEUR + " se trouve ~ «dans la forêt» (la |forêt|~)"},
      // Negations, with "ne" or "n’", and the verb without complement.
      {"ceci n’est pas une marchandise", "-:(~|ceci|~) est pas «une marchandise» (une |marchandise|~)"},
      {"le coffre ne contient plus rien", "-:(le |coffre|~) contient plus «rien» (~|rien|~)"},
      {"la porte n’est pas", "-:(la |porte|~) est pas ~ ~"},
      // A leading "si", in any case, is not part of the condition.
      {"si le compteur vaut 3", "-:(le |compteur|~) vaut ~ «3» (~|3|~)"},
      {"Si le compteur vaut 3", "-:(le |compteur|~) vaut ~ «3» (~|3|~)"},
      {"  si le compteur vaut 3  ", "-:(le |compteur|~) vaut ~ «3» (~|3|~)"},
  });
}

TEST(ConditionArbre, FormesParticulieres) {
  verifierArbres({
      // The exit is named by its direction, held as the epithet; no complement group.
      {"la sortie vers le nord est fermée", "-:(la |sortie vers|nord) est ~ «fermée» ~"},
      {"la sortie vers l’est est ouverte", "-:(la |sortie vers|est) est ~ «ouverte» ~"},
      {"la porte vers ceci n’est pas verrouillée", "-:(la |porte vers|ceci) est pas «verrouillée» ~"},
      {"la sortie vers ouest n’est plus ouverte", "-:(la |sortie vers|ouest) est plus «ouverte» ~"},
      // "un … existe pour …" and "aucun … pour …": the property or class is the complement.
      {"un prix existe pour ceci", "-:(~|ceci|~) existe ~ «prix» (~|prix|~)"},
      {"aucun prix pour ceci", "-:(~|ceci|~) existe aucun «prix» (~|prix|~)"},
      {"Aucune sortie n’existe vers l’ouest", "-:(l’|ouest|~) existe aucune «sortie» (~|sortie|~)"},
      {"une porte existe vers le nord", "-:(le |nord|~) existe ~ «porte» (~|porte|~)"},
      {"un prix spécial existe pour la pomme rouge",
       "-:(la |pomme|rouge) existe ~ «prix spécial» (~|prix|spécial)"},
  });
}

TEST(ConditionArbre, MotsDeLiaison) {
  const std::string veste = JOUEUR + " porte ~ «la veste» (la |veste|~)";
  const std::string pasVeste = JOUEUR + " porte pas «la veste» (la |veste|~)";
  const std::string pantalon = JOUEUR + " porte ~ «le pantalon» (le |pantalon|~)";
  const std::string pasPantalon = JOUEUR + " porte pas «le pantalon» (le |pantalon|~)";
  const std::string bonnet = JOUEUR + " porte ~ «le bonnet» (le |bonnet|~)";
  const std::string pasBonnet = JOUEUR + " porte pas «le bonnet» (le |bonnet|~)";
  const std::string bottes = JOUEUR + " porte ~ «les bottes» (les |bottes|~)";
  const std::string pasBottes = JOUEUR + " porte pas «les bottes» (les |bottes|~)";
  const std::string a1 = "(~|a|~) vaut ~ «1» (~|1|~)";
  const std::string a2 = "(~|a|~) vaut ~ «2» (~|2|~)";
  const std::string a3 = "(~|a|~) vaut ~ «3» (~|3|~)";
  const std::string b2 = "(~|b|~) vaut ~ «2» (~|2|~)";
  const std::string c3 = "(~|c|~) vaut ~ «3» (~|3|~)";
  verifierArbres({
      // After "et", "ou", "ainsi que" the part is a complement that shares subject, verb and negation.
      {"le joueur porte la veste et le pantalon", "-:et{-:" + veste + " ; et:" + pantalon + "}"},
      {"le joueur porte la veste ainsi que le pantalon", "-:et{-:" + veste + " ; et:" + pantalon + "}"},
      {"le joueur ne porte pas la veste ou le pantalon ou le bonnet ou les bottes",
       "-:ou{-:" + pasVeste + " ; ou:" + pasPantalon + " ; ou:" + pasBonnet + " ; ou:" + pasBottes + "}"},
      {"les tours restants valent 3 ou 2",
       "-:ou{-:(les |tours|restants) valent ~ «3» (~|3|~) ; ou:(les |tours|restants) valent ~ «2» (~|2|~)}"},
      // "ni … ni": the verb before the first "ni" is negated for every part.
      {"le joueur ne porte ni la veste ni le pantalon", "-:et{-:" + pasVeste + " ; et:" + pasPantalon + "}"},
      {"ceci n’est ni l’aide ni l’inventaire",
       "-:et{-:(~|ceci|~) est pas «l’aide» (l’|aide|~) ; et:(~|ceci|~) est pas «l’inventaire» "
       "(l’|inventaire|~)}"},
      // "soit … soit": one of them.
      {"le joueur porte soit la veste soit le pantalon", "-:soit{-:" + veste + " ; soit:" + pantalon + "}"},
      // The "mais …" words: "pas" and "plus" negate, "bien" makes positive.
      {"le joueur porte la veste mais pas le pantalon", "-:et{-:" + veste + " ; et:" + pasPantalon + "}"},
      {"le joueur porte la veste mais plus le pantalon", "-:et{-:" + veste + " ; et:" + pasPantalon + "}"},
      {"le joueur ne porte pas la veste mais bien le pantalon",
       "-:et{-:" + pasVeste + " ; et:" + pantalon + "}"},
      {"le joueur ne porte ni la veste ni le pantalon mais ni le bonnet ni les bottes",
       "-:et{-:et{-:" + pasVeste + " ; et:" + pasPantalon + "} ; et:et{-:" + pasBonnet +
           " ; et:" + pasBottes + "}}"},
      // "mais soit" keeps the alternatives that follow positive.
      {"le joueur ne porte pas soit la veste soit le pantalon mais soit le bonnet soit les bottes",
       "-:et{-:soit{-:" + pasVeste + " ; soit:" + pasPantalon + "} ; et:soit{-:" + bonnet +
           " ; soit:" + bottes + "}}"},
      // "et si", "ou si": the next part is a full condition.
      {"a vaut 1 et si b vaut 2", "-:et{-:" + a1 + " ; et:" + b2 + "}"},
      {"a vaut 1 ou si b vaut 2", "-:ou{-:" + a1 + " ; ou:" + b2 + "}"},
      {"l’infinitif de l’action n’est ni regarder ni donner et si le joueur ne possède pas le gourdin",
       "-:et{-:et{-:(l’|infinitif de l’action|~) est pas «regarder» (~|regarder|~) ; "
       "et:(l’|infinitif de l’action|~) est pas «donner» (~|donner|~)} ; "
       "et:" +
           JOUEUR + " possède pas «le gourdin» (le |gourdin|~)}"},
      // "et" binds tighter than "ou", "ou si" and "et si" loosest.
      {"a vaut 1 ou 2 et 3", "-:ou{-:" + a1 + " ; ou:et{-:" + a2 + " ; et:" + a3 + "}}"},
      {"a vaut 1 et si b vaut 2 ou si c vaut 3", "-:ou{-:et{-:" + a1 + " ; et:" + b2 + "} ; ou:" + c3 + "}"},
      // The separator ignores case; "Et si" is cut, and as it is no known link the next part is a
      // full condition.
      {"a vaut 1 Et si b vaut 2", "-:-{-:" + a1 + " ; -:" + b2 + "}"},
      {"a vaut 1 OU b vaut 2", "-:-{-:" + a1 + " ; -:" + b2 + "}"},
      // A link word inside a word does not cut it.
      {"le joueur porte le nouveau bouclier",
       "-:" + JOUEUR + " porte ~ «le nouveau bouclier» (le |nouveau|bouclier)"},
  });
}

TEST(ConditionArbre, Parentheses) {
  const std::string a1 = "(~|a|~) vaut ~ «1» (~|1|~)";
  const std::string b2 = "(~|b|~) vaut ~ «2» (~|2|~)";
  const std::string c3 = "(~|c|~) vaut ~ «3» (~|3|~)";
  const std::string pasVeste = JOUEUR + " porte ~ «la veste» (la |veste|~)";
  verifierArbres({
      {"(a vaut 1)", "-:" + a1},
      {"si (a vaut 1)", "-:" + a1},
      {"((a vaut 1))", "-:" + a1},
      {"( ( a vaut 1 ) )", "-:" + a1},
      // Inside parentheses, parts after "ou" and "et" are still continuations of "a vaut".
      {"(a vaut 1 ou b vaut 2) et c vaut 3",
       "-:et{-:ou{-:" + a1 + " ; ou:(~|a|~) vaut ~ «b vaut 2» ~} ; et:(~|a|~) vaut ~ «c vaut 3» ~}"},
      {"(a vaut 1 ou si b vaut 2) et si c vaut 3",
       "-:et{-:ou{-:" + a1 + " ; ou:" + b2 + "} ; et:" + c3 + "}"},
      // A group binds its link words: here "ou" inside binds looser than the "et" outside.
      {"a vaut 1 et (2 ou 3)",
       "-:et{-:" + a1 + " ; et:ou{-:(~|a|~) vaut ~ «2» (~|2|~) ; ou:(~|a|~) vaut ~ «3» (~|3|~)}}"},
      {"(a vaut 1 et si b vaut 2) ou si (c vaut 3)",
       "-:ou{-:et{-:" + a1 + " ; et:" + b2 + "} ; ou:" + c3 + "}"},
      // "mais pas (…)" negates every part of the group, "mais bien (…)" makes them positive.
      {"le joueur porte la veste mais pas (le pantalon ou le bonnet)",
       "-:et{-:" + pasVeste + " ; et:ou{-:" + JOUEUR + " porte pas «le pantalon» (le |pantalon|~) ; ou:" +
           JOUEUR + " porte pas «le bonnet» (le |bonnet|~)}}"},
      {"le joueur ne porte pas la veste mais bien (le pantalon ou le bonnet)",
       "-:et{-:" + JOUEUR + " porte pas «la veste» (la |veste|~) ; et:ou{-:" + JOUEUR +
           " porte ~ «le pantalon» (le |pantalon|~) ; ou:" + JOUEUR +
           " porte ~ «le bonnet» (le |bonnet|~)}}"},
      // A group that is only part of a condition stays in it as written, wherever the part stands.
      {"b vaut (2)", "-:(~|b|~) vaut ~ «(2)» (~|(2)|~)"},
      {"a vaut 1 et si b vaut (2)", "-:et{-:" + a1 + " ; et:(~|b|~) vaut ~ «(2)» (~|(2)|~)}"},
      {"ceci vaut \"oui (peut-être)\" ou si a vaut 1",
       "-:ou{-:(~|ceci|~) vaut ~ «\"oui (peut-être)\"» ~ ; ou:" + a1 + "}"},
      // An empty pair of parentheses vanishes from a part.
      {"a vaut 1 ou si () b vaut 2", "-:ou{-:" + a1 + " ; ou:" + b2 + "}"},
  });
}

// ---- The raw decomposition: which parts start a condition, which continue one.

TEST(ConditionDecomposition, PartiesEtSuites) {
  const CasArbre table[] = {
      {"a vaut 1", "-:D«a vaut 1»"},
      {"si a vaut 1 ou 2", "-:D«a vaut 1 ou 2»ou{-:D«a vaut 1» ; ou:S*«2»}"},
      // "soit" and "ni": the first two parts are joined into the first full condition.
      {"le joueur porte soit la veste soit le pantalon",
       "-:D«le joueur porte soit la veste soit le pantalon»soit{-:D«le joueur porte la veste» ; "
       "soit:S*«le pantalon»}"},
      {"le joueur ne porte ni la veste",
       "-:D«le joueur ne porte ni la veste»et{-:D*«le joueur ne porte pas la veste»}"},
      // After "mais ni" nothing is joined: the parts continue the condition before.
      {"ceci n’est pas rouge mais ni vert ni bleu",
       "-:D«ceci n’est pas rouge mais ni vert ni bleu»et{-:D«ceci n’est pas rouge» ; "
       "mais ni:S*«vert ni bleu»et{-:S«vert» ; ni:S*«bleu»}}"},
      // A part that is a whole group is replaced by the group's decomposition; its flags and link stay.
      {"a vaut 1 et (2 ou si b vaut 3)",
       "-:D«a vaut 1 et (2 ou si b vaut 3)»et{-:D«a vaut 1» ; et:S*«2 ou si b vaut 3»ou{-:S«2» ; ou si:S*«b "
       "vaut 3»}}"},
      {"(a vaut 1) ou si (b vaut 2)",
       "-:D«(a vaut 1) ou si (b vaut 2)»ou{-:D«a vaut 1» ; ou si:D*«b vaut 2»}"},
  };
  for (const auto& [texte, attendu] : table) {
    SCOPED_TRACE(texte);
    const std::optional<ConditionMultiBrute> brute = AnalyseurCondition::decomposerConditionBrute(texte);
    ASSERT_TRUE(brute.has_value());
    EXPECT_EQ(decrire(*brute), attendu);
    EXPECT_EQ(brute->nbErreurs, 0);
  }
}

TEST(ConditionDecomposition, GenerationAvantSimplification) {
  // Before simplification the links are those written and a continuation has only its complement.
  const auto brute =
      AnalyseurCondition::decomposerConditionBrute("ceci est rouge mais pas vert ou si cela est bleu");
  ASSERT_TRUE(brute.has_value());
  const ConditionMulti genere = AnalyseurCondition::genererConditionMulti(*brute);
  EXPECT_EQ(genere.nbErreurs, 0);
  EXPECT_EQ(decrire(genere),
            "-:ou{-:et{-:(~|ceci|~) est ~ «rouge» (~|rouge|~) ; mais pas:~ ~ ~ «vert» (~|vert|~)} ; "
            "ou si:(~|cela|~) est ~ «bleu» (~|bleu|~)}");
}

// ---- The readers of a single part.

TEST(ConditionSolo, DebutAvecNiOuSoit) {
  // Read directly, a text with "ni" or "soit" after its verb keeps them: "ni" is a negation, "soit"
  // is not.
  const auto ni = AnalyseurCondition::obtenirConditionSoloDebut(
      "l’infinitif de l’action n’est ni effacer ni regarder ni afficher");
  ASSERT_TRUE(ni.has_value());
  EXPECT_EQ(decrire(*ni), "(l’|infinitif de l’action|~) est ni «effacer ni regarder ni afficher» ~");
  const auto soit = AnalyseurCondition::obtenirConditionSoloDebut("ceci est soit rouge soit bleu");
  ASSERT_TRUE(soit.has_value());
  EXPECT_EQ(decrire(*soit), "(~|ceci|~) est ~ «rouge soit bleu» ~");
}

TEST(ConditionSolo, DebutIntrouvable) {
  for (const std::string texte : {"", "le joueur mange la pomme", "2", "vaut 3", "la clé"}) {
    SCOPED_TRACE(texte);
    EXPECT_FALSE(AnalyseurCondition::obtenirConditionSoloDebut(texte).has_value());
  }
}

TEST(ConditionSolo, Suite) {
  EXPECT_FALSE(AnalyseurCondition::obtenirConditionSoloSuite("").has_value());
  const auto dans = AnalyseurCondition::obtenirConditionSoloSuite("dans la forêt sombre");
  ASSERT_TRUE(dans.has_value());
  EXPECT_EQ(decrire(*dans), "~ ~ ~ «dans la forêt sombre» (la |forêt|sombre)");
  // A complement that is not a noun group keeps no group.
  const auto phrase = AnalyseurCondition::obtenirConditionSoloSuite("b vaut 2");
  ASSERT_TRUE(phrase.has_value());
  EXPECT_EQ(decrire(*phrase), "~ ~ ~ «b vaut 2» ~");
}

// ---- Links.

TEST(ConditionLiens, TextesTypesEtNouvellesConditions) {
  struct CasLien {
    std::string texte;
    LienCondition lien;
    LienCondition type;
    bool nouvelleCondition;
  };
  using L = LienCondition;
  const CasLien table[] = {
      {"-", L::aucun, L::aucun, true},
      {"et", L::et, L::et, false},
      {"ou", L::ou, L::ou, false},
      {"ni", L::ni, L::et, false},
      {"soit", L::soit, L::soit, false},
      {"ainsi que", L::ainsiQue, L::et, false},
      {"mais pas", L::maisPas, L::et, false},
      {"mais plus", L::maisPlus, L::et, false},
      {"mais bien", L::maisBien, L::et, false},
      {"mais ni", L::maisNi, L::et, false},
      {"mais soit", L::maisSoit, L::et, false},
      {"et si", L::etSi, L::et, true},
      {"ou si", L::ouSi, L::ou, true},
  };
  for (const auto& [texte, lien, type, nouvelleCondition] : table) {
    SCOPED_TRACE(texte);
    EXPECT_EQ(AnalyseurCondition::getLien(texte), lien);
    EXPECT_EQ(AnalyseurCondition::getTypeLien(texte), type);
    EXPECT_EQ(AnalyseurCondition::getTypeLien(lien), type);
    EXPECT_EQ(AnalyseurCondition::estLienNouvelleCondition(lien), nouvelleCondition);
    EXPECT_EQ(AnalyseurCondition::texteLien(lien), texte);
  }
}

TEST_F(ConditionConsole, LienInconnu) {
  for (const std::string texte : {"OU", "Et", "mais", "et  si", "sinon"}) {
    SCOPED_TRACE(texte);
    messagesConsole().clear();
    EXPECT_EQ(AnalyseurCondition::getLien(texte), LienCondition::aucun);
    EXPECT_EQ(AnalyseurCondition::getTypeLien(texte), LienCondition::aucun);
    EXPECT_EQ(messagesConsole().size(), 2u);
  }
  // An absent link is of kind aucun without complaint.
  messagesConsole().clear();
  EXPECT_EQ(AnalyseurCondition::getTypeLien(""), LienCondition::aucun);
  EXPECT_TRUE(messagesConsole().empty());
}

// ---- Errors.

TEST(ConditionParentheses, Validite) {
  const std::pair<std::string, bool> table[] = {
      {"", true},      {"a vaut 1", true},   {"(a)", true},        {"((a) (b))", true},
      {"(", false},    {")", false},         {")(", false},        {"(a))(", false},
      {"((a)", false}, {"a vaut 1)", false}, {"(a vaut 1", false}, {"())(()", false},
  };
  for (const auto& [texte, valide] : table) {
    SCOPED_TRACE(texte);
    EXPECT_EQ(AnalyseurCondition::parenthesesValides(texte), valide);
  }
}

TEST_F(ConditionConsole, ParenthesesPasValides) {
  for (const std::string texte : {"", "(", ")", ")(", "a vaut (1", "(a vaut 1))", "a) vaut (1"}) {
    SCOPED_TRACE(texte);
    messagesConsole().clear();
    EXPECT_FALSE(AnalyseurCondition::getConditionMulti(texte).has_value());
    EXPECT_EQ(messagesConsole(),
              std::vector<std::string>{"decomposerConditionBrute > parenthèses pas valides > " + texte});
  }
}

// A tree whose parts could not all be read: its error count and the texts of its parts.
struct CasErreur {
  std::string texte;
  int nbErreurs;
  std::vector<std::string> erreurs;
};

TEST(ConditionErreurs, PartiesIllisibles) {
  const std::string debut = "Début de la condition pas trouvé : ";
  const std::string fin = "Fin de la condition pas trouvé : ";
  const CasErreur table[] = {
      {"le joueur mange la pomme", 1, {debut + "le joueur mange la pomme"}},
      // "OU" in capitals cuts the text but is no known link: "2" must be a full condition.
      {"a vaut 1 OU 2", 1, {debut + "2"}},
      {"a vaut 1 ou si 2", 1, {debut + "2"}},
      // Two unreadable parts of one group count once each.
      {"a mange 1 ou si b mange 2", 2, {debut + "a mange 1", debut + "b mange 2"}},
      // An error deep in a group counts once at each level above it.
      {"a vaut 1 ou si (b mange 2 et 3)", 1, {debut + "b mange 2"}},
      // Empty parts.
      {"a vaut 1 et et 2", 1, {fin + ""}},
      {"et a vaut 1", 1, {debut + ""}},
      {"()", 1, {debut + "()"}},
      {"( )", 1, {debut + ""}},
      {"si", 1, {debut + "si"}},
  };
  for (const auto& [texte, nbErreurs, erreurs] : table) {
    SCOPED_TRACE(texte);
    const std::optional<ConditionMulti> resultat = AnalyseurCondition::getConditionMulti(texte);
    ASSERT_TRUE(resultat.has_value());
    EXPECT_EQ(resultat->nbErreurs, nbErreurs);
    EXPECT_EQ(erreursDe(*resultat), erreurs);
  }
}

TEST_F(ConditionConsole, MaisNiEtMaisSoitSeuls) {
  const std::string sousCondition = "simplification condition multi: erreur dans une des sous-conditions";
  const std::pair<std::string, std::string> table[] = {
      {"le joueur ne porte pas la veste mais ni le pantalon",
       "« mais ni » doit être forcément être suivi d’au moins 1 « ni » supplémentaire."},
      {"le joueur porte la veste mais soit le pantalon",
       "« mais soit » doit être forcément être suivi d’au moins 1 « soit » supplémentaire."},
  };
  for (const auto& [texte, message] : table) {
    SCOPED_TRACE(texte);
    messagesConsole().clear();
    const std::optional<ConditionMulti> resultat = AnalyseurCondition::getConditionMulti(texte);
    ASSERT_TRUE(resultat.has_value());
    EXPECT_EQ(resultat->nbErreurs, 1);
    EXPECT_EQ(erreursDe(*resultat), std::vector<std::string>{sousCondition});
    ASSERT_EQ(resultat->sousConditions.size(), 2u);
    EXPECT_EQ(resultat->sousConditions[1].nbErreurs, 1);
    EXPECT_TRUE(aEcrit(message));
  }
}

TEST_F(ConditionConsole, TypeDeLienDifferent) {
  // "OU" makes the kind of the group aucun; the "ou" after it does not match that kind. The count
  // stays in the decomposition.
  const auto brute = AnalyseurCondition::decomposerConditionBrute("a vaut 1 OU b vaut 2 ou 3");
  ASSERT_TRUE(brute.has_value());
  ASSERT_EQ(brute->sousConditions.size(), 3u);
  EXPECT_EQ(brute->sousConditions[0].nbErreurs, 0);
  EXPECT_EQ(brute->sousConditions[1].nbErreurs, 0);
  EXPECT_EQ(brute->sousConditions[2].nbErreurs, 1);
  EXPECT_TRUE(aEcrit("decomposerMorceauConditionBrute: le type de lien ne correspond pas au lien."));
  EXPECT_EQ(AnalyseurCondition::genererConditionMulti(*brute).nbErreurs, 0);

  messagesConsole().clear();
  std::vector<std::string> cachees;
  const ConditionMultiBrute seul = AnalyseurCondition::decomposerMorceauConditionBrute(
      "a vaut 1", false, false, LienCondition::ou, LienCondition::et, cachees);
  EXPECT_EQ(seul.nbErreurs, 1);
  EXPECT_TRUE(aEcrit("decomposerMorceauConditionBrute: le type de lien ne correspond pas au lien."));
}

TEST_F(ConditionConsole, SimplificationDeMorceauxIncomplets) {
  // A continuation with no full condition before it keeps an empty subject and verb.
  ConditionMulti suiteSeule;
  suiteSeule.condition = AnalyseurCondition::obtenirConditionSoloSuite("la veste");
  const auto dernier =
      AnalyseurCondition::simplifierMorceauConditionMulti(suiteSeule, std::nullopt, true, false);
  EXPECT_FALSE(dernier.has_value());
  EXPECT_EQ(decrire(suiteSeule), "-:~ ~ pas «la veste» (la |veste|~)");
  EXPECT_EQ(suiteSeule.nbErreurs, 0);
  EXPECT_TRUE(aEcrit("simplifierMorceauConditionMulti: dernierDebutCondition manquant."));

  // An entry with neither condition nor children.
  ConditionMulti vide;
  AnalyseurCondition::simplifierConditionMulti(vide);
  EXPECT_EQ(vide.nbErreurs, 1);
  EXPECT_EQ(vide.erreurs, std::vector<std::string>{
                              "simplification condition multi: pas de condition ni de sous condition"});

  // A link value that no link word gives.
  ConditionMulti lienInconnu;
  lienInconnu.lienFrereAine = static_cast<LienCondition>(42);
  lienInconnu.condition = AnalyseurCondition::obtenirConditionSoloDebut("a vaut 1");
  AnalyseurCondition::simplifierConditionMulti(lienInconnu);
  EXPECT_EQ(lienInconnu.nbErreurs, 1);
  EXPECT_EQ(lienInconnu.erreurs,
            std::vector<std::string>{"simplification condition multi: lien pas supporté ici: 42"});
}

TEST(ConditionSimplification, LeDernierDebutPasseDUnNiveauALAutre) {
  // The last full condition crosses group boundaries in document order, and it is returned.
  auto resultat = AnalyseurCondition::decomposerConditionBrute("(a vaut 1 ou si b vaut 2) et 3");
  ASSERT_TRUE(resultat.has_value());
  ConditionMulti arbre = AnalyseurCondition::genererConditionMulti(*resultat);
  const auto dernier = AnalyseurCondition::simplifierMorceauConditionMulti(arbre, std::nullopt, false, false);
  ASSERT_TRUE(dernier.has_value());
  EXPECT_EQ(decrire(*dernier), "(~|b|~) vaut ~ «2» (~|2|~)");
  EXPECT_EQ(decrire(arbre.sousConditions[1]), "et:(~|b|~) vaut ~ «3» (~|3|~)");
}

// ---- Hostile input: nothing hangs, nothing crashes, and the outcome is an error or a plain reading.

std::string imbriquer(const std::string& texte, int profondeur) {
  return std::string(profondeur, '(') + texte + std::string(profondeur, ')');
}

TEST_F(ConditionConsole, ParenthesesProfondes) {
  const int maximum = AnalyseurCondition::PROFONDEUR_MAX_PARENTHESES;
  const auto permis = AnalyseurCondition::getConditionMulti(imbriquer("a vaut 1", maximum));
  ASSERT_TRUE(permis.has_value());
  EXPECT_EQ(decrire(*permis), "-:(~|a|~) vaut ~ «1» (~|1|~)");

  const std::string tropProfond = imbriquer("a vaut 1", maximum + 1);
  EXPECT_FALSE(AnalyseurCondition::getConditionMulti(tropProfond).has_value());
  EXPECT_TRUE(aEcrit("decomposerConditionBrute > parenthèses trop imbriquées > " + tropProfond));

  // Called directly, the decomposition stops at its own limit with an error instead of recursing on.
  std::vector<std::string> cachees;
  const ConditionMultiBrute brute = AnalyseurCondition::decomposerMorceauConditionBrute(
      imbriquer("a vaut 1 ou 2", 3000), false, false, LienCondition::aucun, LienCondition::aucun, cachees);
  EXPECT_EQ(brute.nbErreurs, 1);
  EXPECT_TRUE(brute.sousConditions.empty());
}

TEST(ConditionHostile, FauxMarqueursDeGroupes) {
  // Texts that look like the markers of groups set aside are the author's own text, never followed.
  const std::string debut = "Début de la condition pas trouvé : ";
  const CasErreur table[] = {
      {"@sc0@", 1, {debut + "@sc0@"}},
      {"(@sc0@)", 1, {debut + "@sc0@"}},
      {"((@sc1@))", 1, {debut + "@sc1@"}},
      {"(@sc0@ et si a vaut 1)", 1, {debut + "@sc0@"}},
      {"@SC99999999999999999999999@", 1, {debut + "@SC99999999999999999999999@"}},
  };
  for (const auto& [texte, nbErreurs, erreurs] : table) {
    SCOPED_TRACE(texte);
    const std::optional<ConditionMulti> resultat = AnalyseurCondition::getConditionMulti(texte);
    ASSERT_TRUE(resultat.has_value());
    EXPECT_EQ(resultat->nbErreurs, nbErreurs);
    EXPECT_EQ(erreursDe(*resultat), erreurs);
  }
  // In a complement it is plain text.
  const auto complement = AnalyseurCondition::getConditionMulti("a vaut @sc0@");
  ASSERT_TRUE(complement.has_value());
  EXPECT_EQ(decrire(*complement), "-:(~|a|~) vaut ~ «@sc0@» (~|@sc0@|~)");
}

TEST(ConditionHostile, MotsDeLiaisonSansSuite) {
  // A link word needs a space after it to cut the text: at the very end it stays in the complement.
  const std::pair<std::string, std::string> lisibles[] = {
      {"a vaut 1 et", "-:(~|a|~) vaut ~ «1 et» (~|1|et)"},
      // "ou si" without a space after it: "ou" cuts, and "si" is a complement.
      {"a vaut 1 ou si ", "-:ou{-:(~|a|~) vaut ~ «1» (~|1|~) ; ou:(~|a|~) vaut ~ «si» (~|si|~)}"},
  };
  for (const auto& [texte, arbre] : lisibles) {
    SCOPED_TRACE(texte);
    const auto resultat = AnalyseurCondition::getConditionMulti(texte);
    ASSERT_TRUE(resultat.has_value());
    EXPECT_EQ(decrire(*resultat), arbre);
  }
  // Made only of link words, or with empty parts around them: always an erroneous tree.
  for (const std::string texte :
       {"et", "ou si ", "ni ni", "soit soit x", "mais ni ", "a vaut 1 mais soit soit 2", "ni a ni",
        "et si et si et si", "a vaut 1 ou si  ou 2", "   ", "si (ou si) et (si)", "a vaut 1 ou (et 2)",
        "(((()))) et ()"}) {
    SCOPED_TRACE(texte);
    const auto resultat = AnalyseurCondition::getConditionMulti(texte);
    ASSERT_TRUE(resultat.has_value());
    EXPECT_GT(resultat->nbErreurs, 0);
  }
}

TEST(ConditionHostile, TextesLongs) {
  // Many parts give a flat group.
  std::string longue = "a vaut 0";
  for (int i = 1; i < 2000; ++i) longue += " ou " + std::to_string(i);
  const auto plate = AnalyseurCondition::getConditionMulti(longue);
  ASSERT_TRUE(plate.has_value());
  EXPECT_EQ(plate->nbErreurs, 0);
  ASSERT_EQ(plate->sousConditions.size(), 2000u);
  EXPECT_EQ(decrire(plate->sousConditions[1999]), "ou:(~|a|~) vaut ~ «1999» (199|9|~)");

  // Many groups side by side, each decomposed once.
  std::string groupes = "a vaut 0";
  for (int i = 1; i < 500; ++i)
    groupes += " ou si (b vaut " + std::to_string(i) + " et " + std::to_string(i) + ")";
  const auto enGroupes = AnalyseurCondition::getConditionMulti(groupes);
  ASSERT_TRUE(enGroupes.has_value());
  EXPECT_EQ(enGroupes->nbErreurs, 0);
  EXPECT_EQ(enGroupes->sousConditions.size(), 500u);

  // Very long words.
  const std::string mot(20000, 'x');
  const auto sansVerbe = AnalyseurCondition::getConditionMulti(mot);
  ASSERT_TRUE(sansVerbe.has_value());
  EXPECT_EQ(erreursDe(*sansVerbe), std::vector<std::string>{"Début de la condition pas trouvé : " + mot});
  const auto longSujet = AnalyseurCondition::getConditionMulti("le " + mot + " vaut 1");
  ASSERT_TRUE(longSujet.has_value());
  EXPECT_EQ(decrire(*longSujet), "-:(le |" + mot + "|~) vaut ~ «1» (~|1|~)");
  EXPECT_FALSE(AnalyseurCondition::getConditionMulti("a vaut " + std::string(20000, '(')).has_value());
}

}  // namespace
}  // namespace grivon

namespace grivon {
namespace {

// The compiler tells what a subject names, so that the turn finds it without reading it again.
TEST(ConditionSujet, LaSorteDuSujetEstLueUneFois) {
  using enum SujetCondition;
  const std::vector<std::pair<std::string, SujetCondition>> table = {
      {"ici est obscur", ici},
      {"ceci est ouvert", ceci},
      {"Cela est rouge", cela},
      {"quantitéCeci vaut 2", quantiteTapeeCeci},
      {"quantitéCela dépasse 1", quantiteTapeeCela},
      {"la quantité de ceci atteint 3", quantiteDeCeci},
      {"la quantité de cela vaut 0", quantiteDeCela},
      {"la préposition de ceci vaut \"sous\"", prepositionCeci},
      {"la préposition de cela vaut \"sur\"", prepositionCela},
      {"la règle se déclenche pour la première fois", regle},
      {"l’infinitif de l’action vaut \"prendre\"", infinitifAction},
      {"la sortie vers le nord est ouverte", vers},
      {"la porte vers ceci est fermée", vers},
      {"le coffre est ouvert", parNom},
      {"le score vaut 3", parNom},
  };
  for (const auto& [texte, attendue] : table) {
    SCOPED_TRACE(texte);
    const std::optional<ConditionMulti> condition = AnalyseurCondition::getConditionMulti(texte);
    ASSERT_TRUE(condition && condition->condition);
    EXPECT_EQ(condition->condition->sorteSujet, attendue);
  }
}

// The value a comparison reads is read with the condition: a number, a word of the turn, a counter.
TEST(ConditionSujet, LeComplementCompareEstLuEnValeur) {
  const auto valeur = [](const std::string& texte) {
    const std::optional<ConditionMulti> condition = AnalyseurCondition::getConditionMulti(texte);
    EXPECT_TRUE(condition && condition->condition);
    return condition && condition->condition ? condition->condition->valeurComplement : Boite<ValeurLue>();
  };
  EXPECT_EQ(valeur("le score vaut 2,5")->nombre, 2.5);
  EXPECT_EQ(valeur("le score dépasse quantitéCeci")->mot, MotValeur::quantiteTapeeCeci);
  EXPECT_EQ(valeur("le score atteint les tours restants")->compteur,
            (GroupeNominal{"les ", "tours", "restants"}));
  EXPECT_TRUE(valeur("le score vaut le prix de ceci")->propriete.has_value());
  // "est" compares no value: nothing is read.
  EXPECT_FALSE(valeur("le coffre est ouvert").has_value());
}

}  // namespace
}  // namespace grivon
