/*
 * Places the setup page's buttons and switches inside the palette panel and resolves pointer
 * positions against those same rectangles. Positions are fixed offsets from the panel, while
 * button widths follow their label text. The second button and the extra row exist only in some
 * page states, so their rectangles are optional and callers must check them. The hit test reads
 * the open SetupPage from the palette state, and closing the page also resets the query that it
 * shared with the list.
 */
#include "ui/overlays/palette/setup_geometry.h"

#include <algorithm>

#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_page_hooks.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

}  // namespace

Rect setup_back_rect(const SetupPage& page, const Rect& panel) {
  return Rect{panel.x + 22, panel.y + 60, text::text_width(page.back_button) + 28, 36};
}

Rect setup_primary_rect(const SetupPage& page, const Rect& panel) {
  // The label gets 36 of padding but the button is never narrower than 120: a label 70 wide gives
  // 120, and one 100 wide gives 136.
  return Rect{panel.x + 22, panel.y + 162, std::max(text::text_width(page.primary_button) + 36, 120.0F), 34};
}

std::optional<Rect> setup_second_rect(const SetupPage& page, const Rect& panel) {
  if (!setup_has_uninstall(page)) return std::nullopt;
  const Rect primary = setup_primary_rect(page, panel);
  // Starts 12 past the primary button's right edge, so a longer primary label pushes it along.
  // With a primary width of 120 it begins 154 from the panel's left.
  return Rect{primary.x + primary.width + 12, panel.y + 162,
              std::max(text::text_width(page.uninstall_button) + 36, 96.0F), 34};
}

Rect setup_switch_rect(std::size_t n, const Rect& panel) {
  // Rows are 34 apart: switch 3 starts at 352 and ends at 370, just above the extra row at 378.
  return Rect{panel.x + panel.width - 56, panel.y + 250 + 34 * static_cast<float>(n), 34, 18};
}

std::optional<Rect> setup_extra_row_rect(const SetupPage& page, const Rect& panel) {
  if (!setup_shows_new_window_row(page)) return std::nullopt;
  return Rect{panel.x + 28, panel.y + 378, panel.width - 36, 34};
}

std::optional<Rect> setup_extra_switch_rect(const SetupPage& page, const Rect& panel) {
  const auto row = setup_extra_row_rect(page, panel);
  if (!row) return std::nullopt;
  // The right edge lands 22 inside the panel, in line with the four switches above, and the offset
  // of 8 centres an 18 high switch in a 34 high row.
  return Rect{row->x + row->width - 14 - 34, row->y + 8, 34, 18};
}

// Returns false and leaves the query untouched when the page is not open. Otherwise the query is
// cleared before filtering, so the list is not narrowed by leftover folder text.
bool close_setup_page(PaletteState& state) {
  if (!state.page<SetupPage>()) return false;
  state.close<SetupPage>();
  text::clear_text_field(state.query);
  filter_palette(state);
  return true;
}

SettingsElement setup_hit_test(const PaletteState& state, const Rect& panel, std::uint32_t, std::uint32_t, float px,
                               float py) {
  const SetupPage& page = *state.page<SetupPage>();
  if (!point_in_rect(panel, px, py)) return element(EK::Outside);
  if (const auto header = palette_header_hit(state, px, py, panel)) return element(*header);
  if (point_in_rect(setup_back_rect(page, panel), px, py)) return element(EK::SetupBack);
  // While the page is busy only the palette header and the back button respond; everything else in
  // the panel reads as Panel.
  if (page.busy) return element(EK::Panel);
  if (point_in_rect(setup_primary_rect(page, panel), px, py)) return element(EK::SetupPrimaryButton);
  if (const auto second = setup_second_rect(page, panel); second && point_in_rect(*second, px, py)) {
    return element(EK::SetupSecondButton);
  }
  // The index n is carried in the element, since all four switches share one kind.
  for (std::size_t n = 0; n < 4; ++n) {
    if (point_in_rect(setup_switch_rect(n, panel), px, py)) return element(EK::SetupSwitch, n);
  }
  // The extra switch has a kind of its own and can be hit only while its row shows.
  if (const auto extra = setup_extra_switch_rect(page, panel); extra && point_in_rect(*extra, px, py)) {
    return element(EK::SetupExtraSwitch);
  }
  return element(EK::Panel);
}

void register_setup_page_hooks() {
  register_settings_page(SettingsPage::setup, SettingsPageHooks{.list_info = nullptr,
                                                                .set_list_scroll = nullptr,
                                                                .list_max_scroll = nullptr,
                                                                .hit_test = setup_hit_test});
}

}  // namespace quorin::ui
