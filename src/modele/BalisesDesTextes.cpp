/*
 * Looks up the meanings recorded for a bracket tag, cuts the tags out of a text, and lists the
 * tags the engine itself writes. The look-up compares the inside of a tag exactly, so capitals and
 * spaces count.
 */
#include "modele/BalisesDesTextes.hpp"

namespace grivon {

// One tag may hold several references, one for each form that fits it, so the form is compared
// too; trouver would stop at the first reference.
const BaliseReference* BalisesDesTextes::reference(std::string_view interieur, FormeReference forme) const {
  const auto trouvee = parInterieur.find(interieur);
  if (trouvee == parInterieur.end()) return nullptr;
  for (const SensBalise& sens : trouvee->second) {
    const auto* lue = std::get_if<BaliseReference>(&sens);
    if (lue != nullptr && lue->forme == forme) return lue;
  }
  return nullptr;
}

// A second '[' before any ']' restarts the tag: "[a [b] c" gives only "b", and "[]" gives an empty
// inside. The views point into the text and must not outlive it.
std::vector<std::string_view> BalisesDesTextes::interieurs(std::string_view texte) {
  std::vector<std::string_view> trouves;
  std::size_t ouvrante = texte.find('[');
  while (ouvrante != std::string_view::npos) {
    const std::size_t suivante = texte.find_first_of("[]", ouvrante + 1);
    if (suivante == std::string_view::npos) break;
    if (texte[suivante] == ']') {
      trouves.push_back(texte.substr(ouvrante + 1, suivante - ouvrante - 1));
      ouvrante = texte.find('[', suivante + 1);
    } else {
      ouvrante = suivante;
    }
  }
  return trouves;
}

// Nine words by four targets give 36 tags, from "intitulé ceci" to "v être ipr pas inventaire".
std::vector<std::string> BalisesDesTextes::balisesDuMoteur() {
  // The explanations speak of ceci and cela; the empty container may be ici or the inventory too.
  static constexpr std::string_view mots[] = {"intitulé",   "Intitulé",      "le", "Il", "s", "es", "Pronom",
                                              "v être ipr", "v être ipr pas"};
  static constexpr std::string_view cibles[] = {"ceci", "cela", "ici", "inventaire"};
  std::vector<std::string> balises;
  for (const std::string_view mot : mots) {
    for (const std::string_view cible : cibles)
      balises.push_back(std::string(mot) + " " + std::string(cible));
  }
  return balises;
}

}  // namespace grivon
