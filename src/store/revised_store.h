#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <utility>

namespace quorin::store {

// A process-wide store model behind a reader-writer lock, with the dirty
// flag its file's saver takes. `Model` counts its own changes in a
// `revision` member; a change that moves it marks the file dirty.
template <class Model>
class RevisedStore {
 public:
  // Runs `read` on the model under the shared lock.
  template <class Read>
  decltype(auto) read(Read&& read) const {
    std::shared_lock lock(mutex_);
    return std::forward<Read>(read)(std::as_const(model_));
  }

  // Runs `change` on the model under the write lock; the flag is set after
  // the change, when the revision moved.
  template <class Change>
  decltype(auto) change(Change&& change) {
    std::unique_lock lock(mutex_);
    struct MarkWhenChanged {
      RevisedStore& store;
      std::uint64_t before;
      ~MarkWhenChanged() {
        if (store.model_.revision != before) store.dirty_.store(true, std::memory_order_release);
      }
    } mark{*this, model_.revision};
    return std::forward<Change>(change)(model_);
  }

  // Puts a loaded model in place, clean.
  void replace(Model model) {
    {
      std::unique_lock lock(mutex_);
      model_ = std::move(model);
    }
    dirty_.store(false, std::memory_order_release);
  }

  bool dirty() const { return dirty_.load(std::memory_order_acquire); }
  std::atomic<bool>& dirty_flag() { return dirty_; }

 private:
  mutable std::shared_mutex mutex_;
  Model model_;
  std::atomic<bool> dirty_{false};
};

}  // namespace quorin::store
