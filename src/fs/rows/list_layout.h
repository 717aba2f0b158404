#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "fs/tabs/file_tab.h"
#include "fs/rows/view_row.h"

namespace quorin::fs {

// The group whose rows are opening or closing: only `shown` of its rows'
// height is drawn and everything below moves up by `hidden`.
struct CollapseRun {
  bool active = false;
  std::size_t first = 0;  // first row
  std::size_t count = 0;  // rows
  float top = 0.0F;       // layout y where its rows start
  float shown = 0.0F;
  float hidden = 0.0F;
};

// Half-open row range.
struct RowRange {
  std::size_t start = 0;
  std::size_t end = 0;
  bool operator==(const RowRange&) const = default;
};

// What a point of a list lands on.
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

// Where the rows and group headers of a list lie. Layout y counts from the
// top of the content as if no group were animating; display y is what is
// drawn (scroll offsets and pointer positions are display y). Painting,
// hit-testing and scrolling all ask the same layout, so what is drawn is
// what is hit. The groups are borrowed from the tab.
struct ListLayout {
  CollapseRun collapse;
  std::span<const RowGroup> groups;
  std::size_t row_count = 0;
  float row_height = 0.0F;
  float header_height = 0.0F;

  float to_layout_y(float y) const;
  float to_display_y(float y) const;
  float row_top(std::size_t row) const;  // layout y
  float row_y(std::size_t row) const;    // display y
  float header_top(std::size_t group) const;  // layout y
  float header_y(std::size_t group) const;    // display y
  // The last group whose header starts at or above a layout y.
  std::optional<std::size_t> group_at(float layout_y) const;
  ListHit hit_test(float y) const;
  RowRange visible_rows(float scroll, float height) const;
  std::optional<StickyHeader> sticky_header(float scroll) const;
  // The display height of all rows and headers.
  float content_height() const;
};

// The tab's list: rows `row_height` high, group headers 4 × spacing taller,
// with the tab's group fold animation (eased) applied to its group.
ListLayout list_layout(const FileTab& tab, float row_height, float spacing);

}  // namespace quorin::fs
