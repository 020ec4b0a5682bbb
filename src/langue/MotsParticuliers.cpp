/*
 * Holds the fixed word lists behind the exceptions of French spelling and hands each one out as a
 * read-only view. The accessors compute nothing: they expose constant arrays, and searching them
 * is left to the caller. Words are stored with their accents and ligatures, so a text must keep
 * its own to match by plain comparison. A word may stand in several lists, as "houx" does among
 * the aspirated and the invariable ones, since each list answers a separate question.
 */
#include "langue/MotsParticuliers.hpp"

namespace grivon::mots_particuliers {

namespace {

// The usual nouns and adjectives with an aspirated h, with the words formed on them.
constexpr std::string_view H_ASPIRES[] = {
    "hache",    "hachette", "hachis",   "hachoir",    "haie",     "haillon",  "haine",    "haïr",
    "hâle",     "hall",     "halle",    "hallebarde", "halte",    "hamac",    "hameau",   "hampe",
    "hamster",  "hanche",   "handicap", "hangar",     "hanneton", "hanter",   "happer",   "harangue",
    "haras",    "harceler", "hardi",    "harde",      "hareng",   "hargne",   "haricot",  "harnais",
    "harpe",    "harpie",   "harpon",   "hasard",     "hâte",     "hauban",   "haubert",  "hausse",
    "haut",     "haute",    "hautbois", "hauteur",    "havre",    "havresac", "heaume",   "héler",
    "hennir",   "hérisson", "hernie",   "héron",      "héros",    "herse",    "hêtre",    "heurt",
    "heurtoir", "hibou",    "hideux",   "hiérarchie", "hisser",   "hochet",   "hockey",   "hollande",
    "homard",   "hongre",   "honte",    "honteux",    "hoquet",   "horde",    "hors",     "hotte",
    "houblon",  "houe",     "houille",  "houle",      "houlette", "houppe",   "housse",   "houx",
    "hublot",   "huche",    "huée",     "huer",       "huguenot", "huit",     "huitième", "hululer",
    "humer",    "hune",     "huppe",    "hurlement",  "hurler",   "hussard",  "hutte",    "hyène",
};

// The order is only roughly alphabetical: "voix" comes before "velours", and accented letters do
// not follow byte order. A binary search would miss words, so look them up by scanning. Entries
// are whole words, so "bois" says nothing of "sous-bois".
constexpr std::string_view INVARIABLES[] = {
    "abcès",    "ananas",    "anis",    "avis",    "bas",     "bois",     "bras",    "brebis",  "buis",
    "bus",      "cactus",    "cadenas", "canevas", "cas",     "cassis",   "châssis", "choix",   "colis",
    "compas",   "corps",     "cours",   "croix",   "débris",  "discours", "dos",     "fois",    "fracas",
    "gaz",      "glas",      "houx",    "index",   "iris",    "jus",      "lilas",   "lynx",    "marais",
    "mars",     "matelas",   "mois",    "nez",     "noix",    "os",       "ours",    "palais",  "paradis",
    "parcours", "pardessus", "pays",    "perdrix", "permis",  "poids",    "pois",    "pouls",   "prix",
    "puits",    "radis",     "relais",  "remords", "repas",   "riz",      "rubis",   "secours", "silex",
    "souris",   "succès",    "talus",   "tamis",   "tapis",   "tas",      "temps",   "tennis",  "vernis",
    "virus",    "vis",       "voix",    "velours", "verglas",
};

// The exceptions run both ways. Some words take an x or change their ending where most of their
// kind do not ("bijou", "travail"), while others take a plain s where their kind takes x ("bal"
// gives "bals", "pneu" gives "pneus"). The singular comes first in each pair, and pairs are
// grouped by kind of ending, not sorted.
constexpr FormesIrregulieres FORMES_IRREGULIERES[] = {
    {"bijou", "bijoux"},       {"caillou", "cailloux"},    {"chou", "choux"},
    {"genou", "genoux"},       {"hibou", "hiboux"},        {"joujou", "joujoux"},
    {"pou", "poux"},           {"bail", "baux"},           {"corail", "coraux"},
    {"émail", "émaux"},        {"soupirail", "soupiraux"}, {"travail", "travaux"},
    {"vantail", "vantaux"},    {"vitrail", "vitraux"},     {"bal", "bals"},
    {"carnaval", "carnavals"}, {"chacal", "chacals"},      {"festival", "festivals"},
    {"récital", "récitals"},   {"régal", "régals"},        {"pneu", "pneus"},
    {"bleu", "bleus"},         {"landau", "landaus"},      {"sarrau", "sarraus"},
    {"œil", "yeux"},           {"ciel", "cieux"},          {"aïeul", "aïeux"},
};

// "d" is listed with both the typographic and the straight apostrophe, because these entries are
// compared as written and a name may hold either.
constexpr std::string_view LIAISONS[] = {"de", "d’",  "d'", "du",   "des", "à",
                                         "au", "aux", "en", "sans", "pour"};

}  // namespace

// The view takes its length from the array, so adding a word needs no count to be updated. The
// array lasts as long as the program, so the view may be kept.
std::span<const std::string_view> hAspires() {
  return H_ASPIRES;
}

std::span<const std::string_view> invariables() {
  return INVARIABLES;
}

std::span<const FormesIrregulieres> formesIrregulieres() {
  return FORMES_IRREGULIERES;
}

std::span<const std::string_view> liaisonsNomComplement() {
  return LIAISONS;
}

}  // namespace grivon::mots_particuliers
