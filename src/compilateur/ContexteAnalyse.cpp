#include "compilateur/ContexteAnalyse.hpp"

namespace grivon {

TypeUtilisateur* ContexteAnalyse::typeUtilisateur(std::string_view nomNormalise) {
  const auto trouve = indexTypesUtilisateur.find(std::string(nomNormalise));
  return trouve == indexTypesUtilisateur.end() ? nullptr : &typesUtilisateur[trouve->second].second;
}

void ContexteAnalyse::ajouterTypeUtilisateur(std::string cle, TypeUtilisateur type) {
  // The first type of a key is the one found, as a scan from the start would find it.
  indexTypesUtilisateur.emplace(cle, typesUtilisateur.size());
  typesUtilisateur.emplace_back(std::move(cle), std::move(type));
}

}  // namespace grivon
