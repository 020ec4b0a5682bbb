#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace grivon {

// An optional value kept on the heap, with the value semantics of std::optional: copying a Boite copies
// its value. A compiled scenario holds tens of thousands of instructions whose large optional parts (a
// condition, a property reference) are mostly absent; in a Boite an absent part costs one pointer
// instead of the whole size of the part.
template <typename T>
class Boite {
 public:
  Boite() = default;
  Boite(std::nullopt_t) {}
  Boite(const T& valeur) : valeur_(std::make_unique<T>(valeur)) {}
  Boite(T&& valeur) : valeur_(std::make_unique<T>(std::move(valeur))) {}
  Boite(const std::optional<T>& valeur) {
    if (valeur) valeur_ = std::make_unique<T>(*valeur);
  }
  Boite(std::optional<T>&& valeur) {
    if (valeur) valeur_ = std::make_unique<T>(std::move(*valeur));
  }
  Boite(const Boite& autre) : valeur_(autre.valeur_ ? std::make_unique<T>(*autre.valeur_) : nullptr) {}
  Boite(Boite&&) noexcept = default;
  Boite& operator=(const Boite& autre) {
    if (this != &autre) valeur_ = autre.valeur_ ? std::make_unique<T>(*autre.valeur_) : nullptr;
    return *this;
  }
  Boite& operator=(Boite&&) noexcept = default;
  ~Boite() = default;

  template <typename... Arguments>
  T& emplace(Arguments&&... arguments) {
    valeur_ = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    return *valeur_;
  }
  void reset() { valeur_.reset(); }

  bool has_value() const { return valeur_ != nullptr; }
  explicit operator bool() const { return has_value(); }

  T& operator*() { return *valeur_; }
  const T& operator*() const { return *valeur_; }
  T* operator->() { return valeur_.get(); }
  const T* operator->() const { return valeur_.get(); }

  T& value() {
    if (!valeur_) throw std::bad_optional_access();
    return *valeur_;
  }
  const T& value() const {
    if (!valeur_) throw std::bad_optional_access();
    return *valeur_;
  }

  friend bool operator==(const Boite& a, const Boite& b) {
    if (!a.valeur_ || !b.valeur_) return !a.valeur_ && !b.valeur_;
    return *a.valeur_ == *b.valeur_;
  }

 private:
  std::unique_ptr<T> valeur_;
};

}  // namespace grivon
