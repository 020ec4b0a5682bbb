/*
 * Checks how a decomposed command is matched to an action of the game, and which explanation is
 * given when none fits. A Partie compiles a scenario, generates the game, adds hand-built actions
 * and updates presence and adjacency before any command is analysed. A Tour then resolves the noun
 * groups of one command in that Partie and asks its analyser for candidates or for a refusal;
 * choixUnique wraps this when exactly one candidate is expected. Candidates hold pointers into the
 * game and sometimes into the Tour, so both must stay alive while they are read.
 */
#include "moteur/AnalyseurCommande.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PetitJeu.hpp"
#include "compilateur/Compilateur.hpp"
#include "compilateur/PhraseUtils.hpp"
#include "generateur/Generateur.hpp"
#include "moteur/ElementsJeuUtils.hpp"

namespace grivon {
namespace {

// Finds no resource whatever the name asked, so the compiler gets no text from it beyond the
// scenario string.
const LecteurRessource sansRessources = [](std::string_view) { return std::optional<std::string>(); };

// The world of most tests. In the salon: the pomme, the clé, the panier, the coffre (closed and opaque,
// holding the bague and the cerise), the capitaine and the chat; the poire lies in the cuisine next
// door; the player carries the prune and the noix. "fruit" names the pomme, the cerise and the prune;
// "provision" the prune and the noix.
const char* const MONDE =
    "Le salon est un lieu.\n"
    "La cuisine est un lieu au nord du salon.\n"
    "Une grotte est un lieu.\n"
    "La caverne est une grotte au sud du salon.\n"
    "La pomme est un objet dans le salon.\n"
    "La clé est un objet dans le salon.\n"
    "Le panier est un contenant dans le salon.\n"
    "Le coffre est un contenant dans le salon.\n"
    "Il est fermé et opaque.\n"
    "La bague est un objet dans le coffre.\n"
    "La cerise est un objet dans le coffre.\n"
    "La poire est un objet dans la cuisine.\n"
    "La prune est un objet dans l’inventaire.\n"
    "La noix est un objet dans l’inventaire.\n"
    "Le capitaine est une personne dans le salon.\n"
    "Le chat est un animal dans le salon.\n"
    "Le score est un compteur.\n"
    "Interpréter fruit comme la pomme.\n"
    "Interpréter fruit comme la cerise.\n"
    "Interpréter fruit comme la prune.\n"
    "Interpréter provision comme la prune.\n"
    "Interpréter provision comme la noix.\n";

// The determinant brings its own trailing space ("la "), because messages quote the group with
// determinant and noun side by side. Passing nullopt stands for a bare word such as "nord".
GroupeNominal gn(std::optional<std::string> determinant, std::string nom,
                 std::optional<std::string> epithete = std::nullopt) {
  return GroupeNominal{std::move(determinant), std::move(nom), std::move(epithete)};
}

// What an action asks of an argument: "un objet visible prioritairement disponible", "la clé".
GroupeNominalScore cible(std::optional<std::string> determinant, std::string nom,
                         std::optional<std::string> etat = std::nullopt,
                         std::optional<std::string> priorite = std::nullopt) {
  // The local variable hides the function of the same name until the end of the body, so the
  // function cannot be called from here.
  GroupeNominalScore cible;
  cible.determinant = std::move(determinant);
  cible.nom = std::move(nom);
  // The state asked of an argument travels in the epithete field. A precise target uses the same
  // slot: cible("la ", "pomme", "rouge") asks for "rouge" exactly where cible("un ", "objet",
  // "visible") asks for "visible".
  cible.epithete = std::move(etat);
  cible.priorite = std::move(priorite);
  return cible;
}

// Sets neither ceci nor cela, which makes an action without complement: it is a candidate when the
// command has no noun group.
Action action(std::string infinitif) {
  Action action;
  action.infinitif = std::move(infinitif);
  return action;
}

// The preposition comes last and is optional here. Adding a second target after it selects the
// next overload, where that same position holds the preposition of cela instead.
Action action(std::string infinitif, GroupeNominalScore cibleCeci,
              std::optional<std::string> prepositionCeci = std::nullopt) {
  Action action;
  action.infinitif = std::move(infinitif);
  action.ceci = true;
  action.prepositionCeci = std::move(prepositionCeci);
  action.cibleCeci = std::move(cibleCeci);
  return action;
}

Action action(std::string infinitif, GroupeNominalScore cibleCeci, std::optional<std::string> prepositionCela,
              GroupeNominalScore cibleCela) {
  // The variable cannot be called action: the name would already mean the variable in its own
  // initialiser and hide the overload being called. The first complement gets no preposition
  // through this overload.
  Action action2 = action(std::move(infinitif), std::move(cibleCeci));
  action2.cela = true;
  action2.prepositionCela = std::move(prepositionCela);
  action2.cibleCela = std::move(cibleCela);
  return action2;
}

// Works on a copy, so the same full action can be used beside its simplified twin. The flag
// matters on equal scores, where the full action is preferred.
Action simplifiee(Action action) {
  action.simplifiee = true;
  return action;
}

// Also takes a copy. The synonyms are further verbs for the same action, not extra actions, so
// they do not change its rank in the game.
Action avecSynonymes(Action action, std::vector<std::string> synonymes) {
  action.synonymes = std::move(synonymes);
  return action;
}

// A decomposed command, as the general command pattern gives it.
ElementsPhrase commande(std::string infinitif, std::optional<GroupeNominal> sujet = std::nullopt,
                        std::optional<std::string> preposition1 = std::nullopt,
                        std::optional<GroupeNominal> sujetComplement1 = std::nullopt) {
  ElementsPhrase phrase;
  phrase.infinitif = std::move(infinitif);
  phrase.sujet = std::move(sujet);
  // A preposition given without a second group is dropped, so a command never has a preposition
  // standing alone.
  if (sujetComplement1) {
    phrase.preposition1 = preposition1;
    // The text is built before the group is moved away on the next line; in the other order it
    // would be read from a moved-from group. For "dans" and le panier it starts with " dans " and
    // ends with the group's own text.
    phrase.complement1 = " " + preposition1.value_or("") + " " + sujetComplement1->enTexte();
    phrase.sujetComplement1 = std::move(sujetComplement1);
  }
  return phrase;
}

// Keeps the order of the arguments, which the tests compare as well. The pointers are followed
// unchecked, so none may be null.
std::vector<std::string> noms(const std::vector<Argument*>& arguments) {
  std::vector<std::string> liste;
  for (const Argument* argument : arguments) liste.push_back(argument->nom);
  return liste;
}

std::vector<std::string> infinitifs(const std::vector<const Action*>& actions) {
  std::vector<std::string> liste;
  for (const Action* action : actions) {
    // Several actions in these tests share one verb. The suffixes tell them apart: "regarder"
    // takes nothing, "regarder ceci" one complement, "regarder ceci cela" two.
    liste.push_back(action->infinitif + (action->ceci ? " ceci" : "") + (action->cela ? " cela" : ""));
  }
  return liste;
}

// A game generated from a small scenario, the base library switched off, with hand-built actions and
// the presence of objects up to date, as when a game starts.
struct Partie {
  // Members are built in this order and destroyed in reverse. The game is generated from resultat,
  // so resultat must come first; eju and analyseur are built on the game and go away before it
  // does.
  ResultatCompilation resultat;
  std::unique_ptr<Jeu> jeu;
  std::unique_ptr<ElementsJeuUtils> eju;
  std::unique_ptr<AnalyseurCommande> analyseur;

  explicit Partie(std::vector<Action> actions, const std::string& scenario = MONDE)
      : resultat(Compilateur::analyserScenario("Désactiver les commandes de base.\n" + scenario, false,
                                               sansRessources)),
        jeu(Generateur::genererJeu(resultat)) {
    verifierScenario(scenario);
    // The actions are added before the analyser exists, and the vector must not grow afterwards:
    // candidates are later compared by address with its elements, and a reallocation would leave
    // those pointers dangling.
    jeu->actions.insert(jeu->actions.end(), actions.begin(), actions.end());
    eju = std::make_unique<ElementsJeuUtils>(*jeu);
    // Both updates must precede the first command. Targets such as "un objet visible" or "un lieu
    // adjacent" ask about where things stand in relation to the player, and the expected scores
    // suppose that this is already worked out.
    eju->majPresenceDesObjets();
    eju->majAdjacenceLieux();
    analyseur = std::make_unique<AnalyseurCommande>(*jeu);
  }

  // The scenario's own lines (2 to the last) must compile cleanly for the test to mean anything.
  void verifierScenario(const std::string& scenario) const {
    // One line is added for the sentence put in front. MONDE has 22 lines, so its own lines run
    // from 2 to 23.
    const int derniere = 1 + static_cast<int>(std::count(scenario.begin(), scenario.end(), '\n'));
    for (const MessageCompilation& erreur : resultat.erreurs) {
      // Errors outside this range do not count against the scenario. ADD_FAILURE marks the test as
      // failed but lets construction go on, so every faulty line gets reported and the members are
      // still set up.
      if (erreur.ligne >= 2 && erreur.ligne <= derniere)
        ADD_FAILURE() << "scénario: " << texteAvecLigne(erreur);
    }
  }

  // An absent group is passed on as a null pointer rather than as an empty group, which lets a
  // command without complement go through the same call as the others.
  std::optional<Correspondance> resoudre(const Boite<GroupeNominal>& groupe) {
    return eju->trouverCorrespondance(groupe ? &*groupe : nullptr, true, true);
  }

  // The address is that of the action inside the game, which is what a candidate holds, so tests
  // can compare pointers. A rank past the end throws.
  const Action* actionNumero(std::size_t rang) const { return &jeu->actions.at(rang); }
};

// One command resolved in a game, as command execution prepares it.
struct Tour {
  // Must stay the first member: ceci and cela are resolved from this stored phrase, and members
  // are initialised in declaration order. The constructor's parameter has already been moved from
  // by then.
  ElementsPhrase phrase;
  std::optional<Correspondance> ceci;
  std::optional<Correspondance> cela;

  // The Partie is not kept, so the same one has to be passed again to choisir and refus; the
  // correspondences found here belong to its game.
  Tour(Partie& partie, ElementsPhrase commande)
      : phrase(std::move(commande)),
        ceci(partie.resoudre(phrase.sujet)),
        cela(partie.resoudre(phrase.sujetComplement1)) {}

  // Null when the command has no such group. Otherwise the pointer leads into this Tour, and a
  // candidate may in turn point at the typed words kept there, so the Tour must outlive its
  // candidates.
  Correspondance* pCeci() { return ceci ? &*ceci : nullptr; }
  Correspondance* pCela() { return cela ? &*cela : nullptr; }

  // Several candidates in the result mean a tie: actions that share the best score are all handed
  // back, and the caller has to decide.
  std::optional<std::vector<CandidatAction>> choisir(Partie& partie) {
    return partie.analyseur->trouverActionPersonnalisee(phrase, pCeci(), pCela());
  }
  // Works from the phrase and the correspondences alone, so it does not need choisir to have been
  // called first.
  std::string refus(Partie& partie) {
    return partie.analyseur->obtenirRaisonRefusCommande(phrase, pCeci(), pCela());
  }
};

// The only action chosen for the command, with its ceci and cela arguments by name.
struct Choix {
  // A null action is what choixUnique returns on failure; comparing it with an expected action
  // then fails quietly instead of following a bad pointer.
  const Action* action = nullptr;
  std::vector<std::string> ceci;
  std::vector<std::string> cela;
};

Choix choixUnique(Partie& partie, ElementsPhrase phrase) {
  // This Tour ends with the function, and typed words live inside it. That is why the arguments
  // are returned as copied names, while the action can stay a pointer because the game owns it.
  Tour tour(partie, std::move(phrase));
  const auto candidats = tour.choisir(partie);
  // An unknown verb, an empty list and a tie all end here. The first two are both reported as 0
  // found.
  if (!candidats || candidats->size() != 1) {
    ADD_FAILURE() << "un seul candidat attendu, " << (candidats ? candidats->size() : 0) << " trouvé(s)";
    return Choix{};
  }
  const CandidatAction& candidat = candidats->front();
  // An argument list that is absent becomes an empty one, so a Choix does not tell "no complement"
  // from "no element". Tests that care about the difference read the candidates directly.
  return Choix{candidat.action, candidat.ceci ? noms(*candidat.ceci) : std::vector<std::string>{},
               candidat.cela ? noms(*candidat.cela) : std::vector<std::string>{}};
}

using Noms = std::vector<std::string>;

// --- Candidates by verb ---

TEST(AnalyseurCommande, CandidatsSelonLeNombreDArguments) {
  // Three actions share one verb and differ by their number of complements. The fourth has another
  // verb and must appear neither among the candidates nor among the refused.
  Partie partie({action("regarder"), action("regarder", cible("un ", "objet")),
                 action("regarder", cible("un ", "objet"), "dans", cible("un ", "contenant")),
                 action("prendre", cible("un ", "objet"))});
  struct Cas {
    bool ceci, cela;
    Noms enLice, refuses;
  };
  // The number of complements must match exactly: with ceci alone, the action taking two is
  // refused just like the one taking none. The refused list follows the order of declaration.
  const Cas cas[] = {
      {false, false, {"regarder"}, {"regarder ceci", "regarder ceci cela"}},
      {true, false, {"regarder ceci"}, {"regarder", "regarder ceci cela"}},
      {true, true, {"regarder ceci cela"}, {"regarder", "regarder ceci"}},
  };
  for (const Cas& c : cas) {
    // The trace shows the two flags as digits: "10" is a command with ceci and without cela.
    SCOPED_TRACE(std::to_string(c.ceci) + std::to_string(c.cela));
    const CandidatCommande candidats =
        partie.analyseur->chercherCandidatsActionSansControle("regarder", c.ceci, c.cela);
    EXPECT_TRUE(candidats.verbeConnu);
    EXPECT_EQ(infinitifs(candidats.candidatsEnLice), c.enLice);
    EXPECT_EQ(infinitifs(candidats.candidatsRefuses), c.refuses);
  }
  const CandidatCommande inconnu =
      partie.analyseur->chercherCandidatsActionSansControle("voler", true, false);
  EXPECT_FALSE(inconnu.verbeConnu);
  EXPECT_TRUE(inconnu.candidatsEnLice.empty());
  EXPECT_TRUE(inconnu.candidatsRefuses.empty());

  // A command has a cela only when it has a second noun group.
  const CandidatCommande commandeAvecCela = partie.analyseur->chercherCandidatsCommandeSansControle(
      commande("regarder", gn("la ", "pomme"), "dans", gn("le ", "panier")));
  EXPECT_EQ(infinitifs(commandeAvecCela.candidatsEnLice), Noms{"regarder ceci cela"});
}

TEST(AnalyseurCommande, SynonymeDuVerbe) {
  // The action for "sauter" stands in front so that the right answer has rank 1; a search that
  // simply returned the first action would be caught.
  Partie partie({action("sauter"),
                 avecSynonymes(action("prendre", cible("un ", "objet", "visible")), {"ramasser", "saisir"})});
  const CandidatCommande parVerbe =
      partie.analyseur->chercherCandidatsActionSansControle("prendre", true, false);
  const CandidatCommande parSynonyme =
      partie.analyseur->chercherCandidatsActionSansControle("ramasser", true, false);
  EXPECT_TRUE(parSynonyme.verbeConnu);
  // The lists hold pointers, so equality means that the synonym leads to the very same action and
  // not to a similar one.
  EXPECT_EQ(parSynonyme.candidatsEnLice, parVerbe.candidatsEnLice);
  ASSERT_EQ(parSynonyme.candidatsEnLice.size(), 1u);

  const Choix choix = choixUnique(partie, commande("saisir", gn("la ", "pomme")));
  EXPECT_EQ(choix.action, partie.actionNumero(1));
  EXPECT_EQ(choix.ceci, Noms{"pomme"});

  // The comparison is exact: a capital letter is another verb.
  EXPECT_FALSE(partie.analyseur->chercherCandidatsActionSansControle("Ramasser", true, false).verbeConnu);
}

// --- Unknown verb and wrong number of arguments ---

TEST(AnalyseurCommande, VerbeInconnu) {
  Partie partie({action("prendre", cible("un ", "objet", "visible", "disponible"))});
  Tour tour(partie, commande("voler", gn("la ", "pomme")));
  EXPECT_FALSE(tour.choisir(partie).has_value());
  // The refusal quotes the verb alone. The pomme exists and is visible, which shows that the verb
  // is judged before the complement.
  EXPECT_EQ(tour.refus(partie), "Désolé, je ne connais pas le verbe « voler »");
}

TEST(AnalyseurCommande, PrendreSansComplementOuAvecUnDeTrop) {
  Partie partie({action("prendre", cible("un ", "objet", "visible", "disponible"))});
  struct Cas {
    ElementsPhrase phrase;
    std::string refus;
  };
  // The pomme and the panier are both at hand, so the number of complements is the sole reason for
  // these refusals.
  const Cas cas[] = {
      {commande("prendre"), "Je sais {/prendre quelque chose/} mais il manque le complément."},
      {commande("prendre", gn("la ", "pomme"), "dans", gn("le ", "panier")),
       "Je sais {/prendre quelque chose/} mais il y a un complément de trop."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.refus);
    Tour tour(partie, c.phrase);
    const auto candidats = tour.choisir(partie);
    ASSERT_TRUE(candidats.has_value());  // the verb is known: an empty list, not "no such verb"
    EXPECT_TRUE(candidats->empty());
    EXPECT_EQ(tour.refus(partie), c.refus);
  }
}

TEST(AnalyseurCommande, TropOuTropPeuArguments) {
  // The game receives no action at all: the function under test explains the action it is handed,
  // whether or not the game knows it.
  Partie partie({});
  const Action sansArgument = action("attendre");
  const Action unArgument = action("examiner", cible("un ", "objet", "visible"));
  const Action deuxArguments = action("donner", cible("un ", "objet"), "à", cible("une ", "personne"));
  const Action prepositions = action("mettre", cible("un ", "objet"), "sous", cible("un ", "support"));
  struct Cas {
    const Action* action;
    ElementsPhrase phrase;
    std::string texte;
  };
  // The wording follows what is needed and what was given. Two needed and one given is "un
  // complément", two needed and none given "les compléments", one needed and none given "le
  // complément". An action without complement gets the same words whether one or two are too many.
  // The opening "Je sais" is absent here; the complete refusal adds it.
  const Cas cas[] = {
      {&deuxArguments, commande("donner", gn("la ", "pomme")),
       "{/donner quelque chose à quelqu’un/} mais il manque un complément."},
      {&deuxArguments, commande("donner"),
       "{/donner quelque chose à quelqu’un/} mais il manque les compléments."},
      {&prepositions, commande("mettre"),
       "{/mettre quelque chose sous quelque chose/} mais il manque les compléments."},
      {&unArgument, commande("examiner", gn("la ", "pomme"), "avec", gn("la ", "clé")),
       "{/examiner quelque chose/} mais il y a un complément de trop."},
      {&unArgument, commande("examiner"), "{/examiner quelque chose/} mais il manque le complément."},
      {&sansArgument, commande("attendre", gn("la ", "pomme")), "{/attendre/} (sans complément)."},
      {&sansArgument, commande("attendre", gn("la ", "pomme"), "avec", gn("la ", "clé")),
       "{/attendre/} (sans complément)."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(partie.analyseur->expliquerRefuTropOuTropPeuArguments(*c.action, c.phrase), c.texte);
  }
}

TEST(AnalyseurCommande, PlusieursDeclarationsDuVerbeToutesRefusees) {
  Partie partie(
      {action("regarder"), action("regarder", cible("un ", "objet"), "dans", cible("un ", "contenant"))});
  // One complement falls between the two declarations, which take none and two. With more than one
  // action to explain, the refusal turns into a list, each entry starting with {n}{t}- and giving
  // its own reason.
  Tour tour(partie, commande("regarder", gn("la ", "pomme")));
  EXPECT_EQ(tour.refus(partie),
            "Je sais :{n}{t}- {/regarder/} (sans complément).{n}{t}- {/regarder quelque chose dans quelque "
            "chose/} mais "
            "il manque un complément.");
}

// --- Choosing among actions ---

TEST(AnalyseurCommande, CiblePreciseLEmporteSurLaClasse) {
  // In either order of declaration, "la clé" outranks "un objet" for the key and only for it.
  for (const bool clePremiere : {false, true}) {
    SCOPED_TRACE(clePremiere ? "clé déclarée d'abord" : "objet déclaré d'abord");
    const Action pourUnObjet = action("prendre", cible("un ", "objet", "visible", "disponible"));
    const Action pourLaCle = action("prendre", cible("la ", "clé"));
    Partie partie(clePremiere ? std::vector<Action>{pourLaCle, pourUnObjet}
                              : std::vector<Action>{pourUnObjet, pourLaCle});
    // The expected ranks are swapped along with the declarations, so the test fails if the order
    // decides instead of the score.
    const Action* actionCle = partie.actionNumero(clePremiere ? 0 : 1);
    const Action* actionObjet = partie.actionNumero(clePremiere ? 1 : 0);

    const Choix cle = choixUnique(partie, commande("prendre", gn("la ", "clé")));
    EXPECT_EQ(cle.action, actionCle);
    EXPECT_EQ(cle.ceci, Noms{"clé"});
    // For the pomme the precise target scores 0, which removes that action altogether; the general
    // one is left alone and needs no comparison.
    const Choix pomme = choixUnique(partie, commande("prendre", gn("la ", "pomme")));
    EXPECT_EQ(pomme.action, actionObjet);
    EXPECT_EQ(pomme.ceci, Noms{"pomme"});
  }
}

// Fixes the points each kind of target earns. The choice between actions rests on these values, so
// changing one can turn a clear winner into a tie elsewhere. A score of 0 goes with an empty
// argument list.
TEST(AnalyseurCommande, ScoresDesCibles) {
  Partie partie({});
  struct Cas {
    GroupeNominal mots;
    GroupeNominalScore cible;
    int score;
    Noms arguments;
  };
  // A class target gives 125, or 200 when the priority state is met too; an unmet priority costs
  // nothing, so the pomme, which is not carried, stays at 125 for "possédé". A precise element
  // gives 1000, or 1500 with its priority met, a counter 500 and an exact typed word 250. For "un
  // intitulé", an unknown word gives 50 and a direction 75. The bague shows the required state at
  // work: present in the closed coffre but not visible, it scores 0 or 125.
  const Cas cas[] = {
      {gn("la ", "pomme"), cible("un ", "objet"), 125, {"pomme"}},
      {gn("la ", "pomme"), cible("un ", "objet", "visible", "disponible"), 200, {"pomme"}},
      {gn("la ", "pomme"), cible("un ", "objet", "visible", "possédé"), 125, {"pomme"}},
      {gn("la ", "pomme"), cible("des ", "objets"), 125, {"pomme"}},
      {gn("la ", "pomme"), cible("un ", "élément"), 125, {"pomme"}},
      {gn("la ", "pomme"), cible("une ", "personne"), 0, {}},
      {gn("la ", "bague"), cible("un ", "objet", "visible"), 0, {}},
      {gn("la ", "bague"), cible("un ", "objet", "présent"), 125, {"bague"}},
      {gn("le ", "capitaine"), cible("un ", "vivant"), 125, {"capitaine"}},
      {gn("le ", "chat"), cible("une ", "personne"), 0, {}},
      {gn("la ", "cuisine"), cible("un ", "lieu", "adjacent"), 125, {"cuisine"}},
      {gn("la ", "pomme"), cible("la ", "pomme"), 1000, {"pomme"}},
      {gn("la ", "pomme"), cible("la ", "pomme", std::nullopt, "disponible"), 1500, {"pomme"}},
      {gn("la ", "pomme"), cible("la ", "poire"), 0, {}},
      {gn("la ", "pomme"), cible("la ", "pomme", "rouge"), 0, {}},
      {gn("la ", "pomme"), cible("la ", "Pomme"), 0, {}},  // precise names are case-sensitive
      // Found through a synonym, an element answers a precise target by its own name only.
      {gn("le ", "fruit"), cible("la ", "pomme"), 1000, {"pomme"}},
      {gn("le ", "fruit"), cible("le ", "fruit"), 0, {}},
      {gn("le ", "score"), cible("le ", "score"), 500, {"score"}},
      {gn("le ", "score"), cible("un ", "compteur"), 0, {}},  // class targets look at elements only
      {gn(std::nullopt, "bonjour"), cible(std::nullopt, "bonjour"), 250, {"bonjour"}},
      {gn(std::nullopt, "bonsoir"), cible(std::nullopt, "bonjour"), 0, {}},
      {gn(std::nullopt, "truc"), cible("un ", "intitulé"), 50, {"truc"}},
      {gn(std::nullopt, "nord"), cible("un ", "intitulé"), 75, {"nord"}},
      {gn(std::nullopt, "nord"), cible("une ", "direction"), 75, {"nord"}},
      {gn(std::nullopt, "truc"), cible("une ", "direction"), 0, {}},
      {gn("la ", "pomme"), cible("un ", "intitulé"), 125, {"pomme"}},
      {gn("la ", "licorne"), cible("un ", "objet"), 0, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.mots.enTexte() + " / " + c.cible.enTexte());
    // Kept in a named variable because the elements found may point into it: for "bonjour" or
    // "truc" the argument is the typed words themselves.
    std::optional<Correspondance> cor = partie.resoudre(c.mots);
    // Words that name nothing in the game, such as la licorne, still give a Correspondance; it is
    // the score that tells they did not match.
    ASSERT_TRUE(cor.has_value());
    const ResultatRecherche resultat = partie.analyseur->verifierCandidatCeciCela(&*cor, c.cible);
    EXPECT_EQ(resultat.meilleurScore, c.score);
    EXPECT_EQ(noms(resultat.elementsTrouves), c.arguments);
  }
  // Without a correspondence there is nothing to match, and the answer is an empty result rather
  // than a failure.
  EXPECT_TRUE(
      partie.analyseur->verifierCandidatCeciCela(nullptr, cible("un ", "objet")).elementsTrouves.empty());
}

TEST(AnalyseurCommande, ArgumentsDirectionOuMotsTapes) {
  // "Un intitulé" accepts any words, so one action is enough to see which kind of object is handed
  // over as the argument.
  Partie partie({action("afficher", cible("un ", "intitulé"))});
  Tour truc(partie, commande("afficher", gn(std::nullopt, "truc")));
  const auto candidatsTruc = truc.choisir(partie);
  ASSERT_TRUE(candidatsTruc && candidatsTruc->size() == 1);
  ASSERT_EQ(candidatsTruc->front().ceci->size(), 1u);
  // The typed words themselves, kept in the Correspondance of the command.
  EXPECT_EQ(candidatsTruc->front().ceci->front(), &truc.ceci->intitule);

  Tour nord(partie, commande("afficher", gn(std::nullopt, "nord")));
  const auto candidatsNord = nord.choisir(partie);
  ASSERT_TRUE(candidatsNord && candidatsNord->size() == 1);
  ASSERT_EQ(candidatsNord->front().ceci->size(), 1u);
  // The argument arrives through a pointer to its base type. The cast proves that "nord" was
  // recognised as a direction; the raw typed words would give null here.
  const auto* direction = dynamic_cast<const Localisation*>(candidatsNord->front().ceci->front());
  ASSERT_NE(direction, nullptr);
  EXPECT_EQ(direction->id, ELocalisation::nord);
}

// The required state filters, the priority state merely prefers. When some elements meet the
// priority they are kept alone with the higher score; when none does, the others all stay at the
// ordinary score.
TEST(AnalyseurCommande, EtatPrioritaireParmiPlusieursElements) {
  // "fruit": the pomme (visible, disponible), the cerise (shut in the coffre: not visible), the prune
  // (carried: visible, possédé). "provision": the prune and the noix, both carried.
  Partie partie({});
  struct Cas {
    GroupeNominal mots;
    GroupeNominalScore cible;
    int score;
    Noms arguments;
  };
  // For "fruit" with "visible" and "disponible", the cerise is dropped as unseen, the pomme
  // reaches 200 and the prune stops at 125, so the pomme is left alone. Neither the prune nor the
  // noix is "disponible" while carried, so "provision" keeps both at 125. With no state asked,
  // even the hidden cerise counts.
  const Cas cas[] = {
      {gn("le ", "fruit"), cible("un ", "objet", "visible", "disponible"), 200, {"pomme"}},
      {gn("le ", "fruit"), cible("un ", "objet", "visible", "possédé"), 200, {"prune"}},
      {gn("le ", "fruit"), cible("un ", "objet", "visible"), 125, {"pomme", "prune"}},
      {gn("le ", "fruit"), cible("un ", "objet"), 125, {"pomme", "cerise", "prune"}},
      {gn("la ", "provision"), cible("un ", "objet", "visible", "disponible"), 125, {"prune", "noix"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.mots.enTexte() + " / " + c.cible.enTexte() + " " + c.cible.priorite.value_or(""));
    std::optional<Correspondance> cor = partie.resoudre(c.mots);
    const ResultatRecherche resultat = partie.analyseur->verifierCandidatCeciCela(&*cor, c.cible);
    EXPECT_EQ(resultat.meilleurScore, c.score);
    EXPECT_EQ(noms(resultat.elementsTrouves), c.arguments);
  }

  // Through the whole choice: one action, its equally good arguments all kept.
  Partie prendre({action("prendre", cible("un ", "objet", "visible", "disponible"))});
  EXPECT_EQ(choixUnique(prendre, commande("prendre", gn("le ", "fruit"))).ceci, Noms{"pomme"});
  EXPECT_EQ(choixUnique(prendre, commande("prendre", gn("la ", "provision"))).ceci, (Noms{"prune", "noix"}));
}

TEST(AnalyseurCommande, ActionsSansArgumentDeMemeVerbe) {
  // The action with a complement sits between the two others, so the ranks expected below, 0 and
  // 2, show that it was skipped and that declaration order was kept.
  Partie partie({action("sauter"), action("sauter", cible("un ", "objet")), action("sauter")});
  Tour tour(partie, commande("sauter"));
  const auto candidats = tour.choisir(partie);
  ASSERT_TRUE(candidats.has_value());
  ASSERT_EQ(candidats->size(), 2u);
  EXPECT_EQ((*candidats)[0].action, partie.actionNumero(0));
  EXPECT_EQ((*candidats)[1].action, partie.actionNumero(2));
  // The lists are absent, not empty: no complement was asked for, so there was nothing to look up.
  EXPECT_FALSE((*candidats)[0].ceci.has_value());
  EXPECT_FALSE((*candidats)[0].cela.has_value());
}

TEST(AnalyseurCommande, EgaliteEntreDeuxActionsCompletes) {
  // "Un objet" and "un élément" each give the pomme 125, so neither action can win on score. Both
  // are full actions, so the preference for full over simplified does not settle it either.
  Partie partie({action("pousser", cible("un ", "objet")), action("pousser", cible("un ", "élément"))});
  Tour tour(partie, commande("pousser", gn("la ", "pomme")));
  const auto candidats = tour.choisir(partie);
  ASSERT_TRUE(candidats.has_value());
  ASSERT_EQ(candidats->size(), 2u);  // command execution reports the ambiguity
  EXPECT_EQ((*candidats)[0].action, partie.actionNumero(0));
  EXPECT_EQ((*candidats)[1].action, partie.actionNumero(1));
}

TEST(AnalyseurCommande, ActionSimplifieeApresLaCompleteAScoreEgal) {
  // "Le joueur peut soulever le coffre" overrides a generic action (1000 against 125)…
  Partie generique(
      {action("soulever", cible("un ", "objet")), simplifiee(action("soulever", cible("le ", "coffre")))});
  EXPECT_EQ(choixUnique(generique, commande("soulever", gn("le ", "coffre"))).action,
            generique.actionNumero(1));
  // …but gives way to a full action for the same element, wherever it is declared.
  for (const bool simplifieeDAbord : {true, false}) {
    SCOPED_TRACE(simplifieeDAbord);
    const Action courte = simplifiee(action("soulever", cible("le ", "coffre")));
    const Action complete = action("soulever", cible("le ", "coffre"));
    Partie partie(simplifieeDAbord ? std::vector<Action>{courte, complete}
                                   : std::vector<Action>{complete, courte});
    // Both actions score 1000 for the coffre, and the expected rank is always that of the full
    // one: 1 when the simplified action is declared first, 0 otherwise.
    EXPECT_EQ(choixUnique(partie, commande("soulever", gn("le ", "coffre"))).action,
              partie.actionNumero(simplifieeDAbord ? 1 : 0));
  }
  // Without a complement as well.
  Partie sansArgument({simplifiee(action("danser")), action("danser")});
  // Actions without complement have no target to tell them apart, so the flag alone decides
  // between these two.
  EXPECT_EQ(choixUnique(sansArgument, commande("danser")).action, sansArgument.actionNumero(1));
  Partie seule({simplifiee(action("danser"))});
  // The simplified action gives way only to a full one. With no rival it is chosen normally.
  EXPECT_EQ(choixUnique(seule, commande("danser")).action, seule.actionNumero(0));
}

TEST(AnalyseurCommande, DeuxArguments) {
  // The scores of the two complements are added up, but both must match: a 0 on either side rules
  // the action out whatever the other is worth.
  Partie partie(
      {action("mettre", cible("un ", "objet", "visible", "disponible"), "dans", cible("un ", "contenant")),
       action("mettre", cible("la ", "clé"), "dans", cible("le ", "panier")),
       action("donner", cible("un ", "objet", "visible", "possédé"), "à", cible("une ", "personne"))});
  const Choix pomme =
      choixUnique(partie, commande("mettre", gn("la ", "pomme"), "dans", gn("le ", "panier")));
  // The second action would accept the panier, but it wants the clé as its first complement, so
  // the pomme removes it.
  EXPECT_EQ(pomme.action, partie.actionNumero(0));
  EXPECT_EQ(pomme.ceci, Noms{"pomme"});
  EXPECT_EQ(pomme.cela, Noms{"panier"});

  // 1000 + 1000 against 125 + 125.
  const Choix cle = choixUnique(partie, commande("mettre", gn("la ", "clé"), "dans", gn("le ", "panier")));
  EXPECT_EQ(cle.action, partie.actionNumero(1));
  // The precise action does not take the coffre: the generic one does.
  EXPECT_EQ(choixUnique(partie, commande("mettre", gn("la ", "clé"), "dans", gn("le ", "coffre"))).action,
            partie.actionNumero(0));

  const Choix donner =
      choixUnique(partie, commande("donner", gn("la ", "prune"), "à", gn("le ", "capitaine")));
  EXPECT_EQ(donner.ceci, Noms{"prune"});
  EXPECT_EQ(donner.cela, Noms{"capitaine"});
  // The chat is a living being but no person.
  Tour chat(partie, commande("donner", gn("la ", "prune"), "à", gn("le ", "chat")));
  // The prune alone would suit the action, yet the list is empty. It is still a list, because the
  // verb is known; reading through the optional relies on that.
  EXPECT_TRUE(chat.choisir(partie)->empty());
}

// --- Refusals ---

TEST(AnalyseurCommande, RefusDUnSeulComplement) {
  // Each verb has a single action with one complement, so the refusal gives the reason directly,
  // without the "Je sais" used to present an action.
  Partie partie({action("prendre", cible("un ", "objet", "visible", "disponible")),
                 action("parler", cible("une ", "personne"), "à"),
                 action("aller", cible("un ", "lieu"), "dans"), action("ouvrir", cible("la ", "porte"))});
  struct Cas {
    ElementsPhrase phrase;
    std::string refus;
  };
  // An unfound element is reported before anything else, then the wrong kind, then the state. So
  // the salon is "pas un objet" rather than unavailable, and la licorne gets the same answer from
  // a class target and from a precise one. The bracketed parts come back unfilled, so the
  // comparison is with the raw text.
  const Cas cas[] = {
      {commande("prendre", gn("la ", "licorne")), "Je n’ai pas trouvé « la licorne »."},
      // In the closed coffre, present but unseen.
      {commande("prendre", gn("la ", "bague")), "Vous ne [le ceci] voyez pas."},
      // In the cuisine, elsewhere.
      {commande("prendre", gn("la ", "poire")), "[Il ceci] [v être ipr pas ceci] présent[es ceci]."},
      {commande("prendre", gn("le ", "salon")), "{/[Intitulé ceci]/} [v être ipr pas ceci] un objet."},
      {commande("prendre", gn(std::nullopt, "nord")), "{/[Intitulé ceci]/} [v être ipr pas ceci] un objet."},
      {commande("parler", gn("la ", "pomme")), "{/[Intitulé ceci]/} [v être ipr pas ceci] une personne."},
      {commande("aller", gn("la ", "pomme")), "{/[Intitulé ceci]/} [v être ipr pas ceci] un lieu."},
      {commande("ouvrir", gn("la ", "licorne")), "Je n’ai pas trouvé « la licorne »."},
      {commande("ouvrir", gn("la ", "pomme")), "Cette commande ne fonctionne pas avec {/[intitulé ceci]/}."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.refus);
    Tour tour(partie, c.phrase);
    EXPECT_TRUE(tour.choisir(partie)->empty());
    EXPECT_EQ(tour.refus(partie), c.refus);
  }
}

TEST(AnalyseurCommande, RefusAvecDeuxComplements) {
  Partie partie({action("mettre", cible("un ", "objet", "visible"), "dans", cible("un ", "contenant"))});
  struct Cas {
    ElementsPhrase phrase;
    std::string refus;
  };
  // With two complements the refusal first recalls the action, then gives the reason in its
  // fragment form, which has to fit in the middle of a sentence. That is why the bague is
  // "visible[s ceci]" here and not "Vous ne [le ceci] voyez pas."
  const std::string jeSais = "Je sais {/mettre quelque chose dans quelque chose/} mais ";
  // When both complements are at fault, as in the first case, the reasons are joined by "et". In
  // the others just the faulty one is explained, and the tags name it as ceci or cela.
  const Cas cas[] = {
      {commande("mettre", gn("la ", "licorne"), "dans", gn("la ", "pomme")),
       jeSais + "je n’ai pas trouvé « la licorne » et la classe de l’objet « {/[intitulé cela]/} » ne "
                "convient pas "
                "pour la commande."},
      {commande("mettre", gn("la ", "bague"), "dans", gn("le ", "panier")),
       jeSais + "{/[intitulé ceci]/} [v être ipr pas ceci] visible[s ceci]."},
      {commande("mettre", gn("la ", "poire"), "dans", gn("le ", "panier")),
       jeSais + "{/[intitulé ceci]/} [v être ipr pas ceci] présent[es ceci]."},
      {commande("mettre", gn("la ", "pomme"), "dans", gn("le ", "capitaine")),
       jeSais + "la classe de l’objet « {/[intitulé cela]/} » ne convient pas pour la commande."},
      {commande("mettre", gn("la ", "pomme"), "dans", gn("le ", "dragon")),
       jeSais + "je n’ai pas trouvé « le dragon »."},
      {commande("mettre", gn("la ", "pomme"), "dans", gn("la ", "cuisine")),
       jeSais + "{/[intitulé cela]/} [v être ipr pas cela] un objet."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.refus);
    Tour tour(partie, c.phrase);
    EXPECT_TRUE(tour.choisir(partie)->empty());
    EXPECT_EQ(tour.refus(partie), c.refus);
  }
}

TEST(AnalyseurCommande, RefusDUneCombinaison) {
  // Each complement suits one of the actions, but neither action takes both.
  Partie partie({action("mettre", cible("la ", "pomme"), "dans", cible("le ", "panier")),
                 action("mettre", cible("la ", "clé"), "dans", cible("le ", "coffre")),
                 action("mettre", cible("la ", "clé"))});
  // The first action takes the pomme but wants the panier, the second takes the coffre but wants
  // the clé, and the third takes a single complement. Each of the first two scores 0 on one side.
  Tour tour(partie, commande("mettre", gn("la ", "pomme"), "dans", gn("le ", "coffre")));
  EXPECT_TRUE(tour.choisir(partie)->empty());
  EXPECT_EQ(tour.refus(partie),
            "Je sais :{n}{t}- {/mettre un élément précis/}La combinaison de « la pomme » et « le coffre » ne "
            "convient "
            "pas.");
}

TEST(AnalyseurCommande, RefusExpliqueParLActionComplete) {
  const Action courte = simplifiee(action("soulever", cible("le ", "fauteuil")));
  const Action complete = action("soulever", cible("un ", "objet", "visible"), "avec", cible("un ", "objet"));
  Partie partie({simplifiee(action("soulever", cible("le ", "fauteuil"))),
                 action("soulever", cible("un ", "objet", "visible"))});
  // The full action is found although it comes second. With simplified actions alone the function
  // still returns one, and an empty list gives null, which a caller has to expect.
  EXPECT_EQ(AnalyseurCommande::garderActionCompleteSiPossible({&courte, &complete}), &complete);
  EXPECT_EQ(AnalyseurCommande::garderActionCompleteSiPossible({&courte}), &courte);
  EXPECT_EQ(AnalyseurCommande::garderActionCompleteSiPossible({}), nullptr);
  // The short form would say "Cette commande ne fonctionne pas…": the full one explains visibility.
  Tour tour(partie, commande("soulever", gn("la ", "bague")));
  EXPECT_EQ(tour.refus(partie), "Vous ne [le ceci] voyez pas.");
}

TEST(AnalyseurCommande, ActionTelleQueLeJoueurPeutLaTaper) {
  Partie partie({});
  // A class linked to no other is added by hand to reach the answer about an unknown root class,
  // which the other targets in the table do not give.
  partie.jeu->classes.push_back(
      std::make_unique<Classe>(Classe{"racine", "racine", nullptr, 0, {}, std::nullopt}));
  struct Cas {
    GroupeNominalScore cible;
    std::string masque;
  };
  // A definite or missing determinant gives "un élément précis" without a look at the class. For
  // class targets the wording follows the family: a femme is "quelqu’un" like any personne, while
  // an animal is "un être vivant". "Direction" lands among the unknown classes like licorne,
  // although it works as a target when scoring.
  const Cas cas[] = {
      {cible("la ", "clé"), "un élément précis"},
      {cible(std::nullopt, "bonjour"), "un élément précis"},
      {cible("un ", "objet", "visible"), "quelque chose"},
      {cible("deux ", "objets"), "quelque chose"},
      {cible("un ", "élément"), "quelque chose"},
      {cible("un ", "lieu"), "quelque chose"},
      {cible("un ", "contenant"), "quelque chose"},
      {cible("une ", "personne"), "quelqu’un"},
      {cible("une ", "femme"), "quelqu’un"},
      {cible("un ", "vivant"), "un être vivant"},
      {cible("un ", "animal"), "un être vivant"},
      {cible("un ", "compteur"), "un compteur"},
      {cible("un ", "intitulé"), "un sujet"},
      {cible("une ", "licorne"), "une classe inconnue"},
      {cible("une ", "direction"), "une classe inconnue"},
      {cible("une ", "racine"), "une classe racine inconnue"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cible.enTexte());
    EXPECT_EQ(partie.analyseur->masquerNomPrecisDuComplement(c.cible), c.masque);
  }
  EXPECT_EQ(partie.analyseur->afficherCandidatAction(action("attendre")), "{/attendre/}");
  EXPECT_EQ(partie.analyseur->afficherCandidatAction(action("parler", cible("une ", "personne"), "à")),
            "{/parler à quelqu’un/}");
  EXPECT_EQ(partie.analyseur->afficherCandidatAction(action("parler", cible("une ", "personne"), "")),
            "{/parler quelqu’un/}");
  // The name forgeron does not show up in the result: listing what a verb can do must not reveal
  // an element the player has yet to discover.
  EXPECT_EQ(partie.analyseur->afficherCandidatAction(
                action("donner", cible("un ", "objet"), "à", cible("le ", "forgeron"))),
            "{/donner quelque chose à un élément précis/}");
  Action interroger = action("interroger", cible("une ", "personne"), "concernant", cible("un ", "intitulé"));
  EXPECT_EQ(partie.analyseur->afficherCandidatAction(interroger),
            "{/interroger quelqu’un concernant un sujet/}");
}

TEST(AnalyseurCommande, CibleDeClasse) {
  struct Cas {
    std::optional<std::string> determinant;
    bool classe;
  };
  // The determinants are compared without regard to case and with or without one trailing space:
  // "un", "Un " and "DES" pass, but "un  " with two spaces and " un" do not. Among the numbers, "1
  // ", "2 " and "deux " are accepted and "3 " is not. Everything definite falls on the side of
  // precise targets.
  const Cas cas[] = {{"un", true},   {"un ", true},        {"une ", true}, {"des ", true},  {"deux ", true},
                     {"1 ", true},   {"2 ", true},         {"Un ", true},  {"DES", true},   {"la ", false},
                     {"le ", false}, {"l’", false},        {"3 ", false},  {"un  ", false}, {" un", false},
                     {"", false},    {std::nullopt, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.determinant.value_or("(aucun)"));
    EXPECT_EQ(AnalyseurCommande::estCibleUneClasse(cible(c.determinant, "objet")), c.classe);
  }
}

// --- Explanations of one argument ---

TEST(AnalyseurCommande, ExplicationsDeClasse) {
  Partie partie({});
  // Without this class, "une racine" would be just another unknown name and the last class
  // explanation could not be told from the first.
  partie.jeu->classes.push_back(
      std::make_unique<Classe>(Classe{"racine", "racine", nullptr, 0, {}, std::nullopt}));
  struct Cas {
    GroupeNominalScore cible;
    std::optional<GroupeNominal> mots;
    std::string phrase;
    std::string fragment;
  };
  // Contains cela because that is the name passed to the function below; the tags have to refer to
  // the complement being explained.
  const std::string pasUn = "[v être ipr pas cela] ";
  // The two texts are the two forms of one explanation: a sentence that stands alone, and a
  // fragment to be placed inside another. Several reasons have a single wording for both. The
  // function takes the refusal for granted: the pomme scores 125 for "un intitulé" above, yet an
  // explanation about its state comes back here, so it should be called after a failed match.
  const Cas cas[] = {
      {cible("une ", "licorne"), gn("la ", "pomme"),
       "La classe de l’argument « {/[intitulé cela]/} » ne convient pas pour la commande.",
       "La classe de l’argument « {/[intitulé cela]/} » ne convient pas pour la commande."},
      {cible("un ", "objet"), gn("la ", "licorne"), "Je n’ai pas trouvé « la licorne ».",
       "je n’ai pas trouvé « la licorne »"},
      {cible("un ", "objet"), gn("le ", "salon"), "{/[Intitulé cela]/} " + pasUn + "un objet.",
       "{/[intitulé cela]/} " + pasUn + "un objet"},
      {cible("un ", "objet"), gn("le ", "score"), "{/[Intitulé cela]/} " + pasUn + "un objet.",
       "{/[intitulé cela]/} " + pasUn + "un objet"},
      {cible("une ", "personne"), gn("la ", "pomme"), "{/[Intitulé cela]/} " + pasUn + "une personne.",
       "{/[intitulé cela]/} " + pasUn + "une personne"},
      {cible("un ", "vivant"), gn("la ", "pomme"), "{/[Intitulé cela]/} " + pasUn + "un être vivant.",
       "{/[intitulé cela]/} " + pasUn + "un être vivant"},
      {cible("un ", "contenant"), gn("la ", "pomme"),
       "La classe de l’objet « {/[intitulé cela]/} » ne convient pas pour la commande.",
       "la classe de l’objet « {/[intitulé cela]/} » ne convient pas pour la commande"},
      {cible("un ", "objet", "visible"), gn("la ", "bague"), "Vous ne [le cela] voyez pas.",
       "{/[intitulé cela]/} " + pasUn + "visible[s cela]"},
      {cible("un ", "lieu"), gn("la ", "pomme"), "{/[Intitulé cela]/} " + pasUn + "un lieu.",
       "{/[Intitulé cela]/} " + pasUn + "un lieu."},
      {cible("une ", "grotte"), gn("le ", "salon"),
       "La classe du lieu « {/[intitulé cela]/} » ne convient pas pour la commande.",
       "la classe du lieu « {/[intitulé cela]/} » ne convient pas pour la commande"},
      {cible("un ", "lieu", "visible"), gn("la ", "cuisine"), "[Il cela] " + pasUn + "présent[es cela].",
       "{/[intitulé cela]/} " + pasUn + "présent[es cela]"},
      {cible("un ", "spécial"), gn("la ", "pomme"),
       "La classe de l’élément « {/[intitulé cela]/} » ne convient pas pour la commande.",
       "la classe de l’élément « {/[intitulé cela]/} » ne convient pas pour la commande"},
      {cible("un ", "élément", "ouvert"), gn("la ", "pomme"),
       "Actuellement, cette commande ne fonctionne pas avec {/[intitulé cela]/}.",
       "actuellement, cette commande ne fonctionne pas avec {/[intitulé cela]/}"},
      {cible("un ", "compteur"), gn("le ", "score"),
       "L’état de du compteur {/[Intitulé cela]/} ne convient pas pour la commande.",
       "L’état de du compteur {/[Intitulé cela]/} ne convient pas pour la commande."},
      {cible("un ", "compteur"), gn("la ", "pomme"), "{/[Intitulé cela]/} " + pasUn + "un compteur.",
       "{/[Intitulé cela]/} " + pasUn + "un compteur."},
      {cible("un ", "intitulé"), gn("la ", "pomme"),
       "L’état de l’intitulé {/[Intitulé cela]/} ne convient pas pour la commande.",
       "L’état de l’intitulé {/[Intitulé cela]/} ne convient pas pour la commande."},
      {cible("un ", "intitulé"), std::nullopt, "L’argument n’est pas un intitulé valide.",
       "L’argument n’est pas un intitulé valide."},
      {cible("une ", "racine"), gn("la ", "pomme"),
       "La classe racine de l’argument « {/[intitulé cela]/} » ne convient pas pour la commande.",
       "La classe racine de l’argument « {/[intitulé cela]/} » ne convient pas pour la commande."},
      {cible("la ", "clé"), gn("la ", "licorne"), "Je n’ai pas trouvé « la licorne ».",
       "Je n’ai pas trouvé « la licorne »."},
      {cible("la ", "clé"), gn("la ", "pomme"), "Cette commande ne fonctionne pas avec {/[intitulé cela]/}.",
       "Cette commande ne fonctionne pas avec {/[intitulé cela]/}."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cible.enTexte() + " / " + (c.mots ? c.mots->enTexte() : "(rien)"));
    std::optional<Correspondance> cor = partie.resoudre(c.mots);
    // Null when there were no words to resolve; the case without words expects an explanation even
    // then.
    const Correspondance* p = cor ? &*cor : nullptr;
    EXPECT_EQ(
        partie.analyseur->expliquerRefuClasseOuEtatArgument(c.cible, p, "cela", FormeExplication::phrase),
        c.phrase);
    EXPECT_EQ(
        partie.analyseur->expliquerRefuClasseOuEtatArgument(c.cible, p, "cela", FormeExplication::fragment),
        c.fragment);
  }
}

TEST(AnalyseurCommande, ExplicationsDEtat) {
  Partie partie({});
  // Both point into the objects owned by the game and stay valid as long as partie does.
  const Objet* bague = nullptr;  // present, shut in the coffre
  const Objet* poire = nullptr;  // in the cuisine
  for (const auto& objet : partie.jeu->objets) {
    if (objet->nom == "bague") bague = objet.get();
    if (objet->nom == "poire") poire = objet.get();
  }
  // The table below copies these pointers and the loop follows them, so a missing object has to
  // stop the test here.
  ASSERT_TRUE(bague && poire);
  struct Cas {
    const Objet* element;
    std::optional<std::string> etat;
    std::string phrase;
    std::string fragment;
  };
  const std::string nom = "{/[intitulé ceci]/}";
  const std::string nEstPas = " [v être ipr pas ceci] ";
  // The same state can give different reasons: asked to be visible, the bague in the closed coffre
  // is "not seen", whereas the poire in the next room is "not present". The plural "visibles" is
  // treated like the singular. A state without a sentence of its own, an unknown one or none at
  // all ends in the same general answer.
  const Cas cas[] = {
      {bague, "visible", "Vous ne [le ceci] voyez pas.", nom + nEstPas + "visible[s ceci]"},
      {bague, "visibles", "Vous ne [le ceci] voyez pas.", nom + nEstPas + "visible[s ceci]"},
      {poire, "visible", "[Il ceci]" + nEstPas + "présent[es ceci].", nom + nEstPas + "présent[es ceci]"},
      {bague, "accessible", "Vous n’y avez pas accès.", nom + nEstPas + "accessible[s ceci]"},
      {poire, "disponible", "[Il ceci]" + nEstPas + "disponible[s ceci].",
       nom + nEstPas + "disponible[s ceci]"},
      {poire, "possédé", "Vous ne [le ceci] possédez pas.", "vous ne possédez pas " + nom},
      {poire, "présent", "[Intitulé ceci]" + nEstPas + "ici.", "{/[intitulé ceci]" + nEstPas + "ici/}"},
      {poire, "ouvert", "Actuellement, cette commande ne fonctionne pas avec " + nom + ".",
       "actuellement, cette commande ne fonctionne pas avec " + nom},
      {poire, "farfelu", "Actuellement, cette commande ne fonctionne pas avec " + nom + ".",
       "actuellement, cette commande ne fonctionne pas avec " + nom},
      {poire, std::nullopt, "Actuellement, cette commande ne fonctionne pas avec " + nom + ".",
       "actuellement, cette commande ne fonctionne pas avec " + nom},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.element->nom + " " + c.etat.value_or("(aucun)"));
    // The determinant and noun are the same in every case, so differences in the text come from
    // the element and the state.
    const GroupeNominalScore laCible = cible("un ", "objet", c.etat);
    EXPECT_EQ(
        partie.analyseur->expliquerRefuEtatElement(*c.element, "ceci", laCible, FormeExplication::phrase),
        c.phrase);
    EXPECT_EQ(
        partie.analyseur->expliquerRefuEtatElement(*c.element, "ceci", laCible, FormeExplication::fragment),
        c.fragment);
  }
}

TEST(AnalyseurCommande, TracesSeulementEnModeVerbeux) {
  Partie partie({action("prendre", cible("un ", "objet"))});
  Tour tour(partie, commande("prendre", gn("la ", "pomme")));
  {
    // The inner block ends this capture before the second one starts, so the traces of the two
    // analysers cannot mix.
    essai::ConsoleCapturee console;
    ASSERT_EQ(partie.analyseur->trouverActionPersonnalisee(tour.phrase, tour.pCeci(), tour.pCela())->size(),
              1u);
    EXPECT_TRUE(console.lus().empty());
  }
  essai::ConsoleCapturee console;
  // A second analyser works on the same game, and the Tour resolved earlier serves again: nothing
  // in it belongs to the analyser that was used first.
  AnalyseurCommande bavard(*partie.jeu, true);
  ASSERT_EQ(bavard.trouverActionPersonnalisee(tour.phrase, tour.pCeci(), tour.pCela())->size(), 1u);
  EXPECT_TRUE(console.contient("testerCommandePersonnalisee :"));
  EXPECT_TRUE(console.contient("1 candidat(s) p1 :"));
  // 125 is the score of the pomme for "un objet" without a priority, as in the table of scores.
  EXPECT_TRUE(console.contient("VerifierCandidat >>> 125"));
}

// Typed commands, decomposed as command execution decomposes them, then analysed in the same game.
TEST(AnalyseurCommande, CommandesTapees) {
  // The ranks in the table below depend on the order here. "Prendre" has a general and a precise
  // action, and the synonym "ramasser" belongs to the general one alone.
  Partie partie(
      {avecSynonymes(action("prendre", cible("un ", "objet", "visible", "disponible")), {"ramasser"}),
       action("prendre", cible("la ", "clé")),
       action("mettre", cible("deux ", "objets", "visibles"), "dans", cible("deux ", "objets", "visibles")),
       action("donner", cible("un ", "objet", "visible", "possédé"), "à", cible("un ", "vivant", "visible")),
       action("aller", cible("un ", "intitulé"), "vers"),
       action("parler", cible("un ", "objet", "visible"), "avec", cible("un ", "intitulé"))});
  struct Cas {
    std::string tape;
    std::size_t action;
    Noms ceci, cela;
  };
  // La clé goes to action 1 with 1000 against 200. Prepositions do not decide the choice: "aller
  // au nord" reaches the action declared with "vers", and "concernant" the one declared with
  // "avec". In "le trésor perdu" the last word is not part of the noun, so the argument is named
  // "trésor".
  const Cas choisies[] = {
      {"prendre la pomme", 0, {"pomme"}, {}},
      {"ramasser la pomme", 0, {"pomme"}, {}},
      {"prendre la clé", 1, {"clé"}, {}},
      {"prendre le fruit", 0, {"pomme"}, {}},
      {"mettre la pomme dans le panier", 2, {"pomme"}, {"panier"}},
      {"donner la prune au capitaine", 3, {"prune"}, {"capitaine"}},
      {"donner la pomme au chat", 3, {"pomme"}, {"chat"}},
      {"aller au nord", 4, {"nord"}, {}},
      {"aller vers la cuisine", 4, {"cuisine"}, {}},
      {"parler avec le capitaine concernant le trésor perdu", 5, {"capitaine"}, {"trésor"}},
  };
  for (const Cas& c : choisies) {
    SCOPED_TRACE(c.tape);
    // Decomposition can fail and return nothing, hence the fatal check before the phrase is used.
    const std::optional<ElementsPhrase> phrase = PhraseUtils::decomposerCommande(c.tape);
    ASSERT_TRUE(phrase.has_value());
    const Choix choix = choixUnique(partie, *phrase);
    EXPECT_EQ(choix.action, partie.actionNumero(c.action));
    EXPECT_EQ(choix.ceci, c.ceci);
    EXPECT_EQ(choix.cela, c.cela);
  }

  struct Refus {
    std::string tape;
    std::string texte;
  };
  // "Prendre" alone is refused by both of its actions for the number of complements, so both are
  // listed. With la licorne the number is right, and a single reason is given even though two
  // actions were in play.
  const Refus refusees[] = {
      {"voler la pomme", "Désolé, je ne connais pas le verbe « voler »"},
      {"prendre",
       "Je sais :{n}{t}- {/prendre quelque chose/} mais il manque le complément.{n}{t}- {/prendre un élément "
       "précis/} mais il manque le complément."},
      {"prendre la licorne", "Je n’ai pas trouvé « la licorne »."},
      {"ramasser la bague", "Vous ne [le ceci] voyez pas."},
      {"donner la bague au chat",
       "Je sais {/donner quelque chose à un être vivant/} mais {/[intitulé ceci]/} [v être ipr pas ceci] "
       "visible[s ceci]."},
      {"mettre la poire dans le coffre",
       "Je sais {/mettre quelque chose dans quelque chose/} mais {/[intitulé ceci]/} [v être ipr pas ceci] "
       "présent[es ceci]."},
  };
  for (const Refus& r : refusees) {
    SCOPED_TRACE(r.tape);
    const std::optional<ElementsPhrase> phrase = PhraseUtils::decomposerCommande(r.tape);
    ASSERT_TRUE(phrase.has_value());
    Tour tour(partie, *phrase);
    const auto candidats = tour.choisir(partie);
    // Accepts both kinds of failure, since the table mixes them: "voler" gives no list at all, the
    // known verbs an empty one.
    EXPECT_TRUE(!candidats || candidats->empty());
    EXPECT_EQ(tour.refus(partie), r.texte);
  }
}

}  // namespace
}  // namespace grivon
