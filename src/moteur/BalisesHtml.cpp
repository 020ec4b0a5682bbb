#include "moteur/BalisesHtml.hpp"

#include <utility>

#include "commun/ExpressionReguliere.hpp"
#include "commun/Texte.hpp"

namespace grivon {

namespace {

struct Remplacement {
  std::string_view cherche;
  std::string_view par;
};

constexpr std::string_view QUATRE_ESPACES_INSECABLES = "&nbsp;&nbsp;&nbsp;&nbsp;";

// Order matters: the openings go before their closings, and {0 … 0} before the fonts.
constexpr Remplacement STYLES[] = {
    {"{/", "<i>"},
    {"/}", "</i>"},
    {"{*", "<b>"},
    {"*}", "</b>"},
    {"{_", "<u>"},
    {"_}", "</u>"},
    {"{+", "<span class=\"text-danger\">"},
    {"+}", "</span>"},
    {"{-", "<span class=\"text-primary\">"},
    {"-}", "</span>"},
    {"{0", ""},
    {"0}", ""},
    {"{1", "<span class=\"font-1\">"},
    {"1}", "</span>"},
    {"{2", "<span class=\"font-2\">"},
    {"2}", "</span>"},
    {"{3", "<span class=\"font-3\">"},
    {"3}", "</span>"},
    {"{4", "<span class=\"font-4\">"},
    {"4}", "</span>"},
    {"{5", "<span class=\"font-5\">"},
    {"5}", "</span>"},
    {"{6", "<span class=\"font-6\">"},
    {"6}", "</span>"},
    {"{7", "<span class=\"font-7\">"},
    {"7}", "</span>"},
    {"{r}", QUATRE_ESPACES_INSECABLES},
    {"{t}", QUATRE_ESPACES_INSECABLES},
};

// {<} and {>} hold angle brackets: left as they are, the tag removal of doHtml would take everything
// from a {<} to the next ">" (a later {>}, an arrow "->"…) for a tag. They cross it disguised: {<}
// loses its "<", while {>} keeps a ">" so that a tag written just before it is still closed there and
// removed whole, exactly as if it were not disguised.
constexpr std::string_view COLLER_AVANT = "{<}";
constexpr std::string_view COLLER_APRES = "{>}";
constexpr std::string_view COLLER_AVANT_DEGUISE = "\uE000";
constexpr std::string_view COLLER_APRES_DEGUISE = "\uE001>";

std::string remplacerStyles(std::string_view texte) {
  std::string resultat(texte);
  for (const Remplacement& r : STYLES) texte::remplacerTout(resultat, r.cherche, r.par);
  return resultat;
}

// {<} takes the blanks written before it and {>} those written after it, with them.
std::string collerAuxVoisins(const std::string& texte) {
  static const ExpressionReguliere avant(R"(((?: )*\{<\}))", "g");
  static const ExpressionReguliere apres(R"((\{>\}(?: )*))", "g");
  return apres.remplacer(avant.remplacer(texte, ""), "");
}

// Text production puts {N} or {U} after each sentence; at the edges of the answer they would only add
// blank lines.
void retirerRetoursAuxBords(std::string& texte) {
  auto retourAuDebut = [&texte] { return texte.starts_with("{N}") || texte.starts_with("{U}"); };
  auto retourALaFin = [&texte] { return texte.ends_with("{N}") || texte.ends_with("{U}"); };
  while (retourAuDebut()) texte.erase(0, 3);
  while (retourALaFin()) texte.erase(texte.size() - 3);
}

// A {u} never adds a break next to another one: a run of {u} merges with the line feed just before or
// just after it, and otherwise counts as one line feed.
std::string fondreRetoursUniques(const std::string& texte) {
  static const ExpressionReguliere apresRetour(R"(\n(?:\{u\})+)", "g");
  static const ExpressionReguliere avantRetour(R"((?:\{u\})+\n)", "g");
  static const ExpressionReguliere seuls(R"((?:\{u\})+)", "g");
  return seuls.remplacer(avantRetour.remplacer(apresRetour.remplacer(texte, "\n"), "\n"), "\n");
}

std::string remplacerRetours(std::string texte) {
  retirerRetoursAuxBords(texte);
  texte::remplacerTout(texte, "{N}", "\n");
  texte::remplacerTout(texte, "{U}", "{u}");
  texte::remplacerTout(texte, "{n}", "\n");
  texte = fondreRetoursUniques(texte);
  texte::remplacerTout(texte, "\n", "<br>");
  return texte;
}

}  // namespace

std::string BalisesHtml::doHtml(std::string_view texte) {
  std::string deguise = texte::remplacerTout(texte, COLLER_AVANT, COLLER_AVANT_DEGUISE);
  texte::remplacerTout(deguise, COLLER_APRES, COLLER_APRES_DEGUISE);
  std::string sansBalises = retirerBalisesHtml(deguise);
  texte::remplacerTout(sansBalises, COLLER_AVANT_DEGUISE, COLLER_AVANT);
  texte::remplacerTout(sansBalises, COLLER_APRES_DEGUISE, COLLER_APRES);
  return ajouterBalisesHtml(sansBalises);
}

std::string BalisesHtml::retirerBalisesHtml(std::string_view texte) {
  static const ExpressionReguliere balise("<[^>]*>", "g");
  return balise.remplacer(texte, "");
}

std::string BalisesHtml::ajouterBalisesHtml(std::string_view texte) {
  std::string resultat = collerAuxVoisins(remplacerStyles(texte));
  texte::remplacerTout(resultat, "{e}", " ");
  texte::remplacerTout(resultat, "{i}", "&nbsp;");
  return remplacerRetours(std::move(resultat));
}

std::string BalisesHtml::texteDuJoueur(std::string_view texte) {
  std::string sortie;
  sortie.reserve(texte.size());
  for (const char c : texte) {
    switch (c) {
      case '&':
        sortie += "&amp;";
        break;
      case '<':
        sortie += "&lt;";
        break;
      case '>':
        sortie += "&gt;";
        break;
      case '{':
        sortie += "&#123;";
        break;
      case '}':
        sortie += "&#125;";
        break;
      case '[':
        sortie += "&#91;";
        break;
      case ']':
        sortie += "&#93;";
        break;
      case '@':
        sortie += "&#64;";
        break;
      default:
        sortie += c;
    }
  }
  return sortie;
}

}  // namespace grivon
