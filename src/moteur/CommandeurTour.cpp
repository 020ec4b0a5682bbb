#include <optional>
#include <string>
#include <utility>

#include "commun/Console.hpp"
#include "langue/MotUtils.hpp"
#include "langue/MotsDuJoueur.hpp"
#include "modele/ClasseUtils.hpp"
#include "modele/LectureCommande.hpp"
#include "moteur/BalisesHtml.hpp"
#include "moteur/Commandeur.hpp"
#include "moteur/Declencheur.hpp"
#include "moteur/Instructions.hpp"

namespace grivon {

namespace {

std::string texteIncompris(std::string_view commande) {
  return "Désolé, je n’ai pas compris la commande « " + BalisesHtml::texteDuJoueur(commande) +
         " ».\n"
         "Voici des exemples de commandes que je comprends :\n"
         "{t}- {-aller vers le nord-} ou l’abréviation {-n-}\n"
         "{t}- {-examiner le radiateur-} ou {-ex radiateur-}\n"
         "{t}- {-prendre la cerise-} ou {-p cerise-}\n"
         "{t}- {-parler avec le capitaine concernant le trésor perdu-}\n"
         "{t}- {-interroger magicienne concernant bague-}\n"
         "{t}- {-donner l’épée au forgeron-} ou {-do épée à forgeron-}\n"
         "{t}- {-effacer l’écran-} ou {-ef-}\n"
         "{t}- {-aide montrer-} ou {-? montrer-}\n";
}

// The quantity the player typed: "3 pommes", "les pommes" (all of them), "la pomme"; 0 without words.
int quantiteTapee(const Boite<GroupeNominal>& groupe) {
  if (!groupe) return 0;
  return MotUtils::getQuantite(groupe->determinant.value_or(""),
                               MotUtils::estFormePlurielle(groupe->nom) ? -1 : 1);
}

// What a refusal text speaks of: the first thing the words designate, else the words themselves.
Intitule* premierTrouve(std::optional<Correspondance>& correspondance) {
  if (!correspondance) return nullptr;
  if (!correspondance->elements.empty()) return correspondance->elements.front();
  if (!correspondance->compteurs.empty()) return correspondance->compteurs.front();
  // The shared directions are constants that no instruction changes (executors change elements only).
  if (correspondance->localisation != nullptr) return const_cast<Localisation*>(correspondance->localisation);
  return &correspondance->intitule;
}

// The command read with its complement as part of the first noun: "examiner le bocal de miel" names
// the jar of honey, not the jar with a complement "de miel". Only a noun without adjective joined by a
// small word to its complement can be read so.
std::optional<ElementsPhrase> lectureNomLong(const ElementsPhrase& commande) {
  if (!commande.sujet || !commande.sujetComplement1 || !commande.preposition1) return std::nullopt;
  if (commande.sujet->epithete && !commande.sujet->epithete->empty()) return std::nullopt;
  const std::string& liaison = *commande.preposition1;
  if (liaison != "de" && liaison != "d’" && liaison != "d'" && liaison != "à" && liaison != "en") {
    return std::nullopt;
  }
  const GroupeNominal& complement = *commande.sujetComplement1;
  std::string nom = commande.sujet->nom + " " + liaison;
  if (!liaison.ends_with("’") && !liaison.ends_with("'")) nom += " ";
  nom += complement.determinant.value_or("") + complement.nom;
  ElementsPhrase longue;
  longue.infinitif = commande.infinitif;
  longue.preposition0 = commande.preposition0;
  longue.sujet = GroupeNominal{commande.sujet->determinant, std::move(nom), complement.epithete};
  return longue;
}

// An answer that is only text.
Resultat reponse(std::string texte) {
  return Resultat(true, std::move(texte), 0);
}

Resultat demande(DemandeJoueur demandee) {
  Resultat resultat(true, "", 0);
  resultat.demande = demandee;
  return resultat;
}

// Leaves the nesting level when a turn ends, however it ends.
struct Niveau {
  int& profondeur;
  explicit Niveau(int& p) : profondeur(p) { ++profondeur; }
  ~Niveau() { --profondeur; }
  Niveau(const Niveau&) = delete;
  Niveau& operator=(const Niveau&) = delete;
};

// Names the running command in the budget while a turn runs, and gives the outer one back.
struct CommandeEnCours {
  BudgetTour& budget;
  std::string exterieure;
  CommandeEnCours(BudgetTour& b, std::string_view commande) : budget(b), exterieure(b.commandeCourante()) {
    budget.commandeCourante(std::string(commande));
  }
  ~CommandeEnCours() { budget.commandeCourante(std::move(exterieure)); }
  CommandeEnCours(const CommandeEnCours&) = delete;
  CommandeEnCours& operator=(const CommandeEnCours&) = delete;
};

}  // namespace

void Commandeur::ouvrirTour() {
  instructions_.budget().recommencer();
  tourOuvert_ = true;
}

ResultatTour Commandeur::executerCommande(std::string_view commande) {
  BudgetTour& budget = instructions_.budget();
  const bool premiere = profondeur_ == 0;
  if (premiere && !tourOuvert_) budget.recommencer();
  if (!budget.depenser()) {
    if (premiere)
      console::erreur("executerCommande >>> tour arrêté, trop de travail : " + std::string(commande));
    return {premiere ? budget.message() : "", {}, std::nullopt};
  }
  if (profondeur_ >= PROFONDEUR_MAX_COMMANDES) {
    console::erreur("executerCommande >>> trop de commandes imbriquées: " + std::string(commande));
    return {"{+[Trop de commandes imbriquées : la commande « " + std::string(commande) +
                " » n’est pas exécutée.]+}",
            {},
            std::nullopt};
  }
  const Niveau niveau(profondeur_);
  const CommandeEnCours enCours(budget, commande);
  if (verbeux_)
    console::trace("executerCommande >>> " + std::string(commande) + " (niveau " +
                   std::to_string(profondeur_) + ")");
  Resultat sortie = executerTour(commande);
  if (premiere && budget.epuise()) {
    console::erreur("executerCommande >>> tour arrêté, trop de travail : " + std::string(commande));
    sortie.sortie += budget.message();
  }
  return std::move(sortie).enTour();
}

Resultat Commandeur::executerTour(std::string_view texteTape) {
  // Spaces, a final "." or "?" and capitals are the player's way of typing, not part of the command.
  const std::string texteCommande = nettoyerCommande(texteTape);
  // Only a line of the player answers a question; a command run by a rule never does.
  const bool ligneDuJoueur = profondeur_ == 1 && !choixImpose_;
  if (ligneDuJoueur && question_) {
    if (std::optional<Resultat> complete = repondreQuestion(texteCommande)) return std::move(*complete);
  }
  if (ligneDuJoueur) question_.reset();
  // "encore" or "g" plays the player's previous line again.
  if (ligneDuJoueur) {
    const std::string plie = MotsDuJoueur::plier(texteCommande);
    if (plie == "encore" || plie == "g") {
      if (derniereLigne_.empty()) return reponse("Il n’y a pas de commande à répéter.");
      return executerTour(std::string(derniereLigne_));
    }
    derniereLigne_ = texteCommande;
  }
  const std::string reecrite = lecture().reecrire(texteCommande);
  if (std::optional<Resultat> plusieurs = executerPlusieurs(reecrite)) return std::move(*plusieurs);
  // The commands run for each thing "tout" covers all read alike: they are decomposed once.
  std::optional<ElementsPhrase> decomposee;
  if (enListe_ && decompositionListe_ && decompositionListe_->first == reecrite) {
    decomposee = decompositionListe_->second;
  } else {
    decomposee = LectureCommande::decomposerCommande(reecrite);
    if (enListe_) decompositionListe_.emplace(reecrite, decomposee);
  }
  if (!decomposee) return reponse(texteIncompris(texteCommande));
  ElementsPhrase& commande = *decomposee;

  std::optional<Correspondance> ceci;
  std::optional<Correspondance> cela;
  if (std::optional<std::string> refus = resoudre(commande.sujet, ceci)) return reponse(*refus);
  if (std::optional<std::string> refus = resoudre(commande.sujetComplement1, cela)) return reponse(*refus);
  Correspondance* corCeci = ceci ? &*ceci : nullptr;
  Correspondance* corCela = cela ? &*cela : nullptr;

  if (commande.infinitif == "déboguer") {
    if (commande.sujet && commande.sujet->nom == "triche") {
      return demande(commande.sujet->epithete == "auto" ? DemandeJoueur::autoTriche : DemandeJoueur::triche);
    }
    return reponse(debogueur_.deboguer(commande));
  }
  if (commande.infinitif == "sauver" && commande.sujet && commande.sujet->nom == "commandes") {
    return demande(DemandeJoueur::sauverCommandes);
  }

  // "ouvrir la porte de la cave" reads first as "la porte" with the complement "de la cave": the longer
  // name wins when it names an element and the shorter one names none, or several, or leaves a
  // complement that names nothing; or when no action takes the shorter reading.
  std::optional<ElementsPhrase> longue = lectureNomLong(commande);
  std::optional<Correspondance> ceciLong;
  if (longue) ceciLong = eju_.trouverCorrespondanceJoueur(&*longue->sujet);
  const bool longueTrouvee = ceciLong && !ceciLong->elements.empty();
  const auto lireLongue = [&] {
    commande = std::move(*longue);
    ceci = std::move(ceciLong);
    cela.reset();
    corCeci = &*ceci;
    corCela = nullptr;
  };
  const bool courteDouteuse = !ceci || ceci->elements.size() != 1 || !cela || cela->nbCor == 0;
  if (longueTrouvee && courteDouteuse) lireLongue();
  auto candidats = analyseur_.trouverActionPersonnalisee(commande, corCeci, corCela);
  if ((!candidats || candidats->empty()) && longueTrouvee && !courteDouteuse) {
    lireLongue();
    candidats = analyseur_.trouverActionPersonnalisee(commande, corCeci, corCela);
  }
  if (!candidats || candidats->empty()) return reponse(expliquerRefus(commande, ceci, cela));
  if (candidats->size() > 1) {
    return reponse("{+Erreur: plusieurs actions avec la même priorité trouvées (" + commande.infinitif +
                   ").+}");
  }

  const CandidatAction& candidat = candidats->front();
  // Several things of different names fit: the player says which one.
  if (profondeur_ == 1 && !enListe_) {
    for (const bool pourCela : {false, true}) {
      const std::optional<std::vector<Argument*>>& arguments = pourCela ? candidat.cela : candidat.ceci;
      if (!arguments || arguments->size() < 2) continue;
      if (choixImpose_ && choixImpose_->pourCela == pourCela) continue;
      std::vector<ElementJeu*> choix;
      for (Argument* argument : *arguments) {
        if (auto* element = dynamic_cast<ElementJeu*>(argument)) choix.push_back(element);
      }
      if (choix.size() == arguments->size() && distinguables(choix))
        return reponse(poserQuestion(texteCommande, pourCela, std::move(choix)));
    }
  }
  std::string sortie;
  ActionCeciCela action{candidat.action, nullptr, nullptr};
  if (candidat.ceci) action.ceci = choisirArgument(*candidat.ceci, commande.sujet, sortie, false);
  if (candidat.cela) action.cela = choisirArgument(*candidat.cela, commande.sujetComplement1, sortie, true);
  retenirReferent(action.ceci);
  retenirReferent(action.cela);
  const Evenement evenement = creerEvenement(action, commande, quantiteTapee(commande.sujet),
                                             quantiteTapee(commande.sujetComplement1));
  Resultat resultat = reponse(std::move(sortie));
  resultat.ajouterSortie(executerRegles(action, evenement));
  return resultat;
}

std::string Commandeur::expliquerRefus(const ElementsPhrase& commande, std::optional<Correspondance>& ceci,
                                       std::optional<Correspondance>& cela) {
  // A word that names nothing in the game is the reason, whatever the action expected.
  if (analyseur_.chercherCandidatsCommandeSansControle(commande).verbeConnu) {
    for (const auto& [groupe, correspondance] :
         {std::pair{&commande.sujet, &ceci}, std::pair{&commande.sujetComplement1, &cela}}) {
      if (!*groupe || !*correspondance || (*correspondance)->nbCor > 0 || (*correspondance)->localisation)
        continue;
      if (std::optional<std::string> mot = eju_.motInconnu(**groupe))
        return "Je ne connais pas le mot « " + BalisesHtml::texteDuJoueur(*mot) + " ».";
    }
  }
  const std::string raison =
      analyseur_.obtenirRaisonRefusCommande(commande, ceci ? &*ceci : nullptr, cela ? &*cela : nullptr);
  std::string sortie = instructions_.dire().interpreterContenuDire(
      raison, 0, ContexteTour{premierTrouve(ceci), premierTrouve(cela), nullptr, std::nullopt});
  for (const Aide& aide : jeu_.aides) {
    if (aide.infinitif == commande.infinitif) {
      sortie += "{u}{/Vous pouvez entrer « {-aide " + commande.infinitif +
                "-} » pour afficher l’aide de la commande./}";
      break;
    }
  }
  return sortie;
}

Resultat Commandeur::executerRegles(const ActionCeciCela& action, const Evenement& evenement) {
  Resultat sortie(true, "", 0);
  ContexteTour contexte{action.ceci, action.cela, &evenement, std::nullopt};
  for (const Declenchement& declenchement : declencheur_.avant(evenement)) {
    if (!instructions_.budget().depenser()) return sortie;
    contexte.declenchements = declenchement.declenchements;
    const Resultat resultat = instructions_.executerInstructions(*declenchement.instructions, contexte);
    sortie.ajouterSortie(resultat);
    if (resultat.stopperApresRegle.value_or(false)) return sortie;
  }
  if (verifierRefus(action, evenement, sortie)) return sortie;
  sortie.ajouterSortie(executerAction(action, &evenement));
  sortie.ajouterSortie(executerApres(action, evenement));
  return sortie;
}

bool Commandeur::verifierRefus(const ActionCeciCela& action, const Evenement& evenement, Resultat& sortie) {
  Action* duJeu = actionDuJeu(action.action);
  if (duJeu == nullptr) return false;
  const ContexteTour contexte{action.ceci, action.cela, &evenement, std::nullopt};
  for (Verification& verification : duJeu->verifications) {
    if (verification.conditions.size() != 1) {
      console::erreur(
          "action.verification: 1 et 1 seule condition possible par vérification. Mais plusieurs "
          "vérifications "
          "possibles par action.");
      continue;
    }
    if (conditions_.siEstVrai(verification.conditions.front(), contexte).value_or(false)) {
      sortie.ajouterSortie(instructions_.executerInstructions(verification.resultats, contexte));
      return true;
    }
  }
  return false;
}

// The closing block of the action comes before the text of the "après" rules, after it, or not at all:
// a rule that writes a text and says nothing more replaces the closing text.
Resultat Commandeur::executerApres(const ActionCeciCela& action, const Evenement& evenement) {
  const std::vector<Declenchement> regles = declencheur_.apres(evenement);
  if (regles.empty()) return finaliserAction(action, &evenement);

  Resultat textesRegles(true, "", 0);
  Resultat drapeaux;
  ContexteTour contexte{action.ceci, action.cela, &evenement, std::nullopt};
  for (const Declenchement& declenchement : regles) {
    if (!instructions_.budget().depenser()) break;
    contexte.declenchements = declenchement.declenchements;
    const Resultat resultat = instructions_.executerInstructions(*declenchement.instructions, contexte);
    textesRegles.ajouterSortie(resultat);
    Resultat vus;
    if (declenchement.estRegleActionQuelconque) {
      vus.terminerAvantRegleGenerique = resultat.terminerAvantRegle;
      vus.terminerApresRegleGenerique = resultat.terminerApresRegle;
    } else {
      vus.terminerAvantRegle = resultat.terminerAvantRegle;
      vus.terminerApresRegle = resultat.terminerApresRegle;
    }
    drapeaux.ajouter(vus);
  }
  const bool seuleGenerique = regles.size() == 1 && regles.front().estRegleActionQuelconque;
  bool avant = drapeaux.terminerAvantRegle.value_or(false);
  bool apres = drapeaux.terminerApresRegle.value_or(false);
  bool apresGenerique = drapeaux.terminerApresRegleGenerique.value_or(false);
  const bool avantGenerique = drapeaux.terminerAvantRegleGenerique.value_or(false);

  // A rule that only waits for a key or clears the screen still speaks: the closing text keeps its place.
  Resultat sortie(true, "", 0);
  if (avant || textesRegles.sortieVide() || (avantGenerique && seuleGenerique)) {
    sortie.ajouterSortie(finaliserAction(action, &evenement));
    // The closing block never runs twice.
    apres = false;
    apresGenerique = false;
  }
  sortie.ajouterSortie(textesRegles);
  if (apres || (apresGenerique && seuleGenerique)) sortie.ajouterSortie(finaliserAction(action, &evenement));
  return sortie;
}

}  // namespace grivon
