#pragma once

namespace grivon {

struct Lieu;
struct Objet;

// What the states registry needs to know of a running game to judge whether an element is visible or
// within reach: where the player stands, whether a place can be reached from there, and which object
// holds another. The engine answers these from the game being played; the registry stays in the model.
class ContexteEtats {
 public:
  virtual ~ContexteEtats() = default;

  // The place where the player is, or null.
  virtual Lieu* curLieu() = 0;
  virtual bool estLieuAccessible(const Lieu& lieu) = 0;
  virtual Objet* getObjet(int id) const = 0;

 protected:
  ContexteEtats() = default;
  ContexteEtats(const ContexteEtats&) = default;
  ContexteEtats& operator=(const ContexteEtats&) = default;
};

}  // namespace grivon
