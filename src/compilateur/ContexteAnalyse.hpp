#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "modele/Action.hpp"
#include "modele/BalisesDesTextes.hpp"
#include "modele/ConditionsDesTextes.hpp"
#include "modele/ElementGenerique.hpp"
#include "modele/MessageCompilation.hpp"
#include "modele/Regle.hpp"

namespace grivon {

// The state shared by all sentence testers during one compilation (the base library and the scenario).
struct ContexteAnalyse {
  bool verbeux = false;
  std::vector<std::unique_ptr<ElementGenerique>> elementsGeneriques;  // in order of first declaration
  // The same elements by identity (noun and adjective in lower case), each list in declaration order: a
  // scenario names its elements again and again, and a scan of them all made long scenarios quadratic.
  // Kept by ElementGeneriqueUtils::stocker.
  std::unordered_map<std::string, std::vector<ElementGenerique*>> elementsParIdentite;
  std::vector<Regle> regles;
  std::vector<Action> actions;
  std::vector<Aide> aides;
  // Keyed by the normalised type name, in insertion order.
  std::vector<std::pair<std::string, TypeUtilisateur>> typesUtilisateur;
  // Their places in `typesUtilisateur` by key: a scan for every type made many types quadratic.
  std::unordered_map<std::string, std::size_t> indexTypesUtilisateur;
  std::vector<MessageCompilation> erreurs;
  // What compiles but is most likely not what the author meant. The base library raises none: its author
  // is not the one who reads them.
  std::vector<MessageCompilation> avertissements;
  bool analyseBibliotheque = false;
  // The actions of the base library come first in `actions`; this many of them.
  std::size_t actionsBibliotheque = 0;
  // Where the scenario placed an element, with the line that did it, to check once every element is known.
  std::vector<std::pair<int, ElementGenerique*>> positionsDeclarees;
  Parametres parametres;
  // The conditions of the texts' "[si …]" tags, parsed once.
  ConditionsDesTextes conditionsDesTextes;
  // The bracket tags of the texts, read once.
  BalisesDesTextes balisesDesTextes;
  // The last property and reaction declared (copies: nothing reads them back through the element).
  std::optional<ProprieteElement> dernierePropriete;
  std::optional<Reaction> derniereReaction;
  ElementGenerique* dernierElementGenerique = nullptr;  // what pronoun sentences refer to
  ElementGenerique* dernierLieu = nullptr;              // what "ici" refers to

  explicit ContexteAnalyse(bool estVerbeux = false) : verbeux(estVerbeux) {}

  TypeUtilisateur* typeUtilisateur(std::string_view nomNormalise);
  void ajouterTypeUtilisateur(std::string cle, TypeUtilisateur type);
};

}  // namespace grivon
