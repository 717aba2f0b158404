/*
 * Works out, from the laid-out item rects, where a dragged cell would land, where it is drawn and
 * where the other cells slide to make room. Cells below `tools_end` are tools, which are reordered
 * among themselves; those from `favorites_start` on are favourites, which can go into a folder or
 * off the bar. The drop target and drawn position feed a QuickBarDropSlot, and that slot then
 * decides the slide targets.
 */
#include "ui/chrome/quickbar/quick_bar_drag.h"

#include <algorithm>

namespace quorin::ui {

namespace {

const QuickBarItemRect* rect_of(std::span<const QuickBarItemRect> items, std::size_t cell) {
  for (const QuickBarItemRect& item : items) {
    if (item.cell == cell) return &item;
  }
  return nullptr;
}

float centre_x(const Rect& r) { return r.x + r.width / 2.0F; }

// Packs the cells from `x`, each after the previous one's rect.
void pack(std::span<const QuickBarItemRect> items, const std::vector<std::size_t>& order, float x,
          std::vector<QuickBarSlidePos>& out) {
  // Each cell keeps its own row's y, and 2 px separate neighbours: from x = 10, widths 28 and 40
  // put the cells at 10 and 40.
  for (std::size_t cell : order) {
    const QuickBarItemRect* item = rect_of(items, cell);
    out.push_back(QuickBarSlidePos{cell, x, item ? item->rect.y : 0.0F});
    x += (item ? item->rect.width : 0.0F) + 2.0F;
  }
}

}  // namespace

std::pair<QuickBarDropKind, std::uint64_t> quick_bar_drop_target(const QuickBarView& view, std::size_t cell, float x,
                                                                 float y) {
  const QuickBar& bar = view.bar;
  const bool tool = cell < bar.tools_end;
  if (!tool) {
    const auto dropdown = quick_bar_dropdown_rect(bar, view.layout, view.width, view.metrics);
    // Tested before the distance to the bar, so that a point on the open list isn't taken as away.
    if (dropdown && inside_rect(*dropdown, x, y)) return {QuickBarDropKind::into_folder, bar.dropdown->cell};
  }
  if (!near_quick_bar(view, x, y)) return {tool ? QuickBarDropKind::no_target : QuickBarDropKind::away, 0};
  if (tool) {
    const QuickBarItemRect* last = nullptr;
    for (const QuickBarItemRect& item : view.layout.items) {
      if (item.cell >= bar.tools_end) continue;
      // The first tool whose centre lies right of the pointer marks the insertion point, which
      // relies on the layout listing tools from left to right. With centres at 24 and 54, x = 30
      // inserts before the second.
      if (centre_x(item.rect) > x) return {QuickBarDropKind::among_tools, item.cell};
      last = &item;
    }
    if (last == nullptr) return {QuickBarDropKind::no_target, 0};
    // Right of every centre means after the last laid-out tool, so the value can equal
    // `tools_end`.
    return {QuickBarDropKind::among_tools, last->cell + 1};
  }
  const auto under = quick_bar_item_at(bar, view.layout.items, x, y);
  if (!under || *under == cell) return {QuickBarDropKind::no_target, 0};
  if (bar.cells[*under].kind == QuickBarCellKind::folder) return {QuickBarDropKind::into_folder, *under};
  return {QuickBarDropKind::no_target, *under};
}

std::optional<std::pair<float, float>> quick_bar_drag_pos(const QuickBarView& view, std::size_t cell, float x,
                                                          float y, float grab_x, float grab_y) {
  const QuickBarItemRect* own = rect_of(view.layout.items, cell);
  if (own == nullptr) return std::nullopt;
  if (!near_quick_bar(view, x, y)) return std::pair{x - grab_x, y - grab_y};
  const bool tool = cell < view.bar.tools_end;
  std::optional<float> left;
  float right = 0.0F;
  for (const QuickBarItemRect& item : view.layout.items) {
    const bool same_group = tool ? item.cell < view.bar.tools_end : item.cell >= view.bar.favorites_start;
    if (!same_group) continue;
    left = std::min(left.value_or(item.rect.x), item.rect.x);
    right = std::max(right, item.rect.x + item.rect.width);
  }
  if (!left) return std::nullopt;
  // The max keeps the upper bound from falling below the lower one, which std::clamp requires. A
  // group spanning 10 to 110 holds a 30 px item between 10 and 80.
  const float hi = std::max(right - own->rect.width, *left);
  return std::pair{std::clamp(x - grab_x, *left, hi), own->rect.y};
}

void set_quick_bar_slide_pos(QuickBar& bar, std::size_t cell, float x, float y) {
  if (!bar.slide) return;
  for (QuickBarSlidePos& pos : *bar.slide) {
    if (pos.cell == cell) {
      pos.x = x;
      pos.y = y;
      return;
    }
  }
  bar.slide->push_back(QuickBarSlidePos{cell, x, y});
}

std::vector<QuickBarSlidePos> quick_bar_slide_targets(const QuickBar& bar, std::span<const QuickBarItemRect> items,
                                                      const QuickBarDropSlot& slot) {
  std::vector<QuickBarSlidePos> out;
  std::vector<std::size_t> tools;
  std::vector<std::size_t> favourites;
  std::optional<float> tools_x;
  std::optional<float> favourites_x;
  for (const QuickBarItemRect& item : items) {
    if (item.cell < bar.tools_end) {
      tools.push_back(item.cell);
      // Taken before the dragged cell is removed, so the row keeps its left edge even when its
      // first item is the one dragged.
      if (!tools_x) tools_x = item.rect.x;
    } else if (item.cell < bar.favorites_start) {
      out.push_back(QuickBarSlidePos{item.cell, item.rect.x, item.rect.y});  // the group separator stays
    } else {
      favourites.push_back(item.cell);
      if (!favourites_x) favourites_x = item.rect.x;
    }
  }
  const bool dragging = slot.kind != QuickBarDropKind::no_drag;
  if (dragging && slot.cell < bar.tools_end) {
    std::erase(tools, slot.cell);
    if (slot.kind == QuickBarDropKind::among_tools) {
      // The slot value refers to cell numbers from before the move, so the position is counted
      // among the remaining tools. Dragging 1 to slot 3 in 0, 1, 2, 3 leaves 0, 2, 3; two are
      // below 3, giving 0, 2, 1, 3.
      const auto before = std::count_if(tools.begin(), tools.end(), [&](std::size_t c) { return c < slot.value; });
      tools.insert(tools.begin() + before, slot.cell);
    }
  }
  if (dragging && slot.kind == QuickBarDropKind::into_folder && slot.cell >= bar.favorites_start) {
    // Over a folder the favourite gives up its place and gets no slide position; with other slots
    // it keeps its place in the row.
    std::erase(favourites, slot.cell);
  }
  pack(items, tools, tools_x.value_or(0.0F), out);
  pack(items, favourites, favourites_x.value_or(0.0F), out);
  return out;
}

}  // namespace quorin::ui
