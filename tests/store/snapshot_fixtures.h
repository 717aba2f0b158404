#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"
#include "store/config/line_source.h"
#include "store/session/snapshot_codec.h"
#include "store/session/snapshot_text.h"
#include "store/session/window_snapshot.h"

namespace quorin::store {

// Locations pass through unchanged: the token mapping belongs to the
// listing layer and is tested there.
inline std::string same_text(std::string_view text) { return std::string(text); }
inline constexpr SnapshotCodec kPlainCodec{.location_token = &same_text, .parse_location_token = &same_text};

// A tab on `location` whose history is just that location, as a tab read
// back from the text always has.
inline TabSnapshot tab_at(std::string location) {
  TabSnapshot tab;
  tab.location = location;
  tab.history = {std::move(location)};
  return tab;
}

inline SnapshotNode leaf_of(std::vector<TabSnapshot> tabs, std::uint64_t active = 0) {
  return SnapshotNode{SnapshotLeaf{.tabs = std::move(tabs), .columns = std::nullopt, .active = active}};
}

// A window of one tab on `location`.
inline WindowSnapshot one_tab(std::string location) {
  return WindowSnapshot{.root = leaf_of({tab_at(std::move(location))}), .focused = 0};
}

// The lines of a text without their line feeds (the last line feed ends the
// last line).
inline std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  return lines;
}

// Reads the lines trimmed, as the files that carry the snapshot text hand
// them over.
inline std::optional<WindowSnapshot> read_snapshot_text(std::string_view text) {
  std::vector<std::string_view> lines = lines_of(text);
  for (std::string_view& line : lines) line = base::trim(line);
  LineSource source(lines);
  return read_window_snapshot(source, kPlainCodec);
}

// The text of `splits` splits nested through their first child, each with a
// one-tab group as its second: the deepest tab group lies under all of them.
inline std::string nested_splits_text(std::size_t splits) {
  std::string text;
  for (std::size_t i = 0; i < splits; ++i) text += "S H 0.5\n";
  for (std::size_t i = 0; i <= splits; ++i) text += "L 0 1\nT list name asc mixed /a\n";
  return text;
}

// The same tree as a record, on `location`.
inline SnapshotNode nested_splits(std::size_t splits, const std::string& location) {
  SnapshotNode node = leaf_of({tab_at(location)});
  for (std::size_t i = 0; i < splits; ++i) {
    node = SnapshotNode{SnapshotSplit(std::move(node), leaf_of({tab_at(location)}), 0.5f, SplitDirection::Horizontal)};
  }
  return node;
}

inline std::string snapshot_text(const WindowSnapshot& snapshot) {
  std::string out;
  write_window_snapshot(out, snapshot, kPlainCodec);
  return out;
}

}  // namespace quorin::store
