/*
 * Checks the third-person forms built by Conjugaison, mostly as tables of verb, tense code and
 * expected text. The tables in the first tests go through one helper, which asks for the singular
 * and the plural of each row; later tests cover the model table, the agreement of participles, the
 * verb groups, the choice of auxiliary and the messages for unsupported requests. Forms from
 * getConjugaigonVerbeRegulier carry no agreement, so gender and number of the participle are
 * checked through conjuguer and accorderParticipe instead. The tests share no fixture and can run
 * in any order.
 */
#include "moteur/Conjugaison.hpp"
#include "moteur/ConjugaisonModeles.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace grivon {
namespace {

// One row gives both persons of a tense, so a single entry leads to two checks. The verb may carry
// its own reflexive pronoun, as in "se laver", in which case the flag below stays false.
struct Forme {
  std::string verbe;
  std::string temps;
  std::string singulier;  // 3ps
  std::string pluriel;    // 3pp
  // Marks a bare infinitive as reflexive: "laver" with true expects "est lavé", the same as "se
  // laver" with false. The default lets ordinary rows leave it out.
  bool pronominal = false;
};

// Uses EXPECT rather than ASSERT, so a wrong singular does not hide the plural or the rows after
// it.
void verifierRegulier(const std::vector<Forme>& cas) {
  for (const Forme& forme : cas) {
    // The checks below sit on the same two lines for each row, so without this trace a failure
    // would not say which entry of the table it belongs to.
    SCOPED_TRACE(forme.verbe + " " + forme.temps);
    EXPECT_EQ(Conjugaison::getConjugaigonVerbeRegulier(forme.verbe, forme.temps, "3ps", forme.pronominal),
              forme.singulier);
    EXPECT_EQ(Conjugaison::getConjugaigonVerbeRegulier(forme.verbe, forme.temps, "3pp", forme.pronominal),
              forme.pluriel);
  }
}

// Seven simple tenses and seven compound ones. A compound tense pairs the auxiliary in a simple
// tense with the participle: "ipac" takes the present of avoir and gives "a parlé", "ipqp" takes
// the imperfect and gives "avait parlé".
TEST(Conjugaison, QuatorzeTempsDuPremierGroupe) {
  verifierRegulier({
      {"parler", "ipr", "parle", "parlent"},
      {"parler", "ipac", "a parlé", "ont parlé"},
      {"parler", "iimp", "parlait", "parlaient"},
      {"parler", "ipqp", "avait parlé", "avaient parlé"},
      {"parler", "ipas", "parla", "parlèrent"},
      {"parler", "ipaa", "eut parlé", "eurent parlé"},
      {"parler", "ifus", "parlera", "parleront"},
      {"parler", "ifua", "aura parlé", "auront parlé"},
      {"parler", "cpr", "parlerait", "parleraient"},
      {"parler", "cpa", "aurait parlé", "auraient parlé"},
      {"parler", "spr", "parle", "parlent"},
      {"parler", "spa", "ait parlé", "aient parlé"},
      {"parler", "simp", "parlât", "parlassent"},
      {"parler", "spqp", "eût parlé", "eussent parlé"},
  });
}

// Before a silent e the stem changes in one of three ways: the consonant doubles (appelle, jette),
// the e takes a grave accent (gèle, achète), or y becomes i (nettoie). The future and conditional
// follow too, except for stems in é: "céder" gives "cède" in the present but keeps its é in
// "cédera", whereas "lever" gives "lèvera".
TEST(Conjugaison, ChangementsDuRadicalDevantUnEMuet) {
  verifierRegulier({
      {"appeler", "ipr", "appelle", "appellent"},
      {"appeler", "ifus", "appellera", "appelleront"},
      {"geler", "ipr", "gèle", "gèlent"},
      {"geler", "cpr", "gèlerait", "gèleraient"},
      {"acheter", "ipr", "achète", "achètent"},
      {"acheter", "spr", "achète", "achètent"},
      {"jeter", "ipr", "jette", "jettent"},
      {"nettoyer", "ipr", "nettoie", "nettoient"},
      {"nettoyer", "ifus", "nettoiera", "nettoieront"},
      {"lever", "ipr", "lève", "lèvent"},
      {"lever", "ifus", "lèvera", "lèveront"},
      {"céder", "ipr", "cède", "cèdent"},
      {"céder", "ifus", "cédera", "céderont"},
      {"régler", "spr", "règle", "règlent"},
      // Nothing to change: two consonants, or no e before the consonant.
      {"fermer", "ipr", "ferme", "ferment"},
      {"entrer", "ipr", "entre", "entrent"},
      {"créer", "ipr", "crée", "créent"},
      // A y after e stays; an e after another vowel is part of it.
      {"grasseyer", "ipr", "grasseye", "grasseyent"},
      {"briefer", "ifus", "briefera", "brieferont"},
      {"inquiéter", "ipr", "inquiète", "inquiètent"},
  });
}

// Counterpart of the previous test with mostly the same verbs. Endings that start with a or è, and
// the participle in é, contain no silent e right after the stem, so "appeler" keeps one l in
// "appelait" and "geler" keeps its plain e in "gelèrent".
TEST(Conjugaison, RadicalInchangeHorsDuEMuet) {
  verifierRegulier({
      {"appeler", "iimp", "appelait", "appelaient"},
      {"geler", "ipas", "gela", "gelèrent"},
      {"jeter", "simp", "jetât", "jetassent"},
      {"nettoyer", "iimp", "nettoyait", "nettoyaient"},
      {"lever", "iimp", "levait", "levaient"},
      {"appeler", "ipac", "a appelé", "ont appelé"},
      {"acheter", "ipac", "a acheté", "ont acheté"},
      {"nettoyer", "ipac", "a nettoyé", "ont nettoyé"},
      {"céder", "ipac", "a cédé", "ont cédé"},
  });
}

// The spelling depends on the first letter of the ending. Before a, "manger" inserts an e
// (mangeait) and "commencer" turns c into ç (commençait); before e, è or é nothing is needed,
// hence "mangèrent" and "commencé". Both sides appear within one tense: "mangea" but "mangèrent".
TEST(Conjugaison, GEtCGardentLeurSonDevantA) {
  verifierRegulier({
      {"manger", "ipr", "mange", "mangent"},
      {"manger", "iimp", "mangeait", "mangeaient"},
      {"manger", "ipas", "mangea", "mangèrent"},
      {"manger", "simp", "mangeât", "mangeassent"},
      {"commencer", "iimp", "commençait", "commençaient"},
      {"commencer", "ipas", "commença", "commencèrent"},
      {"commencer", "ipac", "a commencé", "ont commencé"},
  });
}

// Several forms coincide here: "finit" is both present and simple past, and "finissent" is the
// plural of "ipr", "spr" and "simp". The other person of the row tells them apart: the singulars
// of those three are "finit", "finisse" and "finît", and the plurals of "ipr" and "ipas" are
// "finissent" and "finirent".
TEST(Conjugaison, DeuxiemeGroupe) {
  verifierRegulier({
      {"finir", "ipr", "finit", "finissent"},
      {"finir", "iimp", "finissait", "finissaient"},
      {"finir", "ipas", "finit", "finirent"},
      {"finir", "ifus", "finira", "finiront"},
      {"finir", "cpr", "finirait", "finiraient"},
      {"finir", "spr", "finisse", "finissent"},
      {"finir", "simp", "finît", "finissent"},
      {"finir", "ipac", "a fini", "ont fini"},
      {"réfléchir", "ipr", "réfléchit", "réfléchissent"},
      {"réussir", "spqp", "eût réussi", "eussent réussi"},
  });
}

// The participle stays in the masculine singular even after a plural auxiliary, as in "sont
// tombé", because this function receives neither gender nor a request to agree. The same verb
// through conjuguer gives "sont tombés". The tense rows also cover être itself, from "est" to
// "fussent".
TEST(Conjugaison, AuxiliaireEtre) {
  verifierRegulier({
      {"tomber", "ipac", "est tombé", "sont tombé"},
      {"tomber", "ipqp", "était tombé", "étaient tombé"},
      {"tomber", "ipaa", "fut tombé", "furent tombé"},
      {"tomber", "ifua", "sera tombé", "seront tombé"},
      {"tomber", "cpa", "serait tombé", "seraient tombé"},
      {"tomber", "spa", "soit tombé", "soient tombé"},
      {"tomber", "spqp", "fût tombé", "fussent tombé"},
      {"partir", "ipac", "est parti", "sont parti"},
      {"aller", "ipac", "est allé", "sont allé"},
      {"venir", "ifua", "sera venu", "seront venu"},
      {"naître", "ipac", "est né", "sont né"},
      {"mourir", "ipac", "est mort", "sont mort"},
      {"décéder", "ipac", "est décédé", "sont décédé"},
      {"ressortir", "ipqp", "était ressorti", "étaient ressorti"},
      {"sortir", "ipac", "est sorti", "sont sorti"},
  });
}

// A verb counts as reflexive through the flag or through a leading "se ", "s’" or "s'", with
// either apostrophe. The returned text leaves the pronoun out: "s’asseoir" gives "est assis", so
// the caller has to place it. "ouvrir" takes être here only because of the flag; without it the
// next test expects "a ouvert".
TEST(Conjugaison, VerbesPronominauxAvecEtre) {
  verifierRegulier({
      {"laver", "ipac", "est lavé", "sont lavé", true},
      {"se laver", "ipac", "est lavé", "sont lavé"},
      {"s’asseoir", "ipac", "est assis", "sont assis"},
      {"s'ouvrir", "cpa", "serait ouvert", "seraient ouvert"},
      {"ouvrir", "ipac", "est ouvert", "sont ouvert", true},
  });
}

// Mixes participles that change the stem (pris, vécu, dû) with plain ones (dormi, vendu), so that
// a special case cannot spill over to its neighbours. "apparaître" takes être while "disparaître"
// takes avoir, although both follow the same ending, which shows that the auxiliary is chosen
// apart from the participle.
TEST(Conjugaison, ParticipesIrreguliersEtTroisiemeGroupe) {
  verifierRegulier({
      {"prendre", "ipac", "a pris", "ont pris"},
      {"être", "ipac", "a été", "ont été"},
      {"avoir", "ipac", "a eu", "ont eu"},
      {"courir", "ipac", "a couru", "ont couru"},
      {"devoir", "ipaa", "eut dû", "eurent dû"},
      {"ouvrir", "ipac", "a ouvert", "ont ouvert"},
      {"disparaître", "ipac", "a disparu", "ont disparu"},
      {"vivre", "ipac", "a vécu", "ont vécu"},
      {"contenir", "ipac", "a contenu", "ont contenu"},
      {"dormir", "ipac", "a dormi", "ont dormi"},
      {"vendre", "ipac", "a vendu", "ont vendu"},
      {"connaître", "ipac", "a connu", "ont connu"},
      {"reprendre", "ipac", "a repris", "ont repris"},
      {"apparaître", "ipac", "est apparu", "sont apparu"},
      {"haïr", "ipac", "a haï", "ont haï"},
      {"émouvoir", "ipac", "a ému", "ont ému"},
  });
}

// Third-group verbs follow their conjugation model, prefixed verbs included.
TEST(Conjugaison, VerbesSurUnModele) {
  // A prefixed verb keeps its prefix in front of the form of its model: "reprendre" gives "re" +
  // "prit". A shared ending is not enough, though: "partir" gives "part", but "répartir" gives
  // "répartit". "falloir" has no plural of its own, so both persons expect "faut".
  verifierRegulier({
      {"venir", "ipr", "vient", "viennent"},
      {"prendre", "ipr", "prend", "prennent"},
      {"faire", "ipr", "fait", "font"},
      {"dire", "ipr", "dit", "disent"},
      {"voir", "ipr", "voit", "voient"},
      {"mettre", "ipr", "met", "mettent"},
      {"partir", "ipr", "part", "partent"},
      {"reprendre", "ipas", "reprit", "reprirent"},
      {"devenir", "ifus", "deviendra", "deviendront"},
      {"soutenir", "spr", "soutienne", "soutiennent"},
      {"apparaître", "ipr", "apparaît", "apparaissent"},
      {"reconnaître", "ipas", "reconnut", "reconnurent"},
      {"renaître", "ipas", "renaquit", "renaquirent"},
      {"peindre", "iimp", "peignait", "peignaient"},
      {"joindre", "ipr", "joint", "joignent"},
      {"écrire", "iimp", "écrivait", "écrivaient"},
      {"décrire", "simp", "décrivît", "décrivissent"},
      {"sourire", "ipr", "sourit", "sourient"},
      {"conduire", "ipas", "conduisit", "conduisirent"},
      {"recevoir", "ipr", "reçoit", "reçoivent"},
      {"apercevoir", "ipas", "aperçut", "aperçurent"},
      {"s’asseoir", "ifus", "assiéra", "assiéront"},
      {"haïr", "ipr", "hait", "haïssent"},
      {"haïr", "ipas", "haït", "haïrent"},
      {"falloir", "ipr", "faut", "faut"},
      {"envoyer", "ifus", "enverra", "enverront"},
      {"rendre", "ipr", "rend", "rendent"},
      {"rompre", "ipr", "rompt", "rompent"},
      {"vaincre", "ipr", "vainc", "vainquent"},
      {"offrir", "ipr", "offre", "offrent"},
      {"courir", "cpr", "courrait", "courraient"},
      {"cueillir", "ifus", "cueillera", "cueilleront"},
      {"s’enfuir", "iimp", "enfuyait", "enfuyaient"},
      {"se repentir", "ipr", "repent", "repentent"},
      {"circoncire", "ipr", "circoncit", "circoncisent"},
      // The spelling without circumflex is conjugated with it, as the verb is usually printed.
      {"disparaitre", "ipr", "disparaît", "disparaissent"},
      // A verb in -ir that no model claims is conjugated like finir.
      {"répartir", "ipr", "répartit", "répartissent"},
  });
}

// A model's name is a stem followed by its ending, and its forms and participle must begin with
// that same stem. A form that does not would break the split between the part that stays and the
// part that varies.
TEST(Conjugaison, ModelesBienFormes) {
  for (const conjugaison::ModeleConjugaison& modele : conjugaison::modeles()) {
    SCOPED_TRACE(std::string(modele.nom));
    // Has to hold before the subtraction on the next line: with an ending longer than the name,
    // the unsigned difference would wrap around and the stem would become the whole name. As an
    // ASSERT it ends the test at the first such model.
    ASSERT_TRUE(modele.nom.ends_with(modele.finale));
    const std::string_view radical = modele.nom.substr(0, modele.nom.size() - modele.finale.size());
    for (std::string_view forme : modele.formes) EXPECT_TRUE(forme.starts_with(radical)) << forme;
    EXPECT_TRUE(modele.participe.starts_with(radical));
    // Each model gives its own verb: no listed ending sends it to another model.
    const auto propre = conjugaison::modeleDuVerbe(modele.nom);
    // The optional is dereferenced just after, which is undefined when it is empty, so the test
    // has to stop here rather than go on.
    ASSERT_TRUE(propre.has_value());
    // Compares addresses, not contents: the look-up must return the very entry of the table. This
    // also requires the loop to take each model by reference, since a copy would have another
    // address.
    EXPECT_EQ(propre->modele, &modele);
  }
}

// An entry that names no model, or that a longer ending hides, would leave its verbs to the group rules.
TEST(Conjugaison, ChaqueEntreeMeneASonModele) {
  // An entry is either a complete infinitive or, with a leading hyphen, an ending. An ending is
  // tried on a made-up verb with the prefix "re", which only has to match the ending and need not
  // exist in French.
  for (const auto& [entree, nom] : conjugaison::verbesDesModeles()) {
    // An ending stands for the verbs that have it: "re" + "prendre".
    const std::string verbe =
        entree.starts_with('-') ? "re" + std::string(entree.substr(1)) : std::string(entree);
    SCOPED_TRACE(verbe);
    const auto surModele = conjugaison::modeleDuVerbe(verbe);
    // Stops the test at an entry that leads nowhere, because the next line reads through the
    // optional.
    ASSERT_TRUE(surModele.has_value());
    // The entry only holds the name of its model, so names are compared here, unlike the address
    // check of the previous test.
    EXPECT_EQ(surModele->modele->nom, nom);
  }
}

// With être the participle follows the person and the gender: "tomber" in "3pp" gives "tombés" or,
// with feminin, "tombées". A participle that already ends in s takes no second one in the
// masculine plural, so "s’asseoir" gives "sont assis".
TEST(Conjugaison, AccordDuParticipeAvecEtre) {
  struct Cas {
    std::string verbe;
    bool pronominal;
    std::string personne;
    bool feminin;
    std::string forme;
  };
  const Cas cas[] = {
      {"ouvrir", true, "3ps", true, "est ouverte"},
      {"tomber", false, "3pp", false, "sont tombés"},
      {"tomber", false, "3pp", true, "sont tombées"},
      {"tomber", false, "3ps", false, "est tombé"},
      {"apparaître", false, "3ps", true, "est apparue"},
      {"s’asseoir", false, "3pp", false, "sont assis"},
      {"s’asseoir", false, "3pp", true, "sont assises"},
      {"mettre", true, "3ps", true, "est mise"},
      // With avoir, and for a reflexive pronoun that is not the object, nothing agrees.
      {"prendre", false, "3pp", true, "ont pris"},
      {"parler", true, "3pp", true, "sont parlé"},
      {"se sourire", false, "3pp", false, "sont souri"},
  };
  for (const Cas& c : cas) {
    // The trace leaves out the gender, so the two "s’asseoir 3pp" rows print alike; the expected
    // form in the failure message tells them apart.
    SCOPED_TRACE(c.verbe + " " + c.personne);
    EXPECT_EQ(Conjugaison::conjuguer(c.verbe, "ipac", c.personne, c.pronominal, c.feminin), c.forme);
  }
  // A simple tense has no participle, so the feminine flag leaves "viennent" untouched. The
  // compound future on the next line shows the same flag taking effect in "venues".
  EXPECT_EQ(Conjugaison::conjuguer("venir", "ipr", "3pp", false, true), "viennent");
  EXPECT_EQ(Conjugaison::conjuguer("venir", "ifua", "3pp", false, true), "seront venues");
}

// The second argument asks for the feminine and the third for the plural, which is why the results
// are compared in the order masculine plural, feminine singular, feminine plural.
TEST(Conjugaison, AccorderParticipe) {
  struct Cas {
    std::string participe;
    std::array<std::string, 3> accords;  // mp, fs, fp
  };
  // Beyond adding s, e or es, three rules show here: "dû" and "mû" lose their circumflex once an
  // ending is added (dus, due), a final s is not doubled (assis), and "dissous" changes its
  // consonant in the feminine (dissoute).
  const Cas cas[] = {
      {"ouvert", {"ouverts", "ouverte", "ouvertes"}},
      {"né", {"nés", "née", "nées"}},
      {"dû", {"dus", "due", "dues"}},
      {"mû", {"mus", "mue", "mues"}},
      {"assis", {"assis", "assise", "assises"}},
      {"dissous", {"dissous", "dissoute", "dissoutes"}},
      {"haï", {"haïs", "haïe", "haïes"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.participe);
    // The masculine singular must come back unchanged, circumflex included: "dû" stays "dû".
    EXPECT_EQ(Conjugaison::accorderParticipe(c.participe, false, false), c.participe);
    EXPECT_EQ(Conjugaison::accorderParticipe(c.participe, false, true), c.accords[0]);
    EXPECT_EQ(Conjugaison::accorderParticipe(c.participe, true, false), c.accords[1]);
    EXPECT_EQ(Conjugaison::accorderParticipe(c.participe, true, true), c.accords[2]);
  }
}

// The ending alone does not decide the group: "aller" ends in -er but belongs to the third, and
// among verbs in -ir "finir" and "répartir" are in the second while "courir", "partir" and "haïr"
// are in the third.
TEST(Conjugaison, Groupes) {
  struct Cas {
    std::string verbe;
    int groupe;
  };
  const Cas cas[] = {{"parler", 1},  {"aller", 3},  {"finir", 2}, {"courir", 3},
                     {"prendre", 3}, {"partir", 3}, {"haïr", 3},  {"répartir", 2}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.verbe);
    EXPECT_EQ(Conjugaison::getGroupe(c.verbe), c.groupe);
  }
}

TEST(Conjugaison, TempsAvecAuxiliaire) {
  for (std::string temps : {"ipac", "ipqp", "ipaa", "ifua", "cpa", "spa", "spqp"}) {
    SCOPED_TRACE(temps);
    EXPECT_TRUE(Conjugaison::tempsAvecAuxiliaire(temps));
  }
  // Besides the seven simple tenses, two codes that must be refused: "IPAC", since the case of a
  // code matters, and "pp", which is not a compound tense.
  for (std::string temps : {"ipr", "iimp", "ipas", "ifus", "cpr", "spr", "simp", "IPAC", "pp"}) {
    SCOPED_TRACE(temps);
    EXPECT_FALSE(Conjugaison::tempsAvecAuxiliaire(temps));
  }
}

// Unlike tense codes, the verb may begin with a capital: "Tomber" counts as "tomber". A lone "se"
// is no reflexive verb because nothing follows the pronoun, and an empty text gives false instead
// of failing.
TEST(Conjugaison, VerbeAvecAuxiliaireEtre) {
  struct Cas {
    std::string verbe;
    bool pronominal;
    bool etre;
  };
  const Cas cas[] = {
      {"tomber", false, true},       {"Tomber", false, true},   {"se laver", false, true},
      {"s’ouvrir", false, true},     {"s'ouvrir", false, true}, {"laver", true, true},
      {"laver", false, false},       {"prendre", false, false}, {"se", false, false},
      {"survenir", false, true},     {"", false, false},        {"apparaître", false, true},
      {"disparaître", false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.verbe);
    EXPECT_EQ(Conjugaison::verbeAvecAuxiliaireEtre(c.verbe, c.pronominal), c.etre);
  }
}

// Holds two forms for each of seven simple tenses, hence fourteen. The tense is not stored with
// the form; only the position gives it.
struct TableIrreguliere {
  std::string verbe;
  std::array<std::string, 14> formes;  // 3ps then 3pp of ipr, iimp, ipas, ifus, cpr, spr, simp
};

TEST(Conjugaison, VerbesIrreguliers) {
  // Must keep the order in which the forms are listed in the tables, because the index of a tense
  // also locates its forms. Tense i has its singular at 2 * i and its plural at 2 * i + 1: for
  // "avoir", "ipas" is index 2 and reads "eut" at 4 and "eurent" at 5.
  const std::array<std::string, 7> temps = {"ipr", "iimp", "ipas", "ifus", "cpr", "spr", "simp"};
  const TableIrreguliere tables[] = {
      {"avoir",
       {"a", "ont", "avait", "avaient", "eut", "eurent", "aura", "auront", "aurait", "auraient", "ait",
        "aient", "eût", "eussent"}},
      {"être",
       {"est", "sont", "était", "étaient", "fut", "furent", "sera", "seront", "serait", "seraient", "soit",
        "soient", "fût", "fussent"}},
      {"aller",
       {"va", "vont", "allait", "allaient", "alla", "allèrent", "ira", "iront", "irait", "iraient", "aille",
        "aillent", "allât", "allassent"}},
      {"attendre",
       {"attend", "attendent", "attendait", "attendaient", "attendit", "attendirent", "attendra",
        "attendront", "attendrait", "attendraient", "attende", "attendent", "attendît", "attendissent"}},
      {"contenir",
       {"contient", "contiennent", "contenait", "contenaient", "contint", "continrent", "contiendra",
        "contiendront", "contiendrait", "contiendraient", "contienne", "contiennent", "contînt",
        "continssent"}},
      {"couvrir",
       {"couvre", "couvrent", "couvrait", "couvraient", "couvrit", "couvrirent", "couvrira", "couvriront",
        "couvrirait", "couvriraient", "couvre", "couvrent", "couvrît", "couvrissent"}},
      {"disparaître",
       {"disparaît", "disparaissent", "disparaissait", "disparaissaient", "disparut", "disparurent",
        "disparaîtra", "disparaîtront", "disparaîtrait", "disparaîtraient", "disparaisse", "disparaissent",
        "disparût", "disparussent"}},
      {"ouvrir",
       {"ouvre", "ouvrent", "ouvrait", "ouvraient", "ouvrit", "ouvrirent", "ouvrira", "ouvriront",
        "ouvrirait", "ouvriraient", "ouvre", "ouvrent", "ouvrît", "ouvrissent"}},
      {"pouvoir",
       {"peut", "peuvent", "pouvait", "pouvaient", "put", "purent", "pourra", "pourront", "pourrait",
        "pourraient", "puisse", "puissent", "pût", "pussent"}},
      {"vivre",
       {"vit", "vivent", "vivait", "vivaient", "vécut", "vécurent", "vivra", "vivront", "vivrait",
        "vivraient", "vive", "vivent", "vécût", "vécussent"}},
  };
  for (const TableIrreguliere& table : tables) {
    for (std::size_t i = 0; i < temps.size(); ++i) {
      SCOPED_TRACE(table.verbe + " " + temps[i]);
      EXPECT_EQ(Conjugaison::getConjugaigonVerbeRegulier(table.verbe, temps[i], "3ps", false),
                table.formes[2 * i]);
      EXPECT_EQ(Conjugaison::getConjugaigonVerbeRegulier(table.verbe, temps[i], "3pp", false),
                table.formes[2 * i + 1]);
    }
  }
}

// Compares two results with each other instead of with a written form, so a mistake common to both
// would pass here. The verbs in the second column are therefore ones whose forms the previous test
// spells out.
TEST(Conjugaison, PronomEtOrthographeSansEffetSurLesFormes) {
  struct Cas {
    std::string verbe;
    std::string modele;
  };
  const Cas cas[] = {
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
  for (const Cas& c : cas) {
    for (std::string temps : {"ipr", "ipas", "simp"}) {
      SCOPED_TRACE(c.verbe + " " + temps);
      EXPECT_EQ(Conjugaison::getConjugaigonVerbeRegulier(c.verbe, temps, "3pp", false),
                Conjugaison::getConjugaigonVerbeRegulier(c.modele, temps, "3pp", false));
    }
  }
}

// An unsupported request gives a text in parentheses that names the part that failed and repeats
// the codes received. Since it is returned like a form, a caller cannot tell it from a conjugated
// verb except by reading it.
TEST(Conjugaison, FormesPasPrisesEnCharge) {
  // The auxiliary is asked for by the code of the compound tense, not by its own tense, so "ipr"
  // is refused even for the third person. The next call has a valid tense but a person outside
  // "3ps" and "3pp".
  EXPECT_EQ(Conjugaison::getAuxiliaireConjugue(true, "ipr", "3ps"),
            "(forme pas prise en charge : auxiliaire être/avoir : ipr 3ps)");
  EXPECT_EQ(Conjugaison::getAuxiliaireConjugue(false, "ipac", "1ps"),
            "(forme pas prise en charge : auxiliaire être/avoir : ipac 1ps)");
  EXPECT_EQ(Conjugaison::getTerminaisonVerbe2eGroupe("ipac", "3ps"),
            "(forme pas prise en charge : terminaison 2e groupe : ipac 3ps)");
  EXPECT_EQ(Conjugaison::getConjugaigonVerbeRegulier("parler", "ipr", "1pp", false),
            "(forme pas prise en charge : verbe parler : ipr 1pp)");
  // "er" is nothing but an ending: no stem is left to conjugate, so the message names the whole
  // verb.
  EXPECT_EQ(Conjugaison::getConjugaigonVerbeRegulier("er", "ipr", "3ps", false),
            "(forme pas prise en charge : verbe er : ipr 3ps)");
  // In a compound tense only the auxiliary fails for "1ps"; its message takes the place of the
  // auxiliary and the participle still follows.
  EXPECT_EQ(Conjugaison::getConjugaigonVerbeRegulier("parler", "ipac", "1ps", false),
            "(forme pas prise en charge : auxiliaire être/avoir : ipac 1ps) parlé");
  // Codes keep their case; the message stands alone instead of following a radical.
  EXPECT_EQ(Conjugaison::getConjugaigonVerbeRegulier("parler", "IPR", "3ps", false),
            "(forme pas prise en charge : terminaison 2e groupe : IPR 3ps)");
  EXPECT_EQ(Conjugaison::getConjugaigonVerbeRegulier("finir", "IPAC", "3pp", false),
            "(forme pas prise en charge : terminaison 2e groupe : IPAC 3pp)");
  EXPECT_EQ(Conjugaison::getParticipePasse("er"), "(forme pas prise en charge : participe passé : er)");
  // A verb on a model: the model knows the third persons of the simple tenses only.
  EXPECT_EQ(Conjugaison::getConjugaigonVerbeRegulier("prendre", "IPR", "3ps", false),
            "(forme pas prise en charge : prendre: IPR 3ps)");
  EXPECT_EQ(Conjugaison::getConjugaigonVerbeRegulier("venir", "ipr", "1pp", false),
            "(forme pas prise en charge : venir: ipr 1pp)");
}

}  // namespace
}  // namespace grivon
