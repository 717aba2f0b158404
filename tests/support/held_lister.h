#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>

#include "fs/listing/dir_listing.h"

namespace quorin::testing {

// Lists a location as the program does, but only once the test lets it (or
// the lister goes): a listing that takes as long as the test wants.
class HeldLister {
 public:
  HeldLister() = default;
  HeldLister(const HeldLister&) = delete;
  HeldLister& operator=(const HeldLister&) = delete;
  ~HeldLister() { release(); }

  std::function<fs::DirListing(std::string_view)> lister() const {
    return [gate = gate_](std::string_view location) {
      {
        std::unique_lock lock(gate->mutex);
        gate->opened.wait(lock, [&] { return gate->open; });
      }
      return fs::load_dir_listing(location);
    };
  }
  void release() const {
    std::lock_guard lock(gate_->mutex);
    gate_->open = true;
    gate_->opened.notify_all();
  }

 private:
  struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
  };
  std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
};

}  // namespace quorin::testing
