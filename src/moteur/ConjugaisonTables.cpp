/*
 * Holds the fixed data that conjugation looks up: auxiliary forms, regular endings and three verb
 * lists. Each table maps a tense code, a space and a person, such as "ipr 3ps", to a form or to an
 * ending that goes after a stem cut to suit it. The tables are built on first use and then shared
 * by reference, while the lists are constant arrays scanned for an exact match. Nothing here
 * changes case or strips a pronoun, so callers pass the bare infinitive as the lists spell it.
 */
#include "moteur/ConjugaisonTables.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <utility>

namespace grivon::conjugaison {

namespace {

// The position of a code decides which forms it gets: "ifus" is at index 3, so it takes forms 6
// and 7, "era" and "eront" for the verbs in -er. Moving a code without its pair would give one
// tense the forms of another.
constexpr std::array<std::string_view, 7> TEMPS_SIMPLES = {"ipr", "iimp", "ipas", "ifus",
                                                           "cpr", "spr",  "simp"};
// Each compound tense is paired with a simple form of the auxiliary: "ipqp", at index 1, gets
// "était" and "étaient". No code is shared with TEMPS_SIMPLES, so a simple tense finds nothing in
// an auxiliary table.
constexpr std::array<std::string_view, 7> TEMPS_COMPOSES = {"ipac", "ipqp", "ipaa", "ifua",
                                                            "cpa",  "spa",  "spqp"};

// The forms come in pairs, 3ps then 3pp, one pair per tense in the order of `temps`.
TableConjugaison table(const std::array<std::string_view, 7>& temps,
                       const std::array<std::string_view, 14>& formes) {
  // A std::array accepts fewer than fourteen initializers, so a forgotten form still compiles:
  // those after it move up one place and the last becomes empty.
  TableConjugaison resultat;
  for (std::size_t i = 0; i < temps.size(); ++i) {
    // The single space must match the key that cle builds in ConjugaisonRadical.cpp. Otherwise the
    // search in radicalPremierGroupe would miss, and manger would keep "mang" before "ait" instead
    // of taking "mange".
    resultat.emplace(std::string(temps[i]) + " 3ps", formes[2 * i]);
    resultat.emplace(std::string(temps[i]) + " 3pp", formes[2 * i + 1]);
  }
  return resultat;
}

TableConjugaison tableSimple(const std::array<std::string_view, 14>& formes) {
  return table(TEMPS_SIMPLES, formes);
}

// getGroupe asks this list before the models, so a verb found here is in the second group whatever
// model its ending might suggest. The whole word must match: "assortir" is listed, "sortir" is
// not. The search does not rely on the alphabetical order.
constexpr std::string_view VERBES_2E_GROUPE[] = {
    "abasourdir",  "abâtardir",  "abêtir",       "ablatir",     "abolir",      "abonnir",    "aboutir",
    "abréagir",    "abrutir",    "accomplir",    "accourcir",   "adoucir",     "affadir",    "affaiblir",
    "affermir",    "affranchir", "agir",         "agonir",      "agrandir",    "aguerrir",   "ahurir",
    "aigrir",      "alanguir",   "alentir",      "allégir",     "alourdir",    "alunir",     "amaigrir",
    "amatir",      "amerrir",    "ameublir",     "amincir",     "amoindrir",   "amollir",    "amortir",
    "anéantir",    "anoblir",    "anordir",      "aplanir",     "aplatir",     "appauvrir",  "appesantir",
    "applaudir",   "appointir",  "approfondir",  "arrondir",    "assagir",     "assainir",   "asservir",
    "assombrir",   "assortir",   "assoupir",     "assouplir",   "assourdir",   "assouvir",   "assujettir",
    "attendrir",   "atterrir",   "attiédir",     "avachir",     "avertir",     "aveulir",    "avilir",
    "bannir",      "barrir",     "bâtir",        "bénir",       "blanchir",    "blêmir",     "blettir",
    "bleuir",      "blondir",    "bondir",       "bouffir",     "brandir",     "bruir",      "brunir",
    "calmir",      "candir",     "catir",        "chancir",     "chauvir",     "chérir",     "choisir",
    "clapir",      "compatir",   "cônir",        "convertir",   "cotir",       "crépir",     "croupir",
    "débâtir",     "débleuir",   "décatir",      "décrépir",    "définir",     "défléchir",  "défleurir",
    "défraîchir",  "dégarnir",   "dégauchir",    "déglutir",    "dégourdir",   "dégrossir",  "déguerpir",
    "déjaunir",    "démaigrir",  "démolir",      "démunir",     "dénantir",    "dépérir",    "dépolir",
    "déraidir",    "dérougir",   "désemplir",    "désenlaidir", "désépaissir", "désétablir", "désinvestir",
    "désobéir",    "dessaisir",  "dessertir",    "désunir",     "déverdir",    "dévernir",   "divertir",
    "doucir",      "durcir",     "ébahir",       "éblouir",     "ébroudir",    "écatir",     "échampir",
    "éclaircir",   "écrouir",    "effleurir",    "élargir",     "élégir",      "embellir",   "emboutir",
    "embrunir",    "emplir",     "empuantir",    "enchérir",    "endolorir",   "endurcir",   "enforcir",
    "enfouir",     "engloutir",  "engourdir",    "enhardir",    "enlaidir",    "ennoblir",   "enrichir",
    "ensevelir",   "envahir",    "épaissir",     "épanouir",    "époutir",     "équarrir",   "estourbir",
    "établir",     "étourdir",   "étrécir",      "faiblir",     "farcir",      "finir",      "fléchir",
    "flétrir",     "fleurir",    "forcir",       "fouir",       "fourbir",     "fournir",    "fraîchir",
    "franchir",    "frémir",     "froidir",      "garantir",    "garnir",      "gauchir",    "gémir",
    "glapir",      "glatir",     "grandir",      "gravir",      "grossir",     "guérir",     "haïr",
    "havir",       "hennir",     "honnir",       "hourdir",     "huir",        "infléchir",  "interagir",
    "intervertir", "invertir",   "investir",     "jaillir",     "jaunir",      "jouir",      "languir",
    "lotir",       "louchir",    "maigrir",      "matir",       "mégir",       "meurtrir",   "mincir",
    "moisir",      "moitir",     "mollir",       "mugir",       "munir",       "mûrir",      "nantir",
    "noircir",     "nordir",     "nourrir",      "obéir",       "obscurcir",   "ourdir",     "pâlir",
    "pâtir",       "périr",      "pervertir",    "pétrir",      "polir",       "pourrir",    "préétablir",
    "prémunir",    "punir",      "rabonnir",     "rabougrir",   "raccourcir",  "racornir",   "radoucir",
    "raffermir",   "rafraîchir", "ragaillardir", "raidir",      "rajeunir",    "ralentir",   "ramollir",
    "rancir",      "raplatir",   "rapointir",    "rappointir",  "rassortir",   "ravilir",    "ravir",
    "réagir",      "réassortir", "rebâtir",      "reblanchir",  "rebondir",    "rechampir",  "reconvertir",
    "recrépir",    "redéfinir",  "redémolir",    "réfléchir",   "refleurir",   "refroidir",  "regarnir",
    "régir",       "regrossir",  "réinvestir",   "rejaillir",   "réjouir",     "rélargir",   "rembrunir",
    "remplir",     "renchérir",  "renformir",    "repolir",     "resalir",     "resplendir", "ressaisir",
    "ressurgir",   "resurgir",   "rétablir",     "retentir",    "rétrécir",    "rétroagir",  "réunir",
    "réussir",     "reverdir",   "revernir",     "roidir",      "rondir",      "rosir",      "rôtir",
    "rougir",      "rouir",      "roussir",      "roustir",     "rugir",       "saisir",     "salir",
    "saurir",      "serfouir",   "sertir",       "sévir",       "subir",       "subvertir",  "superfinir",
    "surenchérir", "surgir",     "surir",        "tarir",       "tartir",      "ternir",     "terrir",
    "tiédir",      "trahir",     "transir",      "travestir",   "unir",        "vagir",      "verdir",
    "vernir",      "vieillir",   "vioquir",      "vomir",       "vrombir",
};

// The verbs that take être; the last ones are those that dictionaries now give with être alone, and
// the compounds of the others.
constexpr std::string_view VERBES_AUXILIAIRE_ETRE[] = {
    "devenir",    "revenir",      "mourir",       "retourner", "sortir",   "partir",    "venir",
    "aller",      "naître",       "descendre",    "entrer",    "rentrer",  "tomber",    "rester",
    "arriver",    "monter",       "passer",       "décéder",   "échoir",   "repartir",  "retomber",
    "advenir",    "intervenir",   "parvenir",     "provenir",  "survenir", "ressortir", "apparaître",
    "apparaitre", "réapparaître", "réapparaitre", "redevenir", "renaître", "renaitre",  "redescendre",
    "remonter",   "repasser",     "éclore",
};

// Reflexive verbs whose pronoun is not the object of the verb ("elle se parle": she speaks to herself):
// their participle does not agree ("elles se sont parlé").
constexpr std::string_view VERBES_PRONOMINAUX_SANS_ACCORD[] = {
    "parler",   "sourire", "plaire", "déplaire",   "complaire", "nuire", "mentir", "ressembler",
    "succéder", "suffire", "rire",   "téléphoner", "demander",  "dire",  "écrire", "convenir",
};

// A template, so that arrays of different lengths can be passed without a size. Strings are
// compared byte by byte, so a word that differs by an accent or a capital is not found.
template <typename Liste>
bool contient(const Liste& liste, std::string_view mot) {
  // The WebAssembly standard library has no ranges algorithms yet.
  return std::find(std::begin(liste), std::end(liste), mot) != std::end(liste);
}

}  // namespace

// The local static is built once, during the first call, even with several threads, and lives
// until the program ends, so callers may keep the reference.
const TableConjugaison& auxiliaireEtre() {
  static const TableConjugaison formes =
      table(TEMPS_COMPOSES, {"est", "sont", "était", "étaient", "fut", "furent", "sera", "seront", "serait",
                             "seraient", "soit", "soient", "fût", "fussent"});
  return formes;
}

// Has the same keys as auxiliaireEtre, so one key serves for either table: "ipac 3pp" gives "ont"
// here and "sont" there.
const TableConjugaison& auxiliaireAvoir() {
  static const TableConjugaison formes =
      table(TEMPS_COMPOSES, {"a", "ont", "avait", "avaient", "eut", "eurent", "aura", "auront", "aurait",
                             "auraient", "ait", "aient", "eût", "eussent"});
  return formes;
}

// radicalPremierGroupe reads these endings to pick the stem: one that begins with a or â takes the
// softened stem, so manger gives "mange" + "ait" but "mang" + "èrent". Changing the first letter
// of an ending can therefore change the stem too.
const TableConjugaison& terminaisonsEr() {
  static const TableConjugaison formes =
      tableSimple({"e", "ent", "ait", "aient", "a", "èrent", "era", "eront", "erait", "eraient", "e", "ent",
                   "ât", "assent"});
  return formes;
}

// These endings fit the stems of radicalDeuxiemeGroupe, whose length varies with the tense: the
// simple past starts with i because its stem is "fin", while the future adds "ra" to "fini". The
// bare "t" serves twice, after "fini" in the present and after "finî" in the imperfect
// subjunctive.
const TableConjugaison& terminaisonsIr() {
  static const TableConjugaison formes =
      tableSimple({"t", "ssent", "ssait", "ssaient", "it", "irent", "ra", "ront", "rait", "raient", "sse",
                   "ssent", "t", "ssent"});
  return formes;
}

bool dansListe2eGroupe(std::string_view verbe) {
  return contient(VERBES_2E_GROUPE, verbe);
}

bool dansListeAuxiliaireEtre(std::string_view verbeMinuscule) {
  return contient(VERBES_AUXILIAIRE_ETRE, verbeMinuscule);
}

// Entries carry no pronoun: "parler" is found, "se parler" is not.
bool pronominalSansAccord(std::string_view verbeMinuscule) {
  return contient(VERBES_PRONOMINAUX_SANS_ACCORD, verbeMinuscule);
}

}  // namespace grivon::conjugaison
