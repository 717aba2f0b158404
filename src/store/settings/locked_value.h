#pragma once

#include <mutex>
#include <utility>

namespace quorin::store {

// A process-wide value too large for an atomic (a text, a list): guarded by
// its own mutex, held only for the copy in or out, so a reader never waits on
// a writer for longer than a copy.
template <class T>
class LockedValue {
 public:
  LockedValue() = default;
  explicit LockedValue(T initial) : default_(initial), value_(std::move(initial)) {}
  LockedValue(const LockedValue&) = delete;
  LockedValue& operator=(const LockedValue&) = delete;

  T get() const {
    std::lock_guard lock(mutex_);
    return value_;
  }

  // Replaces the value; reports whether it differed.
  bool set(T value) {
    std::lock_guard lock(mutex_);
    if (value_ == value) {
      return false;
    }
    value_ = std::move(value);
    return true;
  }

  void reset() { set(default_); }

 private:
  T default_{};
  mutable std::mutex mutex_;
  T value_{};
};

}  // namespace quorin::store
