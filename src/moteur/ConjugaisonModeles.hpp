#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// The conjugation models of the verbs that the first- and second-group rules cannot give (prendre, venir,
// faire…): each model is written out in full for its own verb, and a verb of the same model takes the
// same forms after its own stem ("reprendre" is "re" + the forms of prendre).
namespace grivon::conjugaison {

// Simple tenses in the order of a model's forms.
inline constexpr std::array<std::string_view, 7> TEMPS_DES_MODELES = {"ipr", "iimp", "ipas", "ifus",
                                                                      "cpr", "spr",  "simp"};

struct ModeleConjugaison {
  // The verb the forms below belong to ("venir").
  std::string_view nom;
  // The end of the infinitive that the forms replace ("enir": venir, tenir, devenir, soutenir…); what
  // comes before it in `nom` begins every form.
  std::string_view finale;
  // 3ps then 3pp of each tense of TEMPS_DES_MODELES.
  std::array<std::string_view, 14> formes;
  // Masculine singular.
  std::string_view participe;
};

// A verb's model and the stem its forms go after.
struct VerbeSurModele {
  const ModeleConjugaison* modele;
  std::string radical;
};

// The model of an infinitive without its reflexive pronoun: its own entry, else (unless it is a verb like
// finir) the longest listed ending it has; nothing for a verb of the first or second group.
std::optional<VerbeSurModele> modeleDuVerbe(std::string_view infinitif);

// The form of a simple tense ("ipr", "3pp"); nothing for another tense or person.
std::optional<std::string> formeSurModele(const VerbeSurModele& verbe, std::string_view temps,
                                          std::string_view personne);

std::string participeSurModele(const VerbeSurModele& verbe);

// Every model, and which verbs or endings follow which model, for the tests that check the data.
std::span<const ModeleConjugaison> modeles();
std::span<const std::pair<std::string_view, std::string_view>> verbesDesModeles();

}  // namespace grivon::conjugaison
