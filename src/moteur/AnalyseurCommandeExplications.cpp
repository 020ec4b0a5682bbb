// Why one argument of a command does not fit the target of an action: wrong class, missing state, or
// nothing found. The texts speak about the argument through bracket tags ("[intitulé ceci]") that text
// production resolves later, so that names agree in gender and number.
#include "commun/Utf8.hpp"
#include "modele/ClasseUtils.hpp"
#include "moteur/AnalyseurCommande.hpp"
#include "moteur/BalisesHtml.hpp"

namespace grivon {

namespace {

// A bracket tag about the argument: balise("intitulé", "cela") gives "[intitulé cela]". Text production
// only resolves the tags the compiler read: every one written here is in BalisesDesTextes::balisesDuMoteur.
std::string balise(std::string_view nom, std::string_view mot) {
  return "[" + std::string(nom) + " " + std::string(mot) + "]";
}

// "{/[intitulé ceci]/}": the argument's name, in italics.
std::string nomEnItalique(std::string_view mot, bool majuscule) {
  return "{/" + balise(majuscule ? "Intitulé" : "intitulé", mot) + "/}";
}

// "[v être ipr pas ceci]": "n’est pas", "ne sont pas"… agreed with the argument.
std::string nEstPas(std::string_view mot) {
  return balise("v être ipr pas", mot);
}

// The fragment of a sentence that continues "Je sais … mais ": first letter in lower case (markup
// characters before it are kept), no final full stop.
std::string enFragment(std::string_view phrase) {
  std::size_t debut = phrase.find_first_not_of("{/[");
  if (debut == std::string_view::npos) debut = phrase.size();
  std::size_t fin = debut;
  if (fin < phrase.size()) utf8::lireCaractere(phrase, fin);
  std::string texte = std::string(phrase.substr(0, debut)) +
                      utf8::minuscules(phrase.substr(debut, fin - debut)) + std::string(phrase.substr(fin));
  if (!texte.empty() && texte.back() == '.') texte.pop_back();
  return texte;
}

std::string selonForme(const std::string& phrase, FormeExplication forme) {
  return forme == FormeExplication::phrase ? phrase : enFragment(phrase);
}

std::string selonForme(const std::string& phrase, const std::string& fragment, FormeExplication forme) {
  return forme == FormeExplication::phrase ? phrase : fragment;
}

// "{/[Intitulé ceci]/} [v être ipr pas ceci] un objet." and its fragment.
std::string nEstPasUn(std::string_view mot, std::string_view quoi, FormeExplication forme) {
  const std::string suite = " " + nEstPas(mot) + " " + std::string(quoi);
  return selonForme(nomEnItalique(mot, true) + suite + ".", nomEnItalique(mot, false) + suite, forme);
}

// "La classe de l’objet « {/[intitulé ceci]/} » ne convient pas pour la commande."
std::string classeNeConvientPas(std::string_view debut, std::string_view mot) {
  return std::string(debut) + " « " + nomEnItalique(mot, false) + " » ne convient pas pour la commande.";
}

}  // namespace

std::string AnalyseurCommande::expliquerRefuClasseOuEtatArgument(const GroupeNominalScore& cible,
                                                                 const Correspondance* correspondance,
                                                                 std::string_view mot,
                                                                 FormeExplication forme) {
  const Correspondance aucune{};
  const Correspondance& trouve = correspondance ? *correspondance : aucune;

  if (!estCibleUneClasse(cible)) {
    if (trouve.nbCor == 0)
      return "Je n’ai pas trouvé « " + BalisesHtml::texteDuJoueur(trouve.intitule.enTexte()) + " ».";
    return "Cette commande ne fonctionne pas avec " + nomEnItalique(mot, false) + ".";
  }

  const Classe* classe = ClasseUtils::trouverClasse(jeu_.classes, cible.nom);
  if (!classe) return classeNeConvientPas("La classe de l’argument", mot);
  if (ClasseUtils::heriteDe(classe, "element")) {
    return expliquerRefuClasseElement(*classe, trouve, cible, mot, forme);
  }
  if (ClasseUtils::heriteDe(classe, "compteur")) {
    if (!trouve.compteurs.empty()) {
      return "L’état de du compteur " + nomEnItalique(mot, true) + " ne convient pas pour la commande.";
    }
    return nEstPasUn(mot, "un compteur", FormeExplication::phrase);
  }
  if (ClasseUtils::heriteDe(classe, "intitule")) {
    if (correspondance) {
      return "L’état de l’intitulé " + nomEnItalique(mot, true) + " ne convient pas pour la commande.";
    }
    return "L’argument n’est pas un intitulé valide.";
  }
  return classeNeConvientPas("La classe racine de l’argument", mot);
}

std::string AnalyseurCommande::expliquerRefuClasseElement(const Classe& classe, const Correspondance& trouve,
                                                          const GroupeNominalScore& cible,
                                                          std::string_view mot, FormeExplication forme) {
  if (trouve.nbCor == 0) {
    const std::string nom = BalisesHtml::texteDuJoueur(trouve.intitule.enTexte());
    return selonForme("Je n’ai pas trouvé « " + nom + " ».", "je n’ai pas trouvé « " + nom + " »", forme);
  }
  // Places come before objects: the first element found is the one the explanation is about.
  const ElementJeu* premier = trouve.elements.empty() ? nullptr : trouve.elements.front();
  const bool premierDeLaClasse = premier && ClasseUtils::heriteDe(premier->classe, classe.nom);

  if (ClasseUtils::heriteDe(&classe, "objet")) {
    if (trouve.objets.empty()) return nEstPasUn(mot, "un objet", forme);
    if (premierDeLaClasse) return expliquerRefuEtatElement(*premier, mot, cible, forme);
    if (ClasseUtils::heriteDe(&classe, "personne")) return nEstPasUn(mot, "une personne", forme);
    if (ClasseUtils::heriteDe(&classe, "vivant")) return nEstPasUn(mot, "un être vivant", forme);
    return selonForme(classeNeConvientPas("La classe de l’objet", mot), forme);
  }
  if (ClasseUtils::heriteDe(&classe, "lieu")) {
    if (trouve.lieux.empty()) return nEstPasUn(mot, "un lieu", FormeExplication::phrase);
    if (premierDeLaClasse) return expliquerRefuEtatElement(*premier, mot, cible, forme);
    return selonForme(classeNeConvientPas("La classe du lieu", mot), forme);
  }
  if (premierDeLaClasse) return expliquerRefuEtatElement(*premier, mot, cible, forme);
  return selonForme(classeNeConvientPas("La classe de l’élément", mot), forme);
}

std::string AnalyseurCommande::expliquerRefuEtatElement(const ElementJeu& element, std::string_view mot,
                                                        const GroupeNominalScore& cible,
                                                        FormeExplication forme) {
  const Etat* etat =
      cible.epithete && !cible.epithete->empty() ? jeu_.etats.trouverEtat(*cible.epithete) : nullptr;
  const std::string nomEtat = etat ? etat->nom : std::string();
  const std::string nom = nomEnItalique(mot, false);
  const std::string nEstPasMot = " " + nEstPas(mot) + " ";

  if (nomEtat == "visible") {
    if (jeu_.etats.possedeEtatIdElement(&element, jeu_.etats.presentID, eju_)) {
      return selonForme("Vous ne " + balise("le", mot) + " voyez pas.",
                        nom + nEstPasMot + "visible" + balise("s", mot), forme);
    }
    return selonForme(balise("Il", mot) + nEstPasMot + "présent" + balise("es", mot) + ".",
                      nom + nEstPasMot + "présent" + balise("es", mot), forme);
  }
  if (nomEtat == "accessible") {
    return selonForme("Vous n’y avez pas accès.", nom + nEstPasMot + "accessible" + balise("s", mot), forme);
  }
  if (nomEtat == "disponible") {
    return selonForme(balise("Il", mot) + nEstPasMot + "disponible" + balise("s", mot) + ".",
                      nom + nEstPasMot + "disponible" + balise("s", mot), forme);
  }
  if (nomEtat == "possédé") {
    return selonForme("Vous ne " + balise("le", mot) + " possédez pas.", "vous ne possédez pas " + nom,
                      forme);
  }
  if (nomEtat == "présent") {
    return selonForme(balise("Intitulé", mot) + nEstPasMot + "ici.",
                      "{/" + balise("intitulé", mot) + nEstPasMot + "ici/}", forme);
  }
  return selonForme("Actuellement, cette commande ne fonctionne pas avec " + nom + ".", forme);
}

}  // namespace grivon
