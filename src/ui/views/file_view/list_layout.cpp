/*
 * Turns row counts, heights and group starts into positions, and points back into rows and
 * headers. `grouped_list_layout` builds the layout and, while a fold runs, fills in its collapse
 * run. Positions are worked out in layout y, as if that group were fully open, and converted where
 * display y comes in or goes out. The searches need tests that stay true once they hold, so the
 * groups must be in order of `first_row`.
 */
#include "ui/views/file_view/list_layout.h"

#include <algorithm>
#include <cmath>

#include "base/easing.h"
#include "ui/views/file_view/first_where.h"
#include "ui/views/file_view/view_metrics.h"
#include "store/settings/look_settings.h"

namespace quorin::ui {

namespace {

std::size_t floor_index(float v) {
  // Written as a negation so that NaN, as from 0 / 0 with a zero row height, gives 0 too.
  if (!(v > 0.0F)) return 0;
  // Casting a float beyond the integer's range is undefined; the cap also leaves room to add a row
  // index without overflow.
  return v >= 1e15F ? std::size_t{1000000000000000} : static_cast<std::size_t>(v);
}

// The first row whose layout top passes `test`, a test that stays true
// once it holds further down; row_count when no row passes. The group
// whose rows hold the answer is found first, so each probe of its rows
// knows the number of headers above it.
template <typename Test>
std::size_t first_row_where(const ListLayout& l, Test test) {
  const std::size_t n = l.row_count;
  const auto first_of = [&](std::size_t g) { return std::min<std::size_t>(l.groups[g].first_row, n); };
  // With groups starting at rows 0 and 5 and a test that first holds at row 7, no group start
  // passes, so g is 2 and rows from 5 on are searched with two headers above them.
  const std::size_t g =
      first_where(l.groups.size(), [&](std::size_t i) { return first_of(i) >= n || test(l.row_top(first_of(i))); });
  const std::size_t lo = g == 0 ? 0 : first_of(g - 1);
  const std::size_t hi = g == l.groups.size() ? n : first_of(g);
  // Rows between the first rows of groups g - 1 and g follow g headers.
  const auto top = [&](std::size_t row) {
    return static_cast<float>(g) * l.header_height + static_cast<float>(row) * l.row_height;
  };
  return first_where(lo, hi, [&](std::size_t row) { return test(top(row)); });
}

}  // namespace

float CollapseRun::to_layout_y(float y) const {
  if (!active) return y;
  // With top 100, shown 40 and hidden 60, a display y of 139 stays and 140 becomes 200.
  return y >= top + shown ? y + hidden : y;
}

float CollapseRun::to_display_y(float y) const {
  if (!active) return y;
  const float cut = top + shown;
  // Float rounding can leave the row below the run just short of the band's end, where it would
  // count as hidden and keep its value. In the same example 199.9 gives 140, while 180 stays 180.
  if (std::fabs(y - (cut + hidden)) <= 0.25F) return cut;
  return y >= cut + hidden ? y - hidden : y;
}

float ListLayout::row_top(std::size_t row) const {
  // Counts the headers above the row, its own group's included. With rows of 20, headers of 30 and
  // groups starting at rows 0 and 3, row 4 lies at 2 × 30 + 4 × 20 = 140.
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
  // A point exactly on a header's top belongs to that header's group.
  const std::size_t after = first_where(groups.size(), [&](std::size_t g) { return header_top(g) > layout_y; });
  if (after == 0) return std::nullopt;
  return after - 1;
}

ListHit ListLayout::hit_test(float y) const {
  if (!(y >= 0.0F)) return {};
  const float ly = to_layout_y(y);
  if (groups.empty()) {
    // Dividing before the height is checked is harmless, as `floor_index` takes NaN and infinity.
    const std::size_t i = floor_index(ly / row_height);
    const bool row = row_height > 0.0F && i < row_count;
    return ListHit{row ? ListHit::Kind::Row : ListHit::Kind::Nothing, i};
  }
  const auto g = group_at(ly);
  if (!g) return {};
  const float top = header_top(*g);
  if (ly < top + header_height) return ListHit{ListHit::Kind::Header, *g};
  const fs::RowGroup& group = groups[*g];
  const std::size_t i = group.first_row + floor_index((ly - top - header_height) / row_height);
  // A folded group offers no rows whatever its `row_count` says, so a point below its header is
  // Nothing.
  const std::size_t shown = group.folded ? 0 : group.row_count;
  const bool row = row_height > 0.0F && i < group.first_row + shown && i < row_count;
  return ListHit{row ? ListHit::Kind::Row : ListHit::Kind::Nothing, i};
}

RowRange ListLayout::visible_rows(float scroll, float height) const {
  if (row_count == 0 || !(row_height > 0.0F)) return {};
  // When the view crosses the cut, this range takes in the rows that are not drawn; `split_range`
  // cuts them out.
  const float top = to_layout_y(scroll);
  const float bottom = to_layout_y(scroll + height);
  if (groups.empty()) {
    // Rows cut by either edge count: scroll 50 and height 100 with rows of 20 give [2, 8).
    const std::size_t start = std::min(floor_index(top / row_height), row_count);
    const float end_f = std::ceil(bottom / row_height);
    const std::size_t end = std::min(floor_index(end_f), row_count);
    return RowRange{start, std::max(start, end)};
  }
  const auto bottom_below = [&](float y) {
    return [this, y](float row_top) { return row_top + row_height > y; };
  };
  const std::size_t start = first_row_where(*this, bottom_below(top));
  // The search finds the row that reaches below the bottom edge, and the + 1 includes it. When the
  // edge falls exactly between two rows, the next row is included as well.
  const std::size_t end = std::min(row_count, first_row_where(*this, bottom_below(bottom)) + 1);
  return RowRange{start, std::max(start, end)};
}

RowRange ListLayout::rows_between(float y0, float y1) const {
  if (!(y1 > y0)) return {};
  const float top = to_layout_y(y0);
  const float bottom = to_layout_y(y1);
  // Rows that only touch the band stay out: without groups, a band from 20 to 40 over rows of 20
  // gives row 1 alone. A band within a header gives an empty range.
  const std::size_t start = first_row_where(*this, [&](float row_top) { return row_top + row_height > top; });
  const std::size_t end = first_row_where(*this, [&](float row_top) { return !(row_top < bottom); });
  return RowRange{std::min(start, end), end};
}

std::size_t ListLayout::row_after_offset(std::size_t row, float dy) const {
  if (row_count == 0) return 0;
  const std::size_t last = row_count - 1;
  // A move above the top stops at y 0, which gives the first row.
  const float y = std::max(row_y(std::min(row, last)) + dy, 0.0F);
  const ListHit hit = hit_test(y);
  std::size_t landed = last;
  switch (hit.kind) {
    // With rows of 20, headers of 30 and groups at rows 0 and 3, moving down 20 from row 2 at y 70
    // meets the second header at 90 and lands on row 3.
    case ListHit::Kind::Header: landed = groups[hit.index].first_row; break;
    case ListHit::Kind::Row: landed = hit.index; break;
    case ListHit::Kind::Nothing: break;
  }
  // A header's `first_row` can equal `row_count` when its group lays out no rows at the end.
  return std::min(landed, last);
}

std::optional<StickyHeader> ListLayout::sticky_header(float scroll) const {
  if (!(scroll > 0.0F) || groups.empty()) return std::nullopt;
  const auto g = group_at(to_layout_y(scroll));
  if (!g) return std::nullopt;
  float y = scroll;
  if (*g + 1 < groups.size()) {
    const float next = header_y(*g + 1);
    // With a header height of 30, scroll 100 and the next header at 115, the pinned one is drawn
    // at 85.
    if (next - scroll < header_height) y = next - header_height;
  }
  return StickyHeader{*g, y};
}

SplitRange ListLayout::split_range(std::size_t start, std::size_t end) const {
  // An empty gap at the end leaves the painters' second run with nothing to draw.
  if (!collapse.active) return SplitRange{start, end, end, end};
  // Rounded up so a partly shown row is still painted: 50 px of 20 px rows draws 3.
  const float drawn = row_height > 0.0F ? std::ceil(collapse.shown / row_height) : 0.0F;
  const std::size_t visible = std::min(collapse.count, floor_index(drawn));
  // With first 4, count 5 and 3 rows drawn, the gap in [0, 20) is [7, 9). The clamps keep the gap
  // inside the range, and the max keeps the clamp's bounds in order.
  const std::size_t hidden_start = std::clamp(collapse.first + visible, start, std::max(start, end));
  const std::size_t hidden_end = std::clamp(collapse.first + collapse.count, hidden_start, std::max(hidden_start, end));
  return SplitRange{std::min(start, hidden_start), hidden_start, hidden_end, end};
}

float ListLayout::content_height() const {
  const float full = static_cast<float>(row_count) * row_height + static_cast<float>(groups.size()) * header_height;
  return full - (collapse.active ? collapse.hidden : 0.0F);
}

std::optional<AnimatingGroup> animating_group(const Tab& tab, std::string_view folder,
                                             std::span<const fs::RowGroup> groups) {
  if (!tab.group_animation || tab.group_animation->folder != folder) return std::nullopt;
  const auto found =
      std::find_if(groups.begin(), groups.end(), [&](const fs::RowGroup& g) { return g.key == tab.group_animation->key; });
  if (found == groups.end()) return std::nullopt;
  const float p = base::smoothstep(tab.group_animation->progress);
  // At full progress the plain layout already fits, and a folded or empty group has no rows to
  // slide.
  if (p >= 1.0F || found->folded || found->row_count == 0) return std::nullopt;
  return AnimatingGroup{.group = static_cast<std::size_t>(found - groups.begin()), .progress = p};
}

std::optional<AnimatingGroup> animating_group(const Tab& tab) {
  return animating_group(tab, tab.location, tab.groups);
}

ListLayout grouped_list_layout(const Tab& tab, std::string_view folder, std::span<const fs::RowGroup> groups,
                               std::size_t row_count, float row_height, float spacing) {
  ListLayout layout{.collapse = {},
                    .groups = groups,
                    .row_count = row_count,
                    .row_height = row_height,
                    .header_height = row_height + 4.0F * spacing};
  const auto animating = animating_group(tab, folder, groups);
  if (!animating) return layout;
  const fs::RowGroup& group = groups[animating->group];
  CollapseRun& run = layout.collapse;
  run.active = true;
  run.first = group.first_row;
  run.count = group.row_count;
  // `row_top` reads only the groups and heights, so it can be asked before the run is filled in.
  run.top = layout.row_top(run.first);
  const float full = static_cast<float>(run.count) * row_height;
  // Five rows of 20 at progress 0.25 show 25 and hide 75.
  run.shown = std::max(animating->progress, 0.0F) * full;
  run.hidden = full - run.shown;
  return layout;
}

ListLayout list_layout(const Tab& tab, float row_height, float spacing) {
  // The layout holds a span over `tab.groups`, so it has to be built again once they change.
  return grouped_list_layout(tab, tab.location, tab.groups, tab.rows.size(), row_height, spacing);
}

ListLayout list_layout(const Tab& tab) { return list_layout(tab, item_size(tab), store::spacing()); }

}  // namespace quorin::ui
