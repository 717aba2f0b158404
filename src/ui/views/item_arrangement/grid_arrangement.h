#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "ui/views/item_arrangement/masonry_index.h"
#include "ui/views/item_arrangement/row_packed_layout.h"
#include "ui/views/file_view/view_metrics.h"
#include "fs/rows/view_row.h"

namespace quorin::ui {

// The icons view's arrangements besides the uniform grid (the tab's
// `view_variant`): 1 justified rows of one height whose items keep their
// image proportions and fill the width, 2 masonry columns where each item
// goes under the shortest column, 3 a mosaic of equal cells where every
// seventh item of a group takes a 2 × 2 block.
inline constexpr std::uint8_t kJustifiedVariant = 1;
inline constexpr std::uint8_t kMasonryVariant = 2;
inline constexpr std::uint8_t kMosaicVariant = 3;
bool is_arranged_variant(std::uint8_t variant);

// An arrangement of a tab's items: the top of each group header, the
// content height, and either the packed rows (justified) or one rectangle
// per item with its band index (masonry, mosaic).
struct GridArrangement {
  std::uint8_t variant = kJustifiedVariant;
  std::vector<float> group_tops;
  float height = 0.0F;
  RowPackedLayout rows;
  MasonryIndex items;
};

// What an arrangement is laid out for: the view's width, the icon size of
// the level (the base cell size), the UI font size and spacing factor.
struct ArrangementMetrics {
  float width = 0.0F;
  float base = 0.0F;
  float font_size = 14.0F;
  float spacing = 1.0F;
};

// Lays out items of the given image aspects (width / height) in the groups
// (none: one run of all items without a header); a folded group keeps its
// header only. An aspect that is not a usable number counts as 1.
GridArrangement arrange_items(std::uint8_t variant, std::span<const float> aspects, std::span<const fs::RowGroup> groups,
                              const ArrangementMetrics& metrics);

// The arrangement of the tab's rows for its `view_variant` at a level's
// cell metrics and a view width.
std::shared_ptr<const GridArrangement> arrange_grid_items(const Tab& tab, const IconCellMetrics& level_metrics,
                                                          float width);

}  // namespace quorin::ui
