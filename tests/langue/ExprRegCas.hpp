#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "langue/ExprReg.hpp"

// Shared by the tests of the pattern catalogue: a table of texts, each matched against one pattern,
// with the capture groups expected of the first match.
namespace grivon::cas_exprreg {

struct CasMotif {
  std::string_view motif;                      // the pattern's name in the catalogue
  std::string_view sujet;                      // the text, as a sentence tester sees it
  std::optional<std::vector<Groupe>> groupes;  // groups 1, 2, …; none: the pattern must refuse the text
};

inline const Groupe ABSENT = std::nullopt;
inline const std::optional<std::vector<Groupe>> REFUS = std::nullopt;
// A match without any capture group (an empty brace list would read as REFUS).
inline const std::vector<Groupe> SANS_GROUPE{};

// Groups as one line, so that a failure shows every group at once: "la " | ~ | "basse".
inline std::string decrireGroupes(const std::vector<Groupe>& groupes, std::size_t premier) {
  std::string texte;
  for (std::size_t i = premier; i < groupes.size(); ++i) {
    if (i > premier) texte += " | ";
    texte += groupes[i] ? "\"" + *groupes[i] + "\"" : "~";
  }
  return texte;
}

inline void verifierCas(const std::vector<CasMotif>& table) {
  for (const CasMotif& cas : table) {
    SCOPED_TRACE(std::string(cas.motif) + " sur \"" + std::string(cas.sujet) + "\"");
    const MotifExprReg* motif = ExprReg::catalogue().trouver(cas.motif);
    if (motif == nullptr) {
      ADD_FAILURE() << "motif absent du catalogue";
      continue;
    }
    const std::optional<ResultatRegex> resultat = motif->expression.executer(cas.sujet);
    if (!cas.groupes) {
      EXPECT_FALSE(resultat.has_value()) << "accepté avec " << decrireGroupes(resultat->groupes, 1);
    } else if (!resultat) {
      ADD_FAILURE() << "refusé";
    } else {
      EXPECT_EQ(decrireGroupes(resultat->groupes, 1), decrireGroupes(*cas.groupes, 0));
    }
  }
}

}  // namespace grivon::cas_exprreg
