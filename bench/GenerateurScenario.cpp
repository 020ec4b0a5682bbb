/*
 * Writes the text of a scenario place by place until a number of lines or objects is reached,
 * counting what it declares on the way. genererScenario owns the result and gives it to an
 * Ecrivain, which appends lines, while ecrireLieu and ecrireAction add to the other counters of
 * the same result. Words are picked from fixed tables by the place number, with no random draw.
 * verbeDuLieu and commandeVersLieu repeat the same index formulas, so that a caller can play the
 * right commands in the generated world; both sides must change together.
 */
#include "GenerateurScenario.hpp"

#include <array>
#include <string_view>

namespace grivon::mesures {

namespace {

struct Nom {
  std::string_view nom;
  bool feminin;
};

// The things lying around, with their grammatical gender: "la pomme 12", "le vase 12".
constexpr std::array<Nom, 8> choses = {{{"vase", false},
                                        {"lampe", true},
                                        {"bougie", true},
                                        {"livre", false},
                                        {"assiette", true},
                                        {"carnet", false},
                                        {"bouteille", true},
                                        {"gobelet", false}}};
constexpr std::array<std::string_view, 6> couleurs = {"rouge", "verte", "bleue", "jaune", "noire", "blanche"};
// Verbs that the base library does not define: each one becomes an action of the scenario.
constexpr std::array<std::string_view, 16> verbes = {
    "sentir", "lécher", "goûter",  "caresser", "polir",  "gratter", "tordre",  "mordre",
    "cirer",  "peser",  "compter", "peindre",  "vernir", "laver",   "frotter", "agiter"};
// The exits that take the chain further: never back to an earlier place.
constexpr std::array<std::string_view, 3> directions = {"au nord de", "à l’est de", "en haut de"};
// Parallel to `directions`: the command at an index follows the exit at the same index. Reordering
// one table alone would send the player the wrong way.
constexpr std::array<std::string_view, 3> commandesDirections = {"aller au nord", "aller à l’est",
                                                                 "aller en haut"};

// Appends to a ScenarioGenere that it does not own and that must outlive it. The line count goes
// up once per call, so a text passed to ligne must hold no line break of its own.
class Ecrivain {
 public:
  explicit Ecrivain(ScenarioGenere& sortie) : s_(sortie) {}

  // One line of the scenario; a line holds at most one sentence or one instruction of a body.
  void ligne(const std::string& texte) {
    s_.texte += texte;
    s_.texte += '\n';
    ++s_.lignes;
  }

 private:
  ScenarioGenere& s_;
};

std::string article(const Nom& nom) {
  return nom.feminin ? "la " : "le ";
}

// Raises a plain ASCII first letter, "lécher" to "Lécher". Any other first byte, such as that of
// an accented letter in UTF-8, and the empty text are returned unchanged.
std::string majuscule(std::string texte) {
  if (!texte.empty() && texte[0] >= 'a' && texte[0] <= 'z')
    texte[0] = static_cast<char>(texte[0] - 'a' + 'A');
  return texte;
}

// Writes one complete action: its declaration, refusal checks, body, closing block and help. `s`
// is the result that `e` writes to, passed as well so that its action counter can be raised.
void ecrireAction(Ecrivain& e, std::string_view verbe, ScenarioGenere& s) {
  const std::string v(verbe);
  e.ligne("");
  e.ligne("SCÈNE \"" + v + "\".");
  e.ligne(v + " ceci est une action qui concerne un objet visible.");
  e.ligne("refuser " + v + " ceci:");
  // The semicolon keeps the refusal block open for the next check; the full stop on the following
  // line ends it.
  e.ligne("  si ceci est le joueur, dire \"Pardon ?\";");
  e.ligne("  si ceci n’est pas accessible, dire \"Je n’y ai pas accès.\".");
  e.ligne("exécuter " + v + " ceci:");
  e.ligne("  si ceci est un fruit:");
  e.ligne("    dire \"[Intitulé ceci] [v être ipr ceci] un peu collant[es ceci].\";");
  e.ligne("  sinonsi ceci est une personne:");
  e.ligne("    dire \"[Pronom ceci] [v se laisser ipr ceci] faire.\";");
  e.ligne("  sinon");
  // Reached by things that are neither fruit nor people. Losing "intact" is what makes a table's
  // description switch from "bien cirée" to "un peu rayée".
  e.ligne("    changer ceci n’est plus intact;");
  e.ligne("  fin si.");
  e.ligne("terminer " + v + " ceci:");
  e.ligne("  dire \"Vous avez fini de " + v + " [intitulé ceci].\".");
  e.ligne("L'aide pour l'action " + v + " est \"{*" + majuscule(v) + "*}{n}Essayer de " + v +
          " un objet. Ex: {-" + v + " {/pomme 1/}-}\".");
  ++s.actions;
}

// Writes place `i`, counted from 1, with its contents and rules. Sentences that begin with "Sa",
// "Son", "Il" or "Elle" speak of the element declared just before, so they cannot be moved away
// from it.
void ecrireLieu(Ecrivain& e, int i, ScenarioGenere& s) {
  const std::string n = std::to_string(i);
  const std::string salle = "la salle " + n;
  const Nom& chose = choses[static_cast<std::size_t>(i) % choses.size()];
  // Three further in a table of eight, so never the same word as `chose`: place 6 has a
  // "bouteille" (6) and a "lampe" (9 % 8 = 1). Both bear the place's number, and equal words would
  // declare one name twice.
  const Nom& autre = choses[static_cast<std::size_t>(i + 3) % choses.size()];
  const std::string_view couleur = couleurs[static_cast<std::size_t>(i) % couleurs.size()];
  // Counted from 0 here: place 1 takes "sentir", place 16 "agiter", and place 17 starts again with
  // "sentir".
  const std::string_view verbe = verbes[static_cast<std::size_t>(i - 1) % verbes.size()];
  const std::string v(verbe);

  e.ligne("");
  e.ligne("CHAPITRE \"salle " + n + "\".");
  // The first place has nothing before it to be linked to, so it is declared without an exit.
  if (i == 1) {
    e.ligne("La salle 1 est un lieu.");
  } else {
    // Place 2 takes index 2, "en haut de", and commandeVersLieu(2) gives "aller en haut" from the
    // same remainder.
    const std::string_view direction = directions[static_cast<std::size_t>(i) % directions.size()];
    e.ligne("La salle " + n + " est un lieu " + std::string(direction) + " la salle " +
            std::to_string(i - 1) + ".");
  }
  e.ligne("Sa description est \"Vous êtes dans la salle {/numéro " + n +
          "/}. [1ère fois]Une odeur de cire flotte ici.[puis]Rien n’a changé.[fin choix]\".");
  e.ligne("Son aperçu est \"On devine la salle " + n + " par là.\".");
  ++s.lieux;

  e.ligne("Le coffre " + n + " est un contenant ouvert dans " + salle + ".");
  e.ligne("Sa description est \"Un coffre {*solide*} marqué du chiffre " + n + ".\".");
  e.ligne("La pomme " + n + " est un fruit mangeable dans le coffre " + n + ".");
  e.ligne(
      "Sa description est \"[Intitulé ceci] à croquer, [si ceci est intact]intacte[sinon]entamée[fin "
      "si].\".");
  e.ligne("Sa couleur est \"" + std::string(couleur) + "\".");
  // Prices run from 1 to 50: place 49 gives 50 and place 50 comes back to 1.
  e.ligne("Son prix vaut " + std::to_string(i % 50 + 1) + ".");
  e.ligne("La table " + n + " est un support dans " + salle + ".");
  e.ligne("Sa description est \"Une table [si la table " + n +
          " est intacte]bien cirée[sinon]un peu rayée[fin si].\".");
  const std::string nomChose = std::string(chose.nom) + " " + n;
  e.ligne(majuscule(article(chose)) + nomChose + " est un objet décoratif sur la table " + n + ".");
  e.ligne(std::string(chose.feminin ? "Elle" : "Il") + " est fragile.");
  const std::string nomAutre = std::string(autre.nom) + " " + n;
  e.ligne(majuscule(article(autre)) + nomAutre + " est un objet dans " + salle + ".");
  e.ligne("Sa description est \"[au hasard]Rien de spécial.[ou]Un objet ordinaire.[fin choix]\".");
  e.ligne("La clé " + n + " est un objet dans le coffre " + n + ".");
  e.ligne("Le garde " + n + " est un homme dans " + salle + ".");
  e.ligne("Sa réaction concernant la pomme " + n + " est \"Elle est à moi !\".");
  e.ligne("Sa réaction est \"Le garde hoche la tête.\".");
  s.objets += 6;

  // Only the first sixteen places declare an action, one per verb. Later places reuse those verbs
  // in their rules; declaring them again would define the same action twice.
  if (i <= static_cast<int>(verbes.size())) ecrireAction(e, verbe, s);

  // This rule comes after the action, because its verb is one the scenario itself has to define.
  e.ligne("avant " + v + " la pomme " + n + ":");
  e.ligne("  si la pomme " + n + " est intacte:");
  e.ligne("    dire \"Elle a l’air fraîche.\";");
  e.ligne("  fin si.");
  e.ligne("après prendre la clé " + n + ":");
  e.ligne("  dire \"Une clé de plus : [intitulé ceci].\".");
  e.ligne("avant manger la pomme " + n + ":");
  e.ligne("  si le joueur se trouve dans la salle " + n + ", dire \"Le garde vous regarde de travers.\".");
  s.regles += 3;
}

}  // namespace

ScenarioGenere genererScenario(int lignesVisees, int objetsVises) {
  ScenarioGenere s;
  Ecrivain e(s);
  e.ligne("-- Scénario généré pour les mesures de Grivon.");
  e.ligne("Le titre du jeu est \"Mesures\".");
  e.ligne("L’auteur du jeu est \"Grivon\".");
  e.ligne("");
  e.ligne("PARTIE \"types\".");
  e.ligne("Un fruit est un objet.");
  e.ligne("Une couleur est une propriété.");
  e.ligne("");
  e.ligne("PARTIE \"monde\".");
  // The limits are tested after a whole place, so the text never stops in the middle of one and
  // may run past the number asked for. The closing section adds four more lines.
  for (int i = 1;; ++i) {
    ecrireLieu(e, i, s);
    if (lignesVisees > 0 && s.lignes >= lignesVisees) break;
    if (objetsVises > 0 && s.objets >= objetsVises) break;
    // With no limit at all, a single place is written; without this exit the loop would not end.
    if (lignesVisees <= 0 && objetsVises <= 0) break;
  }
  e.ligne("");
  e.ligne("PARTIE \"règles\".");
  e.ligne("avant commencer le jeu:");
  // Puts the player in the first place, the start of the chain that the commands of
  // commandeVersLieu follow.
  e.ligne("  changer le joueur se trouve dans la salle 1.");
  return s;
}

// Uses the index formula of ecrireLieu, so the verb returned is the one in that place's "avant"
// rule: 17 gives "sentir", as 1 does.
std::string verbeDuLieu(int i) {
  return std::string(verbes[static_cast<std::size_t>(i - 1) % verbes.size()]);
}

// `i` is the place to reach, not the one to leave: going from 4 to 5 takes 5 % 3 = 2, "aller en
// haut".
std::string commandeVersLieu(int i) {
  return std::string(commandesDirections[static_cast<std::size_t>(i) % commandesDirections.size()]);
}

}  // namespace grivon::mesures
