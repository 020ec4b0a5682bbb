/*
 * Runs addresses through destinationLien, which chooses between the workshop window, the browser
 * and refusal, then checks the two steps that answer the grivon scheme: cheminSurOrigine reduces
 * an address to a path, and repondreSchema turns a path into a status, a type and a body.
 */
#include "coquille/Navigation.hpp"

#include <gtest/gtest.h>

#include "coquille/ReponseSchema.hpp"

namespace grivon::coquille {
namespace {

struct CasLien {
  const char* adresse;
  bool nouvelleFenetre;
  DestinationLien attendue;
};

TEST(Navigation, LaFenetreResteSurLAtelierEtLeResteVaAuNavigateur) {
  const CasLien cas[] = {
      {"grivon://app/index.html", false, DestinationLien::atelier},
      {"grivon://app/ex_lieux_01", false, DestinationLien::atelier},
      {"blob:grivon://app/5f1c", false, DestinationLien::atelier},  // a scenario being saved
      {"data:text/plain,abc", false, DestinationLien::atelier},
      {"https://grivon.fr/wiki", true, DestinationLien::navigateur},  // the Wiki button, target=_blank
      {"https://grivon.fr/wiki", false, DestinationLien::navigateur},
      {"HTTP://exemple.fr/licence", false, DestinationLien::navigateur},
      {"mailto:auteur@exemple.fr", false, DestinationLien::navigateur},
      {"grivon://app/index.html", true, DestinationLien::refuse},
      {"grivon://autre/index.html", false, DestinationLien::refuse},
      {"file:///etc/passwd", false, DestinationLien::refuse},
      {"javascript:alert(1)", false, DestinationLien::refuse},
      {"", false, DestinationLien::refuse},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(destinationLien(c.adresse, c.nouvelleFenetre), c.attendue)
        << c.adresse << ' ' << c.nouvelleFenetre;
  }
}

TEST(ReponseSchema, CheminDeLOrigineSeulement) {
  EXPECT_EQ(cheminSurOrigine("grivon://app/index.html"), "/index.html");
  // The query ?v=2 and the fragment #haut are dropped and %20 becomes a space, so the result can
  // serve as a lookup path.
  EXPECT_EQ(cheminSurOrigine("grivon://app/assets/modeles/ex%201.gvn?v=2#haut"), "/assets/modeles/ex 1.gvn");
  // An escape without two hexadecimal digits is kept as written; it does not make the address
  // fail.
  EXPECT_EQ(cheminSurOrigine("grivon://app/%zz"), "/%zz");
  // Scheme and host must both match: each of these two addresses has one of them right and still
  // gives nullopt.
  EXPECT_EQ(cheminSurOrigine("grivon://autre/index.html"), std::nullopt);
  EXPECT_EQ(cheminSurOrigine("https://app/index.html"), std::nullopt);
}

TEST(ReponseSchema, ModelesDeLaTableEtIntrouvables) {
  const ReponseSchema commandes = repondreSchema("/assets/modeles/commandes.gvn", std::nullopt);
  EXPECT_EQ(commandes.statut, 200);
  EXPECT_EQ(commandes.typeContenu, "text/plain; charset=utf-8");
  EXPECT_FALSE(commandes.corps.empty());
  const ReponseSchema absent = repondreSchema("/assets/modeles/inexistant.gvn", std::nullopt);
  EXPECT_EQ(absent.statut, 404);
  // The scenario opened from the command line exists only when one was opened.
  EXPECT_EQ(repondreSchema("/assets/modeles/_fichier-ouvert.gvn", std::nullopt).statut, 404);
  const ReponseSchema ouvert =
      repondreSchema("/assets/modeles/_fichier-ouvert.gvn", std::string("Le salon est un lieu."));
  EXPECT_EQ(ouvert.statut, 200);
  EXPECT_EQ(ouvert.corps, "Le salon est un lieu.");
}

}  // namespace
}  // namespace grivon::coquille
