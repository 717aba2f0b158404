#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace quorin::base {

// An optional value kept on the heap: used like std::optional (empty when
// default-made, set from a value, tested, dereferenced, copied deeply), but
// only a pointer wide. For a large member that few elements of a big vector
// set, so the elements stay small and rebuilding the vector touches less
// memory.
template <typename T>
class Boxed {
 public:
  Boxed() = default;
  // Implicit, as an optional is set from a value (or from an optional).
  Boxed(T value) : value_(std::make_unique<T>(std::move(value))) {}
  Boxed(std::optional<T> value) : value_(value ? std::make_unique<T>(std::move(*value)) : nullptr) {}
  Boxed(const Boxed& other) : value_(other.value_ ? std::make_unique<T>(*other.value_) : nullptr) {}
  Boxed(Boxed&&) noexcept = default;
  Boxed& operator=(const Boxed& other) {
    if (this != &other) value_ = other.value_ ? std::make_unique<T>(*other.value_) : nullptr;
    return *this;
  }
  Boxed& operator=(Boxed&&) noexcept = default;
  ~Boxed() = default;

  explicit operator bool() const { return value_ != nullptr; }
  bool has_value() const { return value_ != nullptr; }
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return value_.get(); }
  const T* operator->() const { return value_.get(); }
  void reset() { value_.reset(); }

 private:
  std::unique_ptr<T> value_;
};

}  // namespace quorin::base
