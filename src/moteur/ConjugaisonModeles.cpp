/*
 * Conjugates irregular verbs by analogy: a verb borrows the forms of a model and puts its own
 * beginning in place of the model's. An infinitive is first brought to its traditional spelling,
 * then matched to an entry, whole or by its ending, which names the model. What precedes the
 * model's "finale" in the verb becomes its stem, and the form and participle functions join to
 * that stem what the model's forms have after theirs. The tables are constant and are tied
 * together by names and byte lengths, so an entry, its model and the "finale" must agree with one
 * another.
 */
#include "moteur/ConjugaisonModeles.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "moteur/ConjugaisonTables.hpp"

namespace grivon::conjugaison {

namespace {

// Forms in the order ipr, iimp, ipas, ifus, cpr, spr, simp, each as 3ps then 3pp. An impersonal verb
// repeats its singular: "il faut" whatever the text speaks of.
constexpr ModeleConjugaison MODELES[] = {
    {"être",
     "être",
     {"est", "sont", "était", "étaient", "fut", "furent", "sera", "seront", "serait", "seraient", "soit",
      "soient", "fût", "fussent"},
     "été"},
    {"avoir",
     "avoir",
     {"a", "ont", "avait", "avaient", "eut", "eurent", "aura", "auront", "aurait", "auraient", "ait", "aient",
      "eût", "eussent"},
     "eu"},
    {"aller",
     "aller",
     {"va", "vont", "allait", "allaient", "alla", "allèrent", "ira", "iront", "irait", "iraient", "aille",
      "aillent", "allât", "allassent"},
     "allé"},
    {"envoyer",
     "envoyer",
     {"envoie", "envoient", "envoyait", "envoyaient", "envoya", "envoyèrent", "enverra", "enverront",
      "enverrait", "enverraient", "envoie", "envoient", "envoyât", "envoyassent"},
     "envoyé"},
    {"faire",
     "faire",
     {"fait", "font", "faisait", "faisaient", "fit", "firent", "fera", "feront", "ferait", "feraient",
      "fasse", "fassent", "fît", "fissent"},
     "fait"},
    {"dire",
     "dire",
     {"dit", "disent", "disait", "disaient", "dit", "dirent", "dira", "diront", "dirait", "diraient", "dise",
      "disent", "dît", "dissent"},
     "dit"},
    {"maudire",
     "maudire",
     {"maudit", "maudissent", "maudissait", "maudissaient", "maudit", "maudirent", "maudira", "maudiront",
      "maudirait", "maudiraient", "maudisse", "maudissent", "maudît", "maudissent"},
     "maudit"},
    {"suffire",
     "suffire",
     {"suffit", "suffisent", "suffisait", "suffisaient", "suffit", "suffirent", "suffira", "suffiront",
      "suffirait", "suffiraient", "suffise", "suffisent", "suffît", "suffissent"},
     "suffi"},
    {"circoncire",
     "circoncire",
     {"circoncit", "circoncisent", "circoncisait", "circoncisaient", "circoncit", "circoncirent",
      "circoncira", "circonciront", "circoncirait", "circonciraient", "circoncise", "circoncisent",
      "circoncît", "circoncissent"},
     "circoncis"},
    {"lire",
     "lire",
     {"lit", "lisent", "lisait", "lisaient", "lut", "lurent", "lira", "liront", "lirait", "liraient", "lise",
      "lisent", "lût", "lussent"},
     "lu"},
    {"écrire",
     "crire",
     {"écrit", "écrivent", "écrivait", "écrivaient", "écrivit", "écrivirent", "écrira", "écriront",
      "écrirait", "écriraient", "écrive", "écrivent", "écrivît", "écrivissent"},
     "écrit"},
    {"rire",
     "rire",
     {"rit", "rient", "riait", "riaient", "rit", "rirent", "rira", "riront", "rirait", "riraient", "rie",
      "rient", "rît", "rissent"},
     "ri"},
    {"conduire",
     "uire",
     {"conduit", "conduisent", "conduisait", "conduisaient", "conduisit", "conduisirent", "conduira",
      "conduiront", "conduirait", "conduiraient", "conduise", "conduisent", "conduisît", "conduisissent"},
     "conduit"},
    {"nuire",
     "nuire",
     {"nuit", "nuisent", "nuisait", "nuisaient", "nuisit", "nuisirent", "nuira", "nuiront", "nuirait",
      "nuiraient", "nuise", "nuisent", "nuisît", "nuisissent"},
     "nui"},
    {"luire",
     "luire",
     {"luit", "luisent", "luisait", "luisaient", "luisit", "luisirent", "luira", "luiront", "luirait",
      "luiraient", "luise", "luisent", "luisît", "luisissent"},
     "lui"},
    {"prendre",
     "prendre",
     {"prend", "prennent", "prenait", "prenaient", "prit", "prirent", "prendra", "prendront", "prendrait",
      "prendraient", "prenne", "prennent", "prît", "prissent"},
     "pris"},
    {"rendre",
     "re",
     {"rend", "rendent", "rendait", "rendaient", "rendit", "rendirent", "rendra", "rendront", "rendrait",
      "rendraient", "rende", "rendent", "rendît", "rendissent"},
     "rendu"},
    {"rompre",
     "re",
     {"rompt", "rompent", "rompait", "rompaient", "rompit", "rompirent", "rompra", "rompront", "romprait",
      "rompraient", "rompe", "rompent", "rompît", "rompissent"},
     "rompu"},
    {"vaincre",
     "cre",
     {"vainc", "vainquent", "vainquait", "vainquaient", "vainquit", "vainquirent", "vaincra", "vaincront",
      "vaincrait", "vaincraient", "vainque", "vainquent", "vainquît", "vainquissent"},
     "vaincu"},
    {"battre",
     "ttre",
     {"bat", "battent", "battait", "battaient", "battit", "battirent", "battra", "battront", "battrait",
      "battraient", "batte", "battent", "battît", "battissent"},
     "battu"},
    {"mettre",
     "mettre",
     {"met", "mettent", "mettait", "mettaient", "mit", "mirent", "mettra", "mettront", "mettrait",
      "mettraient", "mette", "mettent", "mît", "missent"},
     "mis"},
    // Also peindre and joindre: the vowel before "ndre" stays as it is.
    {"craindre",
     "ndre",
     {"craint", "craignent", "craignait", "craignaient", "craignit", "craignirent", "craindra", "craindront",
      "craindrait", "craindraient", "craigne", "craignent", "craignît", "craignissent"},
     "craint"},
    {"connaître",
     "aître",
     {"connaît", "connaissent", "connaissait", "connaissaient", "connut", "connurent", "connaîtra",
      "connaîtront", "connaîtrait", "connaîtraient", "connaisse", "connaissent", "connût", "connussent"},
     "connu"},
    {"naître",
     "naître",
     {"naît", "naissent", "naissait", "naissaient", "naquit", "naquirent", "naîtra", "naîtront", "naîtrait",
      "naîtraient", "naisse", "naissent", "naquît", "naquissent"},
     "né"},
    {"croître",
     "croître",
     {"croît", "croissent", "croissait", "croissaient", "crût", "crûrent", "croîtra", "croîtront",
      "croîtrait", "croîtraient", "croisse", "croissent", "crût", "crûssent"},
     "crû"},
    {"accroître",
     "croître",
     {"accroît", "accroissent", "accroissait", "accroissaient", "accrut", "accrurent", "accroîtra",
      "accroîtront", "accroîtrait", "accroîtraient", "accroisse", "accroissent", "accrût", "accrussent"},
     "accru"},
    {"plaire",
     "plaire",
     {"plaît", "plaisent", "plaisait", "plaisaient", "plut", "plurent", "plaira", "plairont", "plairait",
      "plairaient", "plaise", "plaisent", "plût", "plussent"},
     "plu"},
    {"taire",
     "taire",
     {"tait", "taisent", "taisait", "taisaient", "tut", "turent", "taira", "tairont", "tairait", "tairaient",
      "taise", "taisent", "tût", "tussent"},
     "tu"},
    // The simple past and the imperfect subjunctive are not in use: the stem of the present stands in.
    {"traire",
     "traire",
     {"trait", "traient", "trayait", "trayaient", "trayit", "trayirent", "traira", "trairont", "trairait",
      "trairaient", "traie", "traient", "trayît", "trayissent"},
     "trait"},
    {"boire",
     "boire",
     {"boit", "boivent", "buvait", "buvaient", "but", "burent", "boira", "boiront", "boirait", "boiraient",
      "boive", "boivent", "bût", "bussent"},
     "bu"},
    {"croire",
     "croire",
     {"croit", "croient", "croyait", "croyaient", "crut", "crurent", "croira", "croiront", "croirait",
      "croiraient", "croie", "croient", "crût", "crussent"},
     "cru"},
    {"vivre",
     "vivre",
     {"vit", "vivent", "vivait", "vivaient", "vécut", "vécurent", "vivra", "vivront", "vivrait", "vivraient",
      "vive", "vivent", "vécût", "vécussent"},
     "vécu"},
    {"suivre",
     "suivre",
     {"suit", "suivent", "suivait", "suivaient", "suivit", "suivirent", "suivra", "suivront", "suivrait",
      "suivraient", "suive", "suivent", "suivît", "suivissent"},
     "suivi"},
    {"conclure",
     "clure",
     {"conclut", "concluent", "concluait", "concluaient", "conclut", "conclurent", "conclura", "concluront",
      "conclurait", "concluraient", "conclue", "concluent", "conclût", "conclussent"},
     "conclu"},
    {"inclure",
     "clure",
     {"inclut", "incluent", "incluait", "incluaient", "inclut", "inclurent", "inclura", "incluront",
      "inclurait", "incluraient", "inclue", "incluent", "inclût", "inclussent"},
     "inclus"},
    {"résoudre",
     "soudre",
     {"résout", "résolvent", "résolvait", "résolvaient", "résolut", "résolurent", "résoudra", "résoudront",
      "résoudrait", "résoudraient", "résolve", "résolvent", "résolût", "résolussent"},
     "résolu"},
    {"dissoudre",
     "soudre",
     {"dissout", "dissolvent", "dissolvait", "dissolvaient", "dissolut", "dissolurent", "dissoudra",
      "dissoudront", "dissoudrait", "dissoudraient", "dissolve", "dissolvent", "dissolût", "dissolussent"},
     "dissous"},
    {"coudre",
     "coudre",
     {"coud", "cousent", "cousait", "cousaient", "cousit", "cousirent", "coudra", "coudront", "coudrait",
      "coudraient", "couse", "cousent", "cousît", "cousissent"},
     "cousu"},
    {"moudre",
     "moudre",
     {"moud", "moulent", "moulait", "moulaient", "moulut", "moulurent", "moudra", "moudront", "moudrait",
      "moudraient", "moule", "moulent", "moulût", "moulussent"},
     "moulu"},
    // Also tenir and every verb in -venir and -tenir.
    {"venir",
     "enir",
     {"vient", "viennent", "venait", "venaient", "vint", "vinrent", "viendra", "viendront", "viendrait",
      "viendraient", "vienne", "viennent", "vînt", "vinssent"},
     "venu"},
    // Also sortir, sentir, mentir and their compounds.
    {"partir",
     "tir",
     {"part", "partent", "partait", "partaient", "partit", "partirent", "partira", "partiront", "partirait",
      "partiraient", "parte", "partent", "partît", "partissent"},
     "parti"},
    {"dormir",
     "mir",
     {"dort", "dorment", "dormait", "dormaient", "dormit", "dormirent", "dormira", "dormiront", "dormirait",
      "dormiraient", "dorme", "dorment", "dormît", "dormissent"},
     "dormi"},
    {"servir",
     "vir",
     {"sert", "servent", "servait", "servaient", "servit", "servirent", "servira", "serviront", "servirait",
      "serviraient", "serve", "servent", "servît", "servissent"},
     "servi"},
    // Also couvrir, offrir, souffrir: "off" + "ert".
    {"ouvrir",
     "rir",
     {"ouvre", "ouvrent", "ouvrait", "ouvraient", "ouvrit", "ouvrirent", "ouvrira", "ouvriront", "ouvrirait",
      "ouvriraient", "ouvre", "ouvrent", "ouvrît", "ouvrissent"},
     "ouvert"},
    {"courir",
     "courir",
     {"court", "courent", "courait", "couraient", "courut", "coururent", "courra", "courront", "courrait",
      "courraient", "coure", "courent", "courût", "courussent"},
     "couru"},
    {"mourir",
     "mourir",
     {"meurt", "meurent", "mourait", "mouraient", "mourut", "moururent", "mourra", "mourront", "mourrait",
      "mourraient", "meure", "meurent", "mourût", "mourussent"},
     "mort"},
    {"acquérir",
     "quérir",
     {"acquiert", "acquièrent", "acquérait", "acquéraient", "acquit", "acquirent", "acquerra", "acquerront",
      "acquerrait", "acquerraient", "acquière", "acquièrent", "acquît", "acquissent"},
     "acquis"},
    {"cueillir",
     "cueillir",
     {"cueille", "cueillent", "cueillait", "cueillaient", "cueillit", "cueillirent", "cueillera",
      "cueilleront", "cueillerait", "cueilleraient", "cueille", "cueillent", "cueillît", "cueillissent"},
     "cueilli"},
    {"assaillir",
     "aillir",
     {"assaille", "assaillent", "assaillait", "assaillaient", "assaillit", "assaillirent", "assaillira",
      "assailliront", "assaillirait", "assailliraient", "assaille", "assaillent", "assaillît",
      "assaillissent"},
     "assailli"},
    {"fuir",
     "fuir",
     {"fuit", "fuient", "fuyait", "fuyaient", "fuit", "fuirent", "fuira", "fuiront", "fuirait", "fuiraient",
      "fuie", "fuient", "fuît", "fuissent"},
     "fui"},
    {"bouillir",
     "bouillir",
     {"bout", "bouillent", "bouillait", "bouillaient", "bouillit", "bouillirent", "bouillira", "bouilliront",
      "bouillirait", "bouilliraient", "bouille", "bouillent", "bouillît", "bouillissent"},
     "bouilli"},
    {"vêtir",
     "vêtir",
     {"vêt", "vêtent", "vêtait", "vêtaient", "vêtit", "vêtirent", "vêtira", "vêtiront", "vêtirait",
      "vêtiraient", "vête", "vêtent", "vêtît", "vêtissent"},
     "vêtu"},
    {"haïr",
     "haïr",
     {"hait", "haïssent", "haïssait", "haïssaient", "haït", "haïrent", "haïra", "haïront", "haïrait",
      "haïraient", "haïsse", "haïssent", "haït", "haïssent"},
     "haï"},
    {"voir",
     "voir",
     {"voit", "voient", "voyait", "voyaient", "vit", "virent", "verra", "verront", "verrait", "verraient",
      "voie", "voient", "vît", "vissent"},
     "vu"},
    {"prévoir",
     "prévoir",
     {"prévoit", "prévoient", "prévoyait", "prévoyaient", "prévit", "prévirent", "prévoira", "prévoiront",
      "prévoirait", "prévoiraient", "prévoie", "prévoient", "prévît", "prévissent"},
     "prévu"},
    {"pourvoir",
     "pourvoir",
     {"pourvoit", "pourvoient", "pourvoyait", "pourvoyaient", "pourvut", "pourvurent", "pourvoira",
      "pourvoiront", "pourvoirait", "pourvoiraient", "pourvoie", "pourvoient", "pourvût", "pourvussent"},
     "pourvu"},
    {"devoir",
     "devoir",
     {"doit", "doivent", "devait", "devaient", "dut", "durent", "devra", "devront", "devrait", "devraient",
      "doive", "doivent", "dût", "dussent"},
     "dû"},
    {"recevoir",
     "cevoir",
     {"reçoit", "reçoivent", "recevait", "recevaient", "reçut", "reçurent", "recevra", "recevront",
      "recevrait", "recevraient", "reçoive", "reçoivent", "reçût", "reçussent"},
     "reçu"},
    {"mouvoir",
     "mouvoir",
     {"meut", "meuvent", "mouvait", "mouvaient", "mut", "murent", "mouvra", "mouvront", "mouvrait",
      "mouvraient", "meuve", "meuvent", "mût", "mussent"},
     "mû"},
    // émouvoir and promouvoir: the participle has no circumflex.
    {"émouvoir",
     "mouvoir",
     {"émeut", "émeuvent", "émouvait", "émouvaient", "émut", "émurent", "émouvra", "émouvront", "émouvrait",
      "émouvraient", "émeuve", "émeuvent", "émût", "émussent"},
     "ému"},
    {"pouvoir",
     "pouvoir",
     {"peut", "peuvent", "pouvait", "pouvaient", "put", "purent", "pourra", "pourront", "pourrait",
      "pourraient", "puisse", "puissent", "pût", "pussent"},
     "pu"},
    {"savoir",
     "savoir",
     {"sait", "savent", "savait", "savaient", "sut", "surent", "saura", "sauront", "saurait", "sauraient",
      "sache", "sachent", "sût", "sussent"},
     "su"},
    {"vouloir",
     "vouloir",
     {"veut", "veulent", "voulait", "voulaient", "voulut", "voulurent", "voudra", "voudront", "voudrait",
      "voudraient", "veuille", "veuillent", "voulût", "voulussent"},
     "voulu"},
    {"valoir",
     "valoir",
     {"vaut", "valent", "valait", "valaient", "valut", "valurent", "vaudra", "vaudront", "vaudrait",
      "vaudraient", "vaille", "vaillent", "valût", "valussent"},
     "valu"},
    {"falloir",
     "falloir",
     {"faut", "faut", "fallait", "fallait", "fallut", "fallut", "faudra", "faudra", "faudrait", "faudrait",
      "faille", "faille", "fallût", "fallût"},
     "fallu"},
    {"pleuvoir",
     "pleuvoir",
     {"pleut", "pleuvent", "pleuvait", "pleuvaient", "plut", "plurent", "pleuvra", "pleuvront", "pleuvrait",
      "pleuvraient", "pleuve", "pleuvent", "plût", "plussent"},
     "plu"},
    // The traditional forms in -ied- and -ey-, the first ones dictionaries give.
    {"asseoir",
     "asseoir",
     {"assied", "asseyent", "asseyait", "asseyaient", "assit", "assirent", "assiéra", "assiéront",
      "assiérait", "assiéraient", "asseye", "asseyent", "assît", "assissent"},
     "assis"},
};

// Which model a verb follows: a whole infinitive, or with a leading "-" an ending that every verb having it
// shares (unless a longer listed ending or the verb itself is listed too).
constexpr std::pair<std::string_view, std::string_view> VERBES_DES_MODELES[] = {
    {"être", "être"},
    {"avoir", "avoir"},
    {"aller", "aller"},
    {"-envoyer", "envoyer"},
    {"-faire", "faire"},
    {"-dire", "dire"},
    {"maudire", "maudire"},
    {"suffire", "suffire"},
    {"circoncire", "circoncire"},
    {"-lire", "lire"},
    {"-crire", "écrire"},
    {"-rire", "rire"},
    {"-uire", "conduire"},
    {"-nuire", "nuire"},
    {"-luire", "luire"},
    {"-prendre", "prendre"},
    {"-re", "rendre"},
    {"-rompre", "rompre"},
    {"-vaincre", "vaincre"},
    {"-ttre", "battre"},
    {"-mettre", "mettre"},
    {"-indre", "craindre"},
    {"-aître", "connaître"},
    {"-naître", "naître"},
    {"-connaître", "connaître"},
    {"croître", "croître"},
    {"-croître", "accroître"},
    {"-plaire", "plaire"},
    {"taire", "taire"},
    {"-traire", "traire"},
    {"-boire", "boire"},
    {"croire", "croire"},
    {"-vivre", "vivre"},
    {"-suivre", "suivre"},
    {"-clure", "conclure"},
    {"-inclure", "inclure"},
    {"-soudre", "résoudre"},
    {"-dissoudre", "dissoudre"},
    {"-absoudre", "dissoudre"},
    {"-coudre", "coudre"},
    {"-moudre", "moudre"},
    {"-venir", "venir"},
    {"-tenir", "venir"},
    {"partir", "partir"},
    {"repartir", "partir"},
    {"départir", "partir"},
    {"sortir", "partir"},
    {"ressortir", "partir"},
    {"sentir", "partir"},
    {"ressentir", "partir"},
    {"repentir", "partir"},
    {"consentir", "partir"},
    {"pressentir", "partir"},
    {"mentir", "partir"},
    {"démentir", "partir"},
    {"dormir", "dormir"},
    {"endormir", "dormir"},
    {"rendormir", "dormir"},
    {"servir", "servir"},
    {"desservir", "servir"},
    {"resservir", "servir"},
    {"-ouvrir", "ouvrir"},
    {"-offrir", "ouvrir"},
    {"-souffrir", "ouvrir"},
    {"-courir", "courir"},
    {"mourir", "mourir"},
    {"-quérir", "acquérir"},
    {"-cueillir", "cueillir"},
    {"assaillir", "assaillir"},
    {"tressaillir", "assaillir"},
    {"défaillir", "assaillir"},
    {"-fuir", "fuir"},
    {"-bouillir", "bouillir"},
    {"-vêtir", "vêtir"},
    {"haïr", "haïr"},
    {"-voir", "voir"},
    {"prévoir", "prévoir"},
    {"pourvoir", "pourvoir"},
    {"devoir", "devoir"},
    {"-cevoir", "recevoir"},
    {"mouvoir", "mouvoir"},
    {"émouvoir", "émouvoir"},
    {"promouvoir", "émouvoir"},
    {"pouvoir", "pouvoir"},
    {"savoir", "savoir"},
    {"vouloir", "vouloir"},
    {"-valoir", "valoir"},
    {"falloir", "falloir"},
    {"pleuvoir", "pleuvoir"},
    {"-asseoir", "asseoir"},
};

// Entries refer to models by name, and this resolves the name by an exact comparison, accents
// included. A name with no model gives null, which modeleDuVerbe passes on as "no model", so a
// misspelt name in the entries would show up as a verb conjugated by the regular rules and not as
// an error. The pointer leads into a constant table and stays valid for the whole run.
const ModeleConjugaison* modeleNomme(std::string_view nom) {
  for (const ModeleConjugaison& modele : MODELES) {
    if (modele.nom == nom) return &modele;
  }
  return nullptr;
}

// The spelling without circumflex on the i ("disparaitre", "accroitre") is conjugated as the other.
std::string orthographeTraditionnelle(std::string_view infinitif) {
  // Only the end of the infinitive is looked at, and a verb already written with the circumflex
  // matches neither pair. The replacement is one byte longer than what it replaces, because "î"
  // takes two bytes in UTF-8, so the result has to be a new string and cannot be a view of the
  // argument.
  for (auto [nouvelle, traditionnelle] : {std::pair<std::string_view, std::string_view>{"aitre", "aître"},
                                          std::pair<std::string_view, std::string_view>{"oitre", "oître"}}) {
    if (infinitif.ends_with(nouvelle)) {
      // For "disparaitre", the five bytes of "aitre" are cut, leaving "dispar", and "aître" is
      // added. From here on the verb is treated as "disparaître", and its forms come out in that
      // spelling too: "disparaît".
      return std::string(infinitif.substr(0, infinitif.size() - nouvelle.size())) +
             std::string(traditionnelle);
    }
  }
  return std::string(infinitif);
}

// Finds the model in three steps whose order matters: the whole infinitive, then the list of verbs
// like finir, then the endings. Whole entries come first so that an exception beats the ending it
// shares: "maudire" has its own model although "-dire" would fit, and "prévoir" is kept away from
// "-voir".
const ModeleConjugaison* modeleParEntree(std::string_view infinitif) {
  // Entries with a leading "-" cannot match a plain infinitive in this pass. A verb such as
  // "venir", listed only as "-venir", is therefore found in the last pass, as its compounds are.
  for (const auto& [entree, modele] : VERBES_DES_MODELES) {
    if (entree == infinitif) return modeleNomme(modele);
  }
  // A verb conjugated like finir must not be caught by an ending below, so null is returned at
  // once and the regular rules take over. An infinitive present both here and among the whole
  // entries keeps its model, since that pass has already returned.
  if (dansListe2eGroupe(infinitif)) return nullptr;
  std::string_view meilleure;
  const ModeleConjugaison* trouve = nullptr;
  // The longest matching ending wins, whatever the order of the table. "reconnaître" ends in
  // "-re", "-aître", "-naître" and "-connaître"; the last is the longest, so it follows connaître
  // and not naître. In the same way "apprendre" follows prendre through "-prendre", while "-re"
  // alone would have made it follow rendre.
  for (const auto& [entree, modele] : VERBES_DES_MODELES) {
    // Whole infinitives are not endings: "partir" must not lend its model to "répartir", which
    // merely ends with the same letters.
    if (!entree.starts_with('-')) continue;
    const std::string_view fin = entree.substr(1);
    // Two different endings of the same verb cannot have the same length, so a tie only arises if
    // an ending is listed twice, and then the first one stays. The strict comparison also means
    // that a bare "-" would never be chosen.
    if (infinitif.ends_with(fin) && fin.size() > meilleure.size()) {
      meilleure = fin;
      trouve = modeleNomme(modele);
    }
  }
  // Null here means that no ending matched, as for "chanter", or that the chosen entry names a
  // model that is not in the table.
  return trouve;
}

// What the forms of a model keep after its own stem: "vient" of venir (stem "v") gives "ient".
std::string_view sansRadicalDuModele(const ModeleConjugaison& modele, std::string_view forme) {
  // The model's stem is measured, not stored: it is the length of "nom" less that of "finale", in
  // bytes. For "écrire" with "crire" that is 7 - 5 = 2, the two bytes of "é", so "écrivent" gives
  // "crivent" and "décrire" can make "décrivent". This holds only while "finale" is really the end
  // of "nom" and the forms begin with the same stem.
  const std::size_t radical = modele.nom.size() - modele.finale.size();
  // A form may be no longer than the stem: "rend" with the stem "rend" leaves nothing, and
  // "vendre" then gives "vend". The minimum keeps the start within the form, as substr throws
  // std::out_of_range beyond its end.
  return forme.substr(std::min(radical, forme.size()));
}

}  // namespace

// Splits an infinitive into a model and the verb's own stem. The reflexive pronoun has to be
// removed beforehand, as the callers in Conjugaison do: "se faire" would match "-faire" and keep
// "se " in its stem, so that every form would carry the pronoun. An empty result is not a failure;
// it sends the caller to the rules for regular verbs.
std::optional<VerbeSurModele> modeleDuVerbe(std::string_view infinitif) {
  const std::string verbe = orthographeTraditionnelle(infinitif);
  const ModeleConjugaison* modele = modeleParEntree(verbe);
  // The ending that found the model and the model's "finale" are separate texts and often differ:
  // "-tenir" leads to venir, whose "finale" is "enir". The verb must end with the "finale" too, or
  // cutting its length below would take away the wrong letters or run past the start of a short
  // verb.
  if (modele == nullptr || !verbe.ends_with(modele->finale)) return std::nullopt;
  // What is left may be empty, when the "finale" is the whole verb: "faire" has an empty stem,
  // while "refaire" has "re". For "peindre", which follows craindre, removing "ndre" leaves "pei",
  // and this is how the vowel of the verb itself survives.
  return VerbeSurModele{modele, verbe.substr(0, verbe.size() - modele->finale.size())};
}

// Gives the form for the third person singular or plural in a simple tense. Another person or an
// unlisted tense gives an empty result, never a nearby form, and the caller turns that into its
// message.
std::optional<std::string> formeSurModele(const VerbeSurModele& verbe, std::string_view temps,
                                          std::string_view personne) {
  // The rank is the place inside the pair of forms of one tense: 0 for the singular, 1 for the
  // plural.
  std::size_t rang = 0;
  if (personne == "3pp") {
    rang = 1;
  } else if (personne != "3ps") {
    return std::nullopt;
  }
  const auto trouve = std::find(TEMPS_DES_MODELES.begin(), TEMPS_DES_MODELES.end(), temps);
  if (trouve == TEMPS_DES_MODELES.end()) return std::nullopt;
  // The position of the tense in TEMPS_DES_MODELES serves as the index of its pair, so that list
  // and the forms of every model must keep the same order. Moving a tense in one without the other
  // would give forms of the wrong tense without any error.
  const auto indice = static_cast<std::size_t>(std::distance(TEMPS_DES_MODELES.begin(), trouve));
  // For "devenir" in "ifus" and "3pp" the index is 2 * 3 + 1 = 7, which is "viendront" in the
  // model venir. Without the model's stem "v" it leaves "iendront", and the verb's stem "dev"
  // makes "deviendront".
  return verbe.radical +
         std::string(sansRadicalDuModele(*verbe.modele, verbe.modele->formes[2 * indice + rang]));
}

std::string participeSurModele(const VerbeSurModele& verbe) {
  // The participle changes its stem just as the forms do: "pris" of prendre, whose stem is empty,
  // gives "entrepris" for "entreprendre", and "dissous" without "dis" gives "absous" for
  // "absoudre". It comes out in the masculine singular, and agreement is left to
  // accorderParticipe.
  return verbe.radical + std::string(sansRadicalDuModele(*verbe.modele, verbe.modele->participe));
}

std::span<const ModeleConjugaison> modeles() {
  // The span views the constant table itself, so nothing is copied and it stays valid for the
  // whole run.
  return MODELES;
}

std::span<const std::pair<std::string_view, std::string_view>> verbesDesModeles() {
  // The pairs are handed out as they are stored: an ending still has its leading "-", which a
  // reader must drop before comparing it with a verb, and the second text is the name of a model,
  // not the model itself. Several entries may share a model, as "sortir" and "mentir" do with
  // partir.
  return VERBES_DES_MODELES;
}

}  // namespace grivon::conjugaison
