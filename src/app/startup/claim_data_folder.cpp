/*
 * Claims the data folder through an instance lock kept in a function-local static, which the claim
 * and the release both reach by way of held_lock. A process that does not get the lock has its
 * session writes turned off, and temporaries are removed only by one that did. Giving the claim up
 * also ends session writes.
 */
#include "app/startup/claim_data_folder.h"

#include <chrono>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "base/exit_log.h"
#include "store/app_data.h"
#include "store/instance_lock.h"
#include "store/session/session_file.h"
#include "store/stale_temporaries.h"

namespace quorin::app {

namespace {

// Counts back from now by the steady clock's elapsed time, so the result fits the wall clock as
// currently set, even if it was changed since the process began.
std::chrono::system_clock::time_point process_start_wall_clock() {
  return std::chrono::system_clock::now() -
         std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::steady_clock::now() -
                                                                         base::process_start());
}

// Held until the exit sequence is done with the stores.
std::optional<store::InstanceLock>& held_lock() {
  static std::optional<store::InstanceLock> held;
  return held;
}

void claim_once() {
  const auto folder = store::ensure_app_data_dir();
  if (!folder) return;
  std::optional<store::InstanceLock>& held = held_lock();
  if (std::optional<store::InstanceLock> lock = store::try_instance_lock(*folder)) held.emplace(std::move(*lock));
  if (!held) {
    store::set_session_writes_allowed(false);
    base::exit_log(fmt::format("another instance is using the data folder {}; this one will not write {}",
                               folder->string(), store::kSessionFileName));
    return;
  }
  if (const std::size_t removed = store::remove_stale_temporaries(*folder, process_start_wall_clock())) {
    base::exit_log(fmt::format("removed {} temporary file(s) a stopped process left in {}", removed, folder->string()));
  }
}

}  // namespace

void claim_data_folder() {
  // The static's initialiser runs once even when threads call together, so a folder released later
  // is not claimed again.
  static const bool claimed = (claim_once(), true);
  (void)claimed;
}

void release_data_folder() {
  if (!held_lock()) return;
  // Writes stop before the lock goes; the other order would leave a moment when another instance
  // owns the folder while this one may still write.
  store::set_session_writes_allowed(false);
  held_lock().reset();
}

}  // namespace quorin::app
