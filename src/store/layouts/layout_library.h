#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/session/snapshot_codec.h"
#include "store/session/window_snapshot.h"

namespace quorin::store {

// A saved arrangement of a window's panes and tabs. The unnamed slot keeps
// what a window showed before it was switched to a layout; a locked layout
// is a template whose snapshot is never overwritten.
struct LayoutEntry {
  std::string name;  // empty for the unnamed slot
  WindowSnapshot snapshot;
  std::uint64_t id = 0;  // unique in the process run, never reused, not kept in the file
  bool unnamed = false;
  bool locked = false;
  bool operator==(const LayoutEntry&) const = default;
};

// The named layouts in the user's order, then the unnamed slot when there
// is one.
struct LayoutLibrary {
  std::vector<LayoutEntry> entries;
  // From an older file's "active " line: the entry that file showed.
  std::optional<std::size_t> legacy_active;
  // Rises with every change; views rebuild their rows when it moved.
  std::uint64_t revision = 0;
  // The last id handed out.
  std::uint64_t next_id = 0;
  bool operator==(const LayoutLibrary&) const = default;
};

std::optional<std::size_t> find_layout(std::span<const LayoutEntry> entries, std::uint64_t id);
const LayoutEntry* find_layout_entry(std::span<const LayoutEntry> entries, std::uint64_t id);
std::optional<std::size_t> unnamed_slot_index(std::span<const LayoutEntry> entries);

// Replaces the snapshot of the layout with that id unless it is locked or
// missing; true (and the revision moves) when it did.
bool store_layout_snapshot(LayoutLibrary& library, std::uint64_t id, WindowSnapshot snapshot);
// Replaces the unnamed slot's snapshot, or makes the slot at the end.
void store_unnamed_snapshot(LayoutLibrary& library, WindowSnapshot snapshot);
// A new named layout, put before the unnamed slot so that the slot stays
// last; the result is its index.
std::size_t add_layout(LayoutLibrary& library, std::string_view name, WindowSnapshot snapshot);
// Moves the entry at `from` to position `to` in the user's order; false
// (nothing changed) when either lies past the end or they are the same.
bool move_layout(LayoutLibrary& library, std::size_t from, std::size_t to);

// Whether the state a window leaves when it switches to a layout is worth
// keeping in the unnamed slot: not a lone start page tab with no history to
// go back to, not what the current layout already holds, not what the slot
// already holds.
bool should_keep_unnamed(std::span<const LayoutEntry> entries, const WindowSnapshot& snapshot,
                         const WindowSnapshot* current_layout, const SnapshotCodec& codec);
// Equal when the two are written as the same text.
bool snapshots_equal(const WindowSnapshot& a, const WindowSnapshot& b, const SnapshotCodec& codec);

// A layout's name as kept: trimmed, each line feed or carriage return a blank.
std::string normalize_layout_name(std::string_view name);

}  // namespace quorin::store
