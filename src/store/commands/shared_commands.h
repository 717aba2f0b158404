#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <type_traits>
#include <utility>

#include "store/commands/custom_command.h"

namespace quorin::store {

// The process-wide custom commands behind a reader-writer lock. Unset until
// start-up loads commands.ini; whoever finds it unset works on an empty
// store (and saving then writes an empty file). The dirty flag says
// commands.ini must be written; the saver takes it in one exchange, so a
// change made while the file is written marks it again.
struct SharedCommands {
  std::shared_mutex mutex;
  std::optional<CustomCommandStore> store;
  std::atomic<bool> dirty{false};
};
SharedCommands& shared_commands();

// Runs `read` on the store under the shared lock.
template <class Read>
decltype(auto) read_custom_commands(Read&& read) {
  SharedCommands& shared = shared_commands();
  {
    std::shared_lock lock(shared.mutex);
    if (shared.store) return std::forward<Read>(read)(std::as_const(*shared.store));
  }
  static const CustomCommandStore kEmpty;
  return std::forward<Read>(read)(kEmpty);
}

// Runs `change` on the store under the write lock (an unset store becomes
// empty first) and marks commands.ini dirty when the store differs
// afterwards.
template <class Change>
decltype(auto) change_custom_commands(Change&& change) {
  SharedCommands& shared = shared_commands();
  std::unique_lock lock(shared.mutex);
  if (!shared.store) shared.store.emplace();
  struct MarkWhenChanged {
    SharedCommands& shared;
    CustomCommandStore before;
    ~MarkWhenChanged() {
      if (*shared.store != before) shared.dirty.store(true, std::memory_order_release);
    }
  } mark{shared, *shared.store};
  return std::forward<Change>(change)(*shared.store);
}

bool custom_commands_dirty();

// Puts a store in place, clean.
void install_custom_commands(CustomCommandStore store);
// Reads commands.ini (absent or unreadable: no groups, no commands) and
// installs it.
void load_custom_commands();

// Writes commands.ini when the store is dirty. A failed write sets the flag
// again and is logged, so the change is not lost.
void save_custom_commands();

// Tests: back to the unset, clean state.
void reset_custom_commands_for_tests();

}  // namespace quorin::store
