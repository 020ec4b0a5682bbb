/*
 * Replaces the ordinary global operator new and delete, so that the blocks they hand out are
 * counted in two atomic totals: the bytes held now and their peak. A block must be released by the
 * matching liberer, which finds its size in front of it.
 */
#include "Memoire.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace grivon::mesures {

namespace {

std::atomic<std::size_t> tenue{0};
std::atomic<std::size_t> pic{0};

// Each block carries its size in front of it, on a boundary that keeps every type aligned.
constexpr std::size_t ENTETE = alignof(std::max_align_t);

// Counts the size asked for, not the header: 100 bytes with a 16-byte header reserve 116 and add
// 100.
void* allouer(std::size_t taille) {
  auto* bloc = static_cast<unsigned char*>(std::malloc(taille + ENTETE));
  if (bloc == nullptr) throw std::bad_alloc();
  *reinterpret_cast<std::size_t*>(bloc) = taille;
  const std::size_t maintenant = tenue.fetch_add(taille) + taille;
  std::size_t ancien = pic.load();
  // A failed exchange reloads `ancien`, so the loop ends once this total is stored or another
  // thread has stored a higher one.
  while (maintenant > ancien && !pic.compare_exchange_weak(ancien, maintenant)) {
  }
  return bloc + ENTETE;
}

void liberer(void* pointeur) {
  if (pointeur == nullptr) return;
  auto* bloc = static_cast<unsigned char*>(pointeur) - ENTETE;
  tenue.fetch_sub(*reinterpret_cast<std::size_t*>(bloc));
  std::free(bloc);
}

}  // namespace

std::size_t memoireTenue() {
  return tenue.load();
}

std::size_t picMemoire() {
  return pic.load();
}

void recommencerPicMemoire() {
  pic.store(tenue.load());
}

}  // namespace grivon::mesures

void* operator new(std::size_t taille) {
  return grivon::mesures::allouer(taille);
}
void* operator new[](std::size_t taille) {
  return grivon::mesures::allouer(taille);
}
void operator delete(void* pointeur) noexcept {
  grivon::mesures::liberer(pointeur);
}
void operator delete[](void* pointeur) noexcept {
  grivon::mesures::liberer(pointeur);
}
void operator delete(void* pointeur, std::size_t) noexcept {
  grivon::mesures::liberer(pointeur);
}
void operator delete[](void* pointeur, std::size_t) noexcept {
  grivon::mesures::liberer(pointeur);
}
