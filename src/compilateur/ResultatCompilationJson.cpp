/*
 * Turns the result of a compilation into JSON, either as one document in memory or as text written
 * straight to a stream. Both ways walk the list that membres builds, so they give the same members
 * in the same order; small builders above it convert elements, events, actions and messages.
 * Conditions and instructions are trees and are converted by recursion. The list refers to the
 * compilation result without copying it, so the result must stay alive and unchanged until the
 * output is finished. Keys come out in the order they are inserted, because the JSON type is the
 * ordered one.
 */
#include "compilateur/ResultatCompilationJson.hpp"

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "compilateur/AnalyseurCondition.hpp"
#include "compilateur/ElementGeneriqueUtils.hpp"
#include "compilateur/MessagesCompilateur.hpp"

namespace grivon {

using Json = nlohmann::ordered_json;

namespace {

// Keeps "absent" apart from "empty": a missing value becomes null, while a present but empty
// string stays "". The key itself is written in both cases, so a reader finds the same keys in
// each record.
template <typename T>
Json optionnel(const std::optional<T>& valeur) {
  return valeur ? Json(*valeur) : Json(nullptr);
}

// An empty box gives null in place of the whole record. Callers that hold a plain GroupeNominal,
// such as cible, rely on its implicit conversion to Boite.
Json groupeNominal(const Boite<GroupeNominal>& groupe) {
  if (!groupe) return nullptr;
  return Json{{"determinant", optionnel(groupe->determinant)},
              {"nom", groupe->nom},
              {"epithete", optionnel(groupe->epithete)}};
}

// The record of a noun group with "priorite" added as its last key. The cast to the base type
// selects the noun group part, which lets groupeNominal do the rest.
Json cible(const std::optional<GroupeNominalScore>& groupe) {
  if (!groupe) return nullptr;
  Json json = groupeNominal(static_cast<const GroupeNominal&>(*groupe));
  json["priorite"] = optionnel(groupe->priorite);
  return json;
}

// The code goes out as its stable name from the message table, not as the number of the enum, so
// inserting a code in the enum doesn't change what tools read.
Json message(const MessageCompilation& message) {
  return Json{{"code", definitionMessage(message.code).nom},
              {"gravite", message.gravite == Gravite::erreur ? "erreur" : "avertissement"},
              {"ligne", message.ligne},
              {"texte", message.texte}};
}

// Which fields are null shows how the instruction was read. When decomposerInstruction recognises
// a property change, "proprieteSujet", "verbe" and "complement1" are filled and "sujet" stays
// null; a quoted text after the infinitive leaves just "infinitif" and "complement1".
Json elementsPhrase(const ElementsPhrase& phrase) {
  return Json{
      {"infinitif", phrase.infinitif},
      {"sujet", groupeNominal(phrase.sujet)},
      {"verbe", optionnel(phrase.verbe)},
      {"negation", optionnel(phrase.negation)},
      {"complement1", optionnel(phrase.complement1)},
      {"preposition1", optionnel(phrase.preposition1)},
      {"sujetComplement1", groupeNominal(phrase.sujetComplement1)},
      {"proprieteSujet", phrase.proprieteSujet ? Json(phrase.proprieteSujet->enTexte()) : Json(nullptr)}};
}

// The subject is worked out from the element's own title in lower case; the other two fields come
// from the stored position. An element without a position gives null.
Json position(const ElementGenerique& element) {
  const std::optional<PositionSujet>& position = element.positionString;
  if (!position) return nullptr;
  return Json{{"sujet", ElementGeneriqueUtils::intituleMinuscule(element)},
              {"position", position->position},
              {"complement", position->complement}};
}

Json proprietes(const std::vector<ProprieteElement>& liste) {
  // Starting from an explicit array matters for an empty list: it prints as [], where a default
  // Json value would print as null. The other list builders here do the same.
  Json json = Json::array();
  for (const auto& propriete : liste) {
    // The library makes an object of a braced list when each of its items is a pair that starts
    // with a string, so this appends one record of three keys.
    json.push_back(
        {{"nom", propriete.nom}, {"type", versTexte(propriete.type)}, {"valeur", propriete.valeur}});
  }
  return json;
}

// The raw text of the instructions stands beside their parsed form, so a reader can compare what
// was written with what was understood.
Json reactions(const std::vector<Reaction>& liste) {
  Json json = Json::array();
  for (const auto& reaction : liste) {
    Json sujets = Json::array();
    for (const auto& sujet : reaction.sujets) sujets.push_back(groupeNominal(sujet));
    json.push_back({{"sujets", sujets},
                    {"instructionsBrutes", reaction.instructionsBrutes},
                    {"instructions", instructionsVersJson(reaction.instructions)}});
  }
  return json;
}

// Places, objects, special elements and counters share this record. The class is given by name
// alone, its details being in "types"; when no class is attached, "classe" is null and
// "classeIntitule" still shows the title held by the element.
Json element(const ElementGenerique& el) {
  Json capacites = Json::array();
  for (const auto& capacite : el.capacites) {
    capacites.push_back({{"verbe", capacite.verbe}, {"complement", optionnel(capacite.complement)}});
  }
  Json synonymes = Json::array();
  for (const auto& synonyme : el.synonymes) synonymes.push_back(groupeNominal(synonyme));
  return Json{{"determinant", optionnel(el.determinant)},
              {"nom", el.nom},
              {"epithete", optionnel(el.epithete)},
              {"classe", el.classe ? Json(el.classe->nom) : Json(nullptr)},
              {"classeIntitule", el.classeIntitule},
              {"genre", versTexte(el.genre)},
              {"nombre", versTexte(el.nombre)},
              {"quantite", el.quantite},
              {"nomS", optionnel(el.nomS())},
              {"epitheteS", optionnel(el.epitheteS())},
              {"nomP", optionnel(el.nomP())},
              {"epitheteP", optionnel(el.epitheteP())},
              {"position", position(el)},
              {"attributs", el.attributs},
              {"description", optionnel(el.description)},
              {"proprietes", proprietes(el.proprietes)},
              {"reactions", reactions(el.reactions)},
              {"capacites", capacites},
              {"synonymes", synonymes},
              {"ligne", el.ligne}};
}

// Objects carry the sub-list of the world they are filed in.
std::string_view categorie(const Monde& monde, const ElementGenerique* el) {
  // Compares addresses, not names, so two elements with the same name are told apart; `el` must
  // therefore be the world's own pointer and not the address of a copy.
  const auto contient = [el](const std::vector<ElementGenerique*>& liste) {
    return std::find(liste.begin(), liste.end(), el) != liste.end();
  };
  // The order of the tests decides for an element filed in both lists: it comes out as
  // "porteOuObstacle".
  if (contient(monde.portesEtObstacles)) return "porteOuObstacle";
  if (contient(monde.speciaux)) return "special";
  return "classique";
}

// The flags isCeci and isCela decide whether an argument is present, not its text: a set flag
// without a name gives "", and a cleared flag gives null even if a name is stored.
Json evenement(const Evenement& ev) {
  std::string_view type = "action";
  if (ev.type == TypeEvenement::jeu) type = "jeu";
  if (ev.type == TypeEvenement::deplacement) type = "deplacement";
  return Json{{"type", type},
              {"infinitif", optionnel(ev.infinitif)},
              {"ceci", ev.isCeci ? Json(ev.ceci.value_or("")) : Json(nullptr)},
              {"prepositionCeci", optionnel(ev.prepositionCeci)},
              {"quantiteCeci", optionnel(ev.quantiteCeci)},
              {"classeCeci", ev.classeCeci ? Json(ev.classeCeci->nom) : Json(nullptr)},
              {"cela", ev.isCela ? Json(ev.cela.value_or("")) : Json(nullptr)},
              {"prepositionCela", ev.prepositionCela},
              {"quantiteCela", optionnel(ev.quantiteCela)},
              {"classeCela", ev.classeCela ? Json(ev.classeCela->nom) : Json(nullptr)}};
}

// Each check keeps its conditions together with the instructions to run as its result, in the
// order of the action's own list.
Json action(const Action& action) {
  Json verifications = Json::array();
  for (const auto& verification : action.verifications) {
    Json conditions = Json::array();
    for (const auto& condition : verification.conditions) conditions.push_back(conditionVersJson(condition));
    verifications.push_back(
        {{"conditions", conditions}, {"resultats", instructionsVersJson(verification.resultats)}});
  }
  return Json{{"infinitif", action.infinitif},
              {"prepositionCeci", optionnel(action.prepositionCeci)},
              {"ceci", action.ceci},
              {"prepositionCela", optionnel(action.prepositionCela)},
              {"cela", action.cela},
              {"cibleCeci", cible(action.cibleCeci)},
              {"cibleCela", cible(action.cibleCela)},
              {"synonymes", action.synonymes},
              {"simplifiee", action.simplifiee},
              {"verificationsBrutes", optionnel(action.verificationsBrutes)},
              {"verifications", verifications},
              {"instructionsBrutes", optionnel(action.instructionsBrutes)},
              {"instructions", instructionsVersJson(action.instructions)},
              {"instructionsFinalesBrutes", optionnel(action.instructionsFinalesBrutes)},
              {"instructionsFinales", instructionsVersJson(action.instructionsFinales)},
              {"ligne", action.ligne}};
}

}  // namespace

// Writes one of two shapes: a leaf has "condition", a node has "typeLienSousConditions" and
// "sousConditions", so a reader tells them apart by the key present. Both start with the link to
// the elder sibling. The recursion ends at leaves, or at a node without children, which gives an
// empty array. It stays outside the unnamed namespace because action calls it above this
// definition, through its earlier declaration.
Json conditionVersJson(const ConditionMulti& condition) {
  Json json{{"lienFrereAine", AnalyseurCondition::texteLien(condition.lienFrereAine)}};
  if (condition.condition) {
    const Condition& c = *condition.condition;
    json["condition"] = Json{{"sujet", groupeNominal(c.sujet)},
                             {"verbe", c.verbe},
                             {"negation", optionnel(c.negation)},
                             {"complement", optionnel(c.complement)},
                             {"sujetComplement", groupeNominal(c.sujetComplement)}};
  } else {
    Json sousConditions = Json::array();
    for (const auto& sous : condition.sousConditions) sousConditions.push_back(conditionVersJson(sous));
    json["typeLienSousConditions"] = AnalyseurCondition::texteLien(condition.typeLienSousConditions);
    json["sousConditions"] = sousConditions;
  }
  // Unlike the optional fields, this key is left out when there is no error, so readers must test
  // for its presence instead of for null.
  if (condition.nbErreurs > 0) json["erreurs"] = condition.erreurs;
  return json;
}

// A simple instruction becomes the record of its phrase; anything else becomes a "si" record whose
// two branches are converted by this same function, to whatever depth they are nested. A missing
// branch gives an empty array.
Json instructionsVersJson(const std::vector<Instruction>& instructions) {
  Json json = Json::array();
  for (const auto& instruction : instructions) {
    if (instruction.instruction) {
      json.push_back(elementsPhrase(*instruction.instruction));
    } else {
      json.push_back(
          {{"si", instruction.condition ? conditionVersJson(*instruction.condition) : Json(nullptr)},
           {"alors", instructionsVersJson(instruction.instructionsSiConditionVerifiee)},
           {"sinon", instructionsVersJson(instruction.instructionsSiConditionPasVerifiee)}});
    }
    // Both cases above have just appended an item, so back() is that item, and the line becomes
    // the last key of either shape.
    json.back()["ligne"] = instruction.ligne;
  }
  return json;
}

namespace {

// One member of the document. A list builds each of its items on its own, so that a writer can
// stream a large world one element at a time.
struct Membre {
  std::string nom;
  Json valeur;             // when `item` is null
  std::size_t taille = 0;  // items of a list
  // Called with an index below `taille`. An empty function marks a member whose `valeur` is
  // complete; `taille` is then not read, which is why "erreurs" can carry a full array with a size
  // of 0.
  std::function<Json(std::size_t)> item;
};

// The order of the push_back calls is the order of the members in the output. The functions stored
// here read the result through references, so the returned list must not outlive it.
std::vector<Membre> membres(const ResultatCompilation& resultat) {
  const Monde& monde = resultat.monde;
  // Keeps the special elements that aren't among the objects, so that none is written twice. If
  // the world's special list holds A and B and its objects hold B, "speciaux" lists A alone, and B
  // appears in "objets" with its category.
  std::vector<const ElementGenerique*> speciaux;
  for (const auto* special : monde.speciaux) {
    if (std::find(monde.objets.begin(), monde.objets.end(), special) == monde.objets.end()) {
      speciaux.push_back(special);
    }
  }
  const Parametres& p = resultat.parametres;
  std::vector<Membre> liste;
  liste.push_back({"format", "grivon-compilation", 0, nullptr});
  liste.push_back({"version", 1, 0, nullptr});
  // The messages as the command line prints them, then the same messages as records, errors first.
  liste.push_back({"erreurs", textesAvecLigne(resultat.erreurs), 0, nullptr});
  liste.push_back({"avertissements", textesAvecLigne(resultat.avertissements), 0, nullptr});
  const std::size_t nombreErreurs = resultat.erreurs.size();
  liste.push_back({"messages", nullptr, nombreErreurs + resultat.avertissements.size(),
                   [&resultat, nombreErreurs](std::size_t i) {
                     // One index runs over both lists. With 2 errors and 3 warnings the size is 5;
                     // index 1 is the second error and index 3 is warning 3 - 2 = 1, the second
                     // one.
                     return message(i < nombreErreurs ? resultat.erreurs[i]
                                                      : resultat.avertissements[i - nombreErreurs]);
                   }});
  liste.push_back(
      {"lieux", nullptr, monde.lieux.size(), [&monde](std::size_t i) { return element(*monde.lieux[i]); }});
  liste.push_back({"objets", nullptr, monde.objets.size(), [&monde](std::size_t i) {
                     Json json = element(*monde.objets[i]);
                     json["categorie"] = categorie(monde, monde.objets[i]);
                     return json;
                   }});
  // This list is local to membres, so the function takes a copy of it; a reference would dangle
  // once membres returns.
  liste.push_back(
      {"speciaux", nullptr, speciaux.size(), [speciaux](std::size_t i) { return element(*speciaux[i]); }});
  liste.push_back({"compteurs", nullptr, resultat.compteurs.size(),
                   [&resultat](std::size_t i) { return element(*resultat.compteurs[i]); }});
  // The parent is written by name, which keeps the list flat; a type without a parent gives null.
  liste.push_back({"types", nullptr, monde.classes.size(), [&monde](std::size_t i) {
                     const Classe& classe = *monde.classes[i];
                     return Json{{"nom", classe.nom},
                                 {"intitule", classe.intitule},
                                 {"parent", classe.parent ? Json(classe.parent->nom) : Json(nullptr)},
                                 {"niveau", classe.niveau},
                                 {"etats", classe.etats}};
                   }});
  liste.push_back({"regles", nullptr, resultat.regles.size(), [&resultat](std::size_t i) {
                     const Regle& regle = resultat.regles[i];
                     Json evenements = Json::array();
                     for (const auto& ev : regle.evenements) evenements.push_back(evenement(ev));
                     return Json{{"type", versTexte(regle.typeRegle)},
                                 {"intitule", Regle::regleIntitule(&regle)},
                                 {"evenements", std::move(evenements)},
                                 {"consequencesBrutes", regle.consequencesBrutes},
                                 {"instructions", instructionsVersJson(regle.instructions)},
                                 {"ligne", regle.ligne}};
                   }});
  liste.push_back({"actions", nullptr, resultat.actions.size(),
                   [&resultat](std::size_t i) { return action(resultat.actions[i]); }});
  liste.push_back({"aides", nullptr, resultat.aides.size(), [&resultat](std::size_t i) {
                     const Aide& aide = resultat.aides[i];
                     return Json{{"infinitif", aide.infinitif}, {"informations", aide.informations}};
                   }});
  liste.push_back({"parametres",
                   {{"activerAffichageSorties", p.activerAffichageSorties},
                    {"activerAffichageDirectionSorties", p.activerAffichageDirectionSorties},
                    {"activerAffichageLieuxInconnus", p.activerAffichageLieuxInconnus}},
                   0,
                   nullptr});
  return liste;
}

// A value printed with an indent of two, its lines after the first shifted by `decalage` spaces, as
// it appears at that depth of the whole document.
void ecrireValeur(std::ostream& sortie, const Json& valeur, std::size_t decalage) {
  // The library escapes line breaks inside strings, so each newline in this text belongs to the
  // layout and a margin can follow it without altering a value. The dump is complete before
  // anything is written: if it throws, as it does on invalid UTF-8, no part of this value reaches
  // the stream.
  const std::string texte = valeur.dump(2);
  const std::string marge = "\n" + std::string(decalage, ' ');
  std::size_t debut = 0;
  // With a shift of 4, an object holding one key is dumped with that key indented by 2 and its
  // closing brace by 0; they come out at 6 and 4. A number or a short string has no newline, skips
  // the loop and is written whole by the last call.
  for (std::size_t fin = texte.find('\n'); fin != std::string::npos; fin = texte.find('\n', debut)) {
    sortie.write(texte.data() + debut, static_cast<std::streamsize>(fin - debut));
    sortie << marge;
    debut = fin + 1;
  }
  sortie.write(texte.data() + debut, static_cast<std::streamsize>(texte.size() - debut));
}

}  // namespace

// Builds each list completely, so the whole world is held in memory as JSON;
// ecrireResultatCompilationJson gives the same text without that cost.
Json resultatCompilationVersJson(const ResultatCompilation& resultat) {
  Json document = Json::object();
  for (Membre& membre : membres(resultat)) {
    if (!membre.item) {
      // The list of members is a temporary owned by this loop, so its values can be moved out
      // instead of copied.
      document[membre.nom] = std::move(membre.valeur);
      continue;
    }
    Json liste = Json::array();
    for (std::size_t i = 0; i < membre.taille; ++i) liste.push_back(membre.item(i));
    document[membre.nom] = std::move(liste);
  }
  return document;
}

void ecrireResultatCompilationJson(std::ostream& sortie, const ResultatCompilation& resultat) {
  // The same text as the whole document printed with an indent of two, written item by item.
  sortie << "{";
  bool premier = true;
  for (const Membre& membre : membres(resultat)) {
    // The comma goes before each member except the first, so none trails after the last. Dumping
    // the name as JSON adds its quotes.
    sortie << (premier ? "\n  " : ",\n  ") << Json(membre.nom).dump() << ": ";
    premier = false;
    if (!membre.item) {
      ecrireValeur(sortie, membre.valeur, 2);
    } else if (membre.taille == 0) {
      // The library prints an empty array as [] on one line; without this case the brackets would
      // stand on two lines and the text would differ from the whole document's.
      sortie << "[]";
    } else {
      sortie << "[";
      for (std::size_t i = 0; i < membre.taille; ++i) {
        sortie << (i ? ",\n    " : "\n    ");
        // Items lie two levels deep, hence a shift of 4 against 2 for a direct value. Each item is
        // built, written and released before the next one.
        ecrireValeur(sortie, membre.item(i), 4);
      }
      sortie << "\n  ]";
    }
  }
  // No newline follows the closing brace, as in the library's own dump; a caller that wants one
  // adds it.
  sortie << "\n}";
}

}  // namespace grivon
