#include "moteur/ConjugaisonTables.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <utility>

namespace grivon::conjugaison {

namespace {

constexpr std::array<std::string_view, 7> TEMPS_SIMPLES = {"ipr", "iimp", "ipas", "ifus",
                                                           "cpr", "spr",  "simp"};
constexpr std::array<std::string_view, 7> TEMPS_COMPOSES = {"ipac", "ipqp", "ipaa", "ifua",
                                                            "cpa",  "spa",  "spqp"};

// The forms come in pairs, 3ps then 3pp, one pair per tense in the order of `temps`.
TableConjugaison table(const std::array<std::string_view, 7>& temps,
                       const std::array<std::string_view, 14>& formes) {
  TableConjugaison resultat;
  for (std::size_t i = 0; i < temps.size(); ++i) {
    resultat.emplace(std::string(temps[i]) + " 3ps", formes[2 * i]);
    resultat.emplace(std::string(temps[i]) + " 3pp", formes[2 * i + 1]);
  }
  return resultat;
}

TableConjugaison tableSimple(const std::array<std::string_view, 14>& formes) {
  return table(TEMPS_SIMPLES, formes);
}

struct VerbeIrregulier {
  std::string_view nom;
  TableConjugaison formes;
};

const std::array<VerbeIrregulier, 10>& verbesIrreguliers() {
  static const std::array<VerbeIrregulier, 10> verbes = {{
      {"avoir", tableSimple({"a", "ont", "avait", "avaient", "eut", "eurent", "aura", "auront", "aurait",
                             "auraient", "ait", "aient", "eût", "eussent"})},
      {"être", tableSimple({"est", "sont", "était", "étaient", "fut", "furent", "sera", "seront", "serait",
                            "seraient", "soit", "soient", "fût", "fussent"})},
      {"aller", tableSimple({"va", "vont", "allait", "allaient", "alla", "allèrent", "ira", "iront", "irait",
                             "iraient", "aille", "aillent", "allât", "allassent"})},
      {"attendre", tableSimple({"attend", "attendent", "attendait", "attendaient", "attendit", "attendirent",
                                "attendra", "attendront", "attendrait", "attendraient", "attende",
                                "attendent", "attendît", "attendissent"})},
      {"contenir", tableSimple({"contient", "contiennent", "contenait", "contenaient", "contint",
                                "continrent", "contiendra", "contiendront", "contiendrait", "contiendraient",
                                "contienne", "contiennent", "contînt", "continssent"})},
      {"couvrir", tableSimple({"couvre", "couvrent", "couvrait", "couvraient", "couvrit", "couvrirent",
                               "couvrira", "couvriront", "couvrirait", "couvriraient", "couvre", "couvrent",
                               "couvrît", "couvrissent"})},
      {"disparaître",
       tableSimple({"disparaît", "disparaissent", "disparaissait", "disparaissaient", "disparut",
                    "disparurent", "disparaîtra", "disparaîtront", "disparaîtrait", "disparaîtraient",
                    "disparaisse", "disparaissent", "disparût", "disparussent"})},
      {"ouvrir",
       tableSimple({"ouvre", "ouvrent", "ouvrait", "ouvraient", "ouvrit", "ouvrirent", "ouvrira", "ouvriront",
                    "ouvrirait", "ouvriraient", "ouvre", "ouvrent", "ouvrît", "ouvrissent"})},
      {"pouvoir",
       tableSimple({"peut", "peuvent", "pouvait", "pouvaient", "put", "purent", "pourra", "pourront",
                    "pourrait", "pourraient", "puisse", "puissent", "pût", "pussent"})},
      {"vivre", tableSimple({"vit", "vivent", "vivait", "vivaient", "vécut", "vécurent", "vivra", "vivront",
                             "vivrait", "vivraient", "vive", "vivent", "vécût", "vécussent"})},
  }};
  return verbes;
}

// The spellings under which a verb finds its table: the reflexive forms with either apostrophe, and
// disparaître without its circumflex.
constexpr std::pair<std::string_view, std::string_view> VARIANTES[] = {
    {"s’être", "être"},
    {"s'être", "être"},
    {"s’attendre", "attendre"},
    {"s'attendre", "attendre"},
    {"se contenir", "contenir"},
    {"se couvrir", "couvrir"},
    {"disparaitre", "disparaître"},
    {"s’ouvrir", "ouvrir"},
    {"s'ouvrir", "ouvrir"},
};

constexpr std::pair<std::string_view, std::string_view> PARTICIPES_IRREGULIERS[] = {
    {"courir", "couru"},
    {"accourir", "accouru"},
    {"concourir", "concouru"},
    {"parcourir", "parcouru"},
    {"tenir", "tenu"},
    {"appartenir", "appartenu"},
    {"contenir", "contenu"},
    {"entretenir", "entretenu"},
    {"maintenir", "maintenu"},
    {"obtenir", "obtenu"},
    {"retenir", "retenu"},
    {"soutenir", "soutenu"},
    {"venir", "venu"},
    {"convenir", "convenu"},
    {"devenir", "devenu"},
    {"parvenir", "parvenu"},
    {"prévenir", "prévenu"},
    {"revenir", "revenu"},
    {"souvenir", "souvenu"},
    {"vêtir", "vêtu"},
    {"asseoir", "assis"},
    {"avoir", "eu"},
    {"boire", "bu"},
    {"croire", "cru"},
    {"conclure", "conclu"},
    {"conduire", "conduit"},
    {"construire", "construit"},
    {"cuire", "cuit"},
    {"détruire", "détruit"},
    {"instruire", "instruit"},
    {"introduire", "introduit"},
    {"produire", "produit"},
    {"réduire", "réduit"},
    {"séduire", "séduit"},
    {"traduire", "traduit"},
    {"reconnaître", "reconnu"},
    {"apparaître", "apparu"},
    {"disparaître", "disparu"},
    {"paraître", "paru"},
    {"coudre", "cousu"},
    {"moudre", "moulu"},
    {"résoudre", "résolu"},
    {"craindre", "craint"},
    {"atteindre", "atteint"},
    {"contraindre", "contraint"},
    {"éteindre", "éteint"},
    {"feindre", "feint"},
    {"peindre", "peint"},
    {"plaindre", "plaint"},
    {"teindre", "teint"},
    {"décevoir", "déçu"},
    {"apercevoir", "aperçu"},
    {"concevoir", "conçu"},
    {"recevoir", "reçu"},
    {"devoir", "dû"},
    {"mouvoir", "mû"},
    {"rire", "ri"},
    {"sourire", "souri"},
    {"suffire", "suffi"},
    {"joindre", "joint"},
    {"rejoindre", "rejoint"},
    {"acquérir", "acquis"},
    {"conquérir", "conquis"},
    {"dire", "dit"},
    {"contredire", "contredit"},
    {"écrire", "écrit"},
    {"interdire", "interdit"},
    {"maudire", "maudit"},
    {"médire", "médit"},
    {"prédire", "prédit"},
    {"être", "été"},
    {"faire", "fait"},
    {"satisfaire", "satisfait"},
    {"falloir", "fallu"},
    {"valoir", "valu"},
    {"vouloir", "voulu"},
    {"lire", "lu"},
    {"élire", "élu"},
    {"mettre", "mis"},
    {"admettre", "admis"},
    {"omettre", "omis"},
    {"permettre", "permis"},
    {"promettre", "promis"},
    {"mourir", "mort"},
    {"naître", "né"},
    {"ouvrir", "ouvert"},
    {"couvrir", "couvert"},
    {"découvrir", "découvert"},
    {"offrir", "offert"},
    {"souffrir", "souffert"},
    {"plaire", "plu"},
    {"taire", "tu"},
    {"pleuvoir", "plu"},
    {"pouvoir", "pu"},
    {"savoir", "su"},
    {"voir", "vu"},
    {"entrevoir", "entrevu"},
    {"revoir", "revu"},
    {"prendre", "pris"},
    {"apprendre", "appris"},
    {"comprendre", "compris"},
    {"entreprendre", "entrepris"},
    {"surprendre", "surpris"},
    {"suivre", "suivi"},
    {"poursuivre", "poursuivi"},
    {"luire", "lui"},
    {"vivre", "vécu"},
    {"survivre", "survécu"},
};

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

constexpr std::string_view VERBES_AUXILIAIRE_ETRE[] = {
    "devenir", "revenir",    "mourir",    "retourner", "sortir",   "partir",    "venir",
    "aller",   "naître",     "descendre", "entrer",    "rentrer",  "tomber",    "rester",
    "arriver", "monter",     "passer",    "décéder",   "échoir",   "repartir",  "retomber",
    "advenir", "intervenir", "parvenir",  "provenir",  "survenir", "ressortir",
};

template <typename Liste>
bool contient(const Liste& liste, std::string_view mot) {
  // The WebAssembly standard library has no ranges algorithms yet.
  return std::find(std::begin(liste), std::end(liste), mot) != std::end(liste);
}

}  // namespace

const TableConjugaison& auxiliaireEtre() {
  static const TableConjugaison formes =
      table(TEMPS_COMPOSES, {"est", "sont", "était", "étaient", "fut", "furent", "sera", "seront", "serait",
                             "seraient", "soit", "soient", "fût", "fussent"});
  return formes;
}

const TableConjugaison& auxiliaireAvoir() {
  static const TableConjugaison formes =
      table(TEMPS_COMPOSES, {"a", "ont", "avait", "avaient", "eut", "eurent", "aura", "auront", "aurait",
                             "auraient", "ait", "aient", "eût", "eussent"});
  return formes;
}

const TableConjugaison& terminaisonsEr() {
  static const TableConjugaison formes =
      tableSimple({"e", "ent", "ait", "aient", "a", "èrent", "era", "eront", "erait", "eraient", "e", "ent",
                   "ât", "assent"});
  return formes;
}

const TableConjugaison& terminaisonsIr() {
  static const TableConjugaison formes =
      tableSimple({"t", "ssent", "ssait", "ssaient", "it", "irent", "ra", "ront", "rait", "raient", "sse",
                   "ssent", "t", "ssent"});
  return formes;
}

const TableConjugaison* tableVerbeIrregulier(std::string_view verbe) {
  for (const auto& [variante, nom] : VARIANTES) {
    if (verbe == variante) {
      verbe = nom;
      break;
    }
  }
  for (const VerbeIrregulier& irregulier : verbesIrreguliers()) {
    if (irregulier.nom == verbe) return &irregulier.formes;
  }
  return nullptr;
}

std::optional<std::string_view> participeIrregulier(std::string_view verbe) {
  for (const auto& [infinitif, participe] : PARTICIPES_IRREGULIERS) {
    if (infinitif == verbe) return participe;
  }
  return std::nullopt;
}

bool dansListe2eGroupe(std::string_view verbe) {
  return contient(VERBES_2E_GROUPE, verbe);
}

bool dansListeAuxiliaireEtre(std::string_view verbeMinuscule) {
  return contient(VERBES_AUXILIAIRE_ETRE, verbeMinuscule);
}

}  // namespace grivon::conjugaison
