#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace grivon {

// Where the player view interrupts an answer: it waits for a key before showing the rest, or clears the
// transcript and shows only what follows.
enum class GenreCoupure { attendreTouche, effacerEcran };

struct Coupure {
  GenreCoupure genre;
  std::size_t position;  // in bytes, in the answer's text before its markup is turned into HTML

  bool operator==(const Coupure&) const = default;
};

// What a command asks of the player view itself rather than of the game.
enum class DemandeJoueur { triche, autoTriche, sauverCommandes };

// What one turn gives the player view: the text (brace markup not yet turned into HTML), the points
// where the view interrupts it, in the order of the text, and what the command asked of the view. They
// travel apart from the text so that nothing a player types or a game names can pass for one of them.
struct ResultatTour {
  std::string texte;
  std::vector<Coupure> coupures;
  std::optional<DemandeJoueur> demande;
};

}  // namespace grivon
