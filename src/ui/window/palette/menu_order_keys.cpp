/*
 * Answers key presses on the Context Menu Order page and writes the outcome to the customized
 * menu. While a key is being typed for a selected row, every press goes to accel_key; otherwise
 * arrows select or move an entry, Escape closes the page and the rest edit the filter. Settings
 * are marked changed only when the store reports a difference.
 */
#include "ui/window/palette/menu_order_keys.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "store/menus/menu_customization.h"
#include "store/menus/menu_customization_ops.h"
#include "store/settings/settings_signals.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/window/vim/vim_character.h"

namespace quorin::ui {
namespace {

using platform::KeyCode;

void set_accel(const ContextMenuOrderPage& page, std::optional<char32_t> key) {
  const std::string& item = page.items[page.selected];
  const bool changed = store::update_customized_menu(page.kind, [&](store::CustomizedMenu& menu) {
    return store::assign_menu_item_accel(menu, page.kind, item, key);
  });
  if (changed) store::mark_settings_changed();
}

PageKey accel_key(ContextMenuOrderPage& page, const platform::KeyInput& key, std::uint32_t modifiers) {
  if (is_key(key, KeyCode::Backspace) || is_key(key, KeyCode::Delete)) {
    // Clearing leaves typing_accel set, so a character pressed next still becomes the row's key.
    set_accel(page, std::nullopt);
    return PageKey::Changed;
  }
  if (is_key(key, KeyCode::Escape)) {
    page.typing_accel = false;
    return PageKey::Changed;
  }
  const std::optional<store::VimKey> c = typed_text(key, modifiers) ? vim_character(key) : std::nullopt;
  if (!c) return PageKey::Kept;
  set_accel(page, static_cast<char32_t>(*c));
  page.typing_accel = false;
  return PageKey::Changed;
}

// Swaps the selected item with its neighbour and keeps the new order.
PageKey move_item(ContextMenuOrderPage& page, bool down) {
  const std::size_t from = page.selected;
  // The ends do not wrap: with three items, moving down from index 2 or up from index 0 is Kept
  // and nothing is stored.
  if (down ? from + 1 >= page.items.size() : from == 0) return PageKey::Kept;
  const std::size_t to = down ? from + 1 : from - 1;
  // The page is swapped first because save_menu_order is given page.items as the new order.
  std::swap(page.items[from], page.items[to]);
  page.selected = to;
  const bool changed = store::update_customized_menu(
      page.kind, [&](store::CustomizedMenu& menu) { return store::save_menu_order(menu, page.items); });
  if (changed) store::mark_settings_changed();
  return PageKey::Changed;
}

}  // namespace

PageKey menu_order_page_key(PaletteState& state, const platform::KeyInput& key, std::uint32_t modifiers,
                            text::FontContext& fonts) {
  ContextMenuOrderPage& page = *state.context_menu_order_page;
  // An empty list gives false whatever selected holds. set_accel and move_item index items
  // unchecked and rely on this test.
  const bool has_items = page.selected < page.items.size();
  if (page.typing_accel && has_items) return accel_key(page, key, modifiers);
  const bool down = is_key(key, KeyCode::ArrowDown);
  if (down || is_key(key, KeyCode::ArrowUp)) {
    if (!has_items) return PageKey::Kept;
    if (modifiers == platform::kModOption) return move_item(page, down);
    return step_selection(page.selected, page.items.size(), down);
  }
  if (is_key(key, KeyCode::Escape)) return close_page(state.context_menu_order_page, state, fonts);
  return PageKey::Edit;
}

}  // namespace quorin::ui
