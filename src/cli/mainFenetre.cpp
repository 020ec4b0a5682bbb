// The desktop window's program, started by grivon (without a command, or with a scenario file) in its
// own place: only this program links GTK and the web view.
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/ArgumentsFenetre.hpp"
#include "cli/CommandeFenetre.hpp"
#include "coquille/fenetre/MiseAJourGtk.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (arguments.size() == 4 && arguments[0] == grivon::coquille::optionEtapePrivilegiee)
    return grivon::coquille::etapePrivilegieeMiseAJour(arguments[1], arguments[2], arguments[3]);
  if (!grivon::cli::estCommandeFenetre(arguments)) {
    std::cerr << "grivon : la fenêtre ne prend qu’un scénario (FICHIER.gvn) ; les commandes sont celles de "
                 "grivon (grivon --help).\n";
    return 2;
  }
  return grivon::cli::commandeFenetre(arguments);
}
