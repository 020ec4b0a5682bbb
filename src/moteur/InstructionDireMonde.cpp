// The tags that speak of the world around the arguments: aperçus, status, contents, obstacles, exits,
// title of the place and help pages.
#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "modele/ClasseUtils.hpp"
#include "moteur/InstructionDire.hpp"
#include "moteur/InstructionsUtils.hpp"

namespace grivon {

namespace {

bool contient(const std::string& texte, std::string_view balise) {
  return texte.find(balise) != std::string::npos;
}

// "dans" unless the tag names another preposition.
PrepositionSpatiale prepositionDe(const std::string& mot) {
  // Callers never receive inconnu: a missing word and an unrecognised one both become "dans".
  if (mot.empty()) return PrepositionSpatiale::dans;
  const PrepositionSpatiale preposition = PositionObjet::getPrepositionSpatiale(utf8::minuscules(mot));
  return preposition == PrepositionSpatiale::inconnu ? PrepositionSpatiale::dans : preposition;
}

}  // namespace

// --- [aperçu ceci], [aperçu cela] ---

std::string InstructionDire::traiterApercus(std::string texte, const ContexteTour& contexte) {
  // The text goes back unchanged when neither spelling occurs, before any tag is built.
  if (!contient(texte, "[aperçu") && !contient(texte, "[apercu")) return texte;
  // The second turn works on the text the first one left: an [aperçu cela] brought in by the
  // aperçu of ceci is replaced too, but not the reverse.
  for (const auto& [argument, mot] : {std::pair{contexte.ceci, "ceci"}, std::pair{contexte.cela, "cela"}}) {
    const std::string accentuee = "[aperçu " + std::string(mot) + "]";
    const std::string sansAccent = "[apercu " + std::string(mot) + "]";
    // Without this test, afficherProprieteComptee would run for an aperçu that the text does not
    // ask for.
    if (!contient(texte, accentuee) && !contient(texte, sansAccent)) continue;
    // Computed once, then put in place of both spellings and of repeated tags, so a text that
    // names the aperçu twice makes a single counted display.
    const std::string valeur = apercuDe(argument, mot, contexte);
    texte = remplacerOccurrences(texte, {{accentuee, valeur}, {sansAccent, valeur}});
  }
  return texte;
}

std::string InstructionDire::apercuDe(Intitule* argument, std::string_view mot,
                                      const ContexteTour& contexte) {
  const std::string origine = "interpreterContenuDire: aperçu de " + std::string(mot) + ": ";
  auto* element = dynamic_cast<ElementJeu*>(argument);
  if (element != nullptr && ClasseUtils::heriteDe(element->classe, "element")) {
    ProprieteElement* apercu = element->propriete("aperçu");
    return apercu != nullptr ? afficherProprieteComptee(*apercu, *element, contexte) : std::string();
  }
  // A direction stands for the place that lies that way.
  if (const auto* direction = dynamic_cast<const Localisation*>(argument)) {
    // The direction is resolved in two steps, to the id of the neighbouring place and then to the
    // place, and the null test covers a direction without one.
    Lieu* voisin = eju_.getLieu(eju_.getVoisinDirectionID(*direction, EClasseRacine::lieu));
    if (voisin == nullptr) {
      console::erreur(origine + "voisin pas trouvé dans cette direction.");
      return "???";
    }
    ProprieteElement* apercu = voisin->propriete("aperçu");
    return apercu != nullptr ? afficherProprieteComptee(*apercu, *voisin, contexte) : std::string();
  }
  console::erreur(origine + std::string(mot) + " n'est pas un élément jeu");
  return "???";
}

// --- [statut ceci], [statut cela] ---

std::string InstructionDire::traiterStatuts(std::string texte, const ContexteTour& contexte) {
  if (!contient(texte, "[statut")) return texte;
  for (const auto& [argument, mot] : {std::pair{contexte.ceci, "ceci"}, std::pair{contexte.cela, "cela"}}) {
    const std::string balise = "[statut " + std::string(mot) + "]";
    if (!contient(texte, balise)) continue;
    // The cast also gives null for a null argument, so a missing object and one of another type
    // take the same path.
    const auto* objet = dynamic_cast<const Objet*>(argument);
    if (objet == nullptr) {
      // The tag stays: the property passes then read it as a property "statut" and show "!?!".
      console::erreur("interpreterContenuDire: statut de " + std::string(mot) + ": " + std::string(mot) +
                      " n'est pas un objet");
      // Goes on to cela, which may still be a valid object.
      continue;
    }
    texte = remplacerOccurrences(texte, {{balise, afficherStatut(*objet)}});
  }
  return texte;
}

// --- [lister objets …], [décrire objets …] ---

std::string InstructionDire::traiterContenus(std::string texte, const ContexteTour& contexte) {
  // This pass has to run before those for elements and verbs, because the sentence for an empty
  // container is returned with tags for them to resolve.
  if (!contient(texte, "[lister objets ") && !contient(texte, "[décrire objets ")) return texte;
  return traiterBalises<BaliseContenu>(texte, [&](const BaliseContenu& balise) {
    const bool inclureCaches = balise.inclureCaches;
    const std::string& mot = balise.cible;
    const Cible contenant = InstructionsUtils::trouverCibleSpeciale(mot, contexte, eju_, jeu_);
    const PrepositionSpatiale preposition = prepositionDe(balise.preposition);
    if (balise.lister) {
      // Only the text is kept: a list that fails leaves the tag replaced by an empty text.
      return executerListerContenu(contenant.intitule, inclureCaches, false, false, preposition).sortie;
    }
    // The prefix opens the sentence that names the objects without an aperçu, as in "Vous voyez
    // une clé et une lampe."; for the player the names come alone.
    const std::string prefixe = contenant.intitule == jeu_.joueur ? "" : "{U}Vous voyez ";
    std::string texteSiRien;
    // For the current place the text stays empty, so a place with nothing to describe adds no
    // sentence; any other container says that it is empty.
    if (contenant.intitule != eju_.curLieu()) {
      if (preposition == PrepositionSpatiale::sur) {
        texteSiRien = "Il n’y a rien dessus.";
      } else if (preposition == PrepositionSpatiale::sous) {
        texteSiRien = "Il n’y a rien dessous.";
      } else {
        // Left with its tags, which the element and verb passes resolve for the container (the compiler
        // reads them with the engine's own: BalisesDesTextes::balisesDuMoteur).
        texteSiRien = "[Pronom " + mot + "] [v être ipr " + mot + "] vide[s " + mot + "].";
      }
    }
    // texteSiRien is used only if the whole description comes out empty, aperçus and supports
    // included.
    return executerDecrireContenu(contenant.intitule, prefixe, texteSiRien, inclureCaches, false, false,
                                  preposition)
        .sortie;
  });
}

// --- [obstacle vers ceci], [obstacle vers cela] ---

std::string InstructionDire::traiterObstacles(std::string texte, const ContexteTour& contexte) {
  if (!contient(texte, "[obstacle ")) return texte;
  for (const auto& [argument, mot] : {std::pair{contexte.ceci, "ceci"}, std::pair{contexte.cela, "cela"}}) {
    const std::string balise = "[obstacle vers " + std::string(mot) + "]";
    if (!contient(texte, balise)) continue;
    const std::string origine = "interpreterContenuDire: statut sortie vers " + std::string(mot) + ": ";
    // Keeps "no answer" apart from an empty one: an empty text from afficherObstacle still
    // replaces the tag.
    std::optional<std::string> valeur;
    if (argument == nullptr) {
      console::erreur(origine + std::string(mot) + " est null.");
    } else if (const auto* direction = dynamic_cast<const Localisation*>(argument)) {
      // A direction is looked up by its id, a place is handed over itself; both give the text for
      // the way that leads there.
      valeur = afficherObstacle(direction->id);
    } else if (const auto* lieu = dynamic_cast<const Lieu*>(argument)) {
      valeur = afficherObstacle(*lieu);
    } else {
      console::erreur(origine + std::string(mot) + " n’est ni une direction ni un lieu.");
    }
    // Without a value the tag stays, and the property passes show "!?!".
    if (valeur) texte = remplacerOccurrences(texte, {{balise, *valeur}});
  }
  return texte;
}

// --- [sorties ici], [titre ici] ---

std::string InstructionDire::traiterLieu(std::string texte) {
  // Both tags speak of the current place, so this pass needs no arguments of the turn.
  if (contient(texte, "[sorties ici]")) {
    texte = remplacerOccurrences(texte, {{"[sorties ici]", afficherSorties(eju_.curLieu())}});
  }
  if (contient(texte, "[titre ici]")) {
    const Lieu* lieu = eju_.curLieu();
    const std::optional<std::string> titre = lieu != nullptr ? lieu->titre() : std::nullopt;
    // No current place, no title and an empty title all lead to the same fallback sentence.
    const bool connu = titre.has_value() && !titre->empty();
    texte = remplacerOccurrences(texte, {{"[titre ici]", connu ? *titre : "(Je ne sais pas où je suis)"}});
  }
  return texte;
}

// --- [aide ceci], [aide cela] ---

std::string InstructionDire::traiterAide(std::string texte, const ContexteTour& contexte) {
  if (!contient(texte, "[aide")) return texte;
  for (const auto& [argument, mot] : {std::pair{contexte.ceci, "ceci"}, std::pair{contexte.cela, "cela"}}) {
    const std::string balise = "[aide " + std::string(mot) + "]";
    // A null argument needs no test here: recupererFicheAide answers it with a sentence of
    // apology, as it does for a command without a page.
    if (contient(texte, balise))
      texte = remplacerOccurrences(texte, {{balise, recupererFicheAide(argument)}});
  }
  return texte;
}

}  // namespace grivon
