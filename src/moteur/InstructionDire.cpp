#include "moteur/InstructionDire.hpp"

#include <algorithm>

#include "commun/ExpressionReguliere.hpp"
#include "commun/Texte.hpp"
#include "commun/Utf8.hpp"
#include "langue/MotUtils.hpp"
#include "modele/EEtatsBase.hpp"

namespace grivon {

namespace {

// The small words that lose their vowel before a word that elides ("de effacer" -> "d’effacer").
constexpr std::string_view MOTS_ELIDES[] = {"de", "le", "la", "ne", "que", "je", "me", "te", "se",
                                            "De", "Le", "La", "Ne", "Que", "Je", "Me", "Te", "Se"};

bool estLettreAscii(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A tag's value written after "de ", "le ", "que "… elides that word, as the author would have written
// it had the word been known ("Vous n’avez pas le temps de [infinitif action]").
void eliderDevant(std::string& texte, std::string_view valeur) {
  if (!texte.ends_with(' ') || !MotUtils::estElidable(valeur)) return;
  for (const std::string_view mot : MOTS_ELIDES) {
    const std::size_t longueur = mot.size() + 1;
    if (texte.size() < longueur || std::string_view(texte).substr(texte.size() - longueur, mot.size()) != mot)
      continue;
    // A whole word only: "Elle " does not end with the word "le".
    const std::size_t debut = texte.size() - longueur;
    if (debut > 0 &&
        (estLettreAscii(texte[debut - 1]) || static_cast<unsigned char>(texte[debut - 1]) >= 0x80))
      continue;
    texte.replace(debut + mot.size() - 1, 2, "’");
    return;
  }
}

}  // namespace

InstructionDire::InstructionDire(Jeu& jeu, ElementsJeuUtils& eju, bool verbeux)
    : jeu_(jeu), eju_(eju), verbeux_(verbeux), conditions_(jeu, verbeux) {}

std::string InstructionDire::interpreterContenuDire(std::string_view contenu, int nbAffichage,
                                                    const ContexteTour& contexte) {
  // Each pass sees what the passes before it left, so a value put in by an early pass can still hold
  // tags for a later one (the "vide" sentence of an empty container speaks through [Pronom …]).
  std::string texte = resoudreBalises(std::string(contenu), contexte);
  // Whatever no pass understood is left to the blocks, which hide what follows a tag they do not know.
  if (texte.find('[') != std::string::npos)
    texte = calculerDescription(texte, nbAffichage, std::nullopt, contexte);
  return terminerTexte(std::move(texte));
}

std::string InstructionDire::resoudreBalises(std::string texte, const ContexteTour& contexte) {
  texte = traiterApercus(std::move(texte), contexte);
  texte = traiterStatuts(std::move(texte), contexte);
  texte = traiterContenus(std::move(texte), contexte);
  texte = traiterObstacles(std::move(texte), contexte);
  texte = traiterLieu(std::move(texte));
  texte = traiterAide(std::move(texte), contexte);
  texte = traiterElements(std::move(texte), contexte);
  texte = traiterProprietesNommees(std::move(texte), contexte);
  texte = traiterCompteurs(std::move(texte), contexte);
  texte = traiterVerbes(std::move(texte), contexte);
  texte = traiterInfinitif(std::move(texte), contexte);
  return traiterProprietesDuJeu(std::move(texte), contexte);
}

std::string InstructionDire::traiterInfinitif(std::string texte, const ContexteTour& contexte) {
  static constexpr std::string_view balise = "[infinitif action]";
  if (texte.find(balise) == std::string::npos) return texte;
  const bool connu = contexte.evenement != nullptr && contexte.evenement->infinitif.has_value();
  return remplacerOccurrences(texte, {{std::string(balise), connu ? *contexte.evenement->infinitif : "?!"}});
}

namespace {

bool finitUnePhrase(std::string_view nu) {
  return nu.ends_with(".") || nu.ends_with("…") || nu.ends_with(":") || nu.ends_with("?") ||
         nu.ends_with("!");
}

// A sentence quoted or put in brackets ends inside them: "… c’est vous. »" and "(Patience : 2.)" end
// their line as the sentence does.
std::string_view sansFermantes(std::string_view nu) {
  static constexpr std::string_view fermantes[] = {"»", ")", " ", "\u00A0", "\u202F"};
  bool retire = true;
  while (retire) {
    retire = false;
    for (const std::string_view fermante : fermantes) {
      if (nu.ends_with(fermante)) {
        nu.remove_suffix(fermante.size());
        retire = true;
      }
    }
  }
  return nu;
}

}  // namespace

// The answer of a turn is the concatenation of its texts: a text that ends a sentence ends its line too.
std::string InstructionDire::terminerTexte(std::string texte) {
  static const ExpressionReguliere marqueur(R"(\{\S\})", "g");
  static const ExpressionReguliere ouvrante(R"(\{\S)", "g");
  static const ExpressionReguliere fermante(R"(\S\})", "g");
  static const ExpressionReguliere marqueurFinal(R"(\{\w\}$)");
  const std::string nu = fermante.remplacer(ouvrante.remplacer(marqueur.remplacer(texte, ""), ""), "");
  if (texte.find("{N}") != std::string::npos && utf8::rogner(nu).empty()) {
    texte::remplacerTout(texte, "{N}", "");
  }
  if (finitUnePhrase(sansFermantes(nu)) && !marqueurFinal.teste(texte)) texte += "{N}";
  return texte;
}

// --- Tags replaced by their values ---

bool InstructionDire::dejaEvaluee(const std::vector<std::pair<std::string, std::string>>& valeurs,
                                  std::string_view balise) {
  return std::any_of(valeurs.begin(), valeurs.end(),
                     [&](const auto& paire) { return paire.first == balise; });
}

std::string InstructionDire::remplacerOccurrences(
    const std::string& texte, const std::vector<std::pair<std::string, std::string>>& valeurs) {
  if (valeurs.empty()) return texte;
  std::string resultat;
  std::size_t position = 0;
  while (position < texte.size()) {
    // The nearest tag wins; at one position, the first evaluated.
    std::size_t prochaine = std::string::npos;
    const std::pair<std::string, std::string>* choisie = nullptr;
    for (const auto& paire : valeurs) {
      if (paire.first.empty()) continue;
      const std::size_t trouvee = texte.find(paire.first, position);
      if (trouvee < prochaine) {
        prochaine = trouvee;
        choisie = &paire;
      }
    }
    if (choisie == nullptr) break;
    resultat.append(texte, position, prochaine - position);
    eliderDevant(resultat, choisie->second);
    resultat += choisie->second;
    position = prochaine + choisie->first.size();
  }
  if (position < texte.size()) resultat.append(texte, position);
  return resultat;
}

// --- Helpers of the counted displays ---

bool InstructionDire::estIntact(const ElementJeu& element) {
  return jeu_.etats.possedeEtatElement(&element, EEtatsBase::intact, eju_);
}

std::string InstructionDire::afficherProprieteComptee(ProprieteElement& propriete, ElementJeu& element,
                                                      const ContexteTour& contexte) {
  static constexpr int imbricationsPermises = 4;
  ++propriete.nbAffichage;
  // Copied first: the blocks may evaluate conditions, and nothing of the property should be held meanwhile.
  std::string valeur = propriete.valeur;
  const int nbAffichage = propriete.nbAffichage;
  ContexteTour decrit = contexte;
  decrit.ceci = &element;
  // Resolved here, not by the passes of the text around it: those have already run when the value comes
  // in, and the blocks would hide all that follows a tag left unresolved.
  if (valeur.find('[') != std::string::npos && proprietesImbriquees_ < imbricationsPermises) {
    ++proprietesImbriquees_;
    valeur = resoudreBalises(std::move(valeur), decrit);
    --proprietesImbriquees_;
  }
  return calculerDescription(valeur, nbAffichage, estIntact(element), decrit);
}

}  // namespace grivon
