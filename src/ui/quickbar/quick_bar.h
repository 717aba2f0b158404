#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/quickbar/quick_bar.h"

namespace quorin::ui {

// The three counters a window's quick bar was built from; it is rebuilt
// when any of them moved.
struct QuickBarRevisions {
  std::uint64_t items = 0;      // the quick-bar item list
  std::uint64_t bookmarks = 0;  // the bookmark store (the favourites)
  std::uint64_t settings = 0;   // the settings generation
  bool operator==(const QuickBarRevisions&) const = default;
};

// One entry of a folder item's drop-down: a sub-folder, or a bookmark with
// its path.
struct QuickBarDropDownEntry {
  bool is_folder = false;
  std::uint32_t folder_id = 0;
  std::optional<std::string> path{};
  bool operator==(const QuickBarDropDownEntry&) const = default;
};

// The open drop-down of a folder item.
struct QuickBarDropDown {
  std::size_t cell = 0;  // the folder item it hangs under
  std::vector<QuickBarDropDownEntry> entries{};
  std::size_t first_row = 0;
};

// A window's quick bar: the items it shows (one per cell, in cell order),
// what it was built from, and its two pop-ups.
struct QuickBar {
  std::vector<store::QuickBarItem> items{};
  std::optional<QuickBarRevisions> built_from{};
  std::optional<QuickBarDropDown> dropdown{};
  std::size_t overflow_scroll = 0;  // first visible row of the overflow menu
  bool overflow_open = false;
};

}  // namespace quorin::ui
