#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/quickbar/quick_bar.h"
#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"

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

// How the bar is laid out: how many rows, and each group's row scale (set
// exactly when the group is shown).
struct QuickBarStyle {
  std::optional<float> tools_scale{};
  std::optional<float> favorites_scale{};
  std::uint8_t rows = 0;  // 0 hidden, 1 one row, 2 tools above favourites
  bool operator==(const QuickBarStyle&) const = default;
};

enum class QuickBarCellKind : std::uint8_t { action = 0, command = 1, bookmark = 2, folder = 3, separator = 4, spring = 5 };

inline bool is_real_cell(QuickBarCellKind kind) {
  return kind != QuickBarCellKind::separator && kind != QuickBarCellKind::spring;
}

inline constexpr std::uint8_t kNoIcon = 255;

// One laid-out item of the bar, built (and its label shaped) once per
// rebuild.
struct QuickBarCell {
  std::optional<text::TextLayout> label{};
  QuickBarCellKind kind = QuickBarCellKind::action;
  float scale = 1.0F;  // its row's scale
  float font_size = 0.0F;
  float label_width = 0.0F;
  float width = 0.0F;
  bool has_dropdown = false;
  std::uint8_t icon = kNoIcon;
};

// A cell's place while items slide after a drag.
struct QuickBarSlidePos {
  std::size_t cell = 0;
  float x = 0;
  float y = 0;
  bool operator==(const QuickBarSlidePos&) const = default;
};

// Where files dragged over the bar would land.
struct QuickBarFileDrop {
  enum class Tag : std::uint8_t { whole_bar = 0, folder = 1, none = 2 };
  Tag tag = Tag::none;
  std::size_t cell = 0;
};

// What a press on the bar hit; the payload is a cell index for items and
// overflow rows, an entry index for drop-down rows.
enum class QuickBarHitKind : std::int8_t {
  nothing = -1,
  item = 0,
  disabled_item = 1,
  overflow_button = 2,
  overflow_row = 3,
  dropdown_row = 4,
};

// Where a hit lies: on an item, the overflow button, or a pop-up (or
// nothing).
enum class QuickBarHitTag : std::uint8_t { item = 0, overflow_button = 1, popup = 2 };

struct QuickBarHit {
  QuickBarHitKind kind = QuickBarHitKind::nothing;
  std::size_t payload = 0;
  QuickBarHitTag tag = QuickBarHitTag::popup;
  std::size_t item = 0;
  bool operator==(const QuickBarHit&) const = default;
};

// Whether two hovers show the same thing.
inline bool same_quick_bar_hover(const QuickBarHit& a, const QuickBarHit& b) {
  if (a.kind == QuickBarHitKind::nothing && b.kind == QuickBarHitKind::nothing) return true;
  return a.kind == b.kind && (a.kind == QuickBarHitKind::overflow_button || a.payload == b.payload);
}

// A window's quick bar: the items it shows (one per cell, in cell order),
// what it was built from, and its two pop-ups.
struct QuickBar {
  std::vector<store::QuickBarItem> items{};
  std::vector<QuickBarCell> cells{};
  std::vector<float> fit_widths{};  // each cell's width + 2
  std::size_t tools_end = 0;        // the first cell after the tools
  std::size_t favorites_start = 0;  // the first favourite (after the group separator, if any)
  QuickBarStyle style{};
  store::QuickBarLabels labels = store::QuickBarLabels::icon;
  std::optional<std::vector<QuickBarSlidePos>> slide{};
  QuickBarFileDrop file_drop{};
  QuickBarHit hover{};
  std::optional<QuickBarRevisions> built_from{};
  std::optional<QuickBarDropDown> dropdown{};
  std::size_t overflow_scroll = 0;  // first visible row of the overflow menu
  bool overflow_open = false;
};

}  // namespace quorin::ui
