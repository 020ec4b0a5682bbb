/*
 * Runs "changer" instructions on a small compiled game and checks the success flag, the text for
 * the player and the state left behind. Atelier turns a sentence into its elements, has the value
 * of its complement read, then hands it to the changer with a context that supplies ceci, cela and
 * the event. Table tests build a new Atelier for each row, so no change leaks into the next; in
 * the others the instructions build on one another. A refusal shows either as text in the result
 * or as a console line with an empty result.
 */
#include "moteur/InstructionChanger.hpp"

#include <gtest/gtest.h>

#include "JeuEvaluation.hpp"
#include "PetitJeu.hpp"
#include "compilateur/LectureValeur.hpp"
#include "compilateur/PhraseUtils.hpp"

namespace grivon {
namespace {

// Built on the first call and shared by each Atelier. Some names are ambiguous on purpose: "le
// bois" stands for two places, "le fruit" for two objects, and "le trésor" for both the veste and
// a counter. The numbers here (3 pommes, a prix of 12, counters at 10 and 5) are the starting
// points of the sums expected below, so changing one breaks those tests.
const std::string& scenarioAtelier() {
  static const std::string scenario =
      "La cuisine est un lieu.\n"
      "Le jardin est un lieu au nord de la cuisine.\n"
      "La forêt est un lieu à l’est de la cuisine.\n"
      "Interpréter le bois comme le jardin.\n"
      "Interpréter le bois comme la forêt.\n"
      "La grille est une porte au nord de la cuisine.\n"
      "Elle est ouvrable et fermée.\n"
      "Le coffre est un contenant fermé dans la cuisine.\n"
      "Il y a 3 pommes dans le coffre.\n"
      "La clé est un objet dans le coffre.\n"
      "La veste est un objet dans la cuisine.\n"
      "Interpréter le trésor comme la veste.\n"
      "La poire est un objet dans le jardin.\n"
      "La prune est un objet dans le jardin.\n"
      "Interpréter le fruit comme la poire.\n"
      "Interpréter le fruit comme la prune.\n"
      "La lettre est un objet dans l’inventaire.\n"
      "Son prix vaut 12.\n"
      "Sa description est \"Une lettre.\".\n"
      "Le score est un compteur initialisé à 10.\n"
      "Les tours restants sont un compteur initialisé à 5.\n"
      "Le trésor est un compteur.\n";
  return scenario;
}

// A game with its changer and mover, wired as the instruction runner wires them; the player stands in
// the cuisine.
struct Atelier {
  // Must stay the first member: members are built in the order they are declared, and the two
  // below bind to the game and its helper held here.
  essai::JeuEvaluation g{scenarioAtelier()};
  InstructionDeplacerCopier mover{*g.jeu, *g.eju};
  InstructionChanger changer{*g.jeu, *g.eju};

  Atelier() {
    // A mistake in the scenario shows up here as a list of errors, rather than as puzzling
    // failures in the checks that follow.
    EXPECT_EQ(g.erreurs, std::vector<std::string>{});
    // The changer receives the address of a member of this same object, so a copied Atelier would
    // have a changer pointing at the mover of the first one.
    changer.definirDeplacerCopier(&mover);
    g.eju->majPresenceDesObjets();
  }

  // Follows the path of a real instruction: split the sentence, read the value, run the change. A
  // sentence that cannot be split is recorded as a test failure as well as returned as an
  // unsuccessful result; otherwise a test that expects a refusal would pass for the wrong reason.
  Resultat executer(std::string_view texte, const ContexteTour& contexte = {}) {
    auto elements = PhraseUtils::decomposerInstruction(texte);
    if (!elements) {
      ADD_FAILURE() << "instruction pas comprise: " << texte;
      return Resultat(false, "", 0);
    }
    // The value the compiler reads in the complement.
    LectureValeur::lireValeurChangee(*elements);
    return changer.executerChanger(*elements, contexte);
  }

  bool a(const ElementJeu& element, std::string_view etat) const {
    return g.jeu->etats.possedeEtatElement(&element, etat, *g.eju);
  }

  // Looks at the direct holder only: a thing inside a container that the player carries does not
  // count. The preposition is not compared, so the answer is the same for a thing worn and a thing
  // merely held. An object without a position gives false.
  bool estDansLeJoueur(const Objet& objet) const {
    return objet.position && objet.position->cibleType == EClasseRacine::objet &&
           objet.position->cibleId == g.jeu->joueur->id;
  }

  // Compares addresses, not names or ids, so another object of the same name cannot be mistaken
  // for this one.
  bool estDansLeJeu(const Objet& objet) const {
    return std::any_of(g.jeu->objets.begin(), g.jeu->objets.end(),
                       [&](const std::unique_ptr<Objet>& candidat) { return candidat.get() == &objet; });
  }
};

TEST(InstructionChanger, EtatsAjoutesEtRetires) {
  // The state is checked before as well as after the instruction, so a row cannot pass merely
  // because the state already had the expected value.
  struct Etat {
    std::string nom;
    bool avant;
    bool apres;
  };
  struct Cas {
    std::string instruction;
    std::string element;  // ceci, and what is looked at
    std::vector<Etat> etats;
  };
  // States that exclude each other are listed together: opening the grille must also remove
  // "fermé". In the second row "et" adds two states at once, and the last row shows that a place
  // takes states just as an object does.
  const std::vector<Cas> table = {
      // "ouvert" and "fermé" are a toggle.
      {"changer ceci est ouvert", "grille", {{"ouvert", false, true}, {"fermé", true, false}}},
      {"changer ceci est ouvert et éclairé",
       "coffre",
       {{"ouvert", false, true}, {"éclairé", false, true}, {"fermé", true, false}}},
      {"changer ceci n’est plus intact", "veste", {{"intact", true, false}}},
      // With a negation the whole complement is one state name: nothing is called so.
      {"changer ceci n’est pas fermé et opaque", "coffre", {{"fermé", true, true}, {"opaque", true, true}}},
      // "visible" is computed: the registry refuses to change it.
      {"changer ceci n’est pas visible", "veste", {{"visible", true, true}}},
      {"changer la veste est rouge", "veste", {{"rouge", false, true}}},
      {"changer la cuisine est sombre", "cuisine", {{"sombre", false, true}}},
  };
  for (const Cas& cas : table) {
    SCOPED_TRACE(cas.instruction);
    Atelier t;
    ElementJeu* element = nullptr;
    // Objects are tried first; a name that matches none of them is taken as a place, which is how
    // "cuisine" is resolved.
    for (const auto& objet : t.g.jeu->objets) {
      if (objet->nom == cas.element) element = objet.get();
    }
    if (element == nullptr) element = &t.g.lieu(cas.element);
    for (const Etat& etat : cas.etats) EXPECT_EQ(t.a(*element, etat.nom), etat.avant) << etat.nom;
    const Resultat resultat =
        t.executer(cas.instruction, ContexteTour{element, nullptr, nullptr, std::nullopt});
    // Success is expected in the refused rows too, and with no message, so only the states checked
    // next tell a change from a refusal.
    EXPECT_TRUE(resultat.succes);
    EXPECT_EQ(resultat.sortie, "");
    for (const Etat& etat : cas.etats) EXPECT_EQ(t.a(*element, etat.nom), etat.apres) << etat.nom;
  }
}

// Ceci is the counter and cela the grille, so each instruction has to pick the right one. The
// score goes from 10 to 15, and the player takes and loses a state like any other element.
TEST(InstructionChanger, CeciCelaEtJoueur) {
  Atelier t;
  Objet& grille = t.g.objet("grille");
  Compteur& score = t.g.compteur("score");
  EXPECT_TRUE(
      t.executer("changer cela est ouvert", ContexteTour{&score, &grille, nullptr, std::nullopt}).succes);
  EXPECT_TRUE(t.a(grille, "ouvert"));
  EXPECT_TRUE(
      t.executer("changer ceci augmente de 5", ContexteTour{&score, &grille, nullptr, std::nullopt}).succes);
  EXPECT_EQ(score.valeur, 15);
  EXPECT_TRUE(t.executer("changer le joueur est fatigué").succes);
  EXPECT_TRUE(t.a(*t.g.jeu->joueur, "fatigué"));
  EXPECT_TRUE(t.executer("changer le joueur n’est plus fatigué").succes);
  EXPECT_FALSE(t.a(*t.g.jeu->joueur, "fatigué"));
}

TEST(InstructionChanger, ErreursMontreesAuJoueur) {
  struct Cas {
    std::string instruction;
    std::string sortie;
  };
  // The messages are compared whole, including the leading {n}, which is absent when the subject
  // is not found or the property is computed. The verb has to suit the subject: "vaut" works on a
  // counter but is refused for the veste, and "sont" is refused for a counter.
  const std::vector<Cas> table = {
      {"changer la licorne est rouge",
       "{+[Instruction « changer » : le sujet « la licorne » n’a pas été trouvé.]+}"},
      // A direction is nothing to change.
      {"changer le nord est ouvert",
       "{+[Instruction « changer » : le sujet « le nord » n’a pas été trouvé.]+}"},
      {"changer le fruit est mûr",
       "{n}{+[Instruction « changer » : plusieurs objets trouvés pour « le fruit ».]+}"},
      {"changer le bois est sombre",
       "{n}{+[Instruction « changer » : plusieurs lieux trouvés pour « le bois ».]+}"},
      {"changer le trésor est rouge",
       "{n}{+[Instruction « changer » : plusieurs éléments (lieux ET objets) trouvés pour « le trésor ».]+}"},
      {"changer les tours restants sont rouges",
       "{n}{+[Instruction « changer » : compteur « les tours restants » : verbe pas pris en charge: « sont "
       "».]+}"},
      {"changer la veste vaut 3",
       "{n}{+[Instruction « changer » : élément « la veste » : verbe pas pris en charge: « vaut ».]+}"},
      {"changer le joueur contient la clé",
       "{n}{+[Instruction « changer » : joueur : verbe pas pris en charge: « contient ».]+}"},
      {"changer l’historique est plein",
       "{n}{+[Instruction « changer » : historique : verbe pas pris en charge: « est ».]+}"},
      {"changer le nombre d’objets dans le coffre vaut 3",
       "{+[Je ne peux pas changer directement une propriété calculée]+}"},
      {"changer le nombre de portes ouvertes vaut 3",
       "{+[Je ne peux pas changer directement une propriété calculée]+}"},
      {"changer la couleur de la veste vaut 3",
       "{n}{+[Instruction « changer » : propriété pas trouvée : « couleur → la veste ».]+}"},
  };
  for (const Cas& cas : table) {
    SCOPED_TRACE(cas.instruction);
    Atelier t;
    const Resultat resultat = t.executer(cas.instruction);
    EXPECT_FALSE(resultat.succes);
    EXPECT_EQ(resultat.sortie, cas.sortie);
  }
}

TEST(InstructionChanger, ErreursDeLaConsole) {
  struct Cas {
    std::string instruction;
    std::string console;
  };
  // These refusals give the player no text: the reason goes to the console only. The third row
  // expects just the beginning of its message, up to the colon.
  const std::vector<Cas> table = {
      {"changer ceci est rouge", "executer changer ceci: ceci n'est pas un élément du jeu ou un compteur."},
      {"changer cela est rouge", "executer changer cela: cela n'est pas un élément du jeu ou un compteur."},
      {"changer le joueur porte la licorne", "Instructions > trouverObjetCible > pas pu trouver :"},
      {"changer le joueur possède les objets dans ceci",
       "Joueur possède objets dans ceci: ceci n'est pas un objet."},
  };
  // A bare Intitule is neither an element of the game nor a counter. It is passed as both ceci and
  // cela, so each row meets the wrong kind of thing whichever word it uses.
  Intitule nu("nuage", GroupeNominal{"le ", "nuage", std::nullopt}, &ClassesRacines::Intitule);
  for (const Cas& cas : table) {
    SCOPED_TRACE(cas.instruction);
    Atelier t;
    // Counted before the instruction so that a failed change can be shown to have neither added
    // nor removed an object.
    const std::size_t nbObjets = t.g.jeu->objets.size();
    const essai::ConsoleCapturee console;
    const Resultat resultat = t.executer(cas.instruction, ContexteTour{&nu, &nu, nullptr, std::nullopt});
    EXPECT_FALSE(resultat.succes);
    EXPECT_EQ(resultat.sortie, "");
    EXPECT_TRUE(console.contient(cas.console));
    EXPECT_EQ(t.g.jeu->objets.size(), nbObjets);
  }
}

TEST(InstructionChanger, PlusieursCompteursDuMemeNom) {
  Atelier t;
  const Compteur& tours = t.g.compteur("tours");
  // The reference to the first counter survives the growth of the list, because the list holds
  // pointers and the counters themselves do not move.
  t.g.jeu->compteurs.push_back(std::make_unique<Compteur>(tours.nom, 1, tours.intitule, tours.classe));
  const Resultat resultat = t.executer("changer les tours restants diminuent de 1");
  EXPECT_EQ(resultat.sortie,
            "{n}{+[Instruction « changer » : plusieurs compteurs trouvés pour « les tours restants ».]+}");
  // Had the first match been used, the value would be 4: an ambiguous name must change nothing.
  EXPECT_EQ(tours.valeur, 5);
}

TEST(InstructionChanger, ArithmetiqueDesCompteurs) {
  struct Cas {
    std::string instruction;
    std::string compteur;
    double attendu;
  };
  // Each sum starts from the scenario. "quantitéCeci" is 4 in the event, so 10 becomes 14; the
  // prix of the lettre is 12, so 10 becomes 22; the 5 tours restants bring it down to 5. The
  // coffre counts as 2 objects because the 3 pommes are a single stack beside the clé. A counter
  // may go below zero (10 - 15 = -5), and a comma marks the decimals.
  const std::vector<Cas> table = {
      {"changer le score augmente de 2", "score", 12},
      {"changer le score diminue de 15", "score", -5},
      {"changer le score vaut 3", "score", 3},
      {"changer le score vaut 2,5", "score", 2.5},
      {"changer le score augmente de quantitéCeci", "score", 14},
      {"changer le score vaut le nombre d’objets dans le coffre", "score", 2},
      {"changer le score augmente du prix de la lettre", "score", 22},
      {"changer le score diminue des tours restants", "score", 5},
      {"changer les tours restants diminuent de 1", "tours", 4},
      // Nothing that names a number: the counter keeps its value.
      {"changer le score vaut la licorne", "score", 10},
  };
  // Shared by all the rows, though only the one that says "quantitéCeci" depends on it.
  Evenement evenement;
  evenement.quantiteCeci = 4;
  for (const Cas& cas : table) {
    SCOPED_TRACE(cas.instruction);
    Atelier t;
    const Resultat resultat =
        t.executer(cas.instruction, ContexteTour{nullptr, nullptr, &evenement, std::nullopt});
    EXPECT_TRUE(resultat.succes);
    EXPECT_EQ(resultat.sortie, "");
    EXPECT_DOUBLE_EQ(t.g.compteur(cas.compteur).valeur, cas.attendu);
  }
}

// A property is kept as text but reckoned as a number: "12" plus 3 is stored as "15", with no
// decimals. "Le nombre de prix" reaches the same property as "le prix", and "vaut" replaces the 15
// instead of adding to it. The new description is stored without its quotes.
TEST(InstructionChanger, ProprietesDesElements) {
  Atelier t;
  Objet& lettre = t.g.objet("lettre");
  EXPECT_TRUE(t.executer("changer le prix de la lettre augmente de 3").succes);
  EXPECT_EQ(lettre.propriete("prix")->valeur, "15");
  EXPECT_TRUE(t.executer("changer le nombre de prix de la lettre vaut 7").succes);
  EXPECT_EQ(lettre.propriete("prix")->valeur, "7");
  EXPECT_TRUE(t.executer("changer la description de la lettre est \"Une lettre froissée.\"").succes);
  EXPECT_EQ(lettre.description(), "Une lettre froissée.");
}

TEST(InstructionChanger, UneQuantiteHorsDePorteeResteDansSesBornes) {
  // 10^20 converted to an integer gave any value at all: the stack was emptied.
  Atelier t;
  // 3 plus 10^20 stops at 2147483647, the largest 32-bit signed integer. "1 000", written with a
  // space, is read as one thousand, which leaves 2147482647.
  Objet& pommes = t.g.objet("pommes");
  const ContexteTour contexte{&pommes, nullptr, nullptr, std::nullopt};
  EXPECT_TRUE(t.executer("changer la quantité de ceci augmente de 100000000000000000000", contexte).succes);
  EXPECT_EQ(pommes.quantite(), 2147483647);
  EXPECT_TRUE(t.estDansLeJeu(pommes));
  EXPECT_TRUE(t.executer("changer la quantité de ceci diminue de 1 000", contexte).succes);
  EXPECT_EQ(pommes.quantite(), 2147482647);
}

// The stack goes from 3 to 2, then to 0, and only at 0 does it leave the game's list. It moves to
// objetsRetires instead of being destroyed, which is what keeps the reference to the pommes valid
// in the checks after the removal.
TEST(InstructionChanger, MangerLaDerniereUniteRetireLObjet) {
  Atelier t;
  Objet& pommes = t.g.objet("pommes");
  Evenement evenement;
  // Holds a pointer to the event, so setting quantiteCeci again below is enough for the second
  // instruction to see the new amount.
  const ContexteTour contexte{&pommes, nullptr, &evenement, std::nullopt};
  evenement.quantiteCeci = 1;
  EXPECT_TRUE(t.executer("changer la quantité de ceci diminue de quantitéCeci", contexte).succes);
  EXPECT_EQ(pommes.quantite(), 2);
  EXPECT_TRUE(t.estDansLeJeu(pommes));
  evenement.quantiteCeci = 2;
  EXPECT_TRUE(t.executer("changer la quantité de ceci diminue de quantitéCeci", contexte).succes);
  EXPECT_EQ(pommes.quantite(), 0);
  EXPECT_FALSE(t.estDansLeJeu(pommes));
  // Has to be an ASSERT: reading the front of an empty list on the next line would be undefined.
  ASSERT_EQ(t.g.jeu->objetsRetires.size(), 1u);
  EXPECT_EQ(t.g.jeu->objetsRetires.front().get(), &pommes) << "still there for the rest of the turn";
}

// "porte" does two things at once: the veste, which starts in the cuisine, moves to the player and
// gets the state "porté". "ne porte plus" undoes only the second.
TEST(InstructionChanger, LeJoueurPorteEtNePortePlus) {
  Atelier t;
  Objet& veste = t.g.objet("veste");
  const ContexteTour contexte{&veste, nullptr, nullptr, std::nullopt};
  EXPECT_TRUE(t.executer("changer le joueur porte ceci", contexte).succes);
  EXPECT_TRUE(t.estDansLeJoueur(veste));
  EXPECT_TRUE(t.a(veste, "porté"));
  EXPECT_TRUE(t.a(veste, "possédé"));
  EXPECT_TRUE(t.executer("changer le joueur ne porte plus ceci", contexte).succes);
  EXPECT_FALSE(t.a(veste, "porté"));
  EXPECT_TRUE(t.estDansLeJoueur(veste)) << "taken off, the veste stays in the inventory";
}

TEST(InstructionChanger, LeJoueurPossede) {
  Atelier t;
  Objet& coffre = t.g.objet("coffre");
  Objet& pommes = t.g.objet("pommes");
  Objet& cle = t.g.objet("clé");
  // The coffre is closed, and stays no obstacle: the instruction moves its contents directly,
  // without the player having to open it.
  ASSERT_TRUE(t.a(coffre, "fermé"));
  EXPECT_TRUE(t.executer("changer le joueur possède les objets dans ceci",
                         ContexteTour{&coffre, nullptr, nullptr, std::nullopt})
                  .succes);
  EXPECT_TRUE(t.estDansLeJoueur(pommes));
  EXPECT_EQ(pommes.quantite(), 3) << "the whole stack";
  EXPECT_TRUE(t.estDansLeJoueur(cle));
  EXPECT_TRUE(t.a(cle, "possédé"));
  // The stack and the clé were the whole contents, so nothing may be left behind, not even a
  // remainder of the pommes.
  EXPECT_EQ(t.g.eju->obtenirContenu(&coffre, PrepositionSpatiale::dans)->size(), 0u);

  EXPECT_TRUE(t.executer("changer le joueur possède la veste").succes);
  EXPECT_TRUE(t.estDansLeJoueur(t.g.objet("veste")));
  // Possessing is not wearing: unlike "porte", "possède" leaves the veste without the state
  // "porté".
  EXPECT_FALSE(t.a(t.g.objet("veste"), "porté"));
}

// Both wordings must gather what lies in the cuisine, the coffre included.
TEST(InstructionChanger, LeJoueurPossedeLesObjetsIci) {
  // The compiler reads the second as a noun group, the first as a bare complement.
  for (const std::string instruction :
       {"changer le joueur possède objets ici", "changer le joueur possède les objets ici"}) {
    SCOPED_TRACE(instruction);
    Atelier t;
    EXPECT_TRUE(t.executer(instruction).succes);
    EXPECT_TRUE(t.estDansLeJoueur(t.g.objet("veste")));
    EXPECT_TRUE(t.estDansLeJoueur(t.g.objet("coffre")));
    EXPECT_EQ(t.g.eju->curLieu(), &t.g.lieu("cuisine")) << "the player stays where it stands";
  }
}

// The same verb moves an object or the player. The veste goes into the coffre, which stays in the
// cuisine, so once the player is in the jardin the poire is present and the veste is not. The test
// does not refresh the presence itself: the move has to do it.
TEST(InstructionChanger, PositionsSeTrouve) {
  Atelier t;
  Objet& veste = t.g.objet("veste");
  EXPECT_TRUE(t.executer("changer la veste se trouve dans le coffre").succes);
  // Stops the test if there is no position, since the next line reads through it.
  ASSERT_TRUE(veste.position);
  EXPECT_EQ(veste.position->cibleId, t.g.objet("coffre").id);
  EXPECT_TRUE(t.executer("changer le joueur se trouve dans le jardin").succes);
  EXPECT_EQ(t.g.eju->curLieu(), &t.g.lieu("jardin"));
  EXPECT_TRUE(t.a(t.g.objet("poire"), "présent"));
  EXPECT_FALSE(t.a(veste, "présent"));
}

// The two texts differ only by a capital and must leave a single entry, in lower case and still
// with its quotes. Removing that entry empties the list.
TEST(InstructionChanger, Historique) {
  Atelier t;
  EXPECT_TRUE(t.executer("changer l’historique contient \"Lettre trouvée\"").succes);
  EXPECT_TRUE(t.executer("changer l’historique contient \"lettre trouvée\"").succes);
  EXPECT_EQ(t.g.jeu->sauvegardes, std::vector<std::string>{"\"lettre trouvée\""});
  EXPECT_TRUE(t.executer("changer l’historique ne contient plus \"lettre trouvée\"").succes);
  EXPECT_EQ(t.g.jeu->sauvegardes, std::vector<std::string>{});
}

// Calls the changer directly with a hand-built phrase that has an infinitive and nothing else, a
// shape the helper could not produce from a sentence used here.
TEST(InstructionChanger, SansSujetNiPropriete) {
  Atelier t;
  const essai::ConsoleCapturee console;
  ElementsPhrase vide;
  vide.infinitif = "changer";
  EXPECT_FALSE(t.changer.executerChanger(vide, {}).succes);
  EXPECT_TRUE(console.contient("executerChanger : pas de sujet ni de propriété, instruction:"));
}

TEST(InstructionChanger, VerbeDeProprieteInconnu) {
  // The compiler only gives the verbs of a change to a property; an instruction built otherwise is refused.
  Atelier t;
  // Starts from a sentence that can be read and swaps its verb afterwards, which is why the helper
  // that takes text is not used.
  ElementsPhrase phrase = *PhraseUtils::decomposerInstruction("changer le prix de la lettre vaut 3");
  phrase.verbe = "contient";
  const Resultat resultat = t.changer.executerChanger(phrase, {});
  EXPECT_FALSE(resultat.succes);
  EXPECT_EQ(resultat.sortie,
            "{n}{+[Instruction « changer » : propriété « prix → la lettre » : verbe pas pris en charge: « "
            "contient ».]+}");
  // The refusal comes before any writing: the prix is still the 12 of the scenario, not the 3 of
  // the sentence.
  EXPECT_EQ(t.g.objet("lettre").propriete("prix")->valeur, "12");
}

}  // namespace
}  // namespace grivon
