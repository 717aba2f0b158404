#pragma once

#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <utility>

namespace quorin::store {

// A process-wide value that many readers look at and one thread changes,
// behind a read-write lock. Readers either hold a read guard for one look
// or take a copy; writers hold the write guard for one change.
template <class T>
class SharedValue {
 public:
  class ReadGuard {
   public:
    ReadGuard(std::shared_mutex& mutex, const T& value) : lock_(mutex), value_(value) {}
    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }

   private:
    std::shared_lock<std::shared_mutex> lock_;
    const T& value_;
  };

  class WriteGuard {
   public:
    WriteGuard(std::shared_mutex& mutex, T& value) : lock_(mutex), value_(value) {}
    T& operator*() const { return value_; }
    T* operator->() const { return &value_; }

   private:
    std::unique_lock<std::shared_mutex> lock_;
    T& value_;
  };

  SharedValue() = default;
  explicit SharedValue(T initial) : value_(std::move(initial)) {}
  SharedValue(const SharedValue&) = delete;
  SharedValue& operator=(const SharedValue&) = delete;

  ReadGuard read() const { return ReadGuard(mutex_, value_); }
  WriteGuard write() { return WriteGuard(mutex_, value_); }
  T copy() const { return *read(); }

 private:
  mutable std::shared_mutex mutex_;
  T value_{};
};

// A shared value with a change counter that every change increases, so that
// views built from an older state can tell. The counter is not part of the
// value and is not compared.
template <class T>
class RevisedValue {
 public:
  T copy() const {
    std::shared_lock lock(mutex_);
    return value_;
  }

  std::uint64_t revision() const {
    std::shared_lock lock(mutex_);
    return revision_;
  }

  // Replaces the value when it differs (counting the change); reports
  // whether it did.
  bool set(T value) {
    std::unique_lock lock(mutex_);
    if (value_ == value) return false;
    value_ = std::move(value);
    ++revision_;
    return true;
  }

  // Changes the value in place under one write lock and counts the change
  // when `change` reports one.
  template <class Change>
  bool update(Change change) {
    std::unique_lock lock(mutex_);
    if (!change(value_)) return false;
    ++revision_;
    return true;
  }

  // Back to the empty value and a counter of 0.
  void reset() {
    std::unique_lock lock(mutex_);
    value_ = T{};
    revision_ = 0;
  }

 private:
  mutable std::shared_mutex mutex_;
  T value_{};
  std::uint64_t revision_ = 0;
};

}  // namespace quorin::store
