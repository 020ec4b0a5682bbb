/*
 * Checks how orders to move or copy objects change a small game world made of a kitchen, a garden
 * and a cellar. A fixture builds that world from scenario text, turns a French sentence into its
 * phrase elements and hands subject, preposition and destination to the mover. The tests then read
 * the world back as short strings, so that quantity, number and position are compared together.
 * Some tests pass noun groups directly, with a turn context that says what "ceci" stands for.
 * Orders change the game in place, so the table-driven tests build a fresh kitchen for each row.
 */
#include "moteur/InstructionDeplacerCopier.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "JeuEvaluation.hpp"
#include "PetitJeu.hpp"
#include "compilateur/PhraseUtils.hpp"

namespace grivon {
namespace {

// The stocks are chosen to cover different cases: 5 pommes are a limited stack, 2 poires become a
// single one on each side when split, and the cerises, given without a count, are an unlimited
// supply. The clé starts inside a closed chest in another place, so it is not present at first.
// The expected strings below depend on these counts and places.
const std::string& scenarioCuisine() {
  static const std::string scenario =
      "La cuisine est un lieu.\n"
      "Le jardin est un lieu au nord de la cuisine.\n"
      "Le cellier est un lieu à l’ouest du jardin.\n"
      "La table est un support dans la cuisine.\n"
      "Le panier est un contenant ouvert dans la cuisine.\n"
      "Il y a 5 pommes dans le panier.\n"
      "Il y a 2 poires sur la table.\n"
      "Des cerises rouges sont dans le jardin.\n"
      "Le coffre est un contenant fermé dans le jardin.\n"
      "La clé est un objet dans le coffre.\n"
      "La lettre est un objet dans l’inventaire.\n"
      "Le vase est un objet dans la cuisine.\n";
  return scenario;
}

// The cuisine with its mover; the player stands in the cuisine.
struct Cuisine {
  // Must stay declared before mover: members are initialised in declaration order, and mover is
  // built from the game objects that g holds.
  essai::JeuEvaluation g{scenarioCuisine()};
  InstructionDeplacerCopier mover{*g.jeu, *g.eju};

  // A scenario read with errors would make the later results meaningless, so the error list has to
  // be empty. Presence is then worked out once, because some tests check the state "présent"
  // before they give their first order.
  Cuisine() {
    EXPECT_EQ(g.erreurs, std::vector<std::string>{});
    g.eju->majPresenceDesObjets();
  }

  // A sentence that cannot be decomposed marks the test as failed without stopping it, and the
  // caller goes on with empty elements. The failure message quotes the sentence, which tells a
  // typing mistake in a test from a wrong move.
  static ElementsPhrase lire(std::string_view texte) {
    const auto elements = PhraseUtils::decomposerInstruction(texte);
    if (!elements) ADD_FAILURE() << "instruction pas comprise: " << texte;
    return elements.value_or(ElementsPhrase{});
  }

  // Only the subject, the first preposition and the first complement reach the mover; the verb is
  // not looked at. A sentence starting with "copier" would therefore still be moved here. Without
  // a context argument, ceci and cela stand for nothing.
  Resultat deplacer(std::string_view texte, const ContexteTour& contexte = {}) {
    const ElementsPhrase e = lire(texte);
    return mover.executerDeplacer(e.sujet, e.preposition1, e.sujetComplement1, contexte);
  }
  Resultat copier(std::string_view texte, const ContexteTour& contexte = {}) {
    const ElementsPhrase e = lire(texte);
    return mover.executerCopier(e.sujet, e.preposition1, e.sujetComplement1, contexte);
  }

  // "2 p dans joueur": quantity, number and position of one exemplar.
  std::string decrire(const Objet& objet) const {
    // An unlimited supply has quantity -1, so the cherries read "-1 p dans jardin". An object
    // without a quantity reads 0, and a number that is neither plural nor singular reads "i".
    std::string texte = std::to_string(objet.quantite().value_or(0)) + " " +
                        (objet.nombre == Nombre::p ? "p" : (objet.nombre == Nombre::s ? "s" : "i"));
    // The position is optional, so this return has to come before it is dereferenced.
    if (!objet.position) return texte + " nulle part";
    const PositionObjet& position = *objet.position;
    // The target's type decides which lookup its id goes to, places or objects. The casts give
    // both branches the common base type that the conditional operator needs. A target that is not
    // found is written "?" instead of being dereferenced.
    const Intitule* porteur = position.cibleType == EClasseRacine::lieu
                                  ? static_cast<const Intitule*>(g.eju->getLieu(position.cibleId))
                                  : static_cast<const Intitule*>(g.eju->getObjet(position.cibleId));
    return texte + " " + std::string(PositionObjet::prepositionSpacialeToString(position.pre)) + " " +
           (porteur ? porteur->nom : "?");
  }

  // Every exemplar of that name still in the game, described, in the order of the game's objects.
  std::vector<std::string> exemplaires(std::string_view nom) const {
    // The name must match exactly, in the form the scenario gave it. A single pear split off from
    // the stack is still found under "poires", which is why its row expects "1 s" under a plural
    // name.
    std::vector<std::string> descriptions;
    for (const auto& objet : g.jeu->objets) {
      if (objet->nom == nom) descriptions.push_back(decrire(*objet));
    }
    return descriptions;
  }

  bool a(const ElementJeu& element, std::string_view etat) const {
    return g.jeu->etats.possedeEtatElement(&element, etat, *g.eju);
  }

  // Finds only what the player holds directly: an object inside something carried has that
  // container as its target and is passed over. Returns the first match, or null when there is
  // none. The game keeps ownership of the object.
  Objet* dansLeJoueur(std::string_view nom) const {
    for (const auto& objet : g.jeu->objets) {
      if (objet->nom == nom && objet->position && objet->position->cibleId == g.jeu->joueur->id)
        return objet.get();
    }
    return nullptr;
  }
};

TEST(InstructionDeplacerCopier, UnePartDuTasSeSeparePuisRejointLeTas) {
  Cuisine c;
  // Binds by reference to the two members of the fixture, so the moves below act on the same game
  // that the helpers of c read.
  auto& [g, mover] = c;
  Objet& pommes = g.objet("pommes");
  // The ids are noted before the first move, because that move changes nextID and the second one
  // takes the source stack out of the game.
  const int idSource = pommes.id;
  const int idDeLaChose = pommes.idOriginal.value_or(pommes.id);
  const int prochainId = g.jeu->nextID;
  const ContexteTour contexte{&pommes, nullptr, nullptr, std::nullopt};

  // The turn gives the typed quantity as the subject's determinant.
  EXPECT_TRUE(mover
                  .executerDeplacer(GroupeNominal{"2", "ceci", std::nullopt}, "vers",
                                    GroupeNominal{"le ", "joueur", std::nullopt}, contexte)
                  .succes);
  // Taking 2 of 5 leaves 3 in the original object and puts 2 in a new one, which comes later in
  // the game's list. The order of the expected strings therefore matters.
  EXPECT_EQ(c.exemplaires("pommes"), (std::vector<std::string>{"3 p dans panier", "2 p dans joueur"}));
  Objet* prises = c.dansLeJoueur("pommes");
  ASSERT_NE(prises, nullptr);
  // The split-off part takes the next free id, and exactly one id is used up. Its idOriginal
  // points back to the thing it came from, or to that thing's own original if it had one, so that
  // parts of parts keep the same origin.
  EXPECT_EQ(prises->id, prochainId);
  EXPECT_EQ(prises->idOriginal, idDeLaChose);
  EXPECT_EQ(g.jeu->nextID, prochainId + 1);
  EXPECT_TRUE(c.a(*prises, "possédé"));
  EXPECT_TRUE(c.a(*prises, "déplacé"));
  EXPECT_TRUE(c.a(pommes, "modifié"));
  EXPECT_TRUE(c.a(*g.jeu->joueur, "modifié"));

  // The context still points to the source stack, which now holds 3, so this order takes all of
  // it. The player already has 2, so the stacks join into one of 5 instead of lying side by side.
  EXPECT_TRUE(mover
                  .executerDeplacer(GroupeNominal{"3", "ceci", std::nullopt}, "vers",
                                    GroupeNominal{"le ", "joueur", std::nullopt}, contexte)
                  .succes);
  EXPECT_EQ(c.exemplaires("pommes"), (std::vector<std::string>{"5 p dans joueur"}));
  ASSERT_EQ(g.jeu->objetsRetires.size(), 1u);
  EXPECT_EQ(g.jeu->objetsRetires.front()->id, idSource) << "the emptied stack left the game";
}

TEST(InstructionDeplacerCopier, LaPartRameneeRejointLeTasDOrigine) {
  Cuisine c;
  Objet& pommes = c.g.objet("pommes");
  ASSERT_TRUE(c.mover
                  .executerDeplacer(GroupeNominal{"2", "ceci", std::nullopt}, "vers",
                                    GroupeNominal{"le ", "joueur", std::nullopt},
                                    ContexteTour{&pommes, nullptr, nullptr, std::nullopt})
                  .succes);
  // Fetched before the second move, which needs the part itself as ceci; "pommes" alone would fit
  // both stacks at this point.
  Objet* prises = c.dansLeJoueur("pommes");
  ASSERT_NE(prises, nullptr);
  EXPECT_TRUE(c.mover
                  .executerDeplacer(GroupeNominal{"les ", "ceci", std::nullopt}, "dans",
                                    GroupeNominal{"le ", "panier", std::nullopt},
                                    ContexteTour{prises, nullptr, nullptr, std::nullopt})
                  .succes);
  // The 2 brought back join the 3 that stayed, giving 5 in the basket. The stack that was already
  // there survives and the arriving one is retired.
  EXPECT_EQ(c.exemplaires("pommes"), std::vector<std::string>{"5 p dans panier"});
  ASSERT_EQ(c.g.jeu->objetsRetires.size(), 1u);
  // Compares addresses, not ids: the retired object is the very same instance, kept alive in
  // objetsRetires, so pointers taken before the merge still point to an object.
  EXPECT_EQ(c.g.jeu->objetsRetires.front().get(), prises);
  EXPECT_TRUE(c.a(pommes, "déplacé"));
}

// The determinant sets how many are moved: "les" takes the whole stack of 5, "la" takes one.
// Taking one of 2 pears turns both sides into singulars, "1 s" and "1 s". The later rows keep the
// quantity at one and vary the preposition, since "vers" leaves the choice of "sur" or "dans" to
// the kind of destination.
TEST(InstructionDeplacerCopier, QuantitesDemandees) {
  struct Cas {
    std::string instruction;
    std::string nom;
    std::vector<std::string> attendu;
  };
  const std::vector<Cas> table = {
      // "les": all of a limited stack, which moves itself.
      {"déplacer les pommes vers le joueur", "pommes", {"5 p dans joueur"}},
      // One of two: what stays is a single pear.
      {"déplacer la poire vers le joueur", "poires", {"1 s sur table", "1 s dans joueur"}},
      // All of an unlimited supply is one of it.
      {"déplacer les cerises rouges vers la table", "cerises rouges", {"-1 p dans jardin", "1 s sur table"}},
      // A support is reached with "sur", anything else with "dans".
      {"déplacer le vase vers la table", "vase", {"1 s sur table"}},
      {"déplacer le vase vers le panier", "vase", {"1 s dans panier"}},
      {"déplacer le vase sous la table", "vase", {"1 s sous table"}},
      {"déplacer le vase dans le jardin", "vase", {"1 s dans jardin"}},
  };
  for (const Cas& cas : table) {
    SCOPED_TRACE(cas.instruction);
    Cuisine c;
    EXPECT_TRUE(c.deplacer(cas.instruction).succes);
    EXPECT_EQ(c.exemplaires(cas.nom), cas.attendu);
  }
}

// Moving and copying give the same result here: 3 counted cherries arrive at the player and the
// supply stays at -1, because nothing is subtracted from an unlimited quantity.
TEST(InstructionDeplacerCopier, UneReserveIllimiteeLeReste) {
  struct Cas {
    std::string instruction;
    std::vector<std::string> attendu;
  };
  const std::vector<Cas> table = {
      {"déplacer ceci vers le joueur", {"-1 p dans jardin", "3 p dans joueur"}},
      {"copier ceci vers le joueur", {"-1 p dans jardin", "3 p dans joueur"}},
  };
  for (const Cas& cas : table) {
    SCOPED_TRACE(cas.instruction);
    Cuisine c;
    Objet& cerises = c.g.objet("cerises rouges");
    ASSERT_EQ(cerises.quantite(), -1);
    ElementsPhrase e = c.lire(cas.instruction);
    // The sentence is written with a bare "ceci", so the quantity is put in afterwards, in the
    // place where the turn would give it.
    e.sujet->determinant = "3";
    const ContexteTour contexte{&cerises, nullptr, nullptr, std::nullopt};
    const Resultat resultat =
        e.infinitif == "copier"
            ? c.mover.executerCopier(e.sujet, e.preposition1, e.sujetComplement1, contexte)
            : c.mover.executerDeplacer(e.sujet, e.preposition1, e.sujetComplement1, contexte);
    EXPECT_TRUE(resultat.succes);
    EXPECT_EQ(c.exemplaires("cerises rouges"), cas.attendu);
    EXPECT_TRUE(c.a(cerises, "illimité"));
    const Objet* prises = c.dansLeJoueur("cerises rouges");
    ASSERT_NE(prises, nullptr);
    EXPECT_FALSE(c.a(*prises, "illimité")) << "what is taken from a supply is counted";
  }
}

// The copy adds a single unit even though the sentence says "les": 2 pears on the table become 3,
// not 4. No object is created in that case, which the unchanged list size confirms.
TEST(InstructionDeplacerCopier, CopierLaOuEstDejaLObjetAugmenteSaQuantite) {
  Cuisine c;
  Objet& poires = c.g.objet("poires");
  const std::size_t nbObjets = c.g.jeu->objets.size();
  EXPECT_TRUE(c.copier("copier les poires sur la table").succes);
  EXPECT_EQ(c.exemplaires("poires"), std::vector<std::string>{"3 p sur table"});
  EXPECT_EQ(c.g.jeu->objets.size(), nbObjets);
  // A copy elsewhere is a new stack that the move brings up to date.
  EXPECT_TRUE(c.copier("copier le vase vers le joueur").succes);
  EXPECT_EQ(c.exemplaires("vase"), (std::vector<std::string>{"1 s dans cuisine", "1 s dans joueur"}));
  EXPECT_TRUE(c.a(*c.dansLeJoueur("vase"), "possédé"));
  // The same object was read before the first copy, so this shows that the quantity grew in place
  // and that copying the vase left it alone.
  EXPECT_EQ(poires.quantite(), 3);
}

TEST(InstructionDeplacerCopier, DeLInventaireAuSol) {
  Cuisine c;
  Objet& lettre = c.g.objet("lettre");
  // Both states are set by hand so that the move has something to take away; otherwise the two
  // checks for their absence could pass without proving anything.
  c.g.jeu->etats.ajouterEtatElement(lettre, "porté", true);
  c.g.jeu->etats.ajouterEtatElement(lettre, "possédé", true);
  // "ici" resolves to the player's place, the cuisine, so the letter lies there directly and gains
  // "présent" and "disponible" while losing the states tied to being held.
  EXPECT_TRUE(c.deplacer("déplacer la lettre vers ici").succes);
  EXPECT_EQ(c.exemplaires("lettre"), std::vector<std::string>{"1 s dans cuisine"});
  EXPECT_FALSE(c.a(lettre, "possédé"));
  EXPECT_FALSE(c.a(lettre, "porté"));
  EXPECT_TRUE(c.a(lettre, "présent"));
  EXPECT_TRUE(c.a(lettre, "disponible"));
  // Into a place where the player is not: no longer present.
  EXPECT_TRUE(c.deplacer("déplacer la lettre dans le jardin").succes);
  EXPECT_FALSE(c.a(lettre, "présent"));
}

// The key's own position does not change, since it stays in the chest. Its presence has to be
// recomputed through its container, and the chest being closed does not prevent it.
TEST(InstructionDeplacerCopier, UnContenantDeplaceEmporteLaPresenceDeSonContenu) {
  Cuisine c;
  Objet& cle = c.g.objet("clé");
  ASSERT_FALSE(c.a(cle, "présent"));
  EXPECT_TRUE(c.deplacer("déplacer le coffre vers ici").succes);
  EXPECT_TRUE(c.a(c.g.objet("coffre"), "présent"));
  EXPECT_TRUE(c.a(cle, "présent"));
}

// The garden lies north of the kitchen and the cellar west of the garden, so both neighbours must
// be adjacent after the move. The two assertions at the start fix the opposite presence states, so
// the later checks prove a change and not just a value.
TEST(InstructionDeplacerCopier, DeplacerLeJoueurRafraichitPresenceEtAdjacence) {
  Cuisine c;
  Lieu& jardin = c.g.lieu("jardin");
  ASSERT_TRUE(c.a(c.g.objet("vase"), "présent"));
  ASSERT_FALSE(c.a(c.g.objet("cerises rouges"), "présent"));
  EXPECT_TRUE(c.deplacer("déplacer le joueur dans le jardin").succes);
  EXPECT_EQ(c.g.eju->curLieu(), &jardin);
  EXPECT_FALSE(c.a(c.g.objet("vase"), "présent"));
  EXPECT_TRUE(c.a(c.g.objet("cerises rouges"), "présent"));
  EXPECT_TRUE(c.a(c.g.objet("lettre"), "présent")) << "what the player holds comes along";
  EXPECT_TRUE(c.a(c.g.lieu("cellier"), "adjacent"));
  EXPECT_TRUE(c.a(c.g.lieu("cuisine"), "adjacent"));
}

// Every row must fail, give the player no text and leave the world as it was; an explanation,
// where there is one, goes to the console.
TEST(InstructionDeplacerCopier, CiblesIntrouvablesNeChangentRien) {
  struct Cas {
    std::string instruction;
    std::string console;
  };
  const std::vector<Cas> table = {
      {"déplacer la licorne vers le joueur", "trouverObjetsDeplacementCopie >>> je n’ai pas trouvé l’objet:"},
      {"déplacer le vase vers la licorne", "trouverElementCible >>> je n’ai pas trouvé l’élément:"},
      {"déplacer ceci vers le joueur", "Copier/Déplacer ceci ou contenu ceci: ceci n'est pas un objet."},
      {"déplacer les objets sur cela vers le joueur",
       "Copier/Déplacer cela ou contenu cela: cela n'est pas un objet."},
      {"copier cela vers le joueur", "Copier/Déplacer cela ou contenu cela: cela n'est pas un objet."},
      // A place does not move, and says nothing more.
      {"déplacer le jardin vers le joueur", ""},
      // An object cannot go into itself.
      {"déplacer le panier dans le panier", "exectuterDeplacerObjetVersDestination >> un objet ne peut pas"},
  };
  for (const Cas& cas : table) {
    SCOPED_TRACE(cas.instruction);
    Cuisine c;
    Lieu& cuisine = c.g.lieu("cuisine");
    // Here ceci is a place and cela is nothing, which makes the rows with these words fail for two
    // different reasons: one target is not an object, the other is absent.
    const ContexteTour contexte{&cuisine, nullptr, nullptr, std::nullopt};
    const std::size_t nbObjets = c.g.jeu->objets.size();
    // The basket is compared with its state before the order, since the last row tries to put it
    // into itself and must not leave it half moved.
    const std::vector<std::string> panier = c.exemplaires("panier");
    const essai::ConsoleCapturee console;
    const Resultat resultat = c.lire(cas.instruction).infinitif == "copier"
                                  ? c.copier(cas.instruction, contexte)
                                  : c.deplacer(cas.instruction, contexte);
    EXPECT_FALSE(resultat.succes);
    EXPECT_EQ(resultat.sortie, "");
    // An empty text in the table means that no message is checked for that row; the other rows
    // quote only part of the message.
    EXPECT_TRUE(cas.console.empty() || console.contient(cas.console));
    EXPECT_EQ(c.g.jeu->objets.size(), nbObjets);
    EXPECT_EQ(c.exemplaires("vase"), std::vector<std::string>{"1 s dans cuisine"});
    EXPECT_EQ(c.exemplaires("panier"), panier);
  }
}

// "dans ceci" selects the contents of the basket and leaves the basket where it is. The second
// order moves table, vase and basket as wholes: the apples stay "sur table" because their position
// refers to the table, which carries them along to the garden.
TEST(InstructionDeplacerCopier, ContenuDeCeciEtObjetsIci) {
  Cuisine c;
  Objet& panier = c.g.objet("panier");
  const ContexteTour contexte{&panier, nullptr, nullptr, std::nullopt};
  EXPECT_TRUE(c.deplacer("déplacer les objets dans ceci vers la table", contexte).succes);
  EXPECT_EQ(c.exemplaires("pommes"), std::vector<std::string>{"5 p sur table"});
  // What lies directly in the cuisine goes; what is on the table or in the panier stays with them.
  EXPECT_TRUE(c.deplacer("déplacer les objets ici dans le jardin").succes);
  EXPECT_EQ(c.exemplaires("vase"), std::vector<std::string>{"1 s dans jardin"});
  EXPECT_EQ(c.exemplaires("table"), std::vector<std::string>{"1 s dans jardin"});
  EXPECT_EQ(c.exemplaires("pommes"), std::vector<std::string>{"5 p sur table"});
}

// The player is itself an object standing in the kitchen, so "les objets ici" would include it. It
// has to be left out, or it would end up inside itself; the last check shows it still in the
// kitchen.
TEST(InstructionDeplacerCopier, LeJoueurNePrendPasLuiMeme) {
  Cuisine c;
  EXPECT_TRUE(c.deplacer("déplacer les objets ici vers le joueur").succes);
  EXPECT_EQ(c.exemplaires("vase"), std::vector<std::string>{"1 s dans joueur"});
  EXPECT_EQ(c.exemplaires("panier"), std::vector<std::string>{"1 s dans joueur"});
  EXPECT_EQ(c.exemplaires("joueur"), std::vector<std::string>{"1 s dans cuisine"});
}

// An unknown preposition is reported on the console but does not stop the order. The vase lands
// "sur" the table, as it does with "vers", because the table is a support.
TEST(InstructionDeplacerCopier, PrepositionInconnueDeplaceCommeVers) {
  Cuisine c;
  const essai::ConsoleCapturee console;
  EXPECT_TRUE(c.mover
                  .executerDeplacer(GroupeNominal{"le ", "vase", std::nullopt}, "à",
                                    GroupeNominal{"la ", "table", std::nullopt}, {})
                  .succes);
  EXPECT_TRUE(console.contient("executerDeplacer >>> préposition pas reconnue:"));
  EXPECT_EQ(c.exemplaires("vase"), std::vector<std::string>{"1 s sur table"});
}

}  // namespace
}  // namespace grivon
