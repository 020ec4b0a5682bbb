/*
 * Routes each call of the player view to the engine object that does the work: turns go to the
 * command runner, events to the rule trigger. avant and apres hand back a list of rules, which
 * runs when the caller passes it to executerDeclenchements. The command runner is built with the
 * same instruction runner that executerDeclenchements and regarder use directly.
 */
#include "lecteur/MoteurLecteur.hpp"

#include "moteur/Commandeur.hpp"
#include "moteur/Declencheur.hpp"
#include "moteur/ElementsJeuUtils.hpp"
#include "moteur/Instructions.hpp"

namespace grivon {

// Built in the order they depend on each other, and destroyed in the reverse one.
struct MoteurLecteur::Objets {
  // Members are initialised in the order they are declared, whatever the initialiser list says:
  // moving eju below instructions would pass on an object not yet built.
  ElementsJeuUtils eju;
  Instructions instructions;
  Declencheur declencheur;
  Commandeur commandeur;

  Objets(Jeu& jeu, bool verbeux)
      : eju(jeu, verbeux),
        instructions(jeu, eju, verbeux),
        declencheur(jeu.auditeurs, verbeux),
        commandeur(jeu, instructions, declencheur, verbeux) {
    // The two runners need each other, so this link waits until both exist. It points inside this
    // object, which stays at one address behind the unique_ptr.
    instructions.commandeur(&commandeur);
  }
};

MoteurLecteur::MoteurLecteur(Jeu& jeu, bool verbeux) : objets_(std::make_unique<Objets>(jeu, verbeux)) {}

// Defined where Objets is complete, as unique_ptr needs to delete it.
MoteurLecteur::~MoteurLecteur() = default;

ResultatTour MoteurLecteur::executerCommande(std::string_view commande) {
  return objets_->commandeur.executerCommande(commande);
}

void MoteurLecteur::ouvrirTour() {
  objets_->commandeur.ouvrirTour();
}

void MoteurLecteur::fermerTour() {
  objets_->commandeur.fermerTour();
}

std::vector<Declenchement> MoteurLecteur::avant(const Evenement& evenement) {
  return objets_->declencheur.avant(evenement);
}

std::vector<Declenchement> MoteurLecteur::apres(const Evenement& evenement) {
  return objets_->declencheur.apres(evenement);
}

Resultat MoteurLecteur::executerDeclenchements(const std::vector<Declenchement>& declenchements) {
  Resultat resultat(true, "", 0);
  for (const Declenchement& declenchement : declenchements) {
    if (!declenchement.instructions) continue;
    // A new context for each rule, so that nothing left in it by one reaches the next.
    ContexteTour contexte;
    contexte.declenchements = declenchement.declenchements;
    resultat.ajouter(objets_->instructions.executerInstructions(*declenchement.instructions, contexte));
  }
  // Work that ran out outside any command ("exécuter l’action" in its own body) is told here.
  resultat.sortie += objets_->instructions.budget().message();
  return resultat;
}

Resultat MoteurLecteur::regarder() {
  ElementsPhrase phrase;
  phrase.infinitif = "exécuter";
  phrase.verbeInstruction = VerbeInstruction::executer;
  phrase.complement1 = "la commande \"regarder\"";
  // The instruction is filled in already read, with no sentence to parse.
  phrase.execution = ExecutionLue{SorteExecution::commande, "regarder", {}, {}, ReactionExecutee::ceci};
  Instruction instruction;
  instruction.instruction = std::move(phrase);
  return objets_->instructions.executerInstruction(instruction);
}

void MoteurLecteur::majPresenceEtAdjacence() {
  objets_->eju.majPresenceDesObjets();
  objets_->eju.majAdjacenceLieux();
}

}  // namespace grivon
