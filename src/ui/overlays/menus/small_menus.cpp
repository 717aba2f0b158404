/*
 * Builds, places and hit-tests the three small menus. Labels are shaped once into lists, and the
 * panel's size follows from the list being shown. The drop and text menus share the anchored
 * placement and hit test and differ in width, while the main menu hangs under its button. Hit
 * tests recompute the panel rectangle from the same functions that give its position, so they must
 * get the same window size as the painting.
 */
#include "ui/overlays/menus/small_menus.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "i18n/text_lookup.h"
#include "text/shape_text.h"
#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

namespace {

using i18n::TextId;

constexpr float kWindowMargin = 4.0F;
constexpr float kDropMenuWidth = 184.0F;
constexpr float kTextMenuWidth = 148.0F;
constexpr float kMainMenuMinWidth = 168.0F;

// Rounds down rather than towards zero, so the top margin gives row -1 and not 0. With the panel
// at y 100, a point at 102 gives -1 and one at 140 gives floor(36 / 28) = 1. Callers must check
// the range themselves.
std::int32_t row_at(const Rect& panel, float y) {
  return static_cast<std::int32_t>(std::floor((y - panel.y - kSmallMenuTopMargin) / kSmallMenuRowHeight));
}

// The order of the ids is the row order, on which row constants such as `kTextMenuCopyRow` depend.
std::vector<text::TextLayout> shape_small_menus(text::FontContext& fonts, std::initializer_list<TextId> ids) {
  std::vector<text::TextLayout> out;
  for (TextId id : ids) out.push_back(text::shape_ui_label(fonts, i18n::tr(id)));
  return out;
}

// A panel opened at the menu's point, moved in to keep 4 px from the
// window's right and bottom edges and never closer than 4 px to its left
// and top.
Rect anchored_rect(const SmallMenu& menu, float width, float window_width, float window_height) {
  // The height follows the list on show, so switching lists can move a panel that sits near the
  // bottom edge.
  const float height = small_menu_height(small_menu_items(menu).size());
  // The left margin is applied last and wins in a narrow window. A 184 px panel anchored at 700 in
  // an 800 px window lands at 612; in a 150 px window the limit is -38, so it lands at 4.
  const float x = std::max(std::min(menu.anchor_x, window_width - width - kWindowMargin), kWindowMargin);
  const float y = std::max(std::min(menu.anchor_y, window_height - height - kWindowMargin), kWindowMargin);
  return Rect{x, y, width, height};
}

SmallMenuHit anchored_hit(const SmallMenu& menu, const Rect& panel, float x, float y) {
  if (!menu.open || !holds_point(panel, x, y)) return {};
  const std::int32_t row = row_at(panel, y);
  const auto count = static_cast<std::int32_t>(small_menu_items(menu).size());
  // Three items make a 92 px panel whose last 4 px fall in row 3, which is the bottom margin and
  // no item. `row` is filled in even then, as -1 or the item count, so `kind` has to be read
  // first.
  const bool on_item = y >= panel.y + kSmallMenuTopMargin && row < count;
  return SmallMenuHit{on_item ? SmallMenuHit::Kind::Item : SmallMenuHit::Kind::Panel, row};
}

}  // namespace

// The span views the menu's own vectors and must not outlive the menu or a change to its lists.
std::span<const text::TextLayout> small_menu_items(const SmallMenu& menu) {
  return menu.shows_second ? menu.second_items : menu.items;
}

float small_menu_height(std::size_t items) {
  return kSmallMenuRowHeight * static_cast<float>(items) + 2 * kSmallMenuTopMargin;
}

std::vector<text::TextLayout> main_menu_items(text::FontContext& fonts) {
  return shape_small_menus(fonts, {TextId::menu_settings, TextId::menu_plugins});
}

Rect main_menu_rect(std::span<const text::TextLayout> items, float row_height) {
  const Rect button = main_menu_button_rect(row_height);
  float widest = 0;
  for (const text::TextLayout& label : items) widest = std::max(widest, text::text_width(label));
  // The widest label gets 24 px of room in total: 150 px gives a 174 px panel, while 140 px gives
  // 164 and is raised to the minimum of 168.
  return Rect{button.x, button.height + 4.0F, std::max(kMainMenuMinWidth, 24.0F + widest),
              small_menu_height(items.size())};
}

MainMenuHit main_menu_hit(const SmallMenu& menu, float row_height, float x, float y) {
  // The button is tested before `open`, so it is also hit while the menu is closed.
  if (holds_point(main_menu_button_rect(row_height), x, y)) return MainMenuHit{MainMenuHit::Kind::Button, 0};
  if (!menu.open) return {};
  const Rect panel = main_menu_rect(menu.items, row_height);
  // The top margin is ruled out here because its row of -1 would turn into a huge index in the
  // unsigned cast below.
  if (!holds_point(panel, x, y) || y < panel.y + kSmallMenuTopMargin) return {};
  const std::int32_t row = row_at(panel, y);
  // Catches the bottom margin, whose row equals the item count.
  if (row >= static_cast<std::int32_t>(menu.items.size())) return {};
  return MainMenuHit{MainMenuHit::Kind::Item, static_cast<std::size_t>(row)};
}

// `shows_second` later selects between these lists, so the same row can mean different things: row
// 1 is the move entry in the first and cancel in the second.
SmallMenuLists drop_menu_items(text::FontContext& fonts) {
  return SmallMenuLists{shape_small_menus(fonts, {TextId::drop_menu_copy, TextId::drop_menu_move, TextId::drop_menu_cancel}),
                        shape_small_menus(fonts, {TextId::drop_menu_save, TextId::drop_menu_cancel})};
}

Rect drop_confirm_menu_rect(const SmallMenu& menu, float window_width, float window_height) {
  return anchored_rect(menu, kDropMenuWidth, window_width, window_height);
}

SmallMenuHit drop_menu_hit(const SmallMenu& menu, float window_width, float window_height, float x, float y) {
  return anchored_hit(menu, drop_confirm_menu_rect(menu, window_width, window_height), x, y);
}

SmallMenuLists text_menu_items(text::FontContext& fonts) {
  return SmallMenuLists{shape_small_menus(fonts, {TextId::ctxmenu_copy, TextId::ctxmenu_select_all, TextId::ctxmenu_text_wrap}),
                        shape_small_menus(fonts, {TextId::ctxmenu_copy_cell})};
}

Rect text_context_menu_rect(const SmallMenu& menu, float window_width, float window_height) {
  return anchored_rect(menu, kTextMenuWidth, window_width, window_height);
}

SmallMenuHit text_menu_hit(const SmallMenu& menu, float window_width, float window_height, float x, float y) {
  return anchored_hit(menu, text_context_menu_rect(menu, window_width, window_height), x, y);
}

bool text_menu_row_enabled(const TextMenu& menu, std::int32_t row) {
  const auto count = static_cast<std::int32_t>(small_menu_items(menu).size());
  if (row < 0 || row >= count) return false;
  // Only the copy row of the first list depends on a selection.
  return menu.shows_second || row != kTextMenuCopyRow || menu.has_selection;
}

std::optional<std::int32_t> text_menu_active_row(const TextMenu& menu, float window_width, float window_height,
                                                 float x, float y) {
  const SmallMenuHit hit = text_menu_hit(menu, window_width, window_height, x, y);
  // The kind is checked first, as a miss outside the panel reports row 0, which is also a real
  // row.
  if (hit.kind != SmallMenuHit::Kind::Item || !text_menu_row_enabled(menu, hit.row)) return std::nullopt;
  return hit.row;
}

}  // namespace quorin::ui
