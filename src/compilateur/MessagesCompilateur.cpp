/*
 * Holds the compiler's messages in one table and turns a code plus its values into a finished
 * message. creerMessage finds the entry through definitionMessage, takes the severity from it and
 * has remplirModele put the values into its French model. The table is a compile-time constant
 * indexed by the number of the code, so nothing has to be initialised before the first message,
 * and two static_asserts tie its order and its length to the enum. A new code therefore needs its
 * entry at the matching position in the same change.
 */
#include "compilateur/MessagesCompilateur.hpp"

#include <array>
#include <cstddef>

namespace grivon {
namespace {

using enum CodeMessage;
// The severity written in an entry is the one creerMessage copies into the message, so changing it
// here turns an error into a warning wherever that code is raised.
constexpr Gravite E = Gravite::erreur;
constexpr Gravite A = Gravite::avertissement;

// The texts are what authors have always read: tests compare them byte for byte, so they change only
// on purpose. Errors in a body start with {1}, the place of the body (see contexteBloc).
constexpr std::array tableMessages = {
    DefinitionMessage{phraseIncomprise, E, "phrase-incomprise", "{1}"},
    DefinitionMessage{guillemetOuvert, E, "guillemet-ouvert",
                      "guillemet ouvert mais jamais fermé : la suite du texte n’est pas analysée."},
    DefinitionMessage{commandesDeBaseAbsentes, E, "commandes-de-base-absentes",
                      "Le fichier « assets/modeles/commandes.gvn » n’a pas été trouvé. C’est le fichier qui "
                      "contient les commandes de bases."},
    DefinitionMessage{
        typeDescendDeLuiMeme, E, "type-descend-de-lui-meme",
        "Le type « {1} » descend de lui-même (par « {2} ») : il est rattaché au type « objet »."},
    DefinitionMessage{typeParentRedefini, E, "type-parent-redefini",
                      "Le type parent de « {1} » a été défini plusieurs fois. Seul le plus récent sera "
                      "conservé : « {2} »."},
    DefinitionMessage{evenementsRegle, E, "evenements-regle", "évènement(s) : {1}"},
    DefinitionMessage{typeRegle, E, "type-regle", "type règle : {1}"},
    DefinitionMessage{parametreInconnu, E, "parametre-inconnu",
                      "Activer/Désactiver : paramètre inconnu : « {1} »"},
    DefinitionMessage{lieuIciInconnu, E, "lieu-ici-inconnu",
                      "Il/Elle est ici : un « lieu » doit avoir été défini précédemment."},
    DefinitionMessage{elementIciInconnu, E, "element-ici-inconnu",
                      "Il/Elle est ici : un « élément » doit avoir été défini précédemment."},
    DefinitionMessage{motClePosition, E, "mot-cle-position",
                      "Il/Elle est iciDedansDessusDessous : mot clé non pris en charge : {1}"},
    DefinitionMessage{elementConcerneNonNominal, E, "element-concerne-non-nominal",
                      "l’élément concerné doit être un groupe nominal: {1}"},
    DefinitionMessage{sujetsReactionNonNominaux, E, "sujets-reaction-non-nominaux",
                      "réaction : les sujets doivent être des groupes nominaux: {1}"},
    DefinitionMessage{actionIntrouvable, E, "action-introuvable", "action pas trouvée : {1}"},
    DefinitionMessage{refusIncompris, E, "refus-incompris", "refuser : {1}"},
    DefinitionMessage{conditionIncomprise, E, "condition-incomprise", "condition : {1}"},
    DefinitionMessage{synonymeActionIntrouvable, E, "synonyme-action-introuvable",
                      "synonymes d’une action : action originale pas trouvée : {1}"},
    DefinitionMessage{synonymeNonVerbe, E, "synonyme-non-verbe",
                      "synonymes d’une action : le synonyme n’est pas un verbe : {1}"},
    DefinitionMessage{synonymeElementIntrouvable, E, "synonyme-element-introuvable",
                      "synonymes d’un élément du jeu : élément original pas trouvé : {1}"},
    DefinitionMessage{synonymeElementsMultiples, E, "synonyme-elements-multiples",
                      "synonymes d’un élément du jeu : plusieurs éléments trouvés pour : {1}"},
    DefinitionMessage{synonymeNonNominal, E, "synonyme-non-nominal",
                      "synonymes d’un élément du jeu : le synonyme n’est pas un groupe nominal : {1}"},
    DefinitionMessage{finSiManquant, E, "fin-si-manquant", "{1}fin si manquant ({2})."},
    DefinitionMessage{finSiOrphelin, E, "fin-si-orphelin", "{1}fin si orphelin."},
    DefinitionMessage{consequenceIncomprise, E, "consequence-incomprise", "{1}pas compris: « {2} »"},
    DefinitionMessage{siRapideImbrique, E, "si-rapide-imbrique",
                      "{1}Un si rapide (,) ne peut pas avoir un autre si pour conséquence."},
    DefinitionMessage{
        sinonsiApresSinon, E, "sinonsi-apres-sinon",
        "{1}Un sinonsi peut suivre un si ou un autre sinonsi mais pas un sinon car le sinon doit "
        "être le dernier cas."},
    DefinitionMessage{sinonsiOrphelin, E, "sinonsi-orphelin", "{1}sinonsi orphelin."},
    DefinitionMessage{sinonOrphelin, E, "sinon-orphelin", "{1}sinon orphelin."},
    DefinitionMessage{tropDeSiImbriques, E, "trop-de-si-imbriques", "{1}trop de si imbriqués ({2} au plus)."},
    DefinitionMessage{
        texteSansPoint, A, "texte-sans-point",
        "le texte entre guillemets qui précède n’est pas suivi d’un point : « {1} » est lu comme "
        "la suite de sa phrase, pas comme une phrase à part."},
    DefinitionMessage{
        baliseInconnue, A, "balise-inconnue",
        "la balise « {1} » n’est pas connue : le texte qui la suit, jusqu’à la balise suivante, "
        "ne sera pas affiché."},
    DefinitionMessage{positionInconnue, A, "position-inconnue",
                      "la position « {1} » ne nomme aucun lieu ni objet du jeu : « {2} » n’est placé nulle "
                      "part."},
    DefinitionMessage{genreElide, A, "genre-elide",
                      "« {1} » : l’article élidé ne dit pas le genre, qui est alors masculin ; écrivez « {1} "
                      "(f) » si le nom est féminin, ou « (m) » pour le confirmer."},
    DefinitionMessage{actionRemplacee, A, "action-remplacee",
                      "l’action « {1} » remplace celle des commandes de base."},
    DefinitionMessage{verbeInstructionInconnu, E, "verbe-instruction-inconnu",
                      "{1}l’instruction « {2} » commence par le verbe « {3} », qu’aucune instruction n’a : "
                      "les instructions commencent par {4}."},
    DefinitionMessage{conditionDeTexteIncomprise, A, "condition-de-texte-incomprise",
                      "la condition « {1} » n’est pas comprise : le texte qu’elle introduit ne sera jamais "
                      "affiché."},
    DefinitionMessage{
        executionIncomprise, E, "execution-incomprise",
        "{1}l’instruction « {2} » n’est pas comprise : « exécuter » est suivi de « l’action … », "
        "de « la commande \"…\" » ou de « réaction de ceci », « réaction de cela », « réaction de "
        "ceci à cela » ou « réaction de cela à ceci »."},
    DefinitionMessage{nombreIncompris, E, "nombre-incompris",
                      "« {2} » n’est pas un nombre écrit en chiffres (comme 12, -3, 0,5 ou 1 000) : {1} vaut "
                      "0."},
    DefinitionMessage{conteneursEnCycle, E, "conteneurs-en-cycle",
                      "« {1} » est placé dans « {2} », qui se trouve lui-même dans « {1} » : ils ne sont "
                      "dans aucun lieu et le joueur ne les trouvera jamais."},
    DefinitionMessage{caractereInvisible, E, "caractere-invisible",
                      "la phrase contient le caractère invisible {1} (après « {2} ») : remplacez-le par une "
                      "espace ordinaire ou retirez-le."},
    DefinitionMessage{clauseSansSi, A, "clause-sans-si",
                      "après « {1} », « {2} » est lu comme la suite de la condition qui précède (le même "
                      "sujet et le même verbe), pas comme une condition à part : écrivez « {1} si {2} »."},
    DefinitionMessage{operationInconnue, E, "operation-inconnue",
                      "{1}l’instruction « {2} » {3} une valeur, ce que « changer » ne sait pas faire : un "
                      "nombre change par « vaut », « augmente de » ou « diminue de »."},
};

// Each entry sits at the index of its code, so that a look-up is an index and a missing or misplaced
// entry fails the build.
constexpr bool tableDansLOrdre() {
  // Entry 0 must carry the code of value 0, entry 1 that of value 1, and so on. If the entry of
  // guillemetOuvert (1) were removed, index 1 would hold commandesDeBaseAbsentes (2) and the
  // function would return false.
  for (std::size_t i = 0; i < tableMessages.size(); ++i) {
    if (static_cast<std::size_t>(tableMessages[i].code) != i) return false;
  }
  return true;
}
static_assert(tableDansLOrdre(), "the table of messages follows the order of CodeMessage");
// The order check alone can't see entries missing at the end: without its last line, the table
// would still have each remaining entry at its own index. Comparing the size with the last code
// plus one covers that case, so dernierCodeMessage has to follow when a code is appended to the
// enum.
static_assert(tableMessages.size() == static_cast<std::size_t>(dernierCodeMessage) + 1,
              "every CodeMessage has its entry in the table");

}  // namespace

// Looks up by plain indexing, without a search; `code` must be one of the enumerators, which the
// two assertions above match to the entries. The reference points into the constant table, so it
// stays valid for the whole run and callers may keep it.
const DefinitionMessage& definitionMessage(CodeMessage code) {
  return tableMessages[static_cast<std::size_t>(code)];
}

// Copies the model in one pass and puts a value in place of each mark. With the model "{1}trop de
// si imbriqués ({2} au plus)." and the values "règle « ouvrir » : " and "8", the result is "règle
// « ouvrir » : trop de si imbriqués (8 au plus).". A value may be used several times, as {1} is in
// the model of genreElide. The result owns its characters, so the values need to live only until
// the call returns.
std::string remplirModele(std::string_view modele, std::initializer_list<std::string_view> valeurs) {
  std::string texte;
  texte.reserve(modele.size());
  for (std::size_t i = 0; i < modele.size(); ++i) {
    // A mark is exactly three bytes: an opening brace, one digit from 1 to 9 and a closing brace.
    // The bound on i + 2 is tested before the later bytes are read, so a brace near the end of the
    // model is copied as ordinary text, as are "{0}" and "{12}".
    const bool marque = modele[i] == '{' && i + 2 < modele.size() && modele[i + 2] == '}' &&
                        modele[i + 1] >= '1' && modele[i + 1] <= '9';
    if (!marque) {
      // Copying byte by byte keeps accented letters whole, since in UTF-8 no byte of a multi-byte
      // character equals a brace or a digit.
      texte += modele[i];
      continue;
    }
    // Marks count from 1 and values from 0: "{2}" gives rank 1, the second value. The test on the
    // digit has already excluded '0', so the subtraction can't go below zero.
    const auto rang = static_cast<std::size_t>(modele[i + 1] - '1');
    // A mark without a matching value disappears from the text instead of being printed; values
    // that no mark names are ignored.
    if (rang < valeurs.size()) texte += *(valeurs.begin() + rang);
    // Together with the loop's own increment this steps over the three bytes of the mark.
    i += 2;
  }
  return texte;
}

// The values are matched to the marks by position, so their order at the call must follow the
// numbers in the model: for finSiManquant, the place of the body comes first and the detail in
// parentheses second. The line is stored as given and isn't added to the text.
MessageCompilation creerMessage(CodeMessage code, int ligne,
                                std::initializer_list<std::string_view> valeurs) {
  const DefinitionMessage& definition = definitionMessage(code);
  return MessageCompilation{code, definition.gravite, ligne, remplirModele(definition.modele, valeurs)};
}

}  // namespace grivon
