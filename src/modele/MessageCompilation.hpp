#pragma once

#include <string>
#include <vector>

namespace grivon {

// An error stops the game from being trusted; a warning names what compiles but is most likely not what
// the author meant, and never changes the exit status.
enum class Gravite { erreur, avertissement };

// Every message the compiler can give. Its severity, its stable name and its French text are declared
// once, in the compiler's table (compilateur/MessagesCompilateur.cpp).
enum class CodeMessage {
  phraseIncomprise,
  guillemetOuvert,
  commandesDeBaseAbsentes,
  typeDescendDeLuiMeme,
  typeParentRedefini,
  evenementsRegle,
  typeRegle,
  parametreInconnu,
  lieuIciInconnu,
  elementIciInconnu,
  motClePosition,
  elementConcerneNonNominal,
  sujetsReactionNonNominaux,
  actionIntrouvable,
  refusIncompris,
  conditionIncomprise,
  synonymeActionIntrouvable,
  synonymeNonVerbe,
  synonymeElementIntrouvable,
  synonymeElementsMultiples,
  synonymeNonNominal,
  finSiManquant,
  finSiOrphelin,
  consequenceIncomprise,
  siRapideImbrique,
  sinonsiApresSinon,
  sinonsiOrphelin,
  sinonOrphelin,
  tropDeSiImbriques,
  texteSansPoint,
  baliseInconnue,
  positionInconnue,
  genreElide,
  actionRemplacee,
  verbeInstructionInconnu,
  conditionDeTexteIncomprise,
  executionIncomprise,
  nombreIncompris,
  conteneursEnCycle,
  caractereInvisible,
  clauseSansSi,
  operationInconnue,
};
// The last code of the table: the table and its test reach every code up to it.
constexpr CodeMessage dernierCodeMessage = CodeMessage::operationInconnue;

// One message of a compilation, as a record: the fronts alone decide how to show the line.
struct MessageCompilation {
  CodeMessage code = CodeMessage::phraseIncomprise;
  Gravite gravite = Gravite::erreur;
  int ligne = 0;      // the scenario line it names, 0 when it names none
  std::string texte;  // the message itself, without the line and without "attention : "

  bool operator==(const MessageCompilation&) const = default;
};

// The line on five digits and " : " ("00042 : "), empty for a message without a line; longer numbers keep
// their last five digits.
std::string prefixeLigne(int ligne);

// The message as the command line and the page show it: "00042 : La pomme mange le ver", and
// "00007 : attention : …" for a warning.
std::string texteAvecLigne(const MessageCompilation& message);
std::vector<std::string> textesAvecLigne(const std::vector<MessageCompilation>& messages);

}  // namespace grivon
