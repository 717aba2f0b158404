/*
 * Answers where items and group headers of the icons view lie, which items a scroll window shows
 * and where the up and down keys lead. grid_layout builds a GridLayout from the tab, either as a
 * uniform grid computed on the spot or around an arrangement taken from the tab's cache or newly
 * made, and then describes the group being folded or unfolded. The queries branch on the kind and
 * work in layout y, converting to or from display y at their edges. A caller that gets a rebuilt
 * layout passes it to remember_arrangement, since grid_layout sees the tab as constant. The groups
 * are borrowed, so a layout must not outlive the tab's groups.
 */
#include "ui/views/item_arrangement/grid_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/views/file_view/first_where.h"
#include "fs/rows/view_rows.h"
#include "store/settings/look_settings.h"

namespace quorin::ui {

namespace {

// Rows needed for a items in b columns: 10 items in 4 columns give 13 / 4 = 3.
std::size_t ceil_div(std::size_t a, std::size_t b) { return b == 0 ? 0 : (a + b - 1) / b; }

// Edges come from float sums, so neighbours meant to line up can differ by a fraction of a pixel.
constexpr float kSlack = 0.5F;          // px two edges may miss each other by and still meet
constexpr float kNearGapSlack = 16.0F;  // px a candidate may lie further than the nearest

// Gathers what an arrangement depends on. An input of arrange_grid_items that is not reflected
// here would let grid_layout reuse a stale arrangement after that input changes.
ArrangementKey arrangement_key_of(const Tab& tab, float width) {
  return ArrangementKey{.layout_generation = tab.layout_generation,
                        .width = width,
                        .level = tab.shown_icon_level,
                        .line_height = store::font_size() + 8.0F * store::spacing(),
                        .variant = tab.view_variant};
}

}  // namespace

// Width 824 with spacing 1 leaves 800, so cells of 150 give floor(5.33) = 5 columns. The result is
// at least 1, which lets the layout divide by the column count without a check.
GridColumns grid_columns_for_cell(float width, float cell_width, float spacing) {
  const float usable = std::max(std::isfinite(width) ? width - 24.0F * spacing : 0.0F, 0.0F);
  // The negated comparison also catches a NaN cell width, which would pass a plain test for zero
  // or less.
  if (!(cell_width > 0.0F) || !std::isfinite(cell_width)) return GridColumns{.columns = 1, .usable_width = usable};
  // The cap comes before the conversion because turning a float too large for the integer type
  // into one is undefined.
  const float fitting = std::min(std::floor(usable / cell_width), 1e9F);
  return GridColumns{.columns = std::max<std::size_t>(1, static_cast<std::size_t>(fitting)), .usable_width = usable};
}

GridColumns grid_columns(float width, float level) {
  return grid_columns_for_cell(width, icon_cell_metrics(level).cell_width, store::spacing());
}

std::size_t GridLayout::shown_count(std::size_t group) const {
  const auto [first, end] = fs::group_item_range(groups[group], item_count);
  return end - first;
}

// The decrement inside the condition visits group 0 and stops there without the unsigned index
// wrapping around.
std::optional<std::size_t> GridLayout::open_group_before(std::size_t group) const {
  for (std::size_t g = group; g-- > 0;) {
    if (shown_count(g) > 0) return g;
  }
  return std::nullopt;
}

std::optional<std::size_t> GridLayout::open_group_after(std::size_t group) const {
  for (std::size_t g = group + 1; g < groups.size(); ++g) {
    if (shown_count(g) > 0) return g;
  }
  return std::nullopt;
}

std::span<const float> GridLayout::group_tops() const {
  if (kind == GridKind::Uniform || !arrangement) return group_tops_uniform;
  return arrangement->group_tops;
}

float GridLayout::group_header_y(std::size_t group) const {
  const auto tops = group_tops();
  return group < tops.size() ? to_display_y(tops[group]) : 0.0F;
}

// A y exactly on a header top belongs to that header's group: with tops 0, 140 and 300, y 140
// gives group 1 and y 139 gives group 0. A y above the first top has no group.
std::optional<std::size_t> GridLayout::group_at(float layout_y) const {
  const auto tops = group_tops();
  const auto after = std::upper_bound(tops.begin(), tops.end(), layout_y);
  if (after == tops.begin()) return std::nullopt;
  return static_cast<std::size_t>(after - tops.begin()) - 1;
}

// Relies on the groups being sorted by first_row. The last group also claims any index past its
// own items, so callers that care must check the range themselves.
std::optional<std::size_t> GridLayout::group_of_item(std::size_t item) const {
  const auto after = std::upper_bound(groups.begin(), groups.end(), item,
                                      [](std::size_t i, const fs::RowGroup& g) { return i < g.first_row; });
  if (after == groups.begin()) return std::nullopt;
  return static_cast<std::size_t>(after - groups.begin()) - 1;
}

// The top before the hidden part of an animating group is taken out; item_origin does that
// conversion for its callers.
float GridLayout::item_layout_top(std::size_t item) const {
  switch (kind) {
    case GridKind::Uniform: {
      if (groups.empty()) return cell_height * static_cast<float>(item / columns);
      const auto g = group_of_item(item);
      if (!g || *g >= group_tops_uniform.size()) return 0.0F;
      // Rows restart under each header, so they are counted from the group's first item. With 4
      // columns and a group starting at item 5, item 12 has offset 7 and lies in the group's
      // second row.
      const std::size_t offset = item - groups[*g].first_row;
      return group_tops_uniform[*g] + header_height + cell_height * static_cast<float>(offset / columns);
    }
    case GridKind::JustifiedRows: {
      const std::span<const PackedRow> rows = arrangement->rows.rows;
      return rows.empty() ? 0.0F : rows[row_of_item(rows, item)].top;
    }
    case GridKind::ItemRects: return masonry_rect_at(arrangement->items.rects, item).y;
  }
  return 0.0F;
}

GridPoint GridLayout::item_origin(std::size_t item) const {
  float x = 0.0F;
  switch (kind) {
    case GridKind::Uniform: {
      std::size_t offset = item;
      if (!groups.empty()) {
        const auto g = group_of_item(item);
        if (!g) return {};
        // The column restarts with the group just as the row does in item_layout_top; both must
        // use the same offset or x and y would describe different cells.
        offset = item - groups[*g].first_row;
      }
      x = cell_width * static_cast<float>(offset % columns);
      break;
    }
    case GridKind::JustifiedRows: x = item_offset_in_row(arrangement->rows, item).x; break;
    case GridKind::ItemRects: x = masonry_rect_at(arrangement->items.rects, item).x; break;
  }
  return GridPoint{.x = x, .y = to_display_y(item_layout_top(item))};
}

GridPoint GridLayout::item_extent(std::size_t item) const {
  switch (kind) {
    case GridKind::Uniform: return GridPoint{.x = cell_width, .y = cell_height};
    case GridKind::JustifiedRows: {
      const RowPackedLayout& packed = arrangement->rows;
      if (item >= packed.item_widths.size() || packed.rows.empty()) return {};
      return GridPoint{.x = packed.item_widths[item], .y = packed.rows[row_of_item(packed.rows, item)].height};
    }
    case GridKind::ItemRects: {
      const ItemRect r = masonry_rect_at(arrangement->items.rects, item);
      return GridPoint{.x = r.width, .y = r.height};
    }
  }
  return {};
}

// The last group's top already contains the heights of the groups before it, so its header and
// rows complete the sum. A folded last group adds its header alone.
float GridLayout::total_height() const {
  if (kind != GridKind::Uniform) return arrangement ? arrangement->height : 0.0F;
  if (groups.empty()) return static_cast<float>(ceil_div(item_count, columns)) * cell_height;
  if (group_tops_uniform.empty()) return 0.0F;
  const std::size_t last = groups.size() - 1;
  return group_tops_uniform[last] + header_height +
         static_cast<float>(ceil_div(shown_count(last), columns)) * cell_height;
}

float GridLayout::shown_height() const { return total_height() - (collapse.active ? collapse.hidden : 0.0F); }

// Finds the group first and then the item, both by bisection, so tops must not decrease with the
// index. Take 4 columns, headers of 30, cells of 100 and groups starting at items 0 and 6, with a
// test for tops above 50: the first items lie at 30 and 260, so g is 1 and the search in items 0
// to 6 gives item 4 at 130.
template <typename Test>
std::size_t GridLayout::first_uniform_item_where(Test test) const {
  if (groups.empty()) {
    return first_where(item_count, [&](std::size_t i) { return test(cell_height * static_cast<float>(i / columns)); });
  }
  // The group holding the answer first, so each probe of its items knows
  // its group.
  const auto first_of = [&](std::size_t g) { return std::min<std::size_t>(groups[g].first_row, item_count); };
  const std::size_t g = first_where(
      groups.size(), [&](std::size_t i) { return first_of(i) >= item_count || test(item_layout_top(first_of(i))); });
  const std::size_t lo = g == 0 ? 0 : first_of(g - 1);
  const std::size_t hi = g == groups.size() ? item_count : first_of(g);
  // Items between the first items of groups g - 1 and g belong to group
  // g - 1; items before the first group lie at the top.
  const auto top = [&](std::size_t i) {
    if (g == 0) return 0.0F;
    const std::size_t offset = i - groups[g - 1].first_row;
    return group_tops_uniform[g - 1] + header_height + cell_height * static_cast<float>(offset / columns);
  };
  return first_where(lo, hi, [&](std::size_t i) { return test(top(i)); });
}

// The strict form serves the start of a window and the other its end: an item cut by the upper
// edge still ends below it and is kept, while an item starting exactly at the lower edge is left
// out.
std::size_t GridLayout::item_at_y(bool strict, float layout_y) const {
  switch (kind) {
    case GridKind::Uniform:
      if (strict) return first_uniform_item_where([&](float top) { return top + cell_height > layout_y; });
      return first_uniform_item_where([&](float top) { return !(top < layout_y); });
    case GridKind::JustifiedRows: {
      // Items of one row share top and height, so the search runs over rows and returns the first
      // item of the row found.
      const std::span<const PackedRow> rows = arrangement->rows.rows;
      const std::size_t passed =
          strict ? first_where(rows.size(), [&](std::size_t r) { return rows[r].top + rows[r].height > layout_y; })
                 : first_where(rows.size(), [&](std::size_t r) { return !(rows[r].top < layout_y); });
      return passed < rows.size() ? rows[passed].first_item : item_count;
    }
    case GridKind::ItemRects: return masonry_bound(arrangement->items, strict, item_count, layout_y);
  }
  return 0;
}

RowRange GridLayout::grid_visible_range(float top, float bottom) const {
  // Written as a negation so that a NaN edge gives an empty range as well.
  if (!(bottom > top) || item_count == 0) return {};
  const std::size_t start = item_at_y(true, to_layout_y(top));
  const std::size_t end = std::min(item_count, item_at_y(false, to_layout_y(bottom)));
  // Keeps the range from running backwards when the two searches cross.
  return RowRange{std::min(start, end), end};
}

// Splits a range around the hidden items of the animating group: the drawn parts are from the
// first value to the second and from the third to the fourth. Without an animation the second part
// is empty.
SplitRange GridLayout::split_range(std::size_t start, std::size_t end) const {
  if (!collapse.active) return SplitRange{start, end, end, end};
  const std::size_t first = collapse.first;
  const std::size_t run_end = first + collapse.count;
  const float cut = collapse.top + collapse.shown;
  std::size_t hidden_start = first;
  switch (kind) {
    case GridKind::Uniform: {
      // Rounded up so that a row cut by the moving edge is still drawn. With 150 px shown, cells
      // of 100, 4 columns and 10 items, 2 of the 3 rows are drawn and hiding starts at the ninth
      // item.
      const float drawn_rows = cell_height > 0.0F ? std::ceil(collapse.shown / cell_height) : 0.0F;
      const auto drawn = static_cast<std::size_t>(std::clamp(drawn_rows, 0.0F, 1e9F));
      hidden_start = std::min(run_end, first + columns * std::min(ceil_div(collapse.count, columns), drawn));
      break;
    }
    case GridKind::JustifiedRows: {
      const std::span<const PackedRow> rows = arrangement->rows.rows;
      const std::size_t above = first_where(rows.size(), [&](std::size_t r) { return !(rows[r].top < cut); });
      if (above > 0) {
        const PackedRow& row = rows[above - 1];
        // The last row that starts above the cut can belong to an earlier group when nothing of
        // this one is shown yet; the clamp then puts the start of the hidden items at the run's
        // first item.
        hidden_start = std::clamp<std::size_t>(std::size_t{row.first_item} + row.item_count, first, run_end);
      }
      break;
    }
    case GridKind::ItemRects: {
      const std::span<const ItemRect> rects = arrangement->items.rects;
      for (std::size_t i = first; i < std::min(run_end, rects.size()); ++i) hidden_start += rects[i].y < cut ? 1 : 0;
      break;
    }
  }
  // The hidden stretch is limited to the requested range. The inner max keeps the upper bound from
  // falling below the lower one, which std::clamp requires.
  hidden_start = std::clamp(hidden_start, start, std::max(start, end));
  const std::size_t hidden_end = std::clamp(run_end, hidden_start, std::max(hidden_start, end));
  return SplitRange{std::min(start, hidden_start), hidden_start, hidden_end, end};
}

std::size_t GridLayout::move_in_grid(std::size_t item, int direction) const {
  if (item_count == 0) return 0;
  const std::size_t last = item_count - 1;
  // An index past the end, such as one kept from a longer list, is treated as the last item.
  const std::size_t at = std::min(item, last);
  const bool down = direction >= 1;
  switch (kind) {
    case GridKind::Uniform:
      if (!groups.empty()) return move_uniform_grouped(at, down);
      // With 4 columns and 10 items, down from item 7 would be 11 and stops at 9, and up from item
      // 2 goes to item 0.
      if (down) return std::min(at + columns, last);
      return at >= columns ? at - columns : 0;
    case GridKind::JustifiedRows: return move_justified(at, down);
    case GridKind::ItemRects: return move_between_rects(at, down);
  }
  return at;
}

// Keeps the column while moving and steps over groups that show nothing. An item before the first
// group or in a folded one stays where it is.
std::size_t GridLayout::move_uniform_grouped(std::size_t item, bool down) const {
  const auto g = group_of_item(item);
  if (!g || shown_count(*g) == 0) return item;
  const std::size_t first = groups[*g].first_row;
  const std::size_t shown = shown_count(*g);
  const std::size_t offset = item - first;
  const std::size_t column = offset % columns;
  if (!down) {
    if (offset >= columns) return item - columns;
    const auto previous = open_group_before(*g);
    if (!previous) return 0;
    const std::size_t count = shown_count(*previous);
    // Index of the first item in the previous group's last row. With 10 items in 4 columns that is
    // 9 / 4 * 4 = 8, so column 3 asks for 11 and lands on the last item, 9.
    const std::size_t last_row = (count - 1) / columns * columns;
    return groups[*previous].first_row + std::min(last_row + column, count - 1);
  }
  const std::size_t next_row = (offset / columns + 1) * columns;
  // A shorter last row is still entered, at its end if the column is missing there: from offset 7
  // of 10 items in 4 columns, 8 + 3 is limited to 9.
  if (next_row < shown) return first + std::min(next_row + column, shown - 1);
  const auto next = open_group_after(*g);
  if (!next) return item_count - 1;
  return groups[*next].first_row + std::min(column, shown_count(*next) - 1);
}

// Widths vary from row to row, so the move follows the item's horizontal centre instead of a
// column number.
std::size_t GridLayout::move_justified(std::size_t item, bool down) const {
  const RowPackedLayout& packed = arrangement->rows;
  const std::size_t fallback = down ? item_count - 1 : 0;
  if (packed.rows.empty()) return fallback;
  const std::size_t row = row_of_item(packed.rows, item);
  const float width = item < packed.item_widths.size() ? packed.item_widths[item] : 0.0F;
  const float centre = item_offset_in_row(packed, item).x + width / 2.0F;
  const auto group_of_row = [&](std::size_t r) { return group_of_item(packed.rows[r].first_item); };
  const auto nearest_in = [&](std::size_t r) { return nearest_item_in_row(packed, r, centre).item; };
  // A neighbouring row is taken directly while it belongs to the same group. Rows do not span
  // groups, because each run is laid out on its own, so a row's first item identifies its group.
  if (!down && row > 0 && (groups.empty() || group_of_row(row - 1) == group_of_row(row))) return nearest_in(row - 1);
  if (down && row + 1 < packed.rows.size() && (groups.empty() || group_of_row(row + 1) == group_of_row(row))) {
    return nearest_in(row + 1);
  }
  const auto g = group_of_row(row);
  if (groups.empty() || !g) return fallback;
  const auto other = down ? open_group_after(*g) : open_group_before(*g);
  if (!other) return fallback;
  const std::size_t first = groups[*other].first_row;
  // The first item of the next open group lies in its top row and the last item of the previous
  // one in its bottom row, so the target picks the row and the centre then picks the item within
  // it.
  const std::size_t target = down ? first : first + shown_count(*other) - 1;
  return nearest_in(row_of_item(packed.rows, target));
}

// Rectangles have no common rows, so the move searches by distance. A first pass looks for an item
// crossed by a vertical line through the current centre and notes the smallest gap of any
// candidate it meets; if none is crossed, a second pass uses that gap to choose a neighbour to the
// side.
std::size_t GridLayout::move_between_rects(std::size_t item, bool down) const {
  const MasonryIndex& index = arrangement->items;
  const std::size_t n = std::min(item_count, index.rects.size());
  if (item >= n) return down ? item_count - 1 : 0;
  const ItemRect current = index.rects[item];
  const float centre = current.x + current.width / 2.0F;
  const float bottom = current.y + current.height;
  // Up: the items that start above the current top and end above its
  // bottom, walked from the nearest in item order; down: the items that can
  // reach below the current bottom and start below its top.
  const std::size_t lo = down ? masonry_bound(index, true, n, bottom - kSlack) : 0;
  const std::size_t hi = down ? n : masonry_bound(index, false, n, current.y + kSlack);
  // Down measures from top to top, so an item that starts lower in another column counts even
  // beside the current one; up measures from the candidate's bottom to the current top. An item in
  // the same column 8 px above has a gap of 8.
  const auto gap_to = [&](std::size_t j) -> std::optional<float> {
    if (j == item) return std::nullopt;
    const ItemRect& r = index.rects[j];
    if (down) {
      if (!(r.y > current.y + kSlack)) return std::nullopt;
      return r.y - current.y;
    }
    if (!(r.y + r.height < bottom - kSlack)) return std::nullopt;
    return current.y - (r.y + r.height);
  };
  // No item past j can lie nearer than this.
  const auto least_gap_from = [&](std::size_t j) {
    return down ? index.min_top[j] - current.y : current.y - index.max_bottom[j];
  };
  // Visits the candidate range nearest first; ties keep the lower index.
  const auto visit = [&](auto&& body) {
    if (down) {
      for (std::size_t j = lo; j < hi; ++j) {
        if (!body(j)) return;
      }
    } else {
      for (std::size_t j = hi; j-- > lo;) {
        if (!body(j)) return;
      }
    }
  };
  // The walk upwards runs from high to low indices, so preferring the lower index on a tie needs
  // an explicit comparison, not just the first one met.
  const auto better = [&](float value, float best, std::size_t j, std::size_t best_item) {
    return value < best || (value == best && j < best_item);
  };

  // A candidate straight above or below the centre wins by its gap.
  std::optional<std::size_t> straight;
  float straight_gap = std::numeric_limits<float>::infinity();
  float least_gap = std::numeric_limits<float>::infinity();
  visit([&](std::size_t j) {
    // Stops on a strictly larger bound, so a later item with an equal gap can still win the tie.
    if (straight && least_gap_from(j) > straight_gap) return false;
    const auto gap = gap_to(j);
    if (!gap) return true;
    least_gap = std::min(least_gap, *gap);
    const ItemRect& r = index.rects[j];
    // The right edge is excluded, so a centre lying exactly on an edge shared by two items matches
    // just one of them.
    if (r.x <= centre && centre < r.x + r.width && (!straight || better(*gap, straight_gap, j, *straight))) {
      straight = j;
      straight_gap = *gap;
    }
    return true;
  });
  if (straight) return *straight;
  // An infinite gap means that no item qualified in this direction, so the move goes to the end of
  // the list, as in the other kinds.
  if (!std::isfinite(least_gap)) return down ? item_count - 1 : 0;

  // Otherwise, among the candidates about as near as the nearest, the one
  // whose centre lies nearest sideways.
  std::optional<std::size_t> side;
  float side_distance = std::numeric_limits<float>::infinity();
  visit([&](std::size_t j) {
    if (least_gap_from(j) > least_gap + kNearGapSlack) return false;
    const auto gap = gap_to(j);
    // With a nearest gap of 8, items up to 24 px away compete, so a slightly farther item that is
    // better aligned can win.
    if (!gap || *gap > least_gap + kNearGapSlack) return true;
    const ItemRect& r = index.rects[j];
    const float distance = std::fabs(r.x + r.width / 2.0F - centre);
    if (!side || better(distance, side_distance, j, *side)) {
      side = j;
      side_distance = distance;
    }
    return true;
  });
  return side.value_or(down ? item_count - 1 : 0);
}

GridLayout grid_layout(const Tab& tab, float width) {
  const float spacing = store::spacing();
  const IconCellMetrics cell = icon_cell_metrics(tab.shown_icon_level);
  GridLayout layout;
  layout.groups = tab.groups;
  layout.item_count = tab.rows.size();
  layout.header_height = store::font_size() + 12.0F * spacing;
  // A level that shows no icon has no images to arrange, so it falls back to the uniform grid
  // whatever the variant.
  if (is_arranged_variant(tab.view_variant) && cell.shows_icon) {
    layout.kind = tab.view_variant == kJustifiedVariant ? GridKind::JustifiedRows : GridKind::ItemRects;
    layout.arrangement_key = arrangement_key_of(tab, width);
    if (tab.arrangement_cache.arrangement && tab.arrangement_cache.key == layout.arrangement_key) {
      layout.arrangement = tab.arrangement_cache.arrangement;
    } else {
      layout.arrangement = arrange_grid_items(tab, cell, width);
      // Tells the caller that the cache does not hold this arrangement yet; unless it is
      // remembered, the next call builds it again.
      layout.rebuilt = true;
    }
  } else {
    layout.kind = GridKind::Uniform;
    layout.cell_width = cell.cell_width;
    layout.cell_height = cell.cell_height;
    layout.columns = grid_columns_for_cell(width, cell.cell_width, spacing).columns;
    layout.group_tops_uniform.reserve(tab.groups.size());
    float top = 0.0F;
    for (const fs::RowGroup& group : tab.groups) {
      // Stored before the group's own height is added, so the value is the header's top and a
      // folded group still advances by one header.
      layout.group_tops_uniform.push_back(top);
      const auto [first, end] = fs::group_item_range(group, layout.item_count);
      top += static_cast<float>(ceil_div(end - first, layout.columns)) * layout.cell_height + layout.header_height;
    }
  }

  // Runs after the tops are known, because the animation is measured on the fully laid out group
  // and the tops themselves do not move.
  const auto animating = animating_group(tab);
  const auto tops = layout.group_tops();
  if (!animating || animating->group >= tops.size()) return layout;
  const fs::RowGroup& group = tab.groups[animating->group];
  CollapseRun& run = layout.collapse;
  run.active = true;
  run.first = group.first_row;
  run.count = group.row_count;
  run.top = tops[animating->group] + layout.header_height;
  // The space up to the next header, or to the end of the content for the last group, is the full
  // height of the items. At progress 0.25 and 400 px, 100 are shown and 300 hidden.
  const float next = animating->group + 1 < tops.size() ? tops[animating->group + 1] : layout.total_height();
  const float full = next - run.top;
  run.shown = std::max(animating->progress, 0.0F) * full;
  run.hidden = full - run.shown;
  return layout;
}

// Does nothing for a uniform grid or an arrangement that came from the cache. The pointer is
// shared, so layouts still holding the previous arrangement keep it alive after the cache is
// replaced.
void remember_arrangement(Tab& tab, const GridLayout& layout) {
  if (!layout.rebuilt || !layout.arrangement) return;
  tab.arrangement_cache = ArrangementCache{.key = layout.arrangement_key, .arrangement = layout.arrangement};
}

}  // namespace quorin::ui
