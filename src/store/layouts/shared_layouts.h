#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <utility>

#include "store/layouts/layout_library.h"
#include "store/session/snapshot_codec.h"
#include "store/session/window_snapshot.h"

namespace quorin::store {

// The process-wide layout library behind its reader-writer lock, empty
// until loaded. Each access holds the lock for one short step; changing the
// library does not mark it dirty: the code that changes it does.

namespace detail {
struct SharedLayouts {
  std::shared_mutex mutex;
  LayoutLibrary library;
};
SharedLayouts& shared_layouts();
}  // namespace detail

// Runs `read` with the library under the reader lock.
template <typename Read>
auto read_layouts(Read&& read) {
  detail::SharedLayouts& shared = detail::shared_layouts();
  std::shared_lock lock(shared.mutex);
  return std::forward<Read>(read)(std::as_const(shared.library));
}

// Runs `change` with the library under the writer lock.
template <typename Change>
auto change_layouts(Change&& change) {
  detail::SharedLayouts& shared = detail::shared_layouts();
  std::unique_lock lock(shared.mutex);
  return std::forward<Change>(change)(shared.library);
}

std::uint64_t layout_library_revision();

// The position of the layout with that id, and the id at a position; what
// a window's link to its layout turns into in session.ini and back.
std::optional<std::size_t> layout_index_of(std::uint64_t id);
std::optional<std::uint64_t> layout_id_at(std::size_t index);

// Puts a window's current panes back into the layout it shows; a locked or
// missing layout keeps what it had. Marks the library dirty when it changed.
void write_back_layout(std::uint64_t id, WindowSnapshot snapshot);

// Replaces the library by layouts.ini (empty when the file is missing).
void load_layouts(const SnapshotCodec& codec);

// layouts.ini must be written.
void mark_layouts_dirty();
bool layouts_dirty();

// Writes layouts.ini when the library is dirty. A failed write is logged
// and keeps the change pending, so the next save (at the latest the one at
// exit) tries again.
void save_layouts(const SnapshotCodec& codec);

// Tests: an empty, clean library.
void reset_layouts_for_tests();

}  // namespace quorin::store
