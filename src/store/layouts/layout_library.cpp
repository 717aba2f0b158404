/*
 * Keeps the ordered list of saved layouts and decides when a window's state deserves the unnamed
 * slot. Entries are addressed by id where the caller may hold on to them and by index where order
 * matters, with find_layout translating from one to the other. Each function that changes the
 * entries raises the revision once, and a refused change returns before that point.
 */
#include "store/layouts/layout_library.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "base/text.h"
#include "store/session/snapshot_text.h"

namespace quorin::store {
namespace {

constexpr std::string_view kWelcomeToken = "@Welcome";

// Increments before returning, so a library starting at 0 hands out 1 first and the default id 0
// never names a stored entry.
std::uint64_t fresh_id(LayoutLibrary& library) { return ++library.next_id; }

// One pane with one tab on the start page that has nowhere to go back to.
bool is_lone_start_page(const WindowSnapshot& snapshot, const SnapshotCodec& codec) {
  const auto* leaf = std::get_if<SnapshotLeaf>(&snapshot.root.content);
  if (leaf == nullptr || leaf->tabs.size() != 1) return false;
  const TabSnapshot& tab = leaf->tabs.front();
  // A history of one entry still counts as having nowhere to go back to; two or more make the tab
  // worth keeping.
  return codec.location_token(tab.location) == kWelcomeToken && tab.history.size() < 2;
}

}  // namespace

std::optional<std::size_t> find_layout(std::span<const LayoutEntry> entries, std::uint64_t id) {
  const auto found = std::ranges::find(entries, id, &LayoutEntry::id);
  if (found == entries.end()) return std::nullopt;
  return static_cast<std::size_t>(found - entries.begin());
}

const LayoutEntry* find_layout_entry(std::span<const LayoutEntry> entries, std::uint64_t id) {
  const auto index = find_layout(entries, id);
  return index ? &entries[*index] : nullptr;
}

std::optional<std::size_t> unnamed_slot_index(std::span<const LayoutEntry> entries) {
  const auto found = std::ranges::find(entries, true, &LayoutEntry::unnamed);
  if (found == entries.end()) return std::nullopt;
  return static_cast<std::size_t>(found - entries.begin());
}

bool store_layout_snapshot(LayoutLibrary& library, std::uint64_t id, WindowSnapshot snapshot) {
  const auto index = find_layout(library.entries, id);
  if (!index || library.entries[*index].locked) return false;
  // Only the snapshot is replaced; id, name and position stay, so ids held elsewhere remain valid.
  library.entries[*index].snapshot = std::move(snapshot);
  ++library.revision;
  return true;
}

void store_unnamed_snapshot(LayoutLibrary& library, WindowSnapshot snapshot) {
  if (const auto slot = unnamed_slot_index(library.entries)) {
    library.entries[*slot].snapshot = std::move(snapshot);
  } else {
    library.entries.push_back(LayoutEntry{.name = {}, .snapshot = std::move(snapshot), .id = fresh_id(library),
                                          .unnamed = true, .locked = false});
  }
  ++library.revision;
}

std::size_t add_layout(LayoutLibrary& library, std::string_view name, WindowSnapshot snapshot) {
  // With entries A, B and the unnamed slot the new layout goes in at index 2 and the slot moves to
  // 3. Without a slot it is appended. Names may repeat here, as entries are told apart by id.
  const std::size_t index = unnamed_slot_index(library.entries).value_or(library.entries.size());
  library.entries.insert(library.entries.begin() + static_cast<std::ptrdiff_t>(index),
                         LayoutEntry{.name = normalize_layout_name(name), .snapshot = std::move(snapshot),
                                     .id = fresh_id(library), .unnamed = false, .locked = false});
  ++library.revision;
  return index;
}

bool move_layout(LayoutLibrary& library, std::size_t from, std::size_t to) {
  std::vector<LayoutEntry>& entries = library.entries;
  // Keeping both indices below the size also keeps the iterators at from + 1 and to + 1 within
  // end().
  if (from == to || from >= entries.size() || to >= entries.size()) return false;
  const auto at = [&](std::size_t i) { return entries.begin() + static_cast<std::ptrdiff_t>(i); };
  if (from < to) {
    // Moving 1 to 3 in A B C D rotates B C D left by one and gives A C D B.
    std::rotate(at(from), at(from + 1), at(to + 1));
  } else {
    // Moving 3 to 1 in A B C D brings D to the front of B C D and gives A D B C.
    std::rotate(at(to), at(from), at(from + 1));
  }
  ++library.revision;
  return true;
}

bool should_keep_unnamed(std::span<const LayoutEntry> entries, const WindowSnapshot& snapshot,
                         const WindowSnapshot* current_layout, const SnapshotCodec& codec) {
  // The checks that write snapshots out as text come after this one, which looks at a single tab
  // at most.
  if (is_lone_start_page(snapshot, codec)) return false;
  if (current_layout != nullptr && snapshots_equal(*current_layout, snapshot, codec)) return false;
  if (const auto slot = unnamed_slot_index(entries)) {
    if (snapshots_equal(entries[*slot].snapshot, snapshot, codec)) return false;
  }
  return true;
}

bool snapshots_equal(const WindowSnapshot& a, const WindowSnapshot& b, const SnapshotCodec& codec) {
  std::string a_text;
  std::string b_text;
  // Both sides must go through the same codec; a difference that the written text does not show
  // does not count.
  write_window_snapshot(a_text, a, codec);
  write_window_snapshot(b_text, b, codec);
  return a_text == b_text;
}

std::string normalize_layout_name(std::string_view name) {
  std::string normal(base::trim(name));
  // Runs after the trim and replaces character by character, so "a\r\nb" becomes "a", two blanks
  // and "b".
  std::ranges::replace_if(normal, [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return normal;
}

}  // namespace quorin::store
