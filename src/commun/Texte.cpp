#include "commun/Texte.hpp"

namespace grivon::texte {

void remplacerTout(std::string& texte, std::string_view cherche, std::string_view par) {
  for (std::size_t position = texte.find(cherche); position != std::string::npos;
       position = texte.find(cherche, position + par.size())) {
    texte.replace(position, cherche.size(), par);
  }
}

std::string remplacerTout(std::string_view texte, std::string_view cherche, std::string_view par) {
  std::string resultat(texte);
  remplacerTout(resultat, cherche, par);
  return resultat;
}

std::vector<std::string_view> decouper(std::string_view texte, std::string_view separateur) {
  std::vector<std::string_view> morceaux;
  std::size_t debut = 0;
  for (std::size_t position = texte.find(separateur); position != std::string_view::npos;
       position = texte.find(separateur, debut)) {
    morceaux.push_back(texte.substr(debut, position - debut));
    debut = position + separateur.size();
  }
  morceaux.push_back(texte.substr(debut));
  return morceaux;
}

std::size_t compter(std::string_view texte, std::string_view motif) {
  std::size_t nombre = 0;
  for (std::size_t position = texte.find(motif); position != std::string_view::npos;
       position = texte.find(motif, position + motif.size())) {
    ++nombre;
  }
  return nombre;
}

}  // namespace grivon::texte
