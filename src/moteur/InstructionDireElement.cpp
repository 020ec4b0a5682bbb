// The element words: names, quantity, agreement endings, pronouns, articles and the typed preposition.
#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "modele/ClasseUtils.hpp"
#include "moteur/InstructionDire.hpp"
#include "moteur/InstructionsUtils.hpp"

namespace grivon {

namespace {

// The comparison is exact, case included: this is what keeps "intitulé" and "Intitulé" apart in
// the methods below.
bool estUnDe(std::string_view mot, std::initializer_list<std::string_view> formes) {
  for (const std::string_view forme : formes) {
    if (mot == forme) return true;
  }
  return false;
}

// The preposition typed before ceci or cela; absent when there is none to give.
std::optional<std::string> prepositionTapee(std::string_view motCible, const ContexteTour& contexte) {
  // Any word other than ceci is answered with the preposition of cela, so callers check the target
  // with estArgument first. An empty preposition counts as absent, as does a turn without an
  // event.
  const std::string mot = utf8::minuscules(motCible);
  const Evenement* evenement = contexte.evenement;
  if (mot == "ceci" || mot == "ceci?") {
    if (evenement == nullptr || !evenement->prepositionCeci || evenement->prepositionCeci->empty()) return {};
    return *evenement->prepositionCeci;
  }
  if (evenement == nullptr || evenement->prepositionCela.empty()) return {};
  return evenement->prepositionCela;
}

bool estArgument(std::string_view motCible) {
  return estUnDe(utf8::minuscules(motCible), {"ceci", "ceci?", "cela", "cela?"});
}

}  // namespace

// Each tag is replaced by the text valeurMotElement finds for its keyword and its target.
std::string InstructionDire::traiterElements(std::string texte, const ContexteTour& contexte) {
  return traiterBalises<BaliseMotElement>(texte, [&](const BaliseMotElement& balise) {
    return valeurMotElement(balise.motCle, balise.cible, contexte);
  });
}

// Finds the target, then picks the richer answer first: an element can give agreement, pronouns
// and quantity, while another named thing has only its name and the typed preposition.
std::string InstructionDire::valeurMotElement(std::string_view motCle, std::string_view motCible,
                                              const ContexteTour& contexte) {
  const Cible cible = InstructionsUtils::trouverCibleSpeciale(motCible, contexte, eju_, jeu_);
  Intitule* intitule = cible.intitule;
  if (intitule != nullptr) {
    auto* element = dynamic_cast<ElementJeu*>(intitule);
    if (element != nullptr && ClasseUtils::heriteDe(element->classe, "element")) {
      return valeurElement(motCle, motCible, *element, contexte);
    }
    // A counter is named like any other word of the game ("la bourse n’est pas un objet").
    if (ClasseUtils::heriteDe(intitule->classe, "intitule") ||
        ClasseUtils::heriteDe(intitule->classe, "compteur")) {
      return valeurIntitule(motCle, motCible, *intitule, contexte);
    }
  }
  // An optional argument that is missing says nothing; any other missing target shows.
  const std::string mot = utf8::minuscules(motCible);
  return (mot == "ceci?" || mot == "cela?") ? "" : "?!?";
}

// The keyword chooses the form, the gender and number of the element choose the ending. A capital
// in the keyword asks for a capital in the result.
std::string InstructionDire::valeurElement(std::string_view motCle, std::string_view motCible,
                                           ElementJeu& element, const ContexteTour& contexte) {
  const bool feminin = element.genre == Genre::f;
  const bool pluriel = element.nombre == Nombre::p;
  if (estUnDe(motCle, {"quantité", "Quantité", "quantite", "Quantite"})) {
    // A place has no quantity: it is one place.
    return std::to_string(element.quantite().value_or(1));
  }
  if (estUnDe(motCle, {"intitulé", "intitule"})) return eju_.calculerIntituleElement(element, false, true);
  if (estUnDe(motCle, {"Intitulé", "Intitule"})) return eju_.calculerIntituleElement(element, true, true);
  // The last argument imposes the number, whatever the element's own.
  if (motCle == "singulier") return eju_.calculerIntituleElement(element, false, true, Nombre::s);
  if (motCle == "Singulier") return eju_.calculerIntituleElement(element, true, true, Nombre::s);
  if (motCle == "pluriel") return eju_.calculerIntituleElement(element, false, true, Nombre::p);
  if (motCle == "Pluriel") return eju_.calculerIntituleElement(element, true, true, Nombre::p);
  // The two endings add up: "e" for a feminine singular, "s" for a masculine plural, "es" for a
  // feminine plural.
  if (estUnDe(motCle, {"accord", "es"})) return std::string(feminin ? "e" : "") + (pluriel ? "s" : "");
  if (motCle == "s") return pluriel ? "s" : "";
  if (motCle == "e") return feminin ? "e" : "";
  if (estUnDe(motCle, {"pronom", "il"})) return std::string(feminin ? "elle" : "il") + (pluriel ? "s" : "");
  if (estUnDe(motCle, {"Pronom", "Il"})) return std::string(feminin ? "Elle" : "Il") + (pluriel ? "s" : "");
  // The plural brings its own space because the tag is written against the next word: "[l’
  // ceci]ouvrir" becomes "l’ouvrir" or "les ouvrir". The "le" below has no space in either number,
  // so the text has to supply it.
  if (estUnDe(motCle, {"l’", "l'"})) return pluriel ? "les " : "l’";
  if (motCle == "le") return pluriel ? "les" : (feminin ? "la" : "le");
  if (motCle == "lui") return pluriel ? (feminin ? "elles" : "eux") : (feminin ? "elle" : "lui");
  if (estUnDe(motCle, {"préposition", "preposition"})) {
    // Only the arguments of the command can have a typed preposition; another target shows "?!".
    // An argument typed without one gives an empty text here, but "x" in valeurIntitule.
    if (!estArgument(motCible)) return "?!";
    return prepositionTapee(motCible, contexte).value_or("");
  }
  // An unknown keyword is reported and its tag disappears from the text.
  console::erreur("interpreterContenuDire: propriete pas prise en charge (Element) :" + std::string(motCle));
  return "";
}

// Agreement words and pronouns are not answered for a target that is no element: they end in the
// error below and an empty text.
std::string InstructionDire::valeurIntitule(std::string_view motCle, std::string_view motCible,
                                            const Intitule& intitule, const ContexteTour& contexte) {
  if (estUnDe(motCle, {"intitulé", "intitule"}))
    return ElementsJeuUtils::calculerIntituleGenerique(intitule, false);
  if (estUnDe(motCle, {"Intitulé", "Intitule"}))
    return ElementsJeuUtils::calculerIntituleGenerique(intitule, true);
  if (estUnDe(motCle, {"préposition", "preposition"})) {
    if (!estArgument(motCible)) return "?!";
    return prepositionTapee(motCible, contexte).value_or("x");
  }
  console::erreur("interpreterContenuDire: propriete pas prise en charge (Intitulé) :" + std::string(motCle));
  return "";
}

}  // namespace grivon
