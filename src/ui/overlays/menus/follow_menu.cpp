/*
 * Lays out the preview follow menu and maps points back to its items. The rectangle is computed
 * afresh from the items, the anchor and the window size, and hit testing starts from that same
 * rectangle, so both agree as long as they get the same size. The width comes from the items'
 * labels, which have to be filled in first. Closing drops the items together with the scroll and
 * hover that index them.
 */
#include "ui/overlays/menus/follow_menu.h"

#include <algorithm>
#include <cmath>

#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "ui/kit/paint/label_text.h"

namespace quorin::ui {

namespace {

constexpr float kFollowInset = 8.0F;

std::size_t shown_rows(const FollowMenu& menu) { return std::min(menu.items.size(), kFollowMenuRows); }

// The largest first item that still leaves a full menu: 15 items give 3, 12 or fewer give 0.
std::size_t max_scroll(const FollowMenu& menu) {
  return menu.items.size() > kFollowMenuRows ? menu.items.size() - kFollowMenuRows : 0;
}

}  // namespace

std::string follow_menu_item_text(const FollowMenuItem& item) {
  using i18n::TextId;
  switch (item.kind) {
    case FollowMenuItem::Kind::LocalGroup:
      return i18n::fill_placeholder(i18n::tr(TextId::pv_menu_group), "n", std::to_string(item.group_number));
    case FollowMenuItem::Kind::RemoteGroup:
      return i18n::format_placeholders(i18n::tr(TextId::pv_menu_group_remote),
                                       {{"w", std::to_string(item.window_number)},
                                        {"n", std::to_string(item.group_number)}});
    case FollowMenuItem::Kind::Focus: return std::string(i18n::tr(TextId::pv_menu_focus));
    case FollowMenuItem::Kind::Pin: return std::string(i18n::tr(TextId::pv_menu_pin));
  }
  return {};
}

Rect follow_menu_rect(const FollowMenu& menu, float window_width, float window_height) {
  float widest = 0.0F;
  for (const FollowMenuItem& item : menu.items) widest = std::max(widest, label_width(item.label));
  float width = widest + 20.0F;
  if (menu.items.size() > kFollowMenuRows) width += 12.0F;
  width = std::max(width, 180.0F);
  const float height = static_cast<float>(shown_rows(menu)) * kFollowMenuRowHeight + 8.0F;
  const float x = std::min(menu.anchor_x, window_width - kFollowInset - width);
  const float y = std::min(menu.anchor_y + menu.anchor_height + 4.0F, window_height - kFollowInset - height);
  return Rect{x, y, width, height};
}

std::optional<std::size_t> follow_menu_row_at(const FollowMenu& menu, float window_width, float window_height, float x,
                                              float y) {
  const Rect r = follow_menu_rect(menu, window_width, window_height);
  if (x < r.x || x >= r.x + r.width) return std::nullopt;
  // A point in the 4 px above the first row has to floor to -1 and be refused; a plain cast would
  // truncate it to row 0.
  const float row = std::floor((y - r.y - 4.0F) / kFollowMenuRowHeight);
  if (row < 0.0F || row >= static_cast<float>(shown_rows(menu))) return std::nullopt;
  // The row on screen becomes an item index here: with 15 items and a scroll of 9, the scroll
  // counts as 3 and row 2 is item 5.
  return static_cast<std::size_t>(row) + std::min(menu.scroll, max_scroll(menu));
}

void close_follow_menu(FollowMenu& menu) {
  menu.open = false;
  menu.items.clear();
  menu.scroll = 0;
  menu.hovered.reset();
}

bool close_follow_menu_if_open(FollowMenu& menu) {
  if (!menu.open) return false;
  close_follow_menu(menu);
  return true;
}

}  // namespace quorin::ui
