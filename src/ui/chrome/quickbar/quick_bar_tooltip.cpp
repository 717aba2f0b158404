/*
 * Picks the tooltip for what bar.hover names and anchors it on a rectangle from the layout. The
 * hover's payload is used both as an index into bar.items and as the cell number to look up in the
 * layout, so hover, items and layout must belong to the same build of the bar. The pointer
 * position serves only to find the overflow button.
 */
#include "ui/chrome/quickbar/quick_bar_tooltip.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "i18n/text_lookup.h"
#include "ui/chrome/quickbar/quick_bar_hit.h"

namespace quorin::ui {

namespace {

using i18n::TextId;

// Searches by cell number because the layout may leave cells out, so a place in layout.items is
// not a cell index.
std::optional<Rect> cell_rect(const QuickBarLayout& layout, std::size_t cell) {
  for (const QuickBarItemRect& item : layout.items) {
    if (item.cell == cell) return item.rect;
  }
  return std::nullopt;
}

// The fallback serves a cell that has no shaped label or lies out of range.
std::string shown_label(const QuickBar& bar, std::size_t cell, std::string_view fallback) {
  if (cell < bar.cells.size() && bar.cells[cell].label) return bar.cells[cell].label->text;
  return std::string(fallback);
}

}  // namespace

std::optional<TooltipContent> quick_bar_tooltip(const QuickBar& bar, const QuickBarLayout& layout, float x, float y) {
  const QuickBarHit& h = bar.hover;
  if (h.kind == QuickBarHitKind::overflow_button) {
    // The layout can hold several overflow buttons and the hover kind does not say which one, so
    // the pointer decides.
    for (const Rect& button : layout.overflow_buttons) {
      if (inside_rect(button, x, y)) return text_tooltip(button, {std::string(i18n::tr(TextId::tip_quickbar_more))});
    }
    return std::nullopt;
  }
  // Disabled items get the same tooltip as enabled ones.
  if (h.kind != QuickBarHitKind::item && h.kind != QuickBarHitKind::disabled_item) return std::nullopt;
  if (h.payload >= bar.items.size()) return std::nullopt;
  const std::optional<Rect> rect = cell_rect(layout, h.payload);
  if (!rect) return std::nullopt;
  const store::QuickBarItem& item = bar.items[h.payload];
  const std::string_view menu = i18n::tr(TextId::tip_g_right_menu);
  if (const auto* action = std::get_if<store::Action>(&item)) {
    const std::string label = shown_label(bar, h.payload, store::action_label(store::action_id(*action)));
    return text_tooltip(*rect, {label}, tooltip_hint_line(*action, std::array{menu}));
  }
  if (const auto* bookmark = std::get_if<store::QuickBarBookmark>(&item)) {
    const std::string name = std::filesystem::path(bookmark->path).filename().string();
    const std::array hints{i18n::tr(TextId::tip_g_middle_new_tab), menu};
    // The full path is the second line. A bookmark has no action, so the hint line gets only the
    // click hints.
    return text_tooltip(*rect, {shown_label(bar, h.payload, name), bookmark->path}, tooltip_hint_line(std::nullopt, hints));
  }
  return std::nullopt;
}

}  // namespace quorin::ui
