#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "base/cancel_token.h"
#include "fs/listing/cwd_load.h"
#include "fs/locations/location.h"

namespace quorin::fs {

// A listing of a tab's location running on its own "cwd-load" thread while
// the UI thread waits for it a short while: a listing done in time is taken
// at once, as if listed on the UI thread; a longer one is left to arrive
// later, when the tab's window takes it in and is woken for it.
class ListingHandoff {
 public:
  ListingHandoff() = default;
  ListingHandoff(const ListingHandoff&) = delete;
  ListingHandoff& operator=(const ListingHandoff&) = delete;

  // The listing, once it arrived within `patience`.
  std::optional<CwdLoadResult> wait_for(std::chrono::milliseconds patience);
  // The listing, when it has arrived; never waits.
  std::optional<CwdLoadResult> take();
  // Whether the listing has arrived.
  bool arrived() const;
  // Who is woken when the listing arrives (at once when it is there
  // already; none: nobody). True the first time.
  bool wake_with(std::function<void()> wake);

 private:
  friend std::shared_ptr<ListingHandoff> start_listing_handoff(Location, std::uint64_t, base::CancelToken,
                                                               std::function<DirListing(std::string_view)>,
                                                               const ThreadSpawner&);
  void ring();

  CwdLoadSender inbox_ = std::make_shared<base::Channel<CwdLoadResult>>();
  std::mutex mutex_;
  std::function<void()> wake_;
  bool wake_given_ = false;
};

// Starts listing the location on a "cwd-load" thread (cwd_load_main: a
// cancelled listing never arrives; one that fails, or whose thread cannot
// start, arrives as its error status). `list` lists (load_dir_listing when
// empty), `spawn` starts the thread (a named detached thread when empty).
std::shared_ptr<ListingHandoff> start_listing_handoff(Location location, std::uint64_t generation,
                                                      base::CancelToken cancel,
                                                      std::function<DirListing(std::string_view)> list = {},
                                                      const ThreadSpawner& spawn = {});

}  // namespace quorin::fs
