#include "compilateur/AnalyseurConsequences.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commun/Console.hpp"
#include "compilateur/Compilateur.hpp"
#include "langue/ExprReg.hpp"

namespace grivon {
namespace {

// ---- Bodies as the sentence cutter hands them over: quoted texts wrapped in Ƶ…ƶ, with their line
// breaks, semicolons and commas behind placeholders.

std::string corps(std::string_view ecrit) {
  std::string prepare;
  bool dansTexte = false;
  for (const char c : ecrit) {
    if (c == '"') {
      prepare += dansTexte ? ExprReg::caractereFinTexte : ExprReg::caractereDebutTexte;
      dansTexte = !dansTexte;
    } else if (dansTexte && c == ';') {
      prepare += ExprReg::caracterePointVirgule;
    } else if (dansTexte && c == ',') {
      prepare += ExprReg::caractereVirgule;
    } else if (dansTexte && c == '\n') {
      prepare += ExprReg::caractereRetourLigne;
    } else {
      prepare += c;
    }
  }
  return prepare;
}

// ---- Trees as one line. A plain instruction is its verb and its complement (or, without one, its
// subject); a conditional is si[condition]{holds}{does not hold}; siblings are separated by " ; ".
// A condition shows its leaves as "subject verb complement"; an unreadable one is "?".

std::string decrire(const ConditionMulti& condition) {
  if (condition.condition) {
    const Condition& c = *condition.condition;
    std::string texte = c.sujet ? c.sujet->nom : "~";
    texte += " " + c.verbe;
    if (c.negation) texte += " " + *c.negation;
    if (c.complement) texte += " " + *c.complement;
    return texte;
  }
  std::string texte = "(";
  for (std::size_t i = 0; i < condition.sousConditions.size(); ++i) {
    texte += (i ? " | " : "") + decrire(condition.sousConditions[i]);
  }
  return texte + ")";
}

std::string decrire(const std::vector<Instruction>& instructions);

std::string decrire(const Instruction& instruction) {
  if (instruction.instruction) {
    const ElementsPhrase& elements = *instruction.instruction;
    std::string texte = elements.infinitif;
    if (elements.complement1) {
      texte += " " + *elements.complement1;
    } else if (elements.sujet) {
      texte += " " + elements.sujet->enTexte();
    }
    return texte;
  }
  std::string texte = "si[";
  texte += instruction.condition
               ? (instruction.condition->nbErreurs ? "!" : "") + decrire(*instruction.condition)
               : "?";
  return texte + "]{" + decrire(instruction.instructionsSiConditionVerifiee) + "}{" +
         decrire(instruction.instructionsSiConditionPasVerifiee) + "}";
}

std::string decrire(const std::vector<Instruction>& instructions) {
  std::string texte;
  for (std::size_t i = 0; i < instructions.size(); ++i) texte += (i ? " ; " : "") + decrire(instructions[i]);
  return texte;
}

int profondeur(const std::vector<Instruction>& instructions) {
  int maximum = 0;
  for (const Instruction& instruction : instructions) {
    if (!instruction.instruction) {
      maximum = std::max({maximum, 1 + profondeur(instruction.instructionsSiConditionVerifiee),
                          1 + profondeur(instruction.instructionsSiConditionPasVerifiee)});
    }
  }
  return maximum;
}

struct Decoupe {
  std::vector<Instruction> instructions;
  std::vector<std::string> erreurs;
};

Decoupe separer(std::string_view ecrit, int ligne = 12) {
  ContexteAnalyse ctx;
  auto instructions = AnalyseurConsequences::separerConsequences(corps(ecrit), ctx, ligne);
  return {std::move(instructions), textesAvecLigne(ctx.erreurs)};
}

struct CasArbre {
  std::string corps;
  std::string arbre;
};

void verifierArbres(const std::vector<CasArbre>& table) {
  for (const auto& [ecrit, arbre] : table) {
    SCOPED_TRACE(ecrit);
    const Decoupe decoupe = separer(ecrit);
    EXPECT_EQ(decoupe.erreurs, std::vector<std::string>());
    EXPECT_EQ(decrire(decoupe.instructions), arbre);
  }
}

// ---- Correct bodies

TEST(SeparerConsequences, InstructionsSimplesEtTextesCites) {
  verifierArbres({
      {"dire \"Bonjour\"", "dire \"Bonjour\""},
      {"dire \"Bonjour\"; stopper l’action.", "dire \"Bonjour\" ; stopper l’action"},
      // The semicolons and commas of quoted texts are the author's text, not separators.
      {"dire \"a; b, c\"; dire \"d\"", "dire \"a; b, c\" ; dire \"d\""},
      {"dire \"x\" ;   ;; dire \"y\";", "dire \"x\" ; dire \"y\""},
      {"changer le joueur possède ceci; déplacer ceci vers le joueur",
       "changer ceci ; déplacer ceci vers le joueur"},
      {"", ""},
      {" ;  ; . ;", ""},
  });
}

TEST(SeparerConsequences, TexteCiteRetrouveRetoursPointsVirgulesEtVirgules) {
  const Decoupe decoupe = separer("dire \"Un;\ndeux, trois\"; exécuter la commande \"parler, vite\"");
  ASSERT_EQ(decoupe.instructions.size(), 2u);
  EXPECT_EQ(decoupe.instructions[0].instruction->complement1, "\"Un;\ndeux, trois\"");
  // Outside a quoted complement a line break is a space; commas come back all the same.
  EXPECT_EQ(decoupe.instructions[1].instruction->complement1, "la commande \"parler, vite\"");
  EXPECT_EQ(decoupe.erreurs, std::vector<std::string>());

  const Decoupe sansTexte = separer("exécuter la commande \"a\nb\"");
  ASSERT_EQ(sansTexte.instructions.size(), 1u);
  EXPECT_EQ(sansTexte.instructions[0].instruction->complement1, "la commande \"a b\"");
}

TEST(SeparerConsequences, BlocsSiSinonsiSinonFinSi) {
  verifierArbres({
      {"si a vaut 1: dire \"x\"; fin si", "si[a vaut 1]{dire \"x\"}{}"},
      {"si a vaut 1: dire \"x\"; finsi; dire \"y\"", "si[a vaut 1]{dire \"x\"}{} ; dire \"y\""},
      {"si a vaut 1 : dire \"x\"; dire \"y\"; sinon dire \"z\"; fin si",
       "si[a vaut 1]{dire \"x\" ; dire \"y\"}{dire \"z\"}"},
      {"si a vaut 1: dire \"x\"; sinon: dire \"y\"; fin si", "si[a vaut 1]{dire \"x\"}{dire \"y\"}"},
      {"si a vaut 1: dire \"x\"; sinon, dire \"y\"; fin si", "si[a vaut 1]{dire \"x\"}{dire \"y\"}"},
      // A "sinonsi" is nested in the branch of the previous one, and one "fin si" ends the chain.
      {"si a vaut 1: dire \"x\"; sinonsi a vaut 2: dire \"y\"; sinon dire \"z\"; fin si",
       "si[a vaut 1]{dire \"x\"}{si[a vaut 2]{dire \"y\"}{dire \"z\"}}"},
      {"si a vaut 1: dire \"x\"; sinonsi a vaut 2: dire \"y\"; sinonsi a vaut 3: dire \"z\"; fin si; dire "
       "\"w\"",
       "si[a vaut 1]{dire \"x\"}{si[a vaut 2]{dire \"y\"}{si[a vaut 3]{dire \"z\"}{}}} ; dire \"w\""},
      // Blocks inside blocks, in both branches.
      {"si a vaut 1: si b vaut 2: dire \"x\"; fin si; dire \"y\"; sinon si c vaut 3: dire \"z\"; fin si; fin "
       "si; "
       "dire \"w\"",
       "si[a vaut 1]{si[b vaut 2]{dire \"x\"}{} ; dire \"y\"}{si[c vaut 3]{dire \"z\"}{}} ; dire \"w\""},
      {"si a vaut 1: fin si", "si[a vaut 1]{}{}"},
      // "alors" as written opens a block.
      {"si a vaut 1 alors dire \"x\"; dire \"y\"; fin si", "si[a vaut 1]{dire \"x\" ; dire \"y\"}{}"},
      // "Fin si" in capitals ends a block when a ";" or "." follows it directly.
      {"si a vaut 1: dire \"x\"; Fin si; dire \"y\"", "si[a vaut 1]{dire \"x\"}{} ; dire \"y\""},
      {"si a vaut 1: dire \"x\"; FINSI.", "si[a vaut 1]{dire \"x\"}{}"},
  });
}

TEST(SeparerConsequences, FinSiSansPointVirgule) {
  verifierArbres({
      // The next line of the body follows "fin si" after a mere space.
      {"si a vaut 1: dire \"x\"; fin si continuer l’action après",
       "si[a vaut 1]{dire \"x\"}{} ; continuer l’action après"},
      {"si a vaut 1: dire \"x\"; finsi continuer l’action après",
       "si[a vaut 1]{dire \"x\"}{} ; continuer l’action après"},
      {"si a vaut 1: si b vaut 2: dire \"x\"; fin si fin si dire \"y\"",
       "si[a vaut 1]{si[b vaut 2]{dire \"x\"}{}}{} ; dire \"y\""},
      {"si a vaut 1: dire \"x\"; fin si ; dire \"y\"", "si[a vaut 1]{dire \"x\"}{} ; dire \"y\""},
      {"si a vaut 1: dire \"x\"; fin si.", "si[a vaut 1]{dire \"x\"}{}"},
  });
}

TEST(SeparerConsequences, FinSiDansLesTextesCitesResteIntact) {
  verifierArbres({
      {"si a vaut 1: dire \"[si b vaut 2]oui[fin si] et [finsi]\"; fin si",
       "si[a vaut 1]{dire \"[si b vaut 2]oui[fin si] et [finsi]\"}{}"},
      // Quoted texts are the author's words, whatever they say.
      {"dire \"C’est la fin si belle\"; dire \"enfin si tu veux, finsi\"",
       "dire \"C’est la fin si belle\" ; dire \"enfin si tu veux, finsi\""},
  });
  EXPECT_EQ(AnalyseurConsequences::marquerFinsDeBlocs(corps("dire \"la fin si belle [fin si]\"")),
            corps("dire \"la fin si belle [fin si]\""));
}

TEST(SeparerConsequences, MarquerFinsDeBlocs) {
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"fin si dire x", "fin si;dire x"},
      {"finsi dire x", "finsi;dire x"},
      {"fin si", "fin si;"},
      {"fin si ", "fin si;"},
      {"fin si; x", "fin si; x"},
      {"fin si. x", "fin si. x"},
      {"fin si] x", "fin si] x"},
      // The regular mark then an empty piece: what the cutting skips anyway.
      {"fin si ; x", "fin si; ; x"},
      // Capitals and longer words are left alone.
      {"Fin si dire x", "Fin si dire x"},
      {"enfin si dire x", "enfin si dire x"},
      {"la fin sinistre", "la fin sinistre"},
      {"x;fin si:", "x;fin si;:"},
  };
  for (const auto& [avant, apres] : cas) {
    SCOPED_TRACE(avant);
    EXPECT_EQ(AnalyseurConsequences::marquerFinsDeBlocs(avant), apres);
  }
}

TEST(SeparerConsequences, SiRapideNePrendQueLaPieceSuivante) {
  verifierArbres({
      {"si a vaut 0, dire \"Vide !\"", "si[a vaut 0]{dire \"Vide !\"}{}"},
      {"si a vaut 0, dire \"x\"; dire \"y\"", "si[a vaut 0]{dire \"x\"}{} ; dire \"y\""},
      {"si a vaut 0,dire \"x\"", "si[a vaut 0]{dire \"x\"}{}"},
      // "Alors" is no block opener: the conditional takes one instruction.
      {"si a vaut 1 Alors dire \"x\"; dire \"y\"", "si[a vaut 1]{dire \"x\"}{} ; dire \"y\""},
      {"si a vaut 1: si b vaut 2, dire \"x\"; dire \"y\"; fin si",
       "si[a vaut 1]{si[b vaut 2]{dire \"x\"}{} ; dire \"y\"}{}"},
      {"si a vaut 1: dire \"x\"; sinon si b vaut 2, dire \"y\"; dire \"z\"; fin si",
       "si[a vaut 1]{dire \"x\"}{si[b vaut 2]{dire \"y\"}{} ; dire \"z\"}"},
      // A quoted condition: the condition reads straight quotes, and the comma inside stays hidden.
      {"si ceci vaut \"a, b\", dire \"oui\"", "si[ceci vaut \"aʔ b\"]{dire \"oui\"}{}"},
      // The condition ends at the first separator.
      {"si le joueur possède la clé: dire \"x\"; fin si", "si[joueur possède la clé]{dire \"x\"}{}"},
  });
}

// The head of a "si" is read alone, the rest of its piece after it: case, spaces around the separator,
// and the final "." that each level of a piece drops, as when every level was matched whole.
TEST(SeparerConsequences, TeteDesSiSelonSonSeparateur) {
  verifierArbres({
      {"Si a vaut 0 , dire \"x\"", "si[a vaut 0]{dire \"x\"}{}"},
      {"SI a vaut 0 alors dire \"x\"; fin si", "si[a vaut 0]{dire \"x\"}{}"},
      {"si a vaut 0:dire \"x\"; fin si", "si[a vaut 0]{dire \"x\"}{}"},
      {"si a vaut 0 :  dire \"x\"; fin si", "si[a vaut 0]{dire \"x\"}{}"},
      {"si a vaut 1: si b vaut 2: si c vaut 3, dire \"x\"...; fin si; fin si",
       "si[a vaut 1]{si[b vaut 2]{si[c vaut 3]{dire \"x\"}{}}{}}{}"},
  });
}

// ---- Errors, with every prefix

struct CasErreur {
  std::string corps;
  std::string arbre;
  std::vector<std::string> erreurs;
};

void verifierErreurs(const std::vector<CasErreur>& table) {
  for (const auto& [ecrit, arbre, erreurs] : table) {
    SCOPED_TRACE(ecrit);
    const Decoupe decoupe = separer(ecrit);
    EXPECT_EQ(decoupe.erreurs, erreurs);
    EXPECT_EQ(decrire(decoupe.instructions), arbre);
  }
}

TEST(SeparerConsequences, TeteDeSiIncomplete) {
  verifierErreurs({
      // Nothing after the separator: no conditional.
      {"si a vaut 0:", "", {"00012 : conséquence : pas compris: « si a vaut 0: »"}},
      // A line break, which the pattern's "." does not cross, is read as before.
      {"si a vaut 0:\ndire \"x\"", "", {"00012 : conséquence : pas compris: « si a vaut 0:\ndire \"x\" »"}},
  });
}

TEST(SeparerConsequences, ErreursDeBlocs) {
  const std::string prefixe = "00012 : conséquence : ";
  const std::string siRapide = "Un si rapide (,) ne peut pas avoir un autre si pour conséquence.";
  const std::string sinonsiApresSinon =
      "Un sinonsi peut suivre un si ou un autre sinonsi mais pas un sinon car le sinon doit être le dernier "
      "cas.";
  verifierErreurs({
      // The second "si" and what it holds are dropped.
      {"si a vaut 1, si b vaut 2, dire \"x\"; dire \"y\"",
       "si[a vaut 1]{}{} ; dire \"y\"",
       {prefixe + siRapide}},
      {"si a vaut 1, si b vaut 2: dire \"x\"; fin si; dire \"y\"",
       "si[a vaut 1]{}{} ; dire \"y\"",
       {prefixe + siRapide}},
      // "sinonsi" after "sinon": the whole piece is dropped, the block goes on.
      {"si a vaut 1: dire \"x\"; sinon dire \"y\"; sinonsi b vaut 2: dire \"z\"; fin si",
       "si[a vaut 1]{dire \"x\"}{dire \"y\"}",
       {prefixe + sinonsiApresSinon}},
      // A "sinonsi" whose condition has no separator leaves its mark pending; the next "si" after a
      // "sinon" of the same block is refused.
      {"si a vaut 1: dire \"x\"; sinonsi b; sinon dire \"y\"; si c vaut 3: dire \"z\"; fin si; fin si",
       "si[a vaut 1]{dire \"x\"}{dire \"y\"}",
       {prefixe + "pas compris: « si b »", prefixe + sinonsiApresSinon}},
      // … and once its block is closed, that "si" is an orphan.
      {"si a vaut 1: dire \"x\"; sinonsi b; fin si; si c vaut 3: dire \"z\"; fin si; dire \"w\"",
       "si[a vaut 1]{dire \"x\"}{} ; dire \"w\"",
       {prefixe + "pas compris: « si b »", prefixe + "sinonsi orphelin."}},
      {"sinon dire \"x\"; dire \"y\"", "dire \"y\"", {prefixe + "sinon orphelin."}},
      {"sinonsi a vaut 1: dire \"x\"", "", {prefixe + "sinon orphelin."}},
      {"si a vaut 1: dire \"x\"; sinon dire \"y\"; sinon dire \"z\"; fin si",
       "si[a vaut 1]{dire \"x\"}{dire \"y\"}",
       {prefixe + "sinon orphelin."}},
      // "sinon" cannot be the one instruction of "si …,"; the instruction after it still is.
      {"si a vaut 1, sinon dire \"x\"; dire \"y\"",
       "si[a vaut 1]{dire \"y\"}{}",
       {prefixe + "sinon orphelin."}},
      {"fin si; dire \"x\"", "dire \"x\"", {prefixe + "fin si orphelin."}},
      {"si a vaut 1, dire \"x\"; fin si", "si[a vaut 1]{dire \"x\"}{}", {prefixe + "fin si orphelin."}},
      {"le joueur mange la pomme; dire \"x\"",
       "dire \"x\"",
       {prefixe + "pas compris: « le joueur mange la pomme »"}},
      {"continuer; dire \"x\".", "dire \"x\"", {prefixe + "pas compris: « continuer »"}},
      {"Fin si dire \"x\"", "", {prefixe + "pas compris: « Fin si dire \"x\" »"}},
      {"si a vaut 1: si b vaut 2: dire \"x\"",
       "si[a vaut 1]{si[b vaut 2]{dire \"x\"}{}}{}",
       {prefixe + "fin si manquant (2)."}},
      // Two words "sinon si" open a second block, which needs its own "fin si".
      {"si a vaut 1: dire \"x\"; sinon si b vaut 2: dire \"y\"; fin si",
       "si[a vaut 1]{dire \"x\"}{si[b vaut 2]{dire \"y\"}{}}",
       {prefixe + "fin si manquant (1)."}},
      // A keyword in another case is reported, not silently dropped.
      {"si a vaut 1: dire \"x\"; Sinon dire \"y\"; fin si",
       "si[a vaut 1]{dire \"x\"}{}",
       {prefixe + "pas compris: « Sinon dire \"y\" »"}},
  });
}

TEST(SeparerConsequences, ConditionIllisible) {
  verifierErreurs({
      // The conditional keeps its place and its contents; the error carries the line alone.
      {"si ((a vaut 1: dire \"x\"; fin si", "si[?]{dire \"x\"}{}", {"00012 : condition : ((a vaut 1"}},
      {"si blabla: dire \"x\"; fin si", "si[!()]{dire \"x\"}{}", {"00012 : condition : blabla"}},
      {"si a vaut 1 OU 2, dire \"x\"",
       "si[!(a vaut 1 | ())]{dire \"x\"}{}",
       {"00012 : condition : a vaut 1 OU 2"}},
  });
}

TEST(SeparerConsequences, PrefixesDesErreursSelonLeCorps) {
  Regle regle;
  regle.typeRegle = TypeRegle::avant;
  Evenement evenement;
  evenement.infinitif = "prendre";
  evenement.isCeci = true;
  evenement.ceci = "la pomme";
  regle.evenements.push_back(evenement);

  Reaction reaction;
  reaction.sujets.push_back(GroupeNominal{std::nullopt, "sujet", "inconnu"});
  const ElementGenerique armurier("l’", "armurier", std::nullopt, "personne", nullptr, std::nullopt, Genre::m,
                                  Nombre::s, 1, {});
  const Reaction sansSujet;

  const std::string texte = corps("sinon dire \"x\"; si blabla, dire \"y\"");
  const auto erreurs = [&](int ligne, const Regle* r, const Reaction* re, const ElementGenerique* el) {
    ContexteAnalyse ctx;
    AnalyseurConsequences::separerConsequences(texte, ctx, ligne, r, re, el);
    return textesAvecLigne(ctx.erreurs);
  };
  using Liste = std::vector<std::string>;
  EXPECT_EQ(erreurs(7, &regle, &reaction, &armurier),
            (Liste{"00007 : conséquence : sinon orphelin.", "00007 : condition : blabla"}));
  EXPECT_EQ(erreurs(123456, nullptr, nullptr, nullptr),
            (Liste{"123456 : conséquence : sinon orphelin.", "123456 : condition : blabla"}));
  EXPECT_EQ(erreurs(-1, &regle, nullptr, nullptr),
            (Liste{"règle « avant prendre la pomme » : sinon orphelin.", "condition : blabla"}));
  EXPECT_EQ(
      erreurs(-1, nullptr, &reaction, &armurier),
      (Liste{"élément « armurier » : réaction « sujet inconnu » : sinon orphelin.", "condition : blabla"}));
  EXPECT_EQ(
      erreurs(-1, nullptr, &sansSujet, &armurier),
      (Liste{"élément « armurier » : réaction « (aucun sujet) » : sinon orphelin.", "condition : blabla"}));
  EXPECT_EQ(erreurs(-1, nullptr, nullptr, nullptr),
            (Liste{"----- : conséquence : sinon orphelin.", "condition : blabla"}));
  EXPECT_EQ(erreurs(0, nullptr, nullptr, nullptr),
            (Liste{"----- : conséquence : sinon orphelin.", "condition : blabla"}));

  // A rule without object, and one whose event has objects but no infinitive.
  Regle quelconque;
  quelconque.typeRegle = TypeRegle::apres;
  quelconque.evenements.push_back(Evenement{});
  EXPECT_EQ(erreurs(-1, &quelconque, nullptr, nullptr).front(),
            "règle « apres une action quelconque » : sinon orphelin.");
  Regle impliquant = quelconque;
  impliquant.evenements.front().isCeci = true;
  impliquant.evenements.front().ceci = "la clé";
  EXPECT_EQ(erreurs(-1, &impliquant, nullptr, nullptr).front(),
            "règle « apres une action impliquant la clé » : sinon orphelin.");
}

// ---- The developer console

std::vector<std::string>& messagesConsole() {
  static std::vector<std::string> messages;
  return messages;
}

void capturer(NiveauConsole, std::string_view message) {
  messagesConsole().emplace_back(message);
}

TEST(SeparerConsequences, ChaqueErreurDeBlocVaAussiALaConsole) {
  messagesConsole().clear();
  console::definirSortie(&capturer);
  ContexteAnalyse ctx;
  AnalyseurConsequences::afficherErreurBloc(CodeMessage::finSiOrphelin, {}, ctx, nullptr, nullptr, nullptr,
                                            3);
  console::definirSortie(nullptr);
  EXPECT_EQ(textesAvecLigne(ctx.erreurs), std::vector<std::string>{"00003 : conséquence : fin si orphelin."});
  const auto& messages = messagesConsole();
  EXPECT_NE(std::find(messages.begin(), messages.end(), "separerConsequences > fin si orphelin."),
            messages.end());
}

// ---- Hostile bodies: no crash, no hang, every open block counted.

std::string repeter(std::string_view motif, int fois) {
  std::string texte;
  for (int i = 0; i < fois; ++i) texte += motif;
  return texte;
}

TEST(SeparerConsequencesHostile, DesDizainesDeSiImbriques) {
  const Decoupe decoupe =
      separer(repeter("si a vaut 1: ", 40) + "dire \"fond\"; " + repeter("fin si; ", 40) + "dire \"après\"");
  EXPECT_EQ(decoupe.erreurs, std::vector<std::string>());
  EXPECT_EQ(profondeur(decoupe.instructions), 40);
  ASSERT_EQ(decoupe.instructions.size(), 2u);
  const Instruction* courante = &decoupe.instructions.front();
  for (int niveau = 1; niveau < 40; ++niveau) {
    ASSERT_EQ(courante->instructionsSiConditionVerifiee.size(), 1u);
    courante = &courante->instructionsSiConditionVerifiee.front();
  }
  EXPECT_EQ(decrire(courante->instructionsSiConditionVerifiee), "dire \"fond\"");
}

TEST(SeparerConsequencesHostile, TropDeBlocsImbriquesArretentLeCorps) {
  const int max = AnalyseurConsequences::PROFONDEUR_MAX_BLOCS;
  const std::string tropProfond =
      "00012 : conséquence : trop de si imbriqués (" + std::to_string(max) + " au plus).";
  // The blocks up to the limit are kept; the first deeper one stops the reading of the body, which
  // would otherwise clean and match the rest of the body again at every level.
  const Decoupe fermes = separer(repeter("si a vaut 1: ", max + 50) + "dire \"fond\"; " +
                                 repeter("fin si; ", max + 50) + "dire \"après\"");
  EXPECT_EQ(fermes.erreurs, std::vector<std::string>{tropProfond});
  EXPECT_EQ(profondeur(fermes.instructions), max);
  EXPECT_EQ(fermes.instructions.size(), 1u);

  const Decoupe ouverts = separer(repeter("si a vaut 1: dire \"x\"; ", 3 * max));
  EXPECT_EQ(ouverts.erreurs, std::vector<std::string>{tropProfond});
  EXPECT_EQ(profondeur(ouverts.instructions), max);

  // A chain of "sinonsi" is one level of the text, however long; it still nests in the tree, whose
  // depth has a bound of its own.
  const Decoupe chaine =
      separer("si a vaut 0: dire \"0\"; " + repeter("sinonsi a vaut 1: dire \"x\"; ", 2 * max) +
              "sinon dire \"fin\"; fin si; dire \"après\"");
  EXPECT_EQ(chaine.erreurs, std::vector<std::string>{});
  EXPECT_EQ(profondeur(chaine.instructions), 2 * max + 1);
  EXPECT_EQ(chaine.instructions.size(), 2u);
  const int maxArbre = AnalyseurConsequences::NIVEAU_MAX_ARBRE;
  const Decoupe tropLongue =
      separer("si a vaut 0: dire \"0\"; " + repeter("sinonsi a vaut 1: dire \"x\"; ", maxArbre + 10) +
              "sinon dire \"fin\"; fin si; dire \"après\"");
  EXPECT_EQ(tropLongue.erreurs,
            std::vector<std::string>{"00012 : conséquence : trop de si imbriqués (" +
                                     std::to_string(maxArbre) + ", sinonsi compris, au plus)."});
  EXPECT_EQ(profondeur(tropLongue.instructions), maxArbre);
}

TEST(SeparerConsequencesHostile, TropDeBlocsDansUneRegleDonnentSaLigneUneFois) {
  const int max = AnalyseurConsequences::PROFONDEUR_MAX_BLOCS;
  const LecteurRessource sansRessources = [](std::string_view) { return std::optional<std::string>(); };
  const std::string scenario =
      "Désactiver les commandes de base.\nLe salon est un lieu.\n"
      "sauter est une action.\n"
      "avant sauter: " +
      repeter("si le salon est visité: ", 30 * max) + "dire \"fond\"; " + repeter("fin si; ", 30 * max) +
      "dire \"après\".\n";
  const ResultatCompilation resultat = Compilateur::analyserScenario(scenario, false, sansRessources);
  EXPECT_EQ(textesAvecLigne(resultat.erreurs),
            std::vector<std::string>{"00004 : règle « avant sauter » : trop de si imbriqués (" +
                                     std::to_string(max) + " au plus)."});
}

TEST(SeparerConsequencesHostile, PiecesVidesEtMotsClesSeuls) {
  const std::vector<std::string> corpsHostiles = {
      ";;;;;;;;",
      "   ",
      ".",
      "si",
      "si :",
      "si a vaut 1,",
      "si a vaut 1:",
      "si , , ,",
      "si : : :",
      "sinon",
      "sinon:",
      "sinonsi",
      "sinonsi:",
      "fin si fin si fin si",
      "finsi finsi",
      "sinon sinon sinon sinon",
      "sinonsi sinonsi sinonsi : a",
      "si a vaut 1: sinonsi b vaut 2: sinonsi c vaut 3: sinon sinon fin si fin si",
      "si ((((((((: dire \"x\"",
      "si )(: dire \"x\"",
      "\"",
      "dire \"non fermé",
      "dire \"x\"\"y\"\"z\"",
      "si a vaut 1, si a vaut 1, si a vaut 1, si a vaut 1, fin si",
      repeter("sinon ", 200),
      repeter("fin si ", 200),
      repeter("si a vaut 1, ", 300) + "dire \"x\"",
      repeter("si a vaut 1: sinon ", 150),
  };
  for (const std::string& ecrit : corpsHostiles) {
    SCOPED_TRACE(ecrit.substr(0, 80));
    const Decoupe decoupe = separer(ecrit);
    EXPECT_LE(profondeur(decoupe.instructions), AnalyseurConsequences::PROFONDEUR_MAX_BLOCS);
    for (const std::string& erreur : decoupe.erreurs) EXPECT_TRUE(erreur.starts_with("00012 : ")) << erreur;
  }
  // Nothing readable gives no instruction.
  EXPECT_EQ(decrire(separer(";;;;;;;;").instructions), "");
  EXPECT_EQ(separer(repeter("fin si ", 200)).erreurs.size(), 200u);
  EXPECT_EQ(separer(repeter("sinon ", 200)).erreurs,
            std::vector<std::string>{"00012 : conséquence : sinon orphelin."});
}

// Random bodies of keywords, conditions and instructions: every block opened is closed or counted.
TEST(SeparerConsequencesHostile, CorpsAleatoires) {
  const std::vector<std::string> morceaux = {
      "si a vaut 1: ",
      "si a vaut 1, ",
      "si a vaut 1 alors ",
      "sinon ",
      "sinonsi b vaut 2: ",
      "sinon si c vaut 3: ",
      "fin si ",
      "finsi ",
      "; ",
      "dire \"x;y\" ",
      "dire \"[fin si]\" ",
      "continuer l’action ",
      ". ",
      ", ",
      ": ",
      "si ",
      "((",
      "))",
      "\"",
      "Sinon ",
      "Fin si; ",
  };
  std::uint32_t graine = 12345;
  const auto suivant = [&graine] {
    graine = graine * 1103515245u + 12345u;
    return (graine >> 16) & 0x7FFF;
  };
  for (int essai = 0; essai < 300; ++essai) {
    std::string ecrit;
    const int taille = 1 + static_cast<int>(suivant() % 40);
    for (int i = 0; i < taille; ++i) ecrit += morceaux[suivant() % morceaux.size()];
    SCOPED_TRACE(ecrit);
    const Decoupe decoupe = separer(ecrit, -1);
    EXPECT_LE(profondeur(decoupe.instructions), AnalyseurConsequences::PROFONDEUR_MAX_BLOCS);
    for (const std::string& erreur : decoupe.erreurs) {
      EXPECT_TRUE(erreur.starts_with("----- : conséquence : ") || erreur.starts_with("condition : "))
          << erreur;
    }
  }
}

// ---- The post-passes of the compilation

TEST(PostPasses, LesReglesDuContexteRecoiventLeursInstructions) {
  ContexteAnalyse ctx;
  Regle regle;
  regle.typeRegle = TypeRegle::avant;
  Evenement evenement;
  evenement.infinitif = "manger";
  regle.evenements.push_back(evenement);
  regle.consequencesBrutes =
      corps("si a vaut 1: dire \"Miam, miam\"; sinon stopper l’action; fin si; sinon x");
  ctx.regles.push_back(regle);
  Regle vide = regle;
  vide.consequencesBrutes.clear();
  ctx.regles.push_back(vide);

  AnalyseurConsequences::analyserConsequencesRegles(ctx);
  EXPECT_EQ(decrire(ctx.regles[0].instructions), "si[a vaut 1]{dire \"Miam, miam\"}{stopper l’action}");
  EXPECT_TRUE(ctx.regles[1].instructions.empty());
  EXPECT_EQ(textesAvecLigne(ctx.erreurs),
            std::vector<std::string>{"règle « avant manger » : sinon orphelin."});
}

ResultatCompilation compiler(const std::string& scenario) {
  const LecteurRessource sansRessources = [](std::string_view) { return std::optional<std::string>(); };
  return Compilateur::analyserScenario("Désactiver les commandes de base.\n" + scenario, false,
                                       sansRessources);
}

const ElementGenerique* element(const ResultatCompilation& resultat, std::string_view nom) {
  for (const auto& el : resultat.monde.elements) {
    if (el->nom == nom) return el.get();
  }
  return nullptr;
}

TEST(PostPasses, LesReactionsDesObjetsSontDites) {
  const ResultatCompilation resultat = compiler(
      "Le salon est un lieu.\n"
      "Le téléphone est un objet dans le salon.\n"
      "La réaction du téléphone est \"bip bip !\".\n"
      "L’armurier est une personne dans le salon.\n"
      "Sa réaction concernant l’épée, le bouclier est: dire \"Belle pièce, non ?\"; changer ceci est vendu.\n"
      "Sa réaction concernant la guerre est: si ceci est nerveux: dire \"Chut !\"; sinon dire \"Bof.\"; "
      "sinon "
      "dire \"Hein ?\".\n"
      "Sa réaction est \"Un seul texte\".\n"
      "La réaction du salon est \"Écho.\".");
  const ElementGenerique* telephone = element(resultat, "téléphone");
  ASSERT_NE(telephone, nullptr);
  ASSERT_EQ(telephone->reactions.size(), 1u);
  // The bare quoted text is said, its French spacing kept.
  EXPECT_EQ(decrire(telephone->reactions[0].instructions), "dire \"bip bip\u202F!\"");
  EXPECT_TRUE(telephone->reactions[0].instructionsBrutes.starts_with("dire "));

  const ElementGenerique* armurier = element(resultat, "armurier");
  ASSERT_NE(armurier, nullptr);
  ASSERT_EQ(armurier->reactions.size(), 3u);
  EXPECT_EQ(decrire(armurier->reactions[0].instructions), "dire \"Belle pièce, non\u202F?\" ; changer vendu");
  EXPECT_EQ(decrire(armurier->reactions[1].instructions),
            "si[ceci est nerveux]{dire \"Chut\u202F!\"}{dire \"Bof.\"}");
  EXPECT_EQ(decrire(armurier->reactions[2].instructions), "dire \"Un seul texte\"");

  // A place is no object: its reactions stay unparsed.
  const ElementGenerique* salon = element(resultat, "salon");
  ASSERT_NE(salon, nullptr);
  ASSERT_EQ(salon->reactions.size(), 1u);
  EXPECT_TRUE(salon->reactions[0].instructions.empty());

  // The error of a reaction names its element and its first subject, without line.
  const std::vector<std::string> erreurs = textesAvecLigne(resultat.erreurs);
  EXPECT_NE(std::find(erreurs.begin(), erreurs.end(),
                      "élément « armurier » : réaction « guerre » : sinon orphelin."),
            erreurs.end());
}

}  // namespace
}  // namespace grivon
