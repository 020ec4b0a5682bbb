#pragma once

namespace grivon::cli {

// The name of the window's own program, installed beside grivon. The window lives apart so that the
// command line never loads its libraries (GTK, the web view and theirs): they cost a grivon analyser
// tens of megabytes and their start-up time, for nothing.
inline constexpr const char* programmeFenetre = "grivon-fenetre";

// grivon [FICHIER.gvn]: replaces this process with the window's program, with the same arguments, so that
// the window keeps the process, its standard streams and its exit status. Returns only when that program
// cannot be started, with exit status 2 and a French message on the standard error.
int lancerFenetre(char** argv);

}  // namespace grivon::cli
