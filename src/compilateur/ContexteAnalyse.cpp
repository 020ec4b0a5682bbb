#include "compilateur/ContexteAnalyse.hpp"

namespace grivon {

TypeUtilisateur* ContexteAnalyse::typeUtilisateur(std::string_view nomNormalise) {
  for (auto& [nom, type] : typesUtilisateur) {
    if (nom == nomNormalise) return &type;
  }
  return nullptr;
}

}  // namespace grivon
