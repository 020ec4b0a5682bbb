#include <gtest/gtest.h>

#include "ExprRegCas.hpp"

// Patterns of actions, rules, help texts, sections and parameters, tried on part 0 of a sentence
// (without its final period and without the quoted text that may follow) or on one piece of a body.
namespace grivon {
namespace {

using namespace cas_exprreg;

TEST(ExprReg, Actions) {
  // clang-format off
  verifierCas({
      // 1 infinitive, 2 preposition, 3 "ceci", 4 preposition, 5 "cela"; first target 6 article, 7 class,
      // 8 state, 9 preferred state; second target 10 article, 11 class, 12 state, 13 preferred state.
      {"xAction", "effacer est une action",
       {{"effacer", ABSENT, ABSENT, ABSENT, ABSENT, ABSENT, ABSENT, ABSENT, ABSENT, ABSENT, ABSENT, ABSENT, ABSENT}}},
      {"xAction", "se cacher est une action",
       {{"se cacher", ABSENT, ABSENT, ABSENT, ABSENT, ABSENT, ABSENT, ABSENT, ABSENT, ABSENT, ABSENT, ABSENT, ABSENT}}},
      {"xAction", "prendre ceci est une action qui concerne un objet visible prioritairement disponible",
       {{"prendre", ABSENT, "ceci", ABSENT, ABSENT, "un ", "objet", "visible", "disponible", ABSENT, ABSENT, ABSENT, ABSENT}}},
      {"xAction", "utiliser ceci sur cela est une action qui concerne deux objets visibles",
       {{"utiliser", ABSENT, "ceci", "sur", "cela", "deux ", "objets", "visibles", ABSENT, ABSENT, ABSENT, ABSENT, ABSENT}}},
      {"xAction", "donner ceci à cela est une action qui concerne un objet visible prioritairement possédé et un vivant visible",
       {{"donner", ABSENT, "ceci", "à", "cela", "un ", "objet", "visible", "possédé", "un ", "vivant", "visible", ABSENT}}},
      {"xAction", "afficher ceci pour cela est une action qui concerne un intitulé et un intitulé",
       {{"afficher", ABSENT, "ceci", "pour", "cela", "un ", "intitulé", ABSENT, ABSENT, "un ", "intitulé", ABSENT, ABSENT}}},
      {"xAction", "regarder vers ceci est une action qui concerne une direction",
       {{"regarder", "vers", "ceci", ABSENT, ABSENT, "une ", "direction", ABSENT, ABSENT, ABSENT, ABSENT, ABSENT, ABSENT}}},
      {"xAction", "prendre la pomme est une action", REFUS},
      {"xAction", "prendre ceci est une action qui concerne", REFUS},
      {"xAction", "pomme est une action", REFUS},

      // 1 "refuser"/"exécuter"/"terminer", 2 infinitive, 3 "ceci", 4 "cela", 5 body after the colon.
      {"xDescriptionAction", "refuser acheter ceci: si ceci n’est pas disponible, dire",
       {{"refuser", "acheter", "ceci", ABSENT, " si ceci n’est pas disponible, dire"}}},
      {"xDescriptionAction", "terminer ouvrir ceci avec cela: dire", {{"terminer", "ouvrir", "ceci", "cela", " dire"}}},
      {"xDescriptionAction", "terminer afficher ceci cela: x", {{"terminer", "afficher", "ceci", "cela", " x"}}},
      {"xDescriptionAction", "exécuter afficher ceci pour cela: x", {{"exécuter", "afficher", "ceci", "cela", " x"}}},
      {"xDescriptionAction", "Refuser prendre: x", {{"Refuser", "prendre", ABSENT, ABSENT, " x"}}},
      // One white-space character, the narrow no-break space included, may stand before the colon.
      {"xDescriptionAction", "refuser acheter ceci\u202f: x", {{"refuser", "acheter", "ceci", ABSENT, " x"}}},
      {"xDescriptionAction", "refuser acheter ceci  : x", REFUS},
      {"xDescriptionAction", "refuser acheter ceci:", REFUS},
      {"xDescriptionAction", "permettre acheter ceci: x", REFUS},

      // 1 infinitive, 2 preposition, 3 article, 4 noun, 5 epithet, 6 body (absent when the colon ends part 0).
      {"xActionSimplifiee", "Le joueur peut soulever le fauteuil:", {{"soulever", ABSENT, "le ", "fauteuil", ABSENT, ABSENT}}},
      {"xActionSimplifiee", "Le joueur peut ouvrir la bouteille:", {{"ouvrir", ABSENT, "la ", "bouteille", ABSENT, ABSENT}}},
      {"xActionSimplifiee", "Le joueur peut ouvrir la bouteille : dire", {{"ouvrir", ABSENT, "la ", "bouteille", ABSENT, "dire"}}},
      {"xActionSimplifiee", "le joueur peut sauter:", {{"sauter", ABSENT, ABSENT, ABSENT, ABSENT, ABSENT}}},
      {"xActionSimplifiee", "Le joueur peut regarder sous le lit:", {{"regarder", "sous", "le ", "lit", ABSENT, ABSENT}}},
      {"xActionSimplifiee", "Le joueur peut soulever le fauteuil", REFUS},
      {"xActionSimplifiee", "Le joueur doit soulever le fauteuil:", REFUS},

      // The complement of "exécuter": 1 infinitive, 2 a word, 3 "ceci"/"cela"/"ici", 4 preposition, 5 "ceci"….
      {"xActionExecuterAction", "l’action regarder", {{"regarder", ABSENT, ABSENT, ABSENT, ABSENT}}},
      {"xActionExecuterAction", "l'action prendre ceci", {{"prendre", ABSENT, "ceci", ABSENT, ABSENT}}},
      {"xActionExecuterAction", "l’action donner ceci à cela", {{"donner", ABSENT, "ceci", "à", "cela"}}},
      {"xActionExecuterAction", "L’action aller vers ici", {{"aller", "vers", "ici", ABSENT, ABSENT}}},
      {"xActionExecuterAction", "l’action manger la pomme", REFUS},
      {"xActionExecuterAction", "action regarder", REFUS},

      // 1 the command without its quotes.
      {"xActionExecuterCommande", "la commande \"dynamiter le rocher\"", {{"dynamiter le rocher"}}},
      {"xActionExecuterCommande", "La Commande \"x\"", {{"x"}}},
      {"xActionExecuterCommande", "la commande dynamiter", REFUS},
      {"xActionExecuterCommande", "la commande \"\"", REFUS},

      // One check of a refusal: 1 "si", 2 condition up to the last comma, 3 consequence.
      {"rRefuser", "si le coffre n’est pas présent, dire \"Il n'y a pas de clavier ici.\"",
       {{"si", "le coffre n’est pas présent", " dire \"Il n'y a pas de clavier ici.\""}}},
      {"rRefuser", "si a, b, c", {{"si", "a, b", " c"}}},
      {"rRefuser", "Si ceci est fermé, dire", {{"Si", "ceci est fermé", " dire"}}},
      {"rRefuser", "si ceci est fermé", REFUS},
      {"rRefuser", "sinon, dire", REFUS},
  });
  // clang-format on
}

TEST(ExprReg, ReglesEtEvenements) {
  // clang-format off
  verifierCas({
      // 1 kind of rule, 2 events up to the first colon, 3 body.
      {"rAvantApresRemplacer", "avant prendre le tableau, enlever le tableau ou jeter le tableau: dire",
       {{"avant", "prendre le tableau, enlever le tableau ou jeter le tableau", " dire"}}},
      {"rAvantApresRemplacer", "après une action quelconque: x", {{"après", "une action quelconque", " x"}}},
      {"rAvantApresRemplacer", "avant une action impliquant le troll ou une action impliquant le troll et cela: x",
       {{"avant", "une action impliquant le troll ou une action impliquant le troll et cela", " x"}}},
      {"rAvantApresRemplacer", "Remplacer manger la pomme : dire", {{"Remplacer", "manger la pomme", " dire"}}},
      {"rAvantApresRemplacer", "apres sortir: x", {{"apres", "sortir", " x"}}},
      {"rAvantApresRemplacer", "avant prendre a:b: x", {{"avant", "prendre a", "b: x"}}},
      {"rAvantApresRemplacer", "avant prendre le tableau:", REFUS},
      {"rAvantApresRemplacer", "pendant prendre: x", REFUS},

      // 1 first element, 2 second element after " et ".
      {"rActionImpliquant", "une action impliquant le troll", {{"le troll", ABSENT}}},
      {"rActionImpliquant", "une action impliquant le troll et cela", {{"le troll", "cela"}}},
      {"rActionImpliquant", "action impliquant ceci", {{"ceci", ABSENT}}},
      {"rActionImpliquant", "une action quelconque", REFUS},

      // 1 destination, absent (not empty) when nothing follows "vers ".
      {"rDeplacementVers", "un déplacement vers le nord", {{"le nord"}}},
      {"rDeplacementVers", "déplacement vers l’ouest", {{"l’ouest"}}},
      {"rDeplacementVers", "un déplacement vers ", {{ABSENT}}},
      {"rDeplacementVers", "un déplacement vers", REFUS},
      {"rDeplacementVers", "un deplacement vers le nord", REFUS},

      {"rActionQuelconque", "une action quelconque", SANS_GROUPE},
      {"rActionQuelconque", "action quelconque", SANS_GROUPE},
      {"rActionQuelconque", "Une Action Quelconque", SANS_GROUPE},
      {"rActionQuelconque", "une action quelconque et cela", REFUS},
  });
  // clang-format on
}

TEST(ExprReg, AideSectionsEtParametres) {
  // clang-format off
  verifierCas({
      // 1 infinitive, up to the last " est".
      {"xAide", "L'aide pour l'action acheter est", {{"acheter"}}},
      {"xAide", "L’aide pour la commande se cacher est", {{"se cacher"}}},
      {"xAide", "L'aide pour l'action ouvrir est facile est", {{"ouvrir est facile"}}},
      {"xAide", "L'aide pour l'action acheter", REFUS},
      {"xAide", "L'aide pour acheter est", REFUS},

      // 1 keyword, 2 one optional trailing space; the title is the quoted part that follows.
      {"xSection", "SCÈNE", {{"SCÈNE", ""}}},
      {"xSection", "Partie", {{"Partie", ""}}},
      {"xSection", "chapitre ", {{"chapitre", " "}}},
      {"xSection", "\u00a0partie", {{"partie", ""}}},
      {"xSection", "Partie un", REFUS},
      {"xSection", "SCÈNE\n", REFUS},
      {"xSection", "scene", REFUS},
      {"xSection", "ſcène", REFUS},

      // 1 "activer"/"désactiver", 2 parameter.
      {"xActiverDesactiver", "désactiver l'affichage des sorties", {{"désactiver", "l'affichage des sorties"}}},
      {"xActiverDesactiver", "activer l’affichage des lieux inconnus", {{"activer", "l’affichage des lieux inconnus"}}},
      {"xActiverDesactiver", "Désactiver la sortie", {{"Désactiver", "la sortie"}}},
      {"xActiverDesactiver", "activer", REFUS},
      {"xActiverDesactiver", "réactiver la sortie", REFUS},
  });
  // clang-format on
}

}  // namespace
}  // namespace grivon
