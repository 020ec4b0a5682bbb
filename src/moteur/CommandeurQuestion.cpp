// What the turn remembers of the previous ones: the question waiting for an answer and the things the
// pronouns stand for.
#include <algorithm>
#include <string>

#include "langue/MotsDuJoueur.hpp"
#include "modele/ClasseUtils.hpp"
#include "moteur/Commandeur.hpp"

namespace grivon {

namespace {

// "le premier", "la deuxième", "2": the place of a choice in the question, from 0; the last is -1.
std::optional<int> rangTape(const std::vector<std::string>& mots) {
  // A choice is given as one word once the small words are gone; two words or more, such as a name
  // with its adjective, are left to the search by name in repondreQuestion.
  if (mots.size() != 1) return std::nullopt;
  struct Rang {
    std::string_view mot;
    int rang;
  };
  // Words are spelled without accents because the typed word goes through sansAccents first:
  // "deuxième" becomes "deuxieme" and gives 1. A new entry with an accent would not match. -1
  // stands for the last since the number of choices is not known here.
  static constexpr Rang RANGS[] = {
      {"premier", 0}, {"premiere", 0},  {"1", 0},         {"deuxieme", 1}, {"second", 1},
      {"seconde", 1}, {"2", 1},         {"troisieme", 2}, {"3", 2},        {"quatrieme", 3},
      {"4", 3},       {"cinquieme", 4}, {"5", 4},         {"dernier", -1}, {"derniere", -1},
  };
  const std::string mot = MotsDuJoueur::sansAccents(mots.front());
  for (const Rang& rang : RANGS) {
    if (rang.mot == mot) return rang.rang;
  }
  return std::nullopt;
}

}  // namespace

// Built at the first call and kept; later calls return the same object.
const LectureJoueur& Commandeur::lecture() {
  // The actions of a game never change once it is generated.
  if (!lecture_) lecture_.emplace(jeu_.actions);
  return *lecture_;
}

// Comparing with the first title is enough: if none differs from it, all are equal. An empty list
// or a single thing gives false, and then no question is asked.
bool Commandeur::distinguables(const std::vector<ElementJeu*>& choix) {
  for (const ElementJeu* element : choix) {
    if (eju_.calculerIntituleElement(*element, false, true) !=
        eju_.calculerIntituleElement(*choix.front(), false, true))
      return true;
  }
  return false;
}

// Builds the text of the question and keeps what repondreQuestion needs to run the command again.
// Two things with the same title are named once in the text, but both stay in the stored choices.
std::string Commandeur::poserQuestion(std::string commande, bool pourCela, std::vector<ElementJeu*> choix) {
  std::vector<std::string> noms;
  bool feminins = true;
  bool pluriels = true;
  for (const ElementJeu* element : choix) {
    std::string nom = eju_.calculerIntituleElement(*element, false, true);
    if (std::find(noms.begin(), noms.end(), nom) == noms.end()) noms.push_back(std::move(nom));
    // One masculine thing makes the question masculine, and one singular thing makes it singular,
    // so two feminine singular things give "Laquelle".
    feminins = feminins && element->genre == Genre::f;
    pluriels = pluriels && element->nombre == Nombre::p;
  }
  std::string texte = pluriels ? (feminins ? "Lesquelles" : "Lesquels") : (feminins ? "Laquelle" : "Lequel");
  texte += " voulez-vous dire\u202F: ";
  for (std::size_t i = 0; i < noms.size(); ++i) {
    // Three names read "a, b ou c": the comma goes before the second, " ou " before the last.
    if (i > 0) texte += i + 1 == noms.size() ? " ou " : ", ";
    texte += noms[i];
  }
  texte += "\u202F?";
  question_ = Question{std::move(commande), pourCela, std::move(choix)};
  return texte;
}

// Needs a waiting question, which executerTour checks before calling. An empty result means the
// line was no answer, and executerTour then reads it as a new command.
std::optional<Resultat> Commandeur::repondreQuestion(std::string_view ligne) {
  // The question is taken out before anything else runs, because poserQuestion or the replayed
  // turn below may store a new one, which a later reset would erase.
  const Question question = std::move(*question_);
  question_.reset();
  const std::vector<std::string> mots = MotsDuJoueur::motsSignificatifs(ligne);
  if (mots.empty()) return std::nullopt;

  std::vector<ElementJeu*> retenus;
  if (const std::optional<int> rang = rangTape(mots)) {
    const int indice = *rang < 0 ? static_cast<int>(question.choix.size()) - 1 : *rang;
    // With three choices, "dernier" gives index 2, while "5" gives index 4 and keeps nothing, so
    // the line is read as a command.
    if (indice < static_cast<int>(question.choix.size()))
      retenus.push_back(question.choix[static_cast<std::size_t>(indice)]);
  } else {
    std::vector<ElementJeu*> trouves = eju_.trouverParMots(mots, false);
    if (trouves.empty()) trouves = eju_.trouverParMots(mots, true);
    // Going through the choices rather than the things found drops what was not asked about and
    // keeps the order of the question.
    for (ElementJeu* element : question.choix) {
      if (std::find(trouves.begin(), trouves.end(), element) != trouves.end()) retenus.push_back(element);
    }
  }
  // Words that fit none of the things asked about begin a new command.
  if (retenus.empty()) return std::nullopt;
  // A partial answer narrows the list and asks again for the same command. Things that share one
  // title cannot be told apart by name, so the first is taken.
  if (retenus.size() > 1 && distinguables(retenus)) {
    Resultat encore(true, poserQuestion(question.commande, question.pourCela, retenus), 0);
    return encore;
  }
  // Set before the replay: executerTour then neither takes the command for a new line of the
  // player nor asks again about this argument. It must be cleared afterwards, or the next line
  // would be handled as a replay.
  choixImpose_ = ChoixImpose{question.pourCela, retenus.front()};
  Resultat resultat = executerTour(question.commande);
  choixImpose_.reset();
  return resultat;
}

// Returns a refusal to show the player, or nothing when the turn can go on; what the words
// designate comes out through the second parameter, left untouched when there is no group.
std::optional<std::string> Commandeur::resoudre(const Boite<GroupeNominal>& groupe,
                                                std::optional<Correspondance>& correspondance) {
  if (!groupe) return std::nullopt;
  ElementJeu* element = nullptr;
  if (groupe->nom == "-tout" && elementImpose_ != nullptr) {
    element = elementImpose_;
  } else if (!LectureJoueur::estPronom(groupe->nom)) {
    correspondance = eju_.trouverCorrespondanceJoueur(&*groupe);
    return std::nullopt;
  } else {
    element = referent(MotsDuJoueur::plier(std::string_view(groupe->nom).substr(1)));
    if (element == nullptr) return "Je ne sais pas de quoi vous parlez.";
    // The thing was named in another place, or has gone: the pronoun no longer reaches it.
    auto* objet = dynamic_cast<Objet*>(element);
    // Only objects are checked for visibility; for a place the cast gives null and the pronoun is
    // accepted.
    if (objet != nullptr && !jeu_.etats.possedeEtatIdElement(objet, jeu_.etats.visibleID, eju_)) {
      return "Vous ne voyez plus " + eju_.calculerIntituleElement(*element, false, true) + " ici.";
    }
  }
  // Built by hand with a single element and a count of 1, so the rest of the turn treats it like
  // words that matched exactly one thing.
  Correspondance cor{
      Intitule(element->nom, element->intitule, &ClassesRacines::Intitule), nullptr, {}, {}, {}, {}, 1};
  if (auto* lieu = dynamic_cast<Lieu*>(element)) cor.lieux.push_back(lieu);
  if (auto* objet = dynamic_cast<Objet*>(element)) cor.objets.push_back(objet);
  cor.elements.push_back(element);
  correspondance = std::move(cor);
  return std::nullopt;
}

ElementJeu* Commandeur::referent(std::string_view pronom) const {
  if (pronom == "le") return referents_.masculin;
  if (pronom == "la") return referents_.feminin;
  if (pronom == "les") return referents_.pluriel;
  // The last living being comes first; without one, the last singular thing of either gender. The
  // result can be null, which resoudre answers with a refusal.
  if (pronom == "lui" || pronom == "leur")
    return referents_.personne ? referents_.personne : referents_.singulier;
  return referents_.singulier;
}

// After "donner la bague au forgeron", called for the ring and then for the smith, "la" is the
// ring while "le" and the singular are the smith: the later call wins a shared slot.
void Commandeur::retenirReferent(Argument* argument) {
  auto* element = dynamic_cast<ElementJeu*>(argument);
  if (element == nullptr || element == jeu_.joueur) return;
  if (element->nombre == Nombre::p) {
    referents_.pluriel = element;
    return;
  }
  (element->genre == Genre::f ? referents_.feminin : referents_.masculin) = element;
  referents_.singulier = element;
  if (ClasseUtils::heriteDe(element->classe, "vivant")) referents_.personne = element;
}

}  // namespace grivon
