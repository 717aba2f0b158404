/*
 * Computes where the items of an icons view lie when they are not in a uniform grid: rows filled
 * edge to edge, columns of uneven height, or a mosaic with larger blocks. arrange_items first
 * turns unusable metrics into workable numbers, then for_each_run carries one y down through the
 * groups, adding header heights and handing each run to the variant's layout function. Those
 * functions write by item index, so the result vectors must already hold one slot per item.
 * arrange_grid_items feeds this from a tab and returns the result as a shared, constant object.
 */
#include "ui/views/item_arrangement/grid_arrangement.h"

#include <algorithm>
#include <cmath>

#include "fs/rows/view_rows.h"
#include "store/settings/look_settings.h"

namespace quorin::ui {

namespace {

constexpr float kGap = 8.0F;
constexpr float kLabelHeight = 32.0F;

// The items of one group (or of the whole list without groups).
struct Run {
  std::size_t first = 0;
  std::size_t end = 0;
};

// Zero, negative, infinite and NaN aspects count as a square, so sums of aspects stay positive and
// no height comes from a division by zero.
float usable_aspect(float aspect) { return std::isfinite(aspect) && aspect > 0.0F ? aspect : 1.0F; }

float finite_or(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

// At least two columns; the cap only keeps an absurd width from asking for
// more columns than memory holds.
std::size_t columns_fitting(float fitting) {
  // The lower bound matters to the mosaic too: a 2 × 2 block does not fit in one column, and the
  // search for its place would never end.
  return static_cast<std::size_t>(std::clamp(std::floor(fitting), 2.0F, 65536.0F));
}

// Walks the runs in order: a group's header is recorded at the current y,
// which then grows by the header height; `lay_out` places a run's items
// from y and returns the y after them.
template <typename LayOut>
void for_each_run(std::span<const fs::RowGroup> groups, std::size_t item_count, float header_height,
                  GridArrangement& out, float& y, LayOut lay_out) {
  if (groups.empty()) {
    y = lay_out(Run{0, item_count}, y);
    return;
  }
  out.group_tops.reserve(groups.size());
  for (const fs::RowGroup& group : groups) {
    // A folded group gets a top as well, which keeps group_tops parallel to groups; its empty run
    // then returns y unchanged.
    out.group_tops.push_back(y);
    y += header_height;
    const auto [first, end] = fs::group_item_range(group, item_count);
    y = lay_out(Run{first, end}, y);
  }
}

// Takes items greedily until the row, stretched to the usable width, is no taller than base. With
// usable 800, base 100 and aspects of 1.5, five items would be 768 / 7.5 = 102.4 high, so a sixth
// joins and the images become 760 / 9 = 84.4 high.
float lay_out_justified(Run run, float y, std::span<const float> aspects, float usable, float base,
                        RowPackedLayout& rows) {
  bool first_row = true;
  const auto place_row = [&](std::size_t first, std::size_t count, float image_height) {
    // The gap goes between the rows of a run, so the first row sits right under the header and the
    // returned y is the bottom of the last row.
    if (!first_row) y += kGap;
    first_row = false;
    for (std::size_t i = first; i < first + count; ++i) rows.item_widths[i] = usable_aspect(aspects[i]) * image_height;
    rows.rows.push_back(PackedRow{.first_item = static_cast<std::uint32_t>(first),
                                  .item_count = static_cast<std::uint32_t>(count),
                                  .top = y,
                                  .height = image_height + kLabelHeight});
    y += image_height + kLabelHeight;
  };
  std::size_t start = run.first;
  while (start < run.end) {
    float sum = 0.0F;
    std::size_t count = 0;
    bool full = false;
    for (std::size_t i = start; i < run.end; ++i) {
      sum += usable_aspect(aspects[i]);
      count += 1;
      // Gaps do not scale with the images, so they come off the width before it is divided by the
      // aspects. The lower bounds keep the height positive when the gaps alone exceed the width.
      const float height = std::max(usable - static_cast<float>(count - 1) * kGap, 1.0F) / std::max(sum, 0.001F);
      if (height <= base) {
        place_row(start, count, height);
        full = true;
        break;
      }
    }
    // What is left at the end of the run keeps the base size.
    if (!full) place_row(start, count, base);
    // At least one item has been counted here, so the loop advances even when a single wide item
    // fills a row.
    start += count;
  }
  return y;
}

// Columns share one width and an item's height follows from its aspect. With usable 800 and base
// 100, 808 / 148 gives 5 columns of 768 / 5 = 153.6, and an item of aspect 1.5 becomes 102.4 + 32
// = 134.4 high.
float lay_out_masonry(Run run, float y, std::span<const float> aspects, float usable, float base,
                      std::vector<ItemRect>& rects) {
  const std::size_t columns = columns_fitting((usable + kGap) / (base + 40.0F + kGap));
  // However narrow the view, a column is never less than nothing wide.
  const float width = std::max((usable - static_cast<float>(columns - 1) * kGap) / static_cast<float>(columns), 0.0F);
  std::vector<float> heights(columns, y);
  for (std::size_t i = run.first; i < run.end; ++i) {
    // min_element returns the first of equal heights, so ties go to the leftmost column and a run
    // starts filling from the left.
    const auto shortest = static_cast<std::size_t>(std::min_element(heights.begin(), heights.end()) - heights.begin());
    const float height = width / std::max(usable_aspect(aspects[i]), 0.001F) + kLabelHeight;
    rects[i] = ItemRect{.x = static_cast<float>(shortest) * (width + kGap), .y = heights[shortest], .width = width,
                        .height = height};
    heights[shortest] += height + kGap;
  }
  const float tallest = *std::max_element(heights.begin(), heights.end());
  // A filled column ends with a gap that belongs to no item; an empty run has added none, so
  // nothing may be subtracted there.
  return run.end > run.first ? tallest - kGap : tallest;
}

float lay_out_mosaic(Run run, float y, float usable, float base, std::vector<ItemRect>& rects) {
  const std::size_t columns = columns_fitting((usable + kGap) / (base + kGap));
  const float width = std::max((usable - static_cast<float>(columns - 1) * kGap) / static_cast<float>(columns), 0.0F);
  const float cell_height = base + kLabelHeight;
  // Cells taken, row by row; every cell before `free_from` is taken, so no
  // search needs to look earlier.
  std::vector<bool> taken;
  const auto is_free = [&](std::size_t row, std::size_t column) {
    const std::size_t at = row * columns + column;
    return at >= taken.size() || !taken[at];
  };
  std::size_t free_from = 0;
  std::size_t rows_used = 0;
  for (std::size_t i = run.first; i < run.end; ++i) {
    // Counted from the start of the run, so the first item of each group is a large block and the
    // pattern does not depend on earlier groups.
    const std::size_t span = (i - run.first) % 7 == 0 ? 2 : 1;
    while (free_from < taken.size() && taken[free_from]) ++free_from;
    // Starting at the first free cell lets small items fill the holes that a block left behind
    // when it did not fit.
    std::size_t at = free_from;
    for (;; ++at) {
      const std::size_t row = at / columns;
      const std::size_t column = at % columns;
      // A block must not wrap around the right edge; the loop's increment moves on to the next
      // cell.
      if (column + span > columns) continue;
      bool fits = true;
      for (std::size_t r = row; r < row + span && fits; ++r) {
        for (std::size_t c = column; c < column + span && fits; ++c) fits = is_free(r, c);
      }
      if (fits) break;
    }
    const std::size_t row = at / columns;
    const std::size_t column = at % columns;
    // Grows by whole rows, so the cells marked below exist and the new cells beside them start out
    // free.
    if (taken.size() < (row + span) * columns) taken.resize((row + span) * columns, false);
    for (std::size_t r = row; r < row + span; ++r) {
      for (std::size_t c = column; c < column + span; ++c) taken[r * columns + c] = true;
    }
    rows_used = std::max(rows_used, row + span);
    const auto blocks = static_cast<float>(span);
    rects[i] = ItemRect{.x = static_cast<float>(column) * (width + kGap),
                        .y = y + static_cast<float>(row) * (cell_height + kGap),
                        .width = blocks * width + (blocks - 1.0F) * kGap,
                        .height = blocks * cell_height + (blocks - 1.0F) * kGap};
  }
  // The rows have one gap fewer than there are rows, so the last gap is taken off again.
  if (run.end > run.first) y += static_cast<float>(rows_used) * (cell_height + kGap) - kGap;
  return y;
}

}  // namespace

bool is_arranged_variant(std::uint8_t variant) { return variant >= kJustifiedVariant && variant <= kMosaicVariant; }

GridArrangement arrange_items(std::uint8_t variant, std::span<const float> aspects, std::span<const fs::RowGroup> groups,
                              const ArrangementMetrics& metrics) {
  const float spacing = finite_or(metrics.spacing, 1.0F);
  const float usable = std::max(finite_or(metrics.width, 0.0F) - 24.0F * spacing, 1.0F);
  const float base = std::isfinite(metrics.base) && metrics.base > 0.0F ? metrics.base : 1.0F;
  // grid_layout computes the same sum for its header_height and adds it to these group tops, so
  // the two formulas must change together.
  const float header_height = finite_or(metrics.font_size, 14.0F) + 12.0F * spacing;
  const std::size_t count = aspects.size();

  GridArrangement out;
  out.variant = variant;
  float y = 0.0F;
  if (variant == kJustifiedVariant) {
    out.rows.gap = kGap;
    out.rows.item_widths.assign(count, 0.0F);
    for_each_run(groups, count, header_height, out, y,
                 [&](Run run, float top) { return lay_out_justified(run, top, aspects, usable, base, out.rows); });
  } else {
    out.items.rects.assign(count, ItemRect{});
    for_each_run(groups, count, header_height, out, y, [&](Run run, float top) {
      return variant == kMasonryVariant ? lay_out_masonry(run, top, aspects, usable, base, out.items.rects)
                                        : lay_out_mosaic(run, top, usable, base, out.items.rects);
    });
    // The index describes finished rectangles, so it is built after the last run has been placed.
    build_masonry_index(out.items);
  }
  out.height = y;
  return out;
}

std::shared_ptr<const GridArrangement> arrange_grid_items(const Tab& tab, const IconCellMetrics& level_metrics,
                                                          float width) {
  std::vector<float> aspects(tab.rows.size(), 1.0F);
  // The mosaic ignores proportions and needs just the item count, so the aspects stay at 1 and are
  // not looked up.
  if (tab.view_variant != kMosaicVariant) {
    for (std::size_t row = 0; row < aspects.size(); ++row) aspects[row] = fs::row_image_aspect(tab, row);
  }
  return std::make_shared<const GridArrangement>(
      arrange_items(tab.view_variant, aspects, tab.groups,
                    ArrangementMetrics{.width = width,
                                       .base = level_metrics.icon_size,
                                       .font_size = store::font_size(),
                                       .spacing = store::spacing()}));
}

}  // namespace quorin::ui
