/*
 * Computes where the bar, its items, its overflow buttons and its pop-up lists stand in a window.
 * layout_quick_bar sets up one or two rows and hands each to fit_quick_bar_row, which appends to
 * the shared QuickBarLayout: cells that fit become items, and those removed for lack of room go to
 * hidden. The pop-up functions then hang their lists under rects of that finished layout.
 */
#include "ui/chrome/quickbar/quick_bar_layout.h"

#include <algorithm>

namespace quorin::ui {

namespace {

bool is_favourite_kind(QuickBarCellKind kind) {
  return kind == QuickBarCellKind::bookmark || kind == QuickBarCellKind::folder;
}

// Favourites go first, from the right, then every other non-spring cell,
// from the right.
std::vector<std::size_t> removal_order(const QuickBar& bar, std::size_t first, std::size_t end) {
  // For the cells command, spring, bookmark, folder at 0 to 3 the order is 3, 2, 0. Springs are
  // left out because they take up no width of their own.
  std::vector<std::size_t> order;
  // The test compares before it decrements, so the loop also ends properly when first is 0, where
  // an unsigned index could not go below it.
  for (std::size_t i = end; i-- > first;) {
    if (is_favourite_kind(bar.cells[i].kind)) order.push_back(i);
  }
  for (std::size_t i = end; i-- > first;) {
    const QuickBarCellKind kind = bar.cells[i].kind;
    if (!is_favourite_kind(kind) && kind != QuickBarCellKind::spring) order.push_back(i);
  }
  return order;
}

// Drops separators that would stand at the row's start or end or next to
// another separator.
std::vector<std::size_t> thin_separators(const QuickBar& bar, const std::vector<std::size_t>& visible) {
  std::vector<std::size_t> kept;
  std::optional<QuickBarCellKind> last_kept;  // springs ignored
  for (std::size_t k = 0; k < visible.size(); ++k) {
    const QuickBarCellKind kind = bar.cells[visible[k]].kind;
    if (kind == QuickBarCellKind::separator) {
      // Since springs do not update last_kept, a separator, a spring and another separator still
      // count as neighbours, and the second separator is dropped.
      const bool after_real = last_kept && is_real_cell(*last_kept);
      const bool real_follows = std::any_of(visible.begin() + static_cast<std::ptrdiff_t>(k) + 1, visible.end(),
                                            [&](std::size_t c) { return is_real_cell(bar.cells[c].kind); });
      if (!after_real || !real_follows) continue;
    }
    kept.push_back(visible[k]);
    if (kind != QuickBarCellKind::spring) last_kept = kind;
  }
  return kept;
}

}  // namespace

void fit_quick_bar_row(const QuickBar& bar, std::size_t first, std::size_t end, QuickBarLayout& layout,
                       const QuickBarRow& row) {
  end = std::min(end, bar.cells.size());
  // A row without cells or without room adds nothing, not even an overflow button.
  if (first >= end || row.left >= row.right) return;
  float available = row.right - row.left;
  const float button = 24.0F * row.scale;
  float total = 0.0F;
  for (std::size_t i = first; i < end; ++i) {
    // fit_widths is indexed like cells, so it must have an entry for every cell in the row.
    if (bar.cells[i].kind != QuickBarCellKind::spring) total += bar.fit_widths[i];
  }
  std::vector<bool> hidden(end - first, false);
  bool any_hidden = false;
  if (total > available) {
    for (std::size_t i : removal_order(bar, first, end)) {
      // Once something is hidden, the rest must also leave room for the overflow button. At scale
      // 1, three cells of 100 in a span of 210 exceed it; dropping one leaves 200, still above
      // 186, so a second one goes as well.
      if (total <= available - button) break;
      hidden[i - first] = true;
      any_hidden = true;
      total -= bar.fit_widths[i];
    }
  }
  std::vector<std::size_t> visible;
  for (std::size_t i = first; i < end; ++i) {
    if (!hidden[i - first]) visible.push_back(i);
  }
  // Separators thinned out here are not marked hidden, so they do not turn up in the overflow
  // list.
  visible = thin_separators(bar, visible);
  if (any_hidden) available -= button;
  std::size_t springs = 0;
  float used = 0.0F;
  for (std::size_t i : visible) {
    if (bar.cells[i].kind == QuickBarCellKind::spring) {
      ++springs;
    } else {
      used += bar.cells[i].width + 2.0F;
    }
  }
  // Springs share the leftover evenly: 300 available with 200 used gives two springs 50 each. The
  // clamp keeps them from getting a negative width when the cells already fill the row.
  const float spring_width = springs == 0 ? 0.0F : std::max((available - used) / static_cast<float>(springs), 0.0F);
  float x = row.left;
  for (std::size_t i : visible) {
    const QuickBarCell& cell = bar.cells[i];
    const float w = cell.kind == QuickBarCellKind::spring ? spring_width : cell.width;
    const float h = 22.0F * cell.scale;
    // Items are centred vertically: a cell at scale 1 is 22 high and starts 4 below the top of a
    // row 30 high.
    layout.items.push_back(QuickBarItemRect{i, Rect{x, row.top + (row.height - h) / 2.0F, w, h}});
    x += w + 2.0F;
  }
  if (any_hidden) {
    const float h = 22.0F * row.scale;
    layout.overflow_buttons.push_back(Rect{row.right - button, row.top + (row.height - h) / 2.0F, button, h});
    for (std::size_t i = first; i < end; ++i) {
      if (hidden[i - first]) layout.hidden.push_back(i);
    }
  }
}

QuickBarLayout layout_quick_bar(const QuickBar& bar, float width, float x0, const QuickBarMetrics& m) {
  QuickBarLayout layout;
  // The bar ends 2 short of the window's right edge. A window 800 wide with x0 at 202 gives 796 +
  // 2 - 202 = 596. The clamps keep the width from going negative.
  const float available = std::max(std::max(width - 4.0F, 0.0F) + 2.0F - x0, 0.0F);
  layout.bar = Rect{x0, 2.0F, available, quick_bar_height(bar.style, m)};
  if (bar.style.rows == 0 || available <= 0.0F) return layout;
  const float first_height = first_row_height(bar.style, m);
  // The first row also stays 50 clear of the window's right edge, so in a window 800 wide its
  // items end by 750 although the bar itself runs to 798.
  const QuickBarRow first{std::max(x0, kTitleButtonClearance), std::min(x0 + available, width - 50.0F), 2.0F,
                          first_height, first_row_scale(bar.style)};
  if (bar.style.rows == 1) {
    fit_quick_bar_row(bar, 0, bar.cells.size(), layout, first);
  } else {
    // With more than one row, favorites_start divides the cells: those before it go to the first
    // row and the rest to the second.
    fit_quick_bar_row(bar, 0, bar.favorites_start, layout, first);
    const QuickBarRow second{x0 + 8.0F, x0 + available - 8.0F, first_height + 2.0F, second_row_height(bar.style, m),
                             bar.style.favorites_scale.value_or(1.0F)};
    fit_quick_bar_row(bar, bar.favorites_start, bar.cells.size(), layout, second);
  }
  std::sort(layout.hidden.begin(), layout.hidden.end());
  return layout;
}

float quick_bar_left_edge(float sidebar_width) { return sidebar_width + 2.0F; }

QuickBarLayout layout_item_strip(const QuickBar& bar, float width, float sidebar_width, const QuickBarMetrics& m) {
  return layout_quick_bar(bar, width, quick_bar_left_edge(sidebar_width), m);
}

Rect quick_bar_popup_rect(const Rect& anchor, std::size_t rows, float width, const QuickBarMetrics& m) {
  const std::size_t n = std::min(rows, kQuickBarPopupRows);
  // A list near the right edge shifts left to stay in view, at most to x = 538 in a window 800
  // wide. In a window too narrow for it, the left margin of 2 wins.
  const float x = std::max(2.0F, std::min(anchor.x, std::max(width - 4.0F, 0.0F) + 2.0F - kQuickBarPopupWidth));
  // The extra 8 is the padding of 4 above and below the rows, which popup_row and draw_popup_list
  // count on.
  return Rect{x, anchor.y + anchor.height + 2.0F, kQuickBarPopupWidth,
              static_cast<float>(n) * quick_bar_popup_row_height(m) + 8.0F};
}

std::optional<Rect> quick_bar_dropdown_rect(const QuickBar& bar, const QuickBarLayout& layout, float width,
                                            const QuickBarMetrics& m) {
  if (!bar.dropdown || bar.dropdown->entries.empty()) return std::nullopt;
  for (const QuickBarItemRect& item : layout.items) {
    if (item.cell == bar.dropdown->cell) return quick_bar_popup_rect(item.rect, bar.dropdown->entries.size(), width, m);
  }
  // The folder's item is not laid out, for example because it went into the overflow, so there is
  // nothing to hang the list from.
  return std::nullopt;
}

std::optional<Rect> quick_bar_overflow_rect(bool open, const QuickBarLayout& layout, float width,
                                            const QuickBarMetrics& m) {
  if (!open || layout.hidden.empty() || layout.overflow_buttons.empty()) return std::nullopt;
  // With two rows there can be two buttons, but one list holds the hidden cells of both, and it
  // hangs under the upper button.
  const auto top = std::min_element(layout.overflow_buttons.begin(), layout.overflow_buttons.end(),
                                    [](const Rect& a, const Rect& b) { return a.y < b.y; });
  return quick_bar_popup_rect(*top, layout.hidden.size(), width, m);
}

std::size_t quick_bar_popup_first_row(std::size_t stored, std::size_t count) {
  // The clamp keeps the last page full: 20 rows allow a first row of at most 8, and 12 or fewer
  // rows always start at 0.
  return std::min(stored, count > kQuickBarPopupRows ? count - kQuickBarPopupRows : 0);
}

}  // namespace quorin::ui
