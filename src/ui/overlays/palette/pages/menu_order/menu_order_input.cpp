/*
 * Handles opening, pointer input, resetting and refreshing of the menu order page. Changes go to
 * the stored menus or settings first, are announced with mark_settings_changed when something
 * differs, and the page is then rebuilt from the store. A press on an entry only arms a drag; drag
 * turns it into a real one past a threshold, and release stores the move. System items read in the
 * background are collected by step, which refreshes the page when they arrive.
 */
#include <cmath>
#include <vector>

#include "i18n/text_lookup.h"
#include "ops/jobs/settings_reset_record.h"
#include "store/menus/menu_customization.h"
#include "store/page_reset/settings_snapshot.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "ui/overlays/palette/pages/menu_order/menu_order.h"
#include "ui/overlays/palette/pages/menu_order/menu_order_system_items.h"
#include "ui/overlays/palette/pages/page_services.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_keys.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui::pages {

namespace {

using EK = ElementKind;
using store::MenuKind;

// Vertical pixels between the press and the pointer; a press at 100 becomes a drag at 104 or 96.
constexpr float kDragThreshold = 4;

void close_menu_order(PaletteState& palette, text::FontContext& fonts) {
  palette.close<MenuOrderPage>();
  text::clear_text_field(palette.filter_field);
  clear_palette_query(palette, fonts);
}

// Flips one stored switch and puts its knob straight at the end position. knob indexes the page's
// knobs and must match the switch passed with it; rebuild is set for the switches after which the
// rows are built again.
void flip(PaletteState& palette, text::FontContext& fonts, store::ScalarSetting<bool>& setting, std::size_t knob,
          bool rebuild) {
  const bool now = !setting();
  if (setting.set(now)) store::mark_settings_changed();
  palette.page<MenuOrderPage>()->knobs[knob] = now ? 1.0F : 0.0F;
  if (rebuild) MenuOrder::rebuild(palette, fonts);
}

void toggle_hidden(PaletteState& palette, text::FontContext& fonts, std::size_t row) {
  const MenuOrderRow& r = palette.page<MenuOrderPage>()->rows[row];
  const std::string id = r.id;
  // The entry's id is either taken out of the hidden list or added to it, so the menu differs each
  // time and the callback can return true unconditionally.
  const bool changed = store::update_customized_menu(r.menu, [&](store::CustomizedMenu& menu) {
    const auto found = std::ranges::find(menu.hidden, id);
    if (found != menu.hidden.end()) {
      menu.hidden.erase(found);
    } else {
      menu.hidden.push_back(id);
    }
    return true;
  });
  if (changed) store::mark_settings_changed();
  MenuOrder::rebuild(palette, fonts);
}

// The menu the window's context menu is still reading its entries for.
void add_loading_menu(PageServices& services, std::vector<MenuKind>& reading) {
  const std::optional<MenuKind> loading = services.loading_context_menu();
  if (loading && std::ranges::find(reading, *loading) == reading.end()) reading.push_back(*loading);
}

// A press on an entry selects it and may start dragging it.
void press_row(const PaletteState& palette, MenuOrderPage& page, const PaletteClick& click, std::size_t row) {
  page.selected = row;
  const Rect panel = palette_rect(palette, click.window_width, click.window_height);
  // Both indices are converted before subtracting, because a row scrolled above the view would
  // wrap around in unsigned arithmetic.
  const float shown = static_cast<float>(row) - static_cast<float>(page.first_visible);
  const float top = menu_order_row_rect(0, panel).y + MenuOrderPage::kRowHeight * shown;
  // grab_offset records where inside the row the pointer took hold, and press_y stays fixed as the
  // origin for the drag threshold.
  page.drag = MenuOrderDrag{.row = row, .grab_offset = click.y - top, .press_y = click.y, .pointer_y = click.y};
}

}  // namespace

void MenuOrder::open(PageServices& services) {
  PaletteState& palette = services.palette();
  text::clear_text_field(palette.query);
  filter_palette(palette);
  close_sub_pages(palette);
  text::clear_text_field(palette.filter_field);
  // Reading starts before the page is built, because the builder needs the list of menus still
  // being read to show them as such.
  std::vector<MenuKind> reading = services.start_system_item_probes(menus_to_probe());
  add_loading_menu(services, reading);
  palette.show(build_menu_order_page(services.fonts(), reading, ""));
  filter_palette(palette);
}

bool MenuOrder::reset(PageServices& services) {
  // The snapshot must be taken before the loop, since it has to hold the settings as they were
  // before the reset.
  store::SettingsSnapshot snapshot = store::take_settings_snapshot(store::SettingsPageKind::MenuOrder);
  bool changed = false;
  for (std::size_t k = 0; k < store::kMenuKindCount; ++k) {
    // The compound assignment calls the update for each menu even after one has changed; a
    // short-circuiting || would leave later menus untouched. Menus already at their defaults
    // return false and do not count as a change.
    changed |= store::update_customized_menu(static_cast<MenuKind>(k), [](store::CustomizedMenu& menu) {
      if (menu == store::CustomizedMenu{}) return false;
      menu = store::CustomizedMenu{};
      return true;
    });
  }
  if (changed) store::mark_settings_changed();
  rebuild(services.palette(), services.fonts());
  ops::commit_settings_reset(std::move(snapshot));
  return changed;
}

std::optional<bool> MenuOrder::press(PageServices& services, const PaletteClick& click) {
  PaletteState& palette = services.palette();
  MenuOrderPage& page = *palette.page<MenuOrderPage>();
  text::FontContext& fonts = services.fonts();
  const SettingsElement& e = click.element;
  const auto row = static_cast<std::size_t>(e.index);
  // Computed once for the cases below, since the element's index need not name a row at all, as
  // with the header buttons. The bounds test must precede the access.
  const bool entry = row < page.rows.size() && page.rows[row].is_entry();
  // A press anywhere but on the chip being captured ends the capture.
  if (page.capture_row && !(e.kind == EK::MenuOrderAccelKey && page.capture_row == row)) page.capture_row.reset();
  switch (e.kind) {
    case EK::MenuOrderRow:
      if (entry) press_row(palette, page, click, row);
      return true;
    case EK::MenuOrderMoveUp:
    case EK::MenuOrderMoveDown:
      if (entry) step_entry(palette, row, e.kind == EK::MenuOrderMoveUp ? -1 : 1, fonts);
      return true;
    case EK::MenuOrderItemToggle:
      if (entry) toggle_hidden(palette, fonts, row);
      return true;
    case EK::MenuOrderAccelKey:
      // A second press on the chip being captured ends its capture. Otherwise only entries and the
      // search key row can start one, and setting capture_row replaces any earlier capture.
      if (page.capture_row == row) {
        page.capture_row.reset();
      } else if (row < page.rows.size() && (entry || page.rows[row].kind == MenuOrderRow::kSearchKey)) {
        page.capture_row = row;
      }
      return true;
    case EK::MenuOrderDragLock: flip(palette, fonts, store::menu_drag_lock, 0, false); return true;
    case EK::MenuOrderAccel: flip(palette, fonts, store::menu_accel, 1, true); return true;
    case EK::MenuOrderAccelUpper: flip(palette, fonts, store::menu_accel_upper, 2, true); return true;
    case EK::MenuOrderAccelCase: flip(palette, fonts, store::menu_accel_case_sensitive, 3, false); return true;
    case EK::MenuOrderReset: reset(services); return true;
    // Closing the page ends the life of what `page` refers to, so nothing may use that reference
    // after this call.
    case EK::MenuOrderBack: close_menu_order(palette, fonts); return true;
    // An empty result says the element is none of this page's own, unlike true, which is returned
    // even when a handled press changed nothing.
    default: return std::nullopt;
  }
}

bool MenuOrder::drag(PageServices& services, const PagePointer& pointer) {
  MenuOrderPage* page = services.palette().page<MenuOrderPage>();
  if (page == nullptr || !page->drag) return false;
  MenuOrderDrag& drag = *page->drag;
  drag.pointer_y = pointer.y;
  // The threshold and the lock are tested only until dragging begins; after that the drag goes on
  // even if the pointer returns to where it started.
  if (!drag.dragging && std::abs(pointer.y - drag.press_y) >= kDragThreshold && !store::menu_drag_lock()) {
    drag.dragging = true;
  }
  return drag.dragging;
}

bool MenuOrder::release(PageServices& services, const PagePointer& pointer) {
  PaletteState& palette = services.palette();
  MenuOrderPage* page = palette.page<MenuOrderPage>();
  if (page == nullptr || !page->drag) return false;
  const MenuOrderDrag drag = *page->drag;
  // The drop row must be found before the drag is cleared, because menu_order_drop_row reads the
  // dragged row from page.drag and would otherwise assume row 0.
  const std::size_t drop = menu_order_drop_row(*page, pointer.frame.panel, pointer.y);
  page->drag.reset();
  // The press never became a drag, so it was a plain click and the order stays as it is.
  if (!drag.dragging) return false;
  if (drag.row >= page->rows.size() || drop >= page->rows.size() || drop == drag.row) return true;
  const MenuOrderRow& from = page->rows[drag.row];
  // The menu and id are copied because the rebuild below refreshes the rows that `from` refers
  // into.
  const MenuKind kind = from.menu;
  const std::string id = from.id;
  // Row indices run over the whole page, but a move is expressed in positions within one menu, so
  // the drop row's own position is used.
  const std::size_t to = page->rows[drop].position;
  if (move_menu_entry(kind, shown_menu_entries(*page, kind), from.position, to)) store::mark_settings_changed();
  rebuild(palette, services.fonts());
  MenuOrderPage& fresh = *palette.page<MenuOrderPage>();
  // The moved entry is found again by menu and id, since its row index is different after the
  // rebuild.
  fresh.selected = menu_order_entry_row(fresh, kind, id);
  return true;
}

void MenuOrder::refresh(PageServices& services) { rebuild(services.palette(), services.fonts()); }

void MenuOrder::relayout(PageServices& services) {
  PaletteState& palette = services.palette();
  MenuOrderPage& page = *palette.page<MenuOrderPage>();
  // The capture is saved across the refresh and put back, so that shaping the texts again does not
  // interrupt someone typing a key.
  const auto capture = page.capture_row;
  refresh_menu_order_page(page, services.fonts(), palette.filter_field.text);
  page.capture_row = capture;
}

void MenuOrder::query_edited(State& page, PaletteState& palette, text::FontContext& fonts) {
  refresh_menu_order_page(page, fonts, palette.filter_field.text);
  // A new filter can leave fewer rows than the old scroll offset, so the view goes back to the
  // top.
  page.first_visible = 0;
}

// The system items read for the page join their menus as they arrive.
bool MenuOrder::step(PageServices& services, const PageFrame&, float) {
  SystemItemProbes probes = services.take_probed_system_items();
  // Items are recorded in the store before the relayout below, which builds the rows from it.
  for (const ProbedMenu& probed : probes.read) record_probed_menu(probed);
  add_loading_menu(services, probes.reading);
  MenuOrderPage& page = *services.palette().page<MenuOrderPage>();
  // Most frames may end here: with nothing read and the same menus still pending, the texts are
  // not shaped again.
  if (probes.read.empty() && probes.reading == page.reading) return false;
  page.reading = std::move(probes.reading);
  relayout(services);
  return false;  // nothing moves on its own
}

// While a row's key is typed the input stays but filters nothing.
std::optional<SubpageInput> MenuOrder::input(const State& page, const PaletteState&) {
  return SubpageInput{i18n::tr(i18n::TextId::mo_filter_hint), !page.capture_row.has_value()};
}

// Typing goes to the page's filter line.
PageTyping MenuOrder::typing(const State&) { return {.into_filter = true, .edit_open = false}; }

void MenuOrder::paint_popovers(const State&, const PaletteState&, const PopoverCanvas&, PopoverLayer) {}  // none

bool MenuOrder::hover(State&, const SettingsElement&) { return false; }  // the rows' hover is the palette's

}  // namespace quorin::ui::pages
