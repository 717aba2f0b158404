/*
 * Handles the menu order page's keyboard input and the changes it leads to. While a row's key is
 * being captured, that mode takes every key press before navigation or filtering sees it.
 * Otherwise arrows select or move entries, Escape closes the page and the rest is passed on as
 * filter editing. Stored changes are followed by a rebuild, after which a moved entry is looked up
 * again by its menu and id.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "store/menus/menu_customization.h"
#include "store/menus/menu_customization_ops.h"
#include "store/settings/settings_signals.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/kit/input/vim_character.h"
#include "ui/overlays/palette/pages/menu_order/menu_order.h"
#include "ui/overlays/palette/pages/page_services.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_keys.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui::pages {

namespace {

using platform::KeyCode;

// Passes on whether the menu really changed, so the caller decides once whether to announce it,
// even after updating two menus.
bool store_accel(store::MenuKind kind, std::string_view id, std::optional<char32_t> key) {
  return store::update_customized_menu(
      kind, [&](store::CustomizedMenu& menu) { return store::assign_menu_item_accel(menu, kind, id, key); });
}

PageKey capture_key(PaletteState& palette, const platform::KeyInput& key, std::uint32_t modifiers,
                    text::FontContext& fonts) {
  if (is_key(key, KeyCode::Escape)) {
    palette.page<MenuOrderPage>()->capture_row.reset();
    return PageKey::Changed;
  }
  if (is_key(key, KeyCode::Backspace) || is_key(key, KeyCode::Delete)) {
    MenuOrder::store_captured_key(palette, std::nullopt, fonts);
    return PageKey::Changed;
  }
  // Keys that type no text, or text that gives no character, are kept and leave the capture
  // running, so a lone modifier does not end it.
  const std::optional<store::VimKey> c = typed_text(key, modifiers) ? vim_character(key) : std::nullopt;
  if (!c) return PageKey::Kept;
  MenuOrder::store_captured_key(palette, static_cast<char32_t>(*c), fonts);
  return PageKey::Changed;
}

// The next entry row from `from` in a direction; none past the ends.
std::optional<std::size_t> next_entry(const MenuOrderPage& page, std::optional<std::size_t> from, bool down) {
  // With nothing selected, both directions start at the first entry on the page.
  if (!from) {
    for (std::size_t i = 0; i < page.rows.size(); ++i) {
      if (page.rows[i].is_entry()) return i;
    }
    return std::nullopt;
  }
  // The bound is tested before each step, which keeps the unsigned index from going below 0 or
  // past the last row. Rows that are not entries are skipped, so the selection crosses from one
  // menu to the next.
  for (std::size_t i = *from; down ? i + 1 < page.rows.size() : i > 0;) {
    i = down ? i + 1 : i - 1;
    if (page.rows[i].is_entry()) return i;
  }
  return std::nullopt;
}

}  // namespace

// Does nothing when the page is closed, so callers need not check first.
void MenuOrder::rebuild(PaletteState& palette, text::FontContext& fonts) {
  if (MenuOrderPage* page = palette.page<MenuOrderPage>()) refresh_menu_order_page(*page, fonts, palette.filter_field.text);
}

bool MenuOrder::store_captured_key(PaletteState& palette, std::optional<char32_t> key, text::FontContext& fonts) {
  if (!palette.page<MenuOrderPage>()) return false;
  MenuOrderPage& page = *palette.page<MenuOrderPage>();
  // The capture is taken and cleared in one step, so it has ended on each path below, including
  // those that store nothing.
  const std::optional<std::size_t> row = std::exchange(page.capture_row, std::nullopt);
  if (!row) return false;
  // True reports that a capture was ended, not that a key was stored; a row index that no longer
  // exists still counts.
  if (*row >= page.rows.size()) return true;
  const MenuOrderRow& r = page.rows[*row];
  bool changed = false;
  if (r.is_entry()) {
    changed = store_accel(r.menu, r.id, key);
  } else if (r.kind == MenuOrderRow::kSearchKey) {
    changed = store_accel(store::MenuKind::files, kMenuSearchIdentity, key);
    // The second store runs whatever the first returned, so the two menus get the same search key
    // and a change in either is announced.
    changed |= store_accel(store::MenuKind::background, kMenuSearchIdentity, key);
  } else {
    return true;
  }
  if (changed) store::mark_settings_changed();
  rebuild(palette, fonts);
  return true;
}

bool MenuOrder::step_entry(PaletteState& palette, std::size_t row, int direction, text::FontContext& fonts) {
  if (!palette.page<MenuOrderPage>()) return false;
  MenuOrderPage& page = *palette.page<MenuOrderPage>();
  if (row >= page.rows.size() || !page.rows[row].is_entry()) return false;
  const MenuOrderRow& r = page.rows[row];
  // The ends of a menu stop the move: with count 3, position 2 cannot go down and position 0
  // cannot go up. This also keeps the subtraction below from wrapping.
  if ((direction < 0 && r.position == 0) || (direction > 0 && r.position + 1 >= r.count)) return false;
  // Copied before the rebuild, because `r` refers into rows that the rebuild refreshes.
  const store::MenuKind kind = r.menu;
  const std::string id = r.id;
  const std::size_t to = direction < 0 ? r.position - 1 : r.position + 1;
  if (move_menu_entry(kind, shown_menu_entries(page, kind), r.position, to)) store::mark_settings_changed();
  rebuild(palette, fonts);
  MenuOrderPage& fresh = *palette.page<MenuOrderPage>();
  fresh.selected = menu_order_entry_row(fresh, kind, id);
  // Scrolling needs the panel's height, so it is skipped while no window size is known.
  if (fresh.selected && palette.window_size) {
    const Rect panel = palette_rect(palette, palette.window_size->first, palette.window_size->second);
    // At least one row is assumed; with 0 the second test would scroll one past the selected row.
    const std::size_t v = std::max<std::size_t>(menu_order_visible_rows(panel), 1);
    if (*fresh.selected < fresh.first_visible) fresh.first_visible = *fresh.selected;
    // Scrolls just far enough to make the entry the last visible row: selected 12, first_visible 2
    // and v 10 give 3.
    if (*fresh.selected >= fresh.first_visible + v) fresh.first_visible = *fresh.selected + 1 - v;
  }
  return true;
}

std::optional<PageKey> MenuOrder::key(PageServices& services, const platform::KeyInput& key,
                                      std::uint32_t modifiers) {
  PaletteState& palette = services.palette();
  text::FontContext& fonts = services.fonts();
  MenuOrderPage& page = *palette.page<MenuOrderPage>();
  if (page.capture_row) return capture_key(palette, key, modifiers, fonts);
  const bool down = is_key(key, KeyCode::ArrowDown);
  if (down || is_key(key, KeyCode::ArrowUp)) {
    // The modifiers must equal Option exactly; an arrow with any other combination only moves the
    // selection.
    if (modifiers == platform::kModOption) {
      if (!page.selected) return PageKey::Kept;
      return step_entry(palette, *page.selected, down ? 1 : -1, fonts) ? PageKey::Changed : PageKey::Kept;
    }
    const std::optional<std::size_t> next = next_entry(page, page.selected, down);
    if (!next) return PageKey::Kept;
    page.selected = next;
    return PageKey::Changed;
  }
  if (is_key(key, KeyCode::Escape)) {
    palette.close<MenuOrderPage>();
    text::clear_text_field(palette.filter_field);
    clear_palette_query(palette, fonts);
    return PageKey::Changed;
  }
  return PageKey::Edit;
}

}  // namespace quorin::ui::pages
