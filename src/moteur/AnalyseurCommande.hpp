#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modele/Action.hpp"
#include "modele/ElementJeu.hpp"
#include "modele/GroupeNominal.hpp"
#include "modele/Instruction.hpp"
#include "modele/Jeu.hpp"
#include "moteur/ElementsJeuUtils.hpp"

namespace grivon {

// The actions of one verb, split by whether their number of arguments fits the command.
struct CandidatCommande {
  bool verbeConnu = false;
  std::vector<const Action*> candidatsEnLice;
  std::vector<const Action*> candidatsRefuses;
};

// The best-scoring arguments for one target; equally good ones are all kept.
struct ResultatRecherche {
  std::vector<Argument*> elementsTrouves;
  int meilleurScore = 0;
};

// Whether an explanation stands alone (capital, full stop) or continues a sentence that began with
// "Je sais … mais ".
enum class FormeExplication { phrase, fragment };

// Decides which action a decomposed command means, and with which elements, by scoring what each
// action asks of its arguments against what the player's words designate; when nothing fits, writes
// the explanation the player reads. Precise targets ("la clé") outrank class targets ("un objet"), and
// a preferred state ("prioritairement disponible") sorts the elements that fit a class target.
//
// The analyser keeps nothing between commands: it reads the game's actions and states at every call.
// The arguments it returns point into the game and into the Correspondance records it is given, so
// those must outlive the results.
class AnalyseurCommande {
 public:
  explicit AnalyseurCommande(Jeu& jeu, bool verbeux = false);

  // --- Candidates by verb ---

  // The actions whose infinitive or one of whose synonyms is `infinitif`, in the game's order.
  CandidatCommande chercherCandidatsActionSansControle(std::string_view infinitif, bool avecCeci,
                                                       bool avecCela) const;
  // The same for a command: it has a ceci when it has a `sujet`, a cela when it has a `sujetComplement1`.
  CandidatCommande chercherCandidatsCommandeSansControle(const ElementsPhrase& commande) const;

  // --- Choice ---

  // The best actions for the command with their equally good arguments: empty when none fits, absent
  // when no action has this verb. `ceci` and `cela` are the resolved complements, or null.
  std::optional<std::vector<CandidatAction>> trouverActionPersonnalisee(const ElementsPhrase& commande,
                                                                        Correspondance* ceci,
                                                                        Correspondance* cela);
  // The arguments of the Correspondance that best fit the target, with their score (0: none fits).
  ResultatRecherche verifierCandidatCeciCela(Correspondance* correspondance, const GroupeNominalScore& cible);
  // "un objet", "des personnes", "deux objets" name a class; "la clé" names one thing.
  static bool estCibleUneClasse(const GroupeNominal& cible);

  // --- Refusal ---

  // Why the command cannot run, with markup and bracket tags that the caller interprets.
  std::string obtenirRaisonRefusCommande(const ElementsPhrase& commande, Correspondance* ceci,
                                         Correspondance* cela);

  // The first action not declared in the short form ("Le joueur peut …"), else the first one; null for
  // an empty list.
  static const Action* garderActionCompleteSiPossible(const std::vector<const Action*>& actions);
  // The action as the player may type it: "{/prendre quelque chose/}", "{/donner quelque chose à
  // quelqu’un/}".
  std::string afficherCandidatAction(const Action& action) const;
  // A target as the player may read it: "quelque chose", "quelqu’un", "un élément précis"…
  std::string masquerNomPrecisDuComplement(const GroupeNominalScore& cible) const;
  // The action followed by what is missing or extra in the command.
  std::string expliquerRefuTropOuTropPeuArguments(const Action& action, const ElementsPhrase& commande) const;
  // Why the argument designated by `correspondance` (null when none) does not fit `cible`; `mot` is
  // "ceci" or "cela", the word the bracket tags speak about.
  std::string expliquerRefuClasseOuEtatArgument(const GroupeNominalScore& cible,
                                                const Correspondance* correspondance, std::string_view mot,
                                                FormeExplication forme);
  // Why an element of the right class lacks the state the target asks for.
  std::string expliquerRefuEtatElement(const ElementJeu& element, std::string_view mot,
                                       const GroupeNominalScore& cible, FormeExplication forme);

 private:
  Jeu& jeu_;
  bool verbeux_;
  ElementsJeuUtils eju_;

  ResultatRecherche verifierCibleClasse(Correspondance& correspondance, const GroupeNominalScore& cible);
  ResultatRecherche verifierCiblePrecise(Correspondance& correspondance, const GroupeNominalScore& cible);
  bool aLEtat(const ElementJeu& element, const std::optional<std::string>& etat);
  // Whether at least one of the actions finds an argument for its ceci (or cela) target.
  bool unCandidatTrouveArgument(const std::vector<const Action*>& actions, Correspondance* correspondance,
                                bool pourCela);
  std::string expliquerRefuClasse(const Classe& classe, const Correspondance& correspondance,
                                  const GroupeNominalScore& cible, std::string_view mot,
                                  FormeExplication forme);
  std::string expliquerRefuClasseElement(const Classe& classe, const Correspondance& correspondance,
                                         const GroupeNominalScore& cible, std::string_view mot,
                                         FormeExplication forme);
  void tracerCandidats(const CandidatCommande& candidats) const;
};

}  // namespace grivon
