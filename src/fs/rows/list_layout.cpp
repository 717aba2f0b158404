/*
 * Computes list geometry on demand from row counts and group starts, storing no position per row.
 * Positions come from multiplication and lookups from binary search, which needs the groups in
 * ascending first_row order. Scroll and pointer positions enter through to_layout_y and drawn
 * positions leave through to_display_y, so most of the arithmetic ignores a running fold. A layout
 * views the tab's groups and must not be used after they change.
 */
#include "fs/rows/list_layout.h"

#include <algorithm>
#include <cmath>

#include "base/easing.h"

namespace quorin::fs {

namespace {

// Index of the first element of [0, n) for which `pred` holds, pred being
// false then true along the range; n when it never holds.
template <typename Pred>
std::size_t first_where(std::size_t n, Pred pred) {
  // Everything below lo fails the predicate and everything from hi on holds it; the loop ends when
  // the two meet.
  std::size_t lo = 0;
  std::size_t hi = n;
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (pred(mid)) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return lo;
}

std::size_t floor_index(float v) {
  // The negated test also sends NaN to 0. The cap below matters because converting a float too
  // large for the integer type is undefined.
  if (!(v > 0.0F)) return 0;
  return v >= 1e15F ? std::size_t{1000000000000000} : static_cast<std::size_t>(v);
}

}  // namespace

float ListLayout::to_layout_y(float y) const {
  if (!collapse.active) return y;
  // With top 100, shown 30 and hidden 70, display y 129 stays 129, while 130 becomes 200, the
  // first point after the group's rows.
  return y >= collapse.top + collapse.shown ? y + collapse.hidden : y;
}

float ListLayout::to_display_y(float y) const {
  if (!collapse.active) return y;
  const float cut = collapse.top + collapse.shown;
  // Rounding can put the first thing below the group a hair above the edge, where it would count
  // as hidden and not move up. The tolerance snaps it to the cut: 199.9 gives 130 in the example
  // above.
  if (std::fabs(y - (cut + collapse.hidden)) <= 0.25F) return cut;
  return y >= cut + collapse.hidden ? y - collapse.hidden : y;
}

float ListLayout::row_top(std::size_t row) const {
  // Counts the headers at or above the row. With groups starting at rows 0 and 3, rows 20 high and
  // headers 24, row 3 lies at 2 × 24 + 3 × 20 = 108.
  const std::size_t headers =
      first_where(groups.size(), [&](std::size_t g) { return groups[g].first_row > row; });
  return static_cast<float>(headers) * header_height + static_cast<float>(row) * row_height;
}

float ListLayout::row_y(std::size_t row) const { return to_display_y(row_top(row)); }

float ListLayout::header_top(std::size_t group) const {
  if (group >= groups.size()) return 0.0F;
  return static_cast<float>(groups[group].first_row) * row_height + static_cast<float>(group) * header_height;
}

float ListLayout::header_y(std::size_t group) const { return to_display_y(header_top(group)); }

std::optional<std::size_t> ListLayout::group_at(float layout_y) const {
  const std::size_t after = first_where(groups.size(), [&](std::size_t g) { return header_top(g) > layout_y; });
  // The point lies above the first header.
  if (after == 0) return std::nullopt;
  return after - 1;
}

ListHit ListLayout::hit_test(float y) const {
  if (!(y >= 0.0F)) return {};
  const float ly = to_layout_y(y);
  if (groups.empty()) {
    const std::size_t i = floor_index(ly / row_height);
    if (row_height > 0.0F && i < row_count) return ListHit{ListHit::Kind::Row, i};
    return {};
  }
  const auto g = group_at(ly);
  if (!g) return {};
  const float top = header_top(*g);
  if (ly < top + header_height) return ListHit{ListHit::Kind::Header, *g};
  const RowGroup& group = groups[*g];
  const std::size_t i = group.first_row + floor_index((ly - top - header_height) / row_height);
  // A folded group offers no rows, so a point past its header cannot land on a row of the next
  // group.
  const std::size_t shown = group.folded ? 0 : group.row_count;
  if (row_height > 0.0F && i < group.first_row + shown && i < row_count) return ListHit{ListHit::Kind::Row, i};
  return {};
}

RowRange ListLayout::visible_rows(float scroll, float height) const {
  if (row_count == 0 || !(row_height > 0.0F)) return {};
  const float top = to_layout_y(scroll);
  const float bottom = to_layout_y(scroll + height);
  if (groups.empty()) {
    const std::size_t start = std::min(floor_index(top / row_height), row_count);
    // Rounding up keeps a row that is cut by the lower edge: rows of 20, scroll 30 and height 40
    // give rows 1 to 3.
    const float end_f = std::ceil(bottom / row_height);
    const std::size_t end = std::min(floor_index(end_f), row_count);
    return RowRange{start, std::max(start, end)};
  }
  const auto bottom_above = [&](float y) {
    return [this, y](std::size_t r) { return row_top(r) + row_height > y; };
  };
  const std::size_t start = first_where(row_count, bottom_above(top));
  // The row found is the one reaching past the lower edge; adding one makes the end exclusive, and
  // the min covers the case where no row reaches that far.
  const std::size_t end = std::min(row_count, first_where(row_count, bottom_above(bottom)) + 1);
  return RowRange{start, std::max(start, end)};
}

std::optional<StickyHeader> ListLayout::sticky_header(float scroll) const {
  if (!(scroll > 0.0F) || groups.empty()) return std::nullopt;
  const auto g = group_at(to_layout_y(scroll));
  if (!g) return std::nullopt;
  float y = scroll;
  if (*g + 1 < groups.size()) {
    const float next = header_y(*g + 1);
    // The next header pushes the pinned one up: with headers 24 high, scroll 100 and the next
    // header at 110, it sits at 86.
    if (next - scroll < header_height) y = next - header_height;
  }
  return StickyHeader{*g, y};
}

float ListLayout::content_height() const {
  const float full = static_cast<float>(row_count) * row_height + static_cast<float>(groups.size()) * header_height;
  return full - (collapse.active ? collapse.hidden : 0.0F);
}

ListLayout list_layout(const FileTab& tab, float row_height, float spacing) {
  ListLayout layout{.collapse = {},
                    .groups = tab.groups,
                    .row_count = tab.rows.size(),
                    .row_height = row_height,
                    .header_height = row_height + 4.0F * spacing};
  // An animation started in another folder is ignored.
  if (!tab.group_animation || tab.group_animation->folder != tab.location) return layout;
  const auto found = std::find_if(tab.groups.begin(), tab.groups.end(),
                                  [&](const RowGroup& g) { return g.key == tab.group_animation->key; });
  if (found == tab.groups.end()) return layout;
  const float p = base::smoothstep(tab.group_animation->progress);
  // At full progress, or when the group shows no rows, nothing is hidden and the plain layout
  // stands.
  if (p >= 1.0F || found->folded || found->row_count == 0) return layout;
  CollapseRun& run = layout.collapse;
  run.active = true;
  run.first = found->first_row;
  run.count = found->row_count;
  // row_top works in layout y and does not read `collapse`, so it can be called while the run is
  // half filled.
  run.top = layout.row_top(run.first);
  const float full = static_cast<float>(run.count) * row_height;
  // Five rows of 20 at eased progress 0.3 show 30 and hide 70.
  run.shown = std::max(p, 0.0F) * full;
  run.hidden = full - run.shown;
  return layout;
}

}  // namespace quorin::fs
