/*
 * Places the setup page's buttons and switches at fixed offsets from the panel's corner and tests
 * the pointer against them. lay_out gathers the rectangles into one Layout, and hit reads that
 * Layout instead of working them out again, so a target moves together with its rectangle.
 * Optional rectangles stay empty when their button or row is absent, and can't be hit then.
 */
#include "ui/overlays/palette/pages/setup/setup_geometry.h"

#include <algorithm>

#include "ui/overlays/palette/pages/setup/setup.h"
#include "ui/overlays/palette/palette_hit.h"

namespace quorin::ui {

Rect setup_back_rect(const SetupPage& page, const Rect& panel) {
  return Rect{panel.x + 22, panel.y + 60, text::text_width(page.back_button) + 28, 36};
}

Rect setup_primary_rect(const SetupPage& page, const Rect& panel) {
  // The label sets the width, with a floor of 120: a text 70 wide gives 106 and so 120, one 100
  // wide gives 136.
  return Rect{panel.x + 22, panel.y + 162, std::max(text::text_width(page.primary_button) + 36, 120.0F), 34};
}

std::optional<Rect> setup_second_rect(const SetupPage& page, const Rect& panel) {
  if (!setup_has_uninstall(page)) return std::nullopt;
  const Rect primary = setup_primary_rect(page, panel);
  // Starts 12 pixels after the primary button, so it moves when that button's label grows.
  return Rect{primary.x + primary.width + 12, panel.y + 162,
              std::max(text::text_width(page.uninstall_button) + 36, 96.0F), 34};
}

Rect setup_switch_rect(std::size_t n, const Rect& panel) {
  // Rows are 34 apart: switch 3 lies at 250 + 102 = 352. The right edge is 22 inside the panel.
  return Rect{panel.x + panel.width - 56, panel.y + 250 + 34 * static_cast<float>(n), 34, 18};
}

std::optional<Rect> setup_extra_row_rect(const SetupPage& page, const Rect& panel) {
  if (!setup_shows_new_window_row(page)) return std::nullopt;
  return Rect{panel.x + 28, panel.y + 378, panel.width - 36, 34};
}

std::optional<Rect> setup_extra_switch_rect(const SetupPage& page, const Rect& panel) {
  const auto row = setup_extra_row_rect(page, panel);
  if (!row) return std::nullopt;
  // Lines up with the four switches above: the row ends 8 inside the panel and 14 more make 22,
  // and 378 + 8 = 386 is the next step of 34 after switch 3.
  return Rect{row->x + row->width - 14 - 34, row->y + 8, 34, 18};
}

}  // namespace quorin::ui

namespace quorin::ui::pages {

namespace {

using EK = ElementKind;

}  // namespace

Setup::Layout Setup::lay_out(const State& page, const PageFrame& frame) {
  const Rect& panel = frame.panel;
  Layout layout{panel,
                setup_back_rect(page, panel),
                setup_primary_rect(page, panel),
                setup_second_rect(page, panel),
                {},
                setup_extra_row_rect(page, panel),
                setup_extra_switch_rect(page, panel)};
  // The fourth field above is left empty and filled here, since each switch needs its number.
  for (std::size_t n = 0; n < layout.switches.size(); ++n) layout.switches[n] = setup_switch_rect(n, panel);
  return layout;
}

SettingsElement Setup::hit(const State& page, const PaletteState& palette, const Layout& layout, float px, float py) {
  const Rect& panel = layout.panel;
  if (!point_in_rect(panel, px, py)) return element(EK::Outside);
  // The shared header is asked first, so it wins wherever it overlaps the page's own targets.
  if (const auto header = palette_header_hit(palette, px, py, panel)) return element(*header);
  if (point_in_rect(layout.back, px, py)) return element(EK::SetupBack);
  // While a request runs, everything but Back is inert.
  if (page.busy) return element(EK::Panel);
  if (point_in_rect(layout.primary, px, py)) return element(EK::SetupPrimaryButton);
  if (layout.second && point_in_rect(*layout.second, px, py)) return element(EK::SetupSecondButton);
  for (std::size_t n = 0; n < layout.switches.size(); ++n) {
    if (point_in_rect(layout.switches[n], px, py)) return element(EK::SetupSwitch, n);
  }
  if (layout.extra_switch && point_in_rect(*layout.extra_switch, px, py)) return element(EK::SetupExtraSwitch);
  return element(EK::Panel);
}

// The page has no list: the panel scrollbar and the wheel leave it alone.
std::optional<ShownList> Setup::list(const State&, const PageFrame&) { return std::nullopt; }

void Setup::wheel(State&, const PageFrame&, std::size_t) {}

std::size_t Setup::max_first(const State&, const PageFrame&) { return 0; }

}  // namespace quorin::ui::pages
