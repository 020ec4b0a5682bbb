#include "moteur/BalisesHtml.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace grivon {
namespace {

struct Conversion {
  std::string texte;
  std::string html;
};

const std::string NBSP4 = "&nbsp;&nbsp;&nbsp;&nbsp;";

template <std::size_t N>
void verifierAjout(const Conversion (&cas)[N]) {
  for (const Conversion& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(BalisesHtml::ajouterBalisesHtml(c.texte), c.html);
  }
}

TEST(BalisesHtml, StylesEtCouleurs) {
  const Conversion cas[] = {
      {"{/Vous disparaissez/}", "<i>Vous disparaissez</i>"},
      {"un {*gros*} mot", "un <b>gros</b> mot"},
      {"{_souligné_}", "<u>souligné</u>"},
      {"{+Attention+}", "<span class=\"text-danger\">Attention</span>"},
      {"Tapez {-aide-}.", "Tapez <span class=\"text-primary\">aide</span>."},
      {"{+{/Attention/}+}", "<span class=\"text-danger\"><i>Attention</i></span>"},
      {"{*{_{/tout/}_}*}", "<b><u><i>tout</i></u></b>"},
      {"{0rien de spécial0}", "rien de spécial"},
  };
  verifierAjout(cas);
}

TEST(BalisesHtml, SeptPolices) {
  for (char d = '1'; d <= '7'; ++d) {
    const std::string chiffre(1, d);
    const std::string texte = "{" + chiffre + "Titre" + chiffre + "}";
    SCOPED_TRACE(texte);
    EXPECT_EQ(BalisesHtml::ajouterBalisesHtml(texte), "<span class=\"font-" + chiffre + "\">Titre</span>");
  }
  verifierAjout({
      {"{1a{7b7}1}", "<span class=\"font-1\">a<span class=\"font-7\">b</span></span>"},
      // Only 0 to 7 are markers.
      {"{8huit8} {9neuf9}", "{8huit8} {9neuf9}"},
  });
}

TEST(BalisesHtml, MarqueursSansPaireNiVerification) {
  verifierAjout({
      {"fin-}", "fin</span>"},
      {"{/début", "<i>début"},
      {"{*a/}b*}", "<b>a</i>b</b>"},
      {"{+mal fermé-}", "<span class=\"text-danger\">mal fermé</span>"},
      // Replacement is literal: the closing pair of {0 is gone wherever it stands.
      {"pièces : 10}", "pièces : 1"},
      {"{x} {} {N", "{x} {} {N"},
      {"", ""},
  });
}

TEST(BalisesHtml, EspacesEtRetraits) {
  verifierAjout({
      {"{r}- une lampe", NBSP4 + "- une lampe"},
      {"{t}Chapitre", NBSP4 + "Chapitre"},
      {"a{i}b", "a&nbsp;b"},
      {"a{e}b", "a b"},
      {"une épée {<}, un bouclier", "une épée, un bouclier"},
      {"{>}   suite", "suite"},
      {"a {<}b{>} c", "abc"},
      // Only blanks go; other spacing characters stay.
      {"a\t{<}b", "a\tb"},
      {"a{>}\u00A0b", "a\u00A0b"},
      // {i} and {e} are replaced after the pasting markers: they are not removed as blanks.
      {"a{e}{<}b", "a b"},
      {"a{i} {<}b", "a&nbsp;b"},
      {"{<}début", "début"},
  });
}

TEST(BalisesHtml, RetoursALaLigne) {
  verifierAjout({
      {"a{n}b", "a<br>b"},
      {"a{n}{n}b", "a<br><br>b"},
      {"a\nb", "a<br>b"},
      {"a\n\nb", "a<br><br>b"},
      {"a{N}b", "a<br>b"},
      {"{N}{N}Bonjour.{N}", "Bonjour."},
      {"{U}Vous voyez une table.", "Vous voyez une table."},
      {"{N}{U}{N}Texte{U}{N}{U}", "Texte"},
      // {n} is not dropped at the edges.
      {"{n}Texte{n}", "<br>Texte<br>"},
      {"\nTexte", "<br>Texte"},
      // A break inside an edge marker run stops the dropping.
      {"{N}{n}{N}x", "<br><br>x"},
      {"{N}", ""},
      {"{U}{U}", ""},
  });
}

TEST(BalisesHtml, RetoursUniquesFusionnes) {
  verifierAjout({
      {"a{n}{u}b", "a<br>b"},
      {"a{u}{n}b", "a<br>b"},
      {"a{u}{u}b", "a<br>b"},
      {"a{u}b", "a<br>b"},
      {"a{U}b", "a<br>b"},
      {"a{N}{u}b", "a<br>b"},
      {"a\n{u}b", "a<br>b"},
      {"a{u}\nb", "a<br>b"},
      {"a{U}{u}{N}b", "a<br>b"},
      // A {u} between two breaks merges with one of them.
      {"a{n}{u}{n}b", "a<br><br>b"},
      // Never doubled, however many {u} follow the break.
      {"a{n}{u}{u}b", "a<br>b"},
      {"a{u}{u}{n}b", "a<br>b"},
      // {u} is kept at the edges, {U} is not.
      {"{u}a{u}", "<br>a<br>"},
      {"{U}a{U}", "a"},
  });
}

TEST(BalisesHtml, RetirerBalisesHtml) {
  const Conversion cas[] = {
      {"<b>gras</b> et <script>alert(1)</script>", "gras et alert(1)"},
      {"Le <a href=\"x\">lien</a>", "Le lien"},
      // Anything from a "<" to the next ">" goes, tag or not.
      {"3 < 4 et 5 > 2", "3  2"},
      {"<<b>>", ">"},
      {"a <sans fin", "a <sans fin"},
      {"a > b", "a > b"},
      {"<>", ""},
      {"<ligne\ncoupée>x", "x"},
      {"{/texte/}", "{/texte/}"},
  };
  for (const Conversion& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(BalisesHtml::retirerBalisesHtml(c.texte), c.html);
  }
}

TEST(BalisesHtml, DoHtmlRetireLeHtmlDeLAuteurPuisAjouteLeSien) {
  const Conversion cas[] = {
      {"{/Vous disparaissez/}", "<i>Vous disparaissez</i>"},
      {"<b>faux gras</b> et {*vrai*}{N}", "faux gras et <b>vrai</b>"},
      {"<img src=x onerror=alert(1)>{n}suite", "<br>suite"},
      {"{+<i>Attention</i>+}", "<span class=\"text-danger\">Attention</span>"},
      {"a<br>b", "ab"},
      {"une épée {<}, un bouclier", "une épée, un bouclier"},
      // Empty tags of a sentence leave blanks that the comma swallows.
      {"Avant que vous ayez pu prendre la pomme  {<}, le troll vous assomme.{N}",
       "Avant que vous ayez pu prendre la pomme, le troll vous assomme."},
      // The pasting markers hold angle brackets but are not tags: nothing between them is lost.
      {"a {<} b {>} c", "a b c"},
      {"prendre {<}, puis -> ouvrir", "prendre, puis -> ouvrir"},
      {"x {>} <b>y</b>", "x y"},
      // A tag around or next to a pasting marker is still removed whole.
      {"<img {<} onerror=x>fin", "fin"},
      {"<img onerror=x {>}fin", "fin"},
      {"<b {<}>z {>}  w", "z w"},
  };
  for (const Conversion& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(BalisesHtml::doHtml(c.texte), c.html);
  }
}

}  // namespace
}  // namespace grivon
