#include "compilateur/AnalyseurRegle.hpp"

#include <optional>
#include <string>

#include "commun/Console.hpp"
#include "commun/Utf8.hpp"
#include "compilateur/AnalyseurUtils.hpp"
#include "compilateur/PhraseUtils.hpp"
#include "langue/ExprReg.hpp"
#include "langue/StringUtils.hpp"

namespace grivon {

namespace {

// The text by which an event names its argument, in lower case: "une marchandise" keeps its
// indefinite article, so that the rule applies to a class; "la pomme" and "la porte d’entrée" lose
// theirs and name one element.
std::optional<std::string> argument(const Boite<GroupeNominal>& groupe) {
  if (!groupe) return std::nullopt;
  std::string texte;
  const std::string determinant = utf8::minuscules(groupe->determinant.value_or(""));
  if (determinant.find("un ") != std::string::npos || determinant.find("une ") != std::string::npos) {
    texte = determinant;
  }
  texte += groupe->nom;
  if (groupe->epithete) texte += " " + *groupe->epithete;
  return utf8::minuscules(texte);
}

// "prendre une marchandise", "aller vers ceci", "donner ceci à cela": the grammar of the player's
// commands, so that a rule and the command it answers are read alike.
std::optional<Evenement> evenementCommande(const std::string& texte) {
  const auto commande = PhraseUtils::decomposerCommande(texte);
  if (!commande) return std::nullopt;
  Evenement evenement;
  evenement.type = TypeEvenement::action;
  evenement.infinitif = commande->infinitif;
  evenement.isCeci = commande->sujet.has_value();
  evenement.prepositionCeci = commande->preposition0;
  evenement.quantiteCeci = 0;
  evenement.ceci = argument(commande->sujet);
  evenement.isCela = commande->sujetComplement1.has_value();
  evenement.prepositionCela = commande->preposition1.value_or("");
  evenement.quantiteCela = 0;
  evenement.cela = argument(commande->sujetComplement1);
  return evenement;
}

// "une action impliquant le troll", "une action impliquant le troll et cela": whatever the verb. Each
// element must be a noun group ("un objet" is not one).
std::optional<Evenement> evenementImpliquant(const ResultatRegex& r) {
  const auto ceci = PhraseUtils::getGroupeNominal(r.groupes[1], true);
  if (!ceci) return std::nullopt;
  Evenement evenement;
  evenement.type = TypeEvenement::action;
  evenement.isCeci = true;
  evenement.quantiteCeci = 0;
  evenement.ceci = argument(ceci);
  if (r.present(2)) {
    const auto cela = PhraseUtils::getGroupeNominal(r.groupes[2], true);
    if (!cela) return std::nullopt;
    evenement.isCela = true;
    evenement.cela = argument(cela);
  }
  return evenement;
}

// "un déplacement vers la forêt"; without a destination ("un déplacement vers") any movement. The
// pattern wants a space after "vers", which the trimmed event no longer has when nothing follows.
std::optional<Evenement> evenementDeplacement(const std::string& texte) {
  const ExpressionReguliere& motif = ExprReg::catalogue().rDeplacementVers;
  auto r = motif.executer(texte);
  if (!r) r = motif.executer(texte + " ");
  if (!r) return std::nullopt;
  Evenement evenement;
  evenement.type = TypeEvenement::deplacement;
  evenement.infinitif = r->groupes[1];
  return evenement;
}

// The first reading that applies: a command before the special forms, so that "aller vers ceci" is an
// action on ceci.
std::optional<Evenement> lireEvenement(const std::string& texte) {
  const ExprReg& motifs = ExprReg::catalogue();
  if (auto evenement = evenementCommande(texte)) return evenement;
  if (const auto r = motifs.rActionImpliquant.executer(texte)) return evenementImpliquant(*r);
  if (motifs.rActionQuelconque.teste(texte)) {
    Evenement evenement;
    evenement.type = TypeEvenement::action;
    return evenement;
  }
  return evenementDeplacement(texte);
}

}  // namespace

std::vector<Evenement> AnalyseurRegle::getEvenementsRegle(std::string_view evenements) {
  std::vector<Evenement> lus;
  for (const std::string& item : PhraseUtils::separerListeIntitulesOu(evenements)) {
    const std::string texte = utf8::rogner(item);
    if (auto evenement = lireEvenement(texte)) {
      lus.push_back(std::move(*evenement));
    } else {
      console::avertissement("getEvenementsRegle >>> évènement pas compris : " + texte);
    }
  }
  return lus;
}

Regle* AnalyseurRegle::testerPourRegle(const Phrase& phrase, ContexteAnalyse& ctx) {
  const auto r = ExprReg::catalogue().rAvantApresRemplacer.executer(phrase.phrase.front());
  if (!r) return nullptr;
  Regle regle;
  // The library's lines are no lines of the scenario.
  regle.ligne = ctx.analyseBibliotheque ? 0 : phrase.ligne;
  const std::string type = StringUtils::normaliserMot(r->texte(1));
  if (type == "avant" || type == "apres") {
    regle.typeRegle = type == "avant" ? TypeRegle::avant : TypeRegle::apres;
    regle.evenements = getEvenementsRegle(r->texte(2));
    if (regle.evenements.empty()) {
      AnalyseurUtils::signaler(ctx, phrase.ligne, CodeMessage::evenementsRegle, {r->texte(2)});
    }
  } else {
    AnalyseurUtils::signaler(ctx, phrase.ligne, CodeMessage::typeRegle, {type});
  }
  regle.consequencesBrutes = r->texte(3);
  for (std::size_t i = 1; i < phrase.phrase.size(); ++i) regle.consequencesBrutes += phrase.phrase[i];
  if (ctx.verbeux) console::trace("testerPourRegle >>> " + Regle::regleIntitule(&regle));
  ctx.regles.push_back(std::move(regle));
  return &ctx.regles.back();
}

}  // namespace grivon
