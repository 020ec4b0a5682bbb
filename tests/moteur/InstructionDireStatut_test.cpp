/*
 * Checks the sentence that tells whether a door or container is open, closed or locked, and what
 * the player can do about it. The main test runs a table of declarations through afficherStatut,
 * building one small game per row; the last goes through the [statut …] tag and changes a state in
 * between. The wording agrees in gender and number with the thing, pronouns included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContenuEssai.hpp"

namespace grivon {
namespace {

using essai::ContenuEssai;

// How a door or a container is declared (its states in a sentence of their own) and its status.
struct CasStatut {
  // Has no final line break; the test adds it when it joins the scenario.
  std::string declaration;
  std::string nom;
  // Empty for a thing that has no status to tell, such as a pierre or a support.
  std::string attendu;
};

TEST(Statut, PortesEtContenants) {
  // The lock is mentioned only for a lockable thing: "fermée et verrouillée", or "fermé mais pas
  // verrouillé". The offer to open needs a thing that is openable and not locked, so the plainly
  // closed coffre gets "Il est fermé." alone. A door declared without states comes out open and
  // can be closed.
  const std::vector<CasStatut> cas = {
      {"Le coffre est un contenant dans la grotte.\nIl est ouvrable et ouvert.", "coffre",
       "Il est ouvert. Vous pouvez le fermer."},
      {"La malle est un contenant dans la grotte.\nElle est ouvrable et ouverte.", "malle",
       "Elle est ouverte. Vous pouvez la fermer."},
      {"La boîte est un contenant dans la grotte.\nElle est fermée, verrouillable et verrouillée.", "boîte",
       "Elle est fermée et verrouillée."},
      {"Le coffre est un contenant dans la grotte.\nIl est ouvrable, fermé, verrouillable et déverrouillé.",
       "coffre", "Il est fermé mais pas verrouillé. Vous pouvez l’ouvrir."},
      {"Le coffre est un contenant dans la grotte.\nIl est ouvrable et fermé.", "coffre",
       "Il est fermé. Vous pouvez l’ouvrir."},
      {"Le coffre est un contenant fermé dans la grotte.", "coffre", "Il est fermé."},
      // An open container that cannot be closed has no status.
      {"Le panier est un contenant ouvert dans la grotte.", "panier", ""},
      {"La porte est une porte au nord de la grotte.", "porte", "Elle est ouverte. Vous pouvez la fermer."},
      {"La porte est une porte au nord de la grotte.\nElle est fermée.", "porte",
       "Elle est fermée. Vous pouvez l’ouvrir."},
      {"La grille est une porte au nord de la grotte.\nElle est fermée, verrouillable et verrouillée.",
       "grille", "Elle est fermée et verrouillée."},
      {"La pierre est un objet dans la grotte.", "pierre", ""},
      {"La table est un support dans la grotte.", "table", ""},
      // Plural things agree in number too.
      {"Les malles (f) sont des contenants dans la grotte.\nElles sont fermées, verrouillables et "
       "verrouillées.",
       "malles", "Elles sont fermées et verrouillées."},
      {"Les volets sont des portes au nord de la grotte.", "volets",
       "Ils sont ouverts. Vous pouvez les fermer."},
      {"Les volets sont des portes au nord de la grotte.\nIls sont fermés.", "volets",
       "Ils sont fermés. Vous pouvez les ouvrir."},
  };
  for (const auto& [declaration, nom, attendu] : cas) {
    SCOPED_TRACE(declaration);
    // The kitchen gives the doors declared to the north an exit to stand in.
    ContenuEssai essai("La grotte est un lieu.\nLa cuisine est un lieu au nord de la grotte.\n" +
                       declaration + "\n");
    EXPECT_EQ(essai.dire.afficherStatut(essai.objet(nom)), attendu);
  }
}

TEST(Statut, ParLaBalise) {
  ContenuEssai essai(
      "La grotte est un lieu.\nLe coffre est un contenant ouvrable et ouvert dans la grotte.\n");
  Objet& coffre = essai.objet("coffre");
  // Same sentence as from the direct call, with the {N} that the interpreter adds after the final
  // point.
  EXPECT_EQ(essai.interpreter("[statut ceci]", &coffre), "Il est ouvert. Vous pouvez le fermer.{N}");
  // Taking the open state away is enough: the coffre then reads as closed, and being openable it
  // gets the offer to open.
  essai.retirerEtat(coffre, "ouvert");
  EXPECT_EQ(essai.interpreter("[statut cela]", nullptr, &coffre), "Il est fermé. Vous pouvez l’ouvrir.{N}");
}

}  // namespace
}  // namespace grivon
