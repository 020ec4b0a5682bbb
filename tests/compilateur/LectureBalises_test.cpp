#include "compilateur/LectureBalises.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScenarioEssai.hpp"
#include "commun/Texte.hpp"
#include "compilateur/Compilateur.hpp"
#include "langue/ExprReg.hpp"

namespace grivon {
namespace {

// The kinds of meaning a tag has, in the order the passes read them.
std::string sens(const std::vector<SensBalise>& lus) {
  static constexpr std::string_view formes[] = {"nombreDePropriete", "nombreDeClasse", "longue", "courte"};
  std::string texte;
  for (const SensBalise& lu : lus) {
    if (!texte.empty()) texte += " ";
    if (const auto* p = std::get_if<BaliseProprieteNommee>(&lu))
      texte += "p(" + p->nom + "," + p->cible + ")";
    if (const auto* c = std::get_if<BaliseCompteur>(&lu)) texte += "c(" + c->nom + ")";
    if (const auto* e = std::get_if<BaliseMotElement>(&lu))
      texte += "mot(" + e->motCle + "," + e->cible + ")";
    if (const auto* v = std::get_if<BaliseVerbe>(&lu)) {
      texte += "v(" + std::string(v->pronominal ? "se " : "") + v->verbe + "," + v->temps + "," +
               v->negation.value_or("-") + "," + v->cible + ")";
    }
    if (const auto* l = std::get_if<BaliseContenu>(&lu)) {
      texte += std::string(l->lister ? "lister(" : "décrire(") + l->preposition + "," + l->cible +
               (l->inclureCaches ? "" : ",sauf cachés") + ")";
    }
    if (const auto* r = std::get_if<BaliseReference>(&lu)) {
      texte += std::string(formes[static_cast<int>(r->forme)]) + "(" +
               (r->reference ? r->reference->enTexte() : "?") + ")";
    }
    if (const auto* f = std::get_if<BaliseFois>(&lu)) texte += "fois(" + std::to_string(f->numero) + ")";
  }
  return texte;
}

TEST(LectureBalises, ChaqueBaliseEstLuePourLesPassesQuiLaLisent) {
  const std::vector<std::pair<std::string, std::string>> table = {
      {"p couleur ceci", "p(couleur,ceci)"},
      // A tag read by a pass that comes first and by another after it: a value put in between may
      // hold it, so every meaning is kept.
      {"c score", "c(score) courte(c → score)"},
      {"Intitulé cela", "mot(Intitulé,cela) courte(Intitulé → cela)"},
      {"v se laver ipr pas ceci", "v(se laver,ipr,pas,ceci)"},
      {"v manger ipac ici", "v(manger,ipac,-,ici)"},
      {"lister objets sur ceci sauf cachés", "lister(sur,ceci,sauf cachés)"},
      {"décrire objets ici", "décrire(,ici) courte(décrire → objets ici)"},
      {"prix ceci", "courte(prix → ceci)"},
      {"la couleur du ballon", "longue(couleur → le ballon)"},
      // Left by its own pass when ceci is no object, it shows as a property that does not exist.
      {"statut ceci", "courte(statut → ceci)"},
      {"2e fois", "fois(2)"},
      {"1ÈRE FOIS", "fois(1)"},
      {"au hasard", ""},
      {"si la porte est ouverte", ""},
  };
  for (const auto& [interieur, attendu] : table) {
    SCOPED_TRACE(interieur);
    EXPECT_EQ(sens(LectureBalises::lire(interieur)), attendu);
  }
}

TEST(LectureBalises, LesBalisesSontCellesQueLesPassesEtLesBlocsTrouvent) {
  const std::string V(ExprReg::caractereVirgule);
  struct Cas {
    std::string texte;
    std::vector<std::string_view> desPasses;
    std::vector<std::string> retenues;
  };
  const std::vector<Cas> table = {
      // Commas come back from their placeholders; a block left open is a piece up to the end of the text.
      {"A [p nom ceci] et [c a" + V + "b] puis [1re fois",
       {"p nom ceci", "c a,b"},
       {"1re fois", "c a,b", "p nom ceci"}},
      // A tag holds no bracket; the blocks cut at every one of them.
      {"[[p nom ceci] et [en boucle]", {"p nom ceci", "en boucle"}, {"", " et ", "en boucle", "p nom ceci"}},
      {"Sans balise.", {}, {}},
  };
  for (const auto& [texte, desPasses, retenues] : table) {
    SCOPED_TRACE(texte);
    BalisesDesTextes balises;
    LectureBalises::retenir(texte, balises);
    std::vector<std::string> interieurs;
    for (const auto& [interieur, lus] : balises.parInterieur) interieurs.push_back(interieur);
    std::sort(interieurs.begin(), interieurs.end());
    EXPECT_EQ(interieurs, retenues);
    std::string restitue = texte;
    texte::remplacerTout(restitue, ExprReg::caractereVirgule, ",");
    EXPECT_EQ(BalisesDesTextes::interieurs(restitue), desPasses);
  }
}

TEST(LectureBalises, LeCompilateurLitUneFoisChaqueBaliseDesTextes) {
  const ResultatCompilation resultat = essai::compilerSansCommandesDeBase(
      "Le salon est un lieu.\n"
      "Sa description est \"[1re fois]Un salon [p couleur ici].[2e fois]Le salon.[fin choix]\".\n"
      "Le coffre est un contenant ouvert dans le salon.\n"
      "Son aperçu est \"[Intitulé ceci] [v se trouver ipr ceci] là ; [p couleur ici].\".\n");
  ASSERT_EQ(textesAvecLigne(resultat.erreurs), std::vector<std::string>{});
  const BalisesDesTextes& balises = *resultat.balisesDesTextes;
  const auto* couleur = balises.trouver<BaliseProprieteNommee>("p couleur ici");
  ASSERT_NE(couleur, nullptr);
  EXPECT_EQ(couleur->nom, "couleur");
  const auto* verbe = balises.trouver<BaliseVerbe>("v se trouver ipr ceci");
  ASSERT_NE(verbe, nullptr);
  EXPECT_TRUE(verbe->pronominal);
  EXPECT_EQ(verbe->verbe, "trouver");
  const auto* fois = balises.trouver<BaliseFois>("2e fois");
  ASSERT_NE(fois, nullptr);
  EXPECT_EQ(fois->numero, 2);
  EXPECT_NE(balises.trouver<BaliseMotElement>("Intitulé ceci"), nullptr);
  // The engine's own tags are read with the scenario's.
  EXPECT_NE(balises.trouver<BaliseVerbe>("v être ipr pas cela"), nullptr);
  // Only what the texts hold: a tag no text has is not there.
  EXPECT_EQ(balises.trouver<BaliseProprieteNommee>("p couleur ceci"), nullptr);
}

}  // namespace
}  // namespace grivon
