/*
 * Builds the event that stands for the start of the game, and words a rule as a short title from
 * its type and first event.
 */
#include "modele/Regle.hpp"

namespace grivon {

Evenement Evenement::commencerJeu() {
  Evenement evenement;
  evenement.type = TypeEvenement::jeu;
  evenement.infinitif = "commencer";
  evenement.isCeci = true;
  evenement.quantiteCeci = 0;
  evenement.ceci = "jeu";
  // Points at the shared built-in class, which the event does not own.
  evenement.classeCeci = &ClassesRacines::Special;
  return evenement;
}

namespace {
void ajouterArgument(std::string& texte, const std::optional<std::string>& preposition,
                     const std::optional<std::string>& argument) {
  if (preposition && !preposition->empty()) texte += " " + *preposition;
  texte += " " + argument.value_or("");
}
}  // namespace

std::string Regle::regleIntitule(const Regle* regle) {
  if (!regle) return "(aucune règle)";
  std::string texte(versTexte(regle->typeRegle));
  // Without events the title is the rule type alone; this also keeps front() off an empty vector.
  if (regle->evenements.empty()) return texte;
  const Evenement& premier = regle->evenements.front();
  texte += " ";
  if (premier.infinitif) {
    texte += *premier.infinitif;
  } else if (premier.ceci || premier.cela) {
    texte += "une action impliquant";
  } else {
    texte += "une action quelconque";
  }
  if (premier.ceci) {
    ajouterArgument(texte, premier.prepositionCeci, premier.ceci);
    // prepositionCela is a plain string, so it arrives as a filled optional even when empty; the
    // emptiness test in ajouterArgument prevents a doubled space.
    if (premier.cela) ajouterArgument(texte, premier.prepositionCela, premier.cela);
  }
  return texte;
}

}  // namespace grivon
