#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "ui/views/file_view/tab.h"
#include "fs/rows/view_row.h"

namespace quorin::ui {

// The group whose rows (or items) are opening or closing: only `shown` of
// their height is drawn and everything below moves up by `hidden`.
struct CollapseRun {
  bool active = false;
  std::size_t first = 0;  // first row (list) or item (grid)
  std::size_t count = 0;  // rows or items
  float top = 0.0F;       // layout y where its rows start
  float shown = 0.0F;
  float hidden = 0.0F;

  // Layout y counts from the top of the content as if no group were
  // animating; display y is what is drawn. Points inside the hidden band
  // keep their value; the row right below it lands exactly on the cut.
  float to_layout_y(float y) const;
  float to_display_y(float y) const;
};

// Half-open row range.
struct RowRange {
  std::size_t start = 0;
  std::size_t end = 0;
  bool operator==(const RowRange&) const = default;
};

// A visible range split around the rows an animating group does not draw:
// painters draw [start, hidden_start) and [hidden_end, end).
struct SplitRange {
  std::size_t start = 0;
  std::size_t hidden_start = 0;
  std::size_t hidden_end = 0;
  std::size_t end = 0;
  bool operator==(const SplitRange&) const = default;
};

// What a point of a list lands on. Nothing still carries the row index
// that was computed, when one was.
struct ListHit {
  enum class Kind { Nothing, Header, Row } kind = Kind::Nothing;
  std::size_t index = 0;  // the group for a header, the row for a row
  bool operator==(const ListHit&) const = default;
};

// The group header pinned at the top of a scrolled grouped list and its
// content y (the scroll, or less when the next header pushes it up).
struct StickyHeader {
  std::size_t group = 0;
  float y = 0.0F;
  bool operator==(const StickyHeader&) const = default;
};

// Where the rows and group headers of a list lie. Scroll offsets and
// pointer positions are display y. Painting, hit-testing and scrolling all
// ask the same layout, so what is drawn is what is hit. The groups are
// borrowed from the tab.
struct ListLayout {
  CollapseRun collapse;
  std::span<const fs::RowGroup> groups;
  std::size_t row_count = 0;
  float row_height = 0.0F;
  float header_height = 0.0F;

  float to_layout_y(float y) const { return collapse.to_layout_y(y); }
  float to_display_y(float y) const { return collapse.to_display_y(y); }
  float row_top(std::size_t row) const;  // layout y
  float row_y(std::size_t row) const;    // display y
  float header_top(std::size_t group) const;  // layout y
  float header_y(std::size_t group) const;    // display y
  // The last group whose header starts at or above a layout y.
  std::optional<std::size_t> group_at(float layout_y) const;
  ListHit hit_test(float y) const;
  RowRange visible_rows(float scroll, float height) const;
  // The rows meeting the band [y0, y1) (rubber-band selection).
  RowRange rows_between(float y0, float y1) const;
  // The row a move of dy from a row lands on: a group header gives its
  // group's first row, a point past the rows the last row.
  std::size_t row_after_offset(std::size_t row, float dy) const;
  std::optional<StickyHeader> sticky_header(float scroll) const;
  SplitRange split_range(std::size_t start, std::size_t end) const;
  // The display height of all rows and headers.
  float content_height() const;
};

// The group of the tab whose fold animation runs in the tab's folder, with
// its eased progress; none when that group is folded, empty or done.
struct AnimatingGroup {
  std::size_t group = 0;
  float progress = 1.0F;
};
std::optional<AnimatingGroup> animating_group(const Tab& tab);
// The same for any list of the tab: the animation counts when it runs in
// `folder` and its group is among `groups`.
std::optional<AnimatingGroup> animating_group(const Tab& tab, std::string_view folder,
                                              std::span<const fs::RowGroup> groups);

// A list of `row_count` rows in `groups` that shows `folder`, with the
// tab's group fold animation applied when it belongs there.
ListLayout grouped_list_layout(const Tab& tab, std::string_view folder, std::span<const fs::RowGroup> groups,
                               std::size_t row_count, float row_height, float spacing);

// The tab's list: rows `row_height` high, group headers 4 × spacing taller,
// with the tab's group fold animation applied to its group.
ListLayout list_layout(const Tab& tab, float row_height, float spacing);
// The details list of the tab: rows of the tab's item size.
ListLayout list_layout(const Tab& tab);

}  // namespace quorin::ui
