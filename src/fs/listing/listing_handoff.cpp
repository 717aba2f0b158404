#include "fs/listing/listing_handoff.h"

#include <utility>

namespace quorin::fs {

std::optional<CwdLoadResult> ListingHandoff::wait_for(std::chrono::milliseconds patience) {
  return inbox_->recv_for(patience);
}

std::optional<CwdLoadResult> ListingHandoff::take() { return inbox_->try_recv(); }

bool ListingHandoff::arrived() const { return inbox_->size() != 0; }

bool ListingHandoff::wake_with(std::function<void()> wake) {
  bool first = false;
  {
    std::lock_guard lock(mutex_);
    first = !std::exchange(wake_given_, true);
    wake_ = wake;
  }
  // The listing may have arrived before anyone was there to wake: the
  // worker sends before it looks for a wake-up, so one of the two sees the
  // other.
  if (inbox_->size() != 0 && wake) wake();
  return first;
}

void ListingHandoff::ring() {
  std::function<void()> wake;
  {
    std::lock_guard lock(mutex_);
    wake = wake_;
  }
  if (wake) wake();
}

std::shared_ptr<ListingHandoff> start_listing_handoff(Location location, std::uint64_t generation,
                                                      base::CancelToken cancel,
                                                      std::function<DirListing(std::string_view)> list,
                                                      const ThreadSpawner& spawn) {
  auto handoff = std::make_shared<ListingHandoff>();
  CwdLoadJob job;
  job.location = std::move(location);
  job.generation = generation;
  job.cancel = std::move(cancel);
  job.sender = handoff->inbox_;
  job.wake = [handoff] { handoff->ring(); };
  job.list = std::move(list);
  start_cwd_load(std::move(job), spawn);
  return handoff;
}

}  // namespace quorin::fs
