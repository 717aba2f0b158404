/*
 * Runs the context menu order page: its opening, clicks, keys, drags and reset. A press on an
 * entry stores a MenuOrderDrag in the page, pointer moves turn it into a real drag once it has
 * gone far enough, and the release finds the drop row and moves the entry. Hiding, dropping and
 * resetting share one pattern: change the stored menu, mark the settings changed if it differs,
 * and rebuild the page. What is needed after a rebuild is copied before it, since the rows are
 * made anew.
 */
#include "ui/window/palette/menu_order_actions.h"

#include <cmath>
#include <vector>

#include "ops/jobs/settings_reset_record.h"
#include "store/menus/menu_customization.h"
#include "store/page_reset/settings_snapshot.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "ui/overlays/palette/menu_order_geometry.h"
#include "ui/overlays/palette/menu_order_paint.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/window/palette/menu_order_keys.h"
#include "ui/window/palette/palette_openers.h"
#include "ui/window/palette/settings_page_actions.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;
using store::MenuKind;

// Vertical distance from the press at which a drag begins. After a press at y 100, 103 is still a
// click and 104 starts the drag.
constexpr float kDragThreshold = 4;

// Both texts are emptied, so nothing typed on this page narrows the list shown after it.
void close_page(PaletteState& s, text::FontContext& fonts) {
  s.close<MenuOrderPage>();
  text::clear_text_field(s.filter_field);
  clear_palette_query(s, fonts);
}

// The knob index is the switch's place in page.knobs, from 0 to 3 in the calls below. A rebuild is
// asked for only by the accelerator and upper case switches; drag lock and case sensitivity leave
// the rows as they are.
void flip(PaletteState& s, text::FontContext& fonts, store::ScalarSetting<bool>& setting, std::size_t knob,
          bool rebuild) {
  const bool now = !setting();
  if (setting.set(now)) store::mark_settings_changed();
  MenuOrderPage& page = *s.page<MenuOrderPage>();
  page.knobs[knob] = now ? 1.0F : 0.0F;
  if (rebuild) rebuild_menu_order_page(s, fonts);
}

void toggle_hidden(PaletteState& s, text::FontContext& fonts, std::size_t row) {
  const MenuOrderRow& r = s.page<MenuOrderPage>()->rows[row];
  const std::string id = r.id;
  const bool changed = store::update_customized_menu(r.menu, [&](store::CustomizedMenu& menu) {
    // A listed id is removed and a missing one added at the end. Two presses hide the same entries
    // as before but may change the order: toggling a twice turns {a, b} into {b} and then {b, a}.
    const auto found = std::ranges::find(menu.hidden, id);
    if (found != menu.hidden.end()) {
      menu.hidden.erase(found);
    } else {
      menu.hidden.push_back(id);
    }
    // True reports a change to update_customized_menu; the toggle always makes one.
    return true;
  });
  if (changed) store::mark_settings_changed();
  rebuild_menu_order_page(s, fonts);
}

void press_row(PaletteState& s, const PaletteClick& click, std::size_t row) {
  MenuOrderPage& page = *s.page<MenuOrderPage>();
  page.selected = row;
  const Rect panel = palette_rect(s, click.window_width, click.window_height);
  // The row's place on screen, counted from the first visible row: row 5 with first_visible 3 is 2
  // row heights below the top. Both numbers become floats before the subtraction, so it cannot
  // wrap as unsigned values would.
  const float shown = static_cast<float>(row) - static_cast<float>(page.first_visible);
  const float top = menu_order_row_rect(s, 0, panel).y + MenuOrderPage::kRowHeight * shown;
  // grab_offset is how far below the row's top edge the press landed, which ties the pointer to
  // the same point of the row during the drag.
  page.drag = MenuOrderDrag{.row = row, .grab_offset = click.y - top, .press_y = click.y, .pointer_y = click.y};
}

// An empty result means the page is closed or the element is not its own. A press on a row that is
// no entry does nothing but still counts as taken.
std::optional<bool> menu_order_click(UiState& ui, const PaletteClick& click, PaletteServices& services) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<MenuOrderPage>()) return std::nullopt;
  MenuOrderPage& page = *s.page<MenuOrderPage>();
  text::FontContext& fonts = services.fonts;
  const SettingsElement& e = click.element;
  const auto row = static_cast<std::size_t>(e.index);
  // The range test comes first, so an index past the rows gives false instead of reading beyond
  // the end.
  const bool entry = row < page.rows.size() && page.rows[row].is_entry();
  // A press anywhere but on the chip being captured ends the capture.
  if (page.capture_row && !(e.kind == EK::MenuOrderAccelKey && page.capture_row == row)) page.capture_row.reset();
  switch (e.kind) {
    case EK::MenuOrderRow:
      if (entry) press_row(s, click, row);
      return true;
    case EK::MenuOrderMoveUp:
    case EK::MenuOrderMoveDown:
      if (entry) step_menu_entry(s, row, e.kind == EK::MenuOrderMoveUp ? -1 : 1, fonts);
      return true;
    case EK::MenuOrderItemToggle:
      if (entry) toggle_hidden(s, fonts, row);
      return true;
    case EK::MenuOrderAccelKey:
      // A second press on the same chip ends its capture. Besides entries, the search key row can
      // be captured too; its kind is read only after the range test.
      if (page.capture_row == row) {
        page.capture_row.reset();
      } else if (row < page.rows.size() && (entry || page.rows[row].kind == MenuOrderRow::kSearchKey)) {
        page.capture_row = row;
      }
      return true;
    case EK::MenuOrderDragLock: flip(s, fonts, store::menu_drag_lock, 0, false); return true;
    case EK::MenuOrderAccel: flip(s, fonts, store::menu_accel, 1, true); return true;
    case EK::MenuOrderAccelUpper: flip(s, fonts, store::menu_accel_upper, 2, true); return true;
    case EK::MenuOrderAccelCase: flip(s, fonts, store::menu_accel_case_sensitive, 3, false); return true;
    case EK::MenuOrderReset: reset_menu_order(ui, fonts); return true;
    case EK::MenuOrderBack: close_page(s, fonts); return true;
    default: return std::nullopt;
  }
}

std::optional<PageKey> menu_order_key(UiState& ui, const platform::KeyInput& key, std::uint32_t modifiers,
                                      PaletteServices& services) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<MenuOrderPage>()) return std::nullopt;
  return menu_order_page_key(s, key, modifiers, services.fonts);
}

// The pointer is recorded even below the threshold, but true is returned only while a row is
// really dragged. Once started, the drag goes on when the pointer comes back near the press. The
// drag lock keeps one from starting.
bool menu_order_pointer_moved(UiState& ui, text::FontContext&, float, float y, std::uint32_t, std::uint32_t) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<MenuOrderPage>() || !s.page<MenuOrderPage>()->drag) return false;
  MenuOrderDrag& drag = *s.page<MenuOrderPage>()->drag;
  drag.pointer_y = y;
  if (!drag.dragging && std::abs(y - drag.press_y) >= kDragThreshold && !store::menu_drag_lock()) {
    drag.dragging = true;
  }
  return drag.dragging;
}

bool menu_order_pointer_released(UiState& ui, text::FontContext& fonts, float, float y, std::uint32_t width,
                                 std::uint32_t height) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<MenuOrderPage>() || !s.page<MenuOrderPage>()->drag) return false;
  MenuOrderPage& page = *s.page<MenuOrderPage>();
  const MenuOrderDrag drag = *page.drag;
  // Worked out while the page still holds the drag. The reset below ends the drag on each path
  // that follows, also when nothing is moved.
  const std::size_t drop = menu_order_drop_row(s, palette_rect(s, width, height), y);
  page.drag.reset();
  // Never became a drag: the press already selected the row, so nothing is left to do.
  if (!drag.dragging) return false;
  // A drop on itself or outside the rows moves nothing, but true still tells the caller that a
  // drag ended.
  if (drag.row >= page.rows.size() || drop >= page.rows.size() || drop == drag.row) return true;
  const MenuOrderRow& from = page.rows[drag.row];
  const MenuKind kind = from.menu;
  const std::string id = from.id;
  // Moves are counted in positions within a menu, not in rows of the page.
  const std::size_t to = page.rows[drop].position;
  if (move_menu_entry(kind, shown_menu_entries(page, kind), from.position, to)) store::mark_settings_changed();
  rebuild_menu_order_page(s, fonts);
  // The rebuild made new rows, so the moved entry is found again by its menu and id, and the
  // selection follows it.
  s.page<MenuOrderPage>()->selected = menu_order_entry_row(*s.page<MenuOrderPage>(), kind, id);
  return true;
}

}  // namespace

void open_menu_order_page(UiState& ui, text::FontContext& fonts) {
  PaletteState& s = palette_of(ui.palette_state);
  close_sub_pages(s);
  text::clear_text_field(s.filter_field);
  std::vector<MenuKind> reading;
  // A context menu that is open and still loading is named to the builder, as its entries are
  // still being read.
  if (ui.context_menu.open && ui.context_menu.loading) reading.push_back(ui.context_menu.kind);
  s.show(build_menu_order_page(fonts, reading, ""));
  filter_palette(s);
}

bool reset_menu_order(UiState& ui, text::FontContext& fonts) {
  PaletteState& s = palette_of(ui.palette_state);
  // Taken before the loop, so that it holds the menus as they were before the reset.
  store::SettingsSnapshot snapshot = store::take_settings_snapshot(store::SettingsPageKind::MenuOrder);
  bool changed = false;
  // The cast relies on the MenuKind values running from 0 to kMenuKindCount - 1 without gaps.
  for (std::size_t k = 0; k < store::kMenuKindCount; ++k) {
    changed |= store::update_customized_menu(static_cast<MenuKind>(k), [](store::CustomizedMenu& menu) {
      // A menu already at its default reports no change, so a reset with nothing to do returns
      // false and does not mark the settings.
      if (menu == store::CustomizedMenu{}) return false;
      menu = store::CustomizedMenu{};
      return true;
    });
  }
  if (changed) store::mark_settings_changed();
  rebuild_menu_order_page(s, fonts);
  ops::commit_settings_reset(std::move(snapshot));
  return changed;
}

void register_menu_order_page() {
  register_palette_opener(PaletteOpener::context_menu_order_page,
                          [](UiState& ui, text::FontContext& fonts) { open_menu_order_page(ui, fonts); });
  register_menu_order_page_hooks();
  register_subpage_painter(SettingsPage::context_menu_order, draw_menu_order_page);
  // The pointer handlers are needed for dragging: without the first a press would never become a
  // drag, and without the second page.drag would stay set after the release.
  register_settings_page_actions(SettingsPage::context_menu_order, SettingsPageActions{
                                                                       .click = menu_order_click,
                                                                       .key = menu_order_key,
                                                                       .frame = nullptr,
                                                                       .pointer_moved = menu_order_pointer_moved,
                                                                       .pointer_released = menu_order_pointer_released,
                                                                   });
}

}  // namespace quorin::ui
