#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "ui/views/item_arrangement/grid_arrangement.h"
#include "ui/views/file_view/list_layout.h"
#include "ui/views/file_view/tab.h"

namespace quorin::ui {

// How the icons view places its items: equal cells in columns, justified
// rows of varying widths, or a rectangle per item (masonry, mosaic).
enum class GridKind : std::uint32_t { Uniform = 0, JustifiedRows = 1, ItemRects = 2 };

// The top-left corner or size of an item.
struct GridPoint {
  float x = 0.0F;
  float y = 0.0F;
  bool operator==(const GridPoint&) const = default;
};

// The columns of a uniform grid and the width they share.
struct GridColumns {
  std::size_t columns = 1;
  float usable_width = 0.0F;
  bool operator==(const GridColumns&) const = default;
};

// Where the items and group headers of the icons view lie. Like a list it
// has layout and display y (with the hidden part of an animating group
// taken out); scroll offsets and pointer positions are display y. Built
// from the tab on every use; the groups are borrowed from the tab and an
// arrangement is shared with the tab's cache.
struct GridLayout {
  CollapseRun collapse;
  std::vector<float> group_tops_uniform;  // header tops of a uniform grid
  GridKind kind = GridKind::Uniform;
  float cell_width = 0.0F;
  float cell_height = 0.0F;
  std::size_t columns = 1;
  std::shared_ptr<const GridArrangement> arrangement;
  ArrangementKey arrangement_key;  // what the arrangement is built for
  bool rebuilt = false;            // the arrangement was built for this layout
  std::span<const fs::RowGroup> groups;
  std::size_t item_count = 0;
  float header_height = 0.0F;

  float to_layout_y(float y) const { return collapse.to_layout_y(y); }
  float to_display_y(float y) const { return collapse.to_display_y(y); }
  GridPoint item_origin(std::size_t item) const;  // x, display y
  GridPoint item_extent(std::size_t item) const;  // width, height
  float total_height() const;
  float shown_height() const;
  std::span<const float> group_tops() const;
  float group_header_y(std::size_t group) const;
  // The last group whose header top is at or above a layout y.
  std::optional<std::size_t> group_at(float layout_y) const;
  // The last group whose first item is at or before the item.
  std::optional<std::size_t> group_of_item(std::size_t item) const;
  // The item boundary at a layout y: strict counts the items that end at
  // or above y, otherwise the items that start above it.
  std::size_t item_at_y(bool strict, float layout_y) const;
  RowRange grid_visible_range(float top, float bottom) const;
  SplitRange split_range(std::size_t start, std::size_t end) const;
  // The item one row up (direction < 1) or down (direction >= 1).
  std::size_t move_in_grid(std::size_t item, int direction) const;

 private:
  float item_layout_top(std::size_t item) const;
  // The first item of a uniform grid whose layout top passes a test that
  // stays true once it holds; item_count when none passes.
  template <typename Test>
  std::size_t first_uniform_item_where(Test test) const;
  std::size_t move_uniform_grouped(std::size_t item, bool down) const;
  std::size_t move_justified(std::size_t item, bool down) const;
  std::size_t move_between_rects(std::size_t item, bool down) const;
  // The items a group shows (none when folded).
  std::size_t shown_count(std::size_t group) const;
  // The nearest group before (or after) one that shows items.
  std::optional<std::size_t> open_group_before(std::size_t group) const;
  std::optional<std::size_t> open_group_after(std::size_t group) const;
};

// The columns of a uniform grid of a width at an icon level: the cells that
// fit the width less 24 × spacing, at least one.
GridColumns grid_columns(float width, float level);
GridColumns grid_columns_for_cell(float width, float cell_width, float spacing);

// The icons view of the tab at a width, at the tab's shown icon level.
// Arranged variants take the tab's cached arrangement when its key matches
// and build a new one otherwise (`rebuilt`; the caller keeps it with
// `remember_arrangement`).
GridLayout grid_layout(const Tab& tab, float width);
// Keeps a layout's freshly built arrangement in the tab's cache.
void remember_arrangement(Tab& tab, const GridLayout& layout);

}  // namespace quorin::ui
