#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/pages/page_input.h"

namespace quorin::ui {

// What the settings pages that show one list of rows share: where the
// rows go, which are shown, and how far the list scrolls.

// A shown row: its place in the page's rows and its rectangle.
struct PlacedRow {
  std::size_t index = 0;
  Rect rect;
};

// The first shown row kept within a list of `total` rows (0 for none).
std::size_t first_row_within(std::size_t first, std::size_t total);
// The first shown row from which the last rows fill the `shown` rows: the
// list scrolls no further.
std::size_t last_first_row(std::size_t total, std::size_t shown);

// How a page whose state keeps its `rows` and its `first_visible` row
// scrolls, `Shown` telling how many rows the panel shows: a page type takes
// its `list`, `wheel` and `max_first` from here.
template <class State, auto Shown>
struct ScrolledRows {
  static std::optional<ShownList> list(const State& page, const PageFrame& frame) {
    return ShownList{page.rows.size(), Shown(page, frame.panel), page.first_visible};
  }
  static void wheel(State& page, const PageFrame&, std::size_t first) {
    page.first_visible = first_row_within(first, page.rows.size());
  }
  static std::size_t max_first(const State& page, const PageFrame& frame) {
    return last_first_row(page.rows.size(), Shown(page, frame.panel));
  }
};

// Rows of one height under a page's header (and the filter strip when the
// page has one), 8 px in from the panel's sides, down to 16 px above its
// bottom.
struct EvenRows {
  Rect panel;
  float height = 0;
  float strip = 0;  // the filter strip's height; 0 without one
};
// How many of `total` rows fit whole (none on a panel too low for one).
std::size_t even_rows_fit(const EvenRows& rows, std::size_t total);
// The n-th shown row's rectangle.
Rect even_row_rect(const EvenRows& rows, std::size_t n);
// The rows shown from `first`: at most `fit`, within `total`.
std::vector<PlacedRow> even_rows_shown(const EvenRows& rows, std::size_t first, std::size_t total, std::size_t fit);

}  // namespace quorin::ui
