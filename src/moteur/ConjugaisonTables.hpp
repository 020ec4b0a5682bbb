#pragma once

#include <optional>
#include <string_view>

#include "moteur/Conjugaison.hpp"

// The constant tables behind Conjugaison, kept apart from its rules.
namespace grivon::conjugaison {

// 3ps and 3pp of the tenses with an auxiliary.
const TableConjugaison& auxiliaireEtre();
const TableConjugaison& auxiliaireAvoir();

// 3ps and 3pp of the simple tenses: the regular endings after a radical ("parl" + "èrent"), and those
// of the verbs like finir after theirs ("fini" + "ssent").
const TableConjugaison& terminaisonsEr();
const TableConjugaison& terminaisonsIr();

// Exact membership of the list of verbs conjugated like finir.
bool dansListe2eGroupe(std::string_view verbe);

// Verbs of movement and change of state that take être, by their lower-case infinitive.
bool dansListeAuxiliaireEtre(std::string_view verbeMinuscule);

// Reflexive verbs whose participle never agrees ("elles se sont parlé"), by their lower-case infinitive.
bool pronominalSansAccord(std::string_view verbeMinuscule);

}  // namespace grivon::conjugaison
