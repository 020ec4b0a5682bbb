#pragma once

#include <cstddef>

namespace grivon::mesures {

// The memory the program holds through operator new, counted by the measurement program's own
// operator new and delete: the peak since the last reset tells what a compilation needs at most.
std::size_t memoireTenue();
std::size_t picMemoire();
void recommencerPicMemoire();

}  // namespace grivon::mesures
