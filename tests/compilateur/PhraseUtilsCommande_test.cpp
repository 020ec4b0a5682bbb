/*
 * Checks how a typed command is broken down into an infinitive, a subject, prepositions and
 * complements. Tables give the expected parts, which are put into the same record type as the
 * parser's result; both are rendered as text and the two texts are compared. The cases go from
 * single words through ordinary orders and longer nouns to dialogues, which are normalised more
 * strongly, and on to commands that must be refused. The last test puts the completion of
 * abbreviations in front of the same decomposition.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "compilateur/PhraseUtils.hpp"
#include "moteur/CommandesUtils.hpp"

namespace grivon {
namespace {

// There are two names for nothing because the table columns differ in type: RIEN fills a text
// column and AUCUN a noun group column.
const std::optional<std::string> RIEN = std::nullopt;
const std::optional<GroupeNominal> AUCUN = std::nullopt;

// The determinant is passed exactly as the parser should give it, with its trailing blank in "la "
// and without one in "l’". The comparison is on exact text, so a blank too many makes a case fail.
GroupeNominal gn(std::optional<std::string> determinant, std::string nom,
                 std::optional<std::string> epithete = std::nullopt) {
  return GroupeNominal{std::move(determinant), std::move(nom), std::move(epithete)};
}

// An absent text shows as ~ and an empty one as a pair of quotes, so the comparison can tell them
// apart.
std::string decrire(const std::optional<std::string>& texte) {
  return texte ? "\"" + *texte + "\"" : "~";
}

std::string decrire(const Boite<GroupeNominal>& groupe) {
  if (!groupe) return "~";
  return "(" + decrire(groupe->determinant) + " " + decrire(groupe->nom) + " " + decrire(groupe->epithete) +
         ")";
}

// Every field on one line, so that a failure shows the whole decomposition at once.
std::string decrire(const std::optional<ElementsPhrase>& e) {
  if (!e) return "pas de décomposition";
  return "infinitif " + decrire(e->infinitif) + ", préposition0 " + decrire(e->preposition0) + ", sujet " +
         decrire(e->sujet) + ", complément1 " + decrire(e->complement1) + ", préposition1 " +
         decrire(e->preposition1) + ", sujetComplement1 " + decrire(e->sujetComplement1) + ", verbe " +
         decrire(e->verbe) + ", négation " + decrire(e->negation);
}

// One row of a table: the typed command, then the parts expected from it. It has no column for a
// verb or a negation, but both are still compared, at the values a fresh ElementsPhrase gives
// them.
struct Decomposition {
  std::string commande;
  std::string infinitif;
  std::optional<std::string> preposition0;
  std::optional<GroupeNominal> sujet;
  std::optional<std::string> complement1;
  std::optional<std::string> preposition1;
  std::optional<GroupeNominal> sujetComplement1;
};

// Does not read the command itself, so a caller that needs only the expected parts may leave that
// field empty.
std::optional<ElementsPhrase> attendu(const Decomposition& d) {
  ElementsPhrase e;
  e.infinitif = d.infinitif;
  e.preposition0 = d.preposition0;
  e.sujet = d.sujet;
  e.complement1 = d.complement1;
  e.preposition1 = d.preposition1;
  e.sujetComplement1 = d.sujetComplement1;
  return e;
}

// Compares renderings rather than records, so that a mismatch prints both decompositions in full.
void verifier(const std::vector<Decomposition>& table) {
  for (const Decomposition& d : table) {
    SCOPED_TRACE(d.commande);
    EXPECT_EQ(decrire(PhraseUtils::decomposerCommande(d.commande)), decrire(attendu(d)));
  }
}

// These words are no infinitives, yet they take the infinitive's place, in lower case whatever was
// typed. "sorties Nord" gives "sorties" and the noun "Nord", whose capital stays.
TEST(PhraseUtilsCommande, MotsSpeciaux) {
  verifier({
      {"inventaire", "inventaire", RIEN, AUCUN, RIEN, RIEN, AUCUN},
      {"Inventaire", "inventaire", RIEN, AUCUN, RIEN, RIEN, AUCUN},
      {"position", "position", RIEN, AUCUN, RIEN, RIEN, AUCUN},
      // The second word is a bare noun, never split into determinant and noun.
      {"aide montrer", "aide", RIEN, gn(RIEN, "montrer"), RIEN, RIEN, AUCUN},
      {"sorties Nord", "sorties", RIEN, gn(RIEN, "Nord"), RIEN, RIEN, AUCUN},
  });
}

// A preposition right after the infinitive goes to preposition0, and its article is not restored:
// "aller au nord" gives "au" and a bare "nord". After "hors", "de la " is the determinant. A
// second complement is kept twice, raw in complement1 with its leading blank, and split in
// preposition1 and sujetComplement1: "mettre la clé dans le coffre" gives " dans le coffre", then
// "dans" and the group "le coffre".
TEST(PhraseUtilsCommande, InfinitifEtComplements) {
  verifier({
      {"regarder", "regarder", RIEN, AUCUN, RIEN, RIEN, AUCUN},
      {"prendre la pomme", "prendre", RIEN, gn("la ", "pomme"), RIEN, RIEN, AUCUN},
      // Only the infinitive is lower-cased.
      {"Prendre La Pomme", "prendre", RIEN, gn("La ", "Pomme"), RIEN, RIEN, AUCUN},
      {"aller au nord", "aller", "au", gn(RIEN, "nord"), RIEN, RIEN, AUCUN},
      {"aller à l’est", "aller", "à", gn("l’", "est"), RIEN, RIEN, AUCUN},
      {"aller hors de la maison", "aller", "hors", gn("de la ", "maison"), RIEN, RIEN, AUCUN},
      // The general pattern keeps the determinant as typed, straight apostrophe included.
      {"prendre l'épée", "prendre", RIEN, gn("l'", "épée"), RIEN, RIEN, AUCUN},
      {"examiner le coffre doré", "examiner", RIEN, gn("le ", "coffre", "doré"), RIEN, RIEN, AUCUN},
      {"mettre la clé dans le coffre", "mettre", RIEN, gn("la ", "clé"), " dans le coffre", "dans",
       gn("le ", "coffre")},
      {"ouvrir la porte avec la clé dorée", "ouvrir", RIEN, gn("la ", "porte"), " avec la clé dorée", "avec",
       gn("la ", "clé", "dorée")},
      {"déverrouiller la grille rouillée avec le passe", "déverrouiller", RIEN,
       gn("la ", "grille", "rouillée"), " avec le passe", "avec", gn("le ", "passe")},
      {"prendre la pomme et la poire", "prendre", RIEN, gn("la ", "pomme"), " et la poire", "et",
       gn("la ", "poire")},
      {"regarder le joueur", "regarder", RIEN, gn("le ", "joueur"), RIEN, RIEN, AUCUN},
      {"asseoir le joueur sur la chaise", "asseoir", RIEN, gn("le ", "joueur"), " sur la chaise", "sur",
       gn("la ", "chaise")},
      {"afficher l’aide pour montrer", "afficher", RIEN, gn("l’", "aide"), " pour montrer", "pour",
       gn(RIEN, "montrer")},
      // The dialogue verbs without a second complement fall to the general pattern.
      {"parler au capitaine", "parler", "au", gn(RIEN, "capitaine"), RIEN, RIEN, AUCUN},
      {"parler avec la reine", "parler", "avec", gn("la ", "reine"), RIEN, RIEN, AUCUN},
      {"interroger le garde", "interroger", RIEN, gn("le ", "garde"), RIEN, RIEN, AUCUN},
  });
}

// The decomposition has room for one second complement, which is what decides the length of the
// noun. In "poser la boîte à outils sur l’établi", the noun "boîte" would leave both "à outils"
// and "sur l’établi" to place, so the noun becomes "boîte à outils". In "examiner la boîte à
// outils" the short noun fits, and "à outils" is read as the complement.
TEST(PhraseUtilsCommande, NomsDeDeuxMots) {
  verifier({
      // One word is tried first: "de terre" reads as a second complement.
      {"prendre la pomme de terre", "prendre", RIEN, gn("la ", "pomme"), " de terre", "de",
       gn(RIEN, "terre")},
      // Unless the rest of the command needs the longer noun.
      {"prendre la pomme de terre dans le sac", "prendre", RIEN, gn("la ", "pomme de terre"), " dans le sac",
       "dans", gn("le ", "sac")},
      {"examiner la boîte à outils", "examiner", RIEN, gn("la ", "boîte"), " à outils", "à",
       gn(RIEN, "outils")},
      {"poser la boîte à outils sur l’établi", "poser", RIEN, gn("la ", "boîte à outils"), " sur l’établi",
       "sur", gn("l’", "établi")},
  });
}

// A number before a noun is its determinant, and otherwise a noun itself. A single zero is a
// quantity, as in "prendre 0 pomme", but a leading zero is not, so "composer 03 pommes" has "03"
// as its noun and "pommes" as its epithet.
TEST(PhraseUtilsCommande, Nombres) {
  verifier({
      // A quantity keeps its blank in the general pattern.
      {"prendre 3 pommes", "prendre", RIEN, gn("3 ", "pommes"), RIEN, RIEN, AUCUN},
      {"prendre 0 pomme", "prendre", RIEN, gn("0 ", "pomme"), RIEN, RIEN, AUCUN},
      {"jeter 12 cailloux dans le puits", "jeter", RIEN, gn("12 ", "cailloux"), " dans le puits", "dans",
       gn("le ", "puits")},
      // A number alone is a noun ("03" is no quantity).
      {"composer 1234", "composer", RIEN, gn(RIEN, "1234"), RIEN, RIEN, AUCUN},
      {"composer 03 pommes", "composer", RIEN, gn(RIEN, "03", "pommes"), RIEN, RIEN, AUCUN},
      {"taper 42 sur le clavier", "taper", RIEN, gn(RIEN, "42"), " sur le clavier", "sur",
       gn("le ", "clavier")},
      // In a dialogue, the quantity goes through the determinant table and loses its blank.
      {"demander 2 pommes au marchand", "demander", RIEN, gn("2", "pommes"), "marchand", "à",
       gn("le ", "marchand")},
      {"donner 1 pièce au passeur", "donner", RIEN, gn("1", "pièce"), "passeur", "à", gn("le ", "passeur")},
  });
}

// Dialogues come out in one shape whatever order was typed. With "parler" and "discuter" the
// interlocutor is the subject, preposition0 is "avec" even after "au", and the topic follows
// "concernant"; "interroger" and "questionner" do the same without preposition0. With "montrer",
// "donner" and "demander" the thing is the subject and the person follows "à". Contracted articles
// are resolved, so "du trésor" gives "le " and "des pommes" gives "les ". Unlike in the general
// pattern, complement1 is the bare noun, without article, epithet or leading blank.
TEST(PhraseUtilsCommande, Dialogues) {
  const auto leCapitaine = gn("le ", "capitaine");
  verifier({
      // Subject first, then "avec" and the interlocutor.
      {"parler du trésor avec le capitaine", "parler", "avec", leCapitaine, "trésor", "concernant",
       gn("le ", "trésor")},
      {"Parler du trésor avec le capitaine", "parler", "avec", leCapitaine, "trésor", "concernant",
       gn("le ", "trésor")},
      {"discuter de la pluie avec la fermière", "discuter", "avec", gn("la ", "fermière"), "pluie",
       "concernant", gn("la ", "pluie")},
      // Straight apostrophes are normalised in dialogues.
      {"parler d'un secret avec l'ermite", "parler", "avec", gn("l’", "ermite"), "secret", "concernant",
       gn("le ", "secret")},
      {"parler des pommes rouges avec le marchand ambulant", "parler", "avec",
       gn("le ", "marchand", "ambulant"), "pommes", "concernant", gn("les ", "pommes", "rouges")},
      // Interlocutor first, then "concernant", "à propos" or "sur" and the subject.
      {"parler avec le capitaine concernant le trésor perdu", "parler", "avec", leCapitaine, "trésor",
       "concernant", gn("le ", "trésor", "perdu")},
      {"parler au capitaine concernant le trésor", "parler", "avec", leCapitaine, "trésor", "concernant",
       gn("le ", "trésor")},
      {"discuter avec la sorcière à propos de la potion", "discuter", "avec", gn("la ", "sorcière"), "potion",
       "concernant", gn("la ", "potion")},
      {"parler à l’ermite bavard concernant la forêt", "parler", "avec", gn("l’", "ermite", "bavard"),
       "forêt", "concernant", gn("la ", "forêt")},
      {"discuter aux gardes sur la relève", "discuter", "avec", gn("les ", "gardes"), "relève", "concernant",
       gn("la ", "relève")},
      {"interroger magicienne concernant bague", "interroger", RIEN, gn(RIEN, "magicienne"), "bague",
       "concernant", gn(RIEN, "bague")},
      {"questionner la sorcière à propos du chaudron", "questionner", RIEN, gn("la ", "sorcière"), "chaudron",
       "concernant", gn("le ", "chaudron")},
      {"interroger l'aubergiste sur les voyageurs", "interroger", RIEN, gn("l’", "aubergiste"), "voyageurs",
       "concernant", gn("les ", "voyageurs")},
      // Something shown, given or asked for, then "à" and the interlocutor.
      {"montrer la clé au garde", "montrer", RIEN, gn("la ", "clé"), "garde", "à", gn("le ", "garde")},
      {"donner l’épée au forgeron", "donner", RIEN, gn("l’", "épée"), "forgeron", "à", gn("le ", "forgeron")},
      {"donner l'épée au forgeron", "donner", RIEN, gn("l’", "épée"), "forgeron", "à", gn("le ", "forgeron")},
      {"donner la pomme à la reine", "donner", RIEN, gn("la ", "pomme"), "reine", "à", gn("la ", "reine")},
      {"donner épée à forgeron", "donner", RIEN, gn(RIEN, "épée"), "forgeron", "à", gn(RIEN, "forgeron")},
      {"demander du pain au boulanger", "demander", RIEN, gn("le ", "pain"), "boulanger", "à",
       gn("le ", "boulanger")},
      {"demander une potion à l’apothicaire", "demander", RIEN, gn("une", "potion"), "apothicaire", "à",
       gn("l’", "apothicaire")},
      {"montrer la carte rouge au capitaine", "montrer", RIEN, gn("la ", "carte", "rouge"), "capitaine", "à",
       leCapitaine},
      // "parler" is also read by that pattern, and stays a dialogue about the thing.
      {"parler du trésor au capitaine", "parler", "avec", leCapitaine, "trésor", "concernant",
       gn("le ", "trésor")},
      // "à manger" is a noun and its epithet.
      {"demander à manger au garde", "demander", RIEN, gn(RIEN, "à", "manger"), "garde", "à",
       gn("le ", "garde")},
      // Read by the last dialogue pattern only: the infinitive and the word after it make the thing asked.
      {"demander à boire frais au barman", "demander", RIEN, gn(RIEN, "à boire", "frais"), "barman", "à",
       gn("le ", "barman")},
      {"donner à manger chaud à la louve", "donner", RIEN, gn(RIEN, "à manger", "chaud"), "louve", "à",
       gn("la ", "louve")},
  });
}

// A refusal is an absent result from both functions, not a record with empty fields. Blanks are
// neither trimmed nor collapsed on the way, so a caller has to pass a command without leading,
// trailing or doubled ones.
TEST(PhraseUtilsCommande, CommandesIllisibles) {
  const std::string cas[] = {
      "",
      "bonjour",
      "xyz la pomme",
      // "moi" alone is what completion leaves of "me": no verb.
      "moi",
      // Doubled or leading blanks break every pattern.
      "prendre  la pomme",
      "p  pomme",
      " prendre la pomme",
      "prendre la pomme ",
  };
  for (const std::string& commande : cas) {
    SCOPED_TRACE(commande);
    EXPECT_FALSE(PhraseUtils::decomposerCommande(commande).has_value());
    EXPECT_FALSE(PhraseUtils::getCommande(commande).has_value());
  }
}

// What the player types, completed then decomposed, as a turn does it.
TEST(PhraseUtilsCommande, CommandesAbregees) {
  // Paired by index with attendues: a new case goes at the same place in both arrays, or the loop
  // compares a command with another one's parts.
  const std::string abregees[] = {
      "p pomme", "a n", "e", "s’examiner", "? montrer", "i", "do épée à forgeron", "sortir de la maison"};
  // The first field is empty because attendu does not read it. "i" ends up as "afficher" with the
  // noun "inventaire", whereas the full word "inventaire" stands in the infinitive's place when it
  // is decomposed without completion. "sortir de la maison" splits "de" from "la ", unlike "aller
  // hors de la maison", which keeps "de la " together.
  const std::string attendues[] = {
      decrire(attendu({"", "prendre", RIEN, gn(RIEN, "pomme"), RIEN, RIEN, AUCUN})),
      decrire(attendu({"", "aller", "au", gn(RIEN, "nord"), RIEN, RIEN, AUCUN})),
      decrire(attendu({"", "aller", "à", gn("l’", "est"), RIEN, RIEN, AUCUN})),
      decrire(attendu({"", "examiner", RIEN, gn("le ", "joueur"), RIEN, RIEN, AUCUN})),
      decrire(
          attendu({"", "afficher", RIEN, gn("l’", "aide"), " pour montrer", "pour", gn(RIEN, "montrer")})),
      decrire(attendu({"", "afficher", RIEN, gn(RIEN, "inventaire"), RIEN, RIEN, AUCUN})),
      decrire(attendu({"", "donner", RIEN, gn(RIEN, "épée"), "forgeron", "à", gn(RIEN, "forgeron")})),
      decrire(attendu({"", "sortir", "de", gn("la ", "maison"), RIEN, RIEN, AUCUN})),
  };
  for (std::size_t i = 0; i < std::size(abregees); ++i) {
    SCOPED_TRACE(abregees[i]);
    // The completed text goes straight into the decomposition, so completion has to leave its
    // blanks right: a doubled or trailing one would be refused.
    const std::string complete = CommandesUtils::obtenirCommandeComplete(abregees[i]);
    EXPECT_EQ(decrire(PhraseUtils::decomposerCommande(complete)), attendues[i]);
  }
}

}  // namespace
}  // namespace grivon
