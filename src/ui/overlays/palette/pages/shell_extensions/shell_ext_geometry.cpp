/*
 * Places the shell extensions page's parts in the panel and answers which element lies under a
 * point. lay_out gathers the rectangles once, and hit reads that layout, so both must be given the
 * same page state. The visible rows, the scroll limit and the menu's placement share one height
 * for the list, which keeps them in agreement.
 */
#include "ui/overlays/palette/pages/shell_extensions/shell_ext_geometry.h"

#include <algorithm>

#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/subpage/subpage_frame.h"
#include "ui/overlays/palette/subpage/subpage_header_hit.h"
#include "ui/overlays/palette/subpage/subpage_menu_paint.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

// Takes 106 px off the panel: 98 above the first row and 8 below the list. A panel 400 high leaves
// 294. The 38 is the filter line, the same value as the list's input_strip.
float shell_ext_room(const Rect& panel) { return panel.height - 52 - 38 - 16; }

}  // namespace

Rect shell_ext_back_rect(const ShellExtensionsPage& page, const Rect& panel) {
  return subpage_back_rect(panel, text::text_width(page.back));
}

Rect shell_ext_rescan_rect(const ShellExtensionsPage& page, const Rect& panel) {
  return subpage_header_button(panel, text::text_width(page.rescan), panel.x + panel.width - 44);
}

std::size_t shell_ext_visible_rows(const ShellExtensionsPage& page, const Rect& panel) {
  return subpage_rows_within(page.list, shell_ext_room(panel));
}

// The width is shared by the whole page, so the buttons line up whatever mode they name.
Rect shell_ext_mode_button_rect(const ShellExtensionsPage& page, const Rect& row) {
  return subpage_row_button(row, page.button_width);
}

// Four modes of 32 px and the list's margins, at least 200 px wide.
std::optional<PopupPlacement> shell_ext_menu_rect(const ShellExtensionsPage& page, const Rect& panel,
                                                  std::uint32_t window_height) {
  // A menu whose row no longer holds an add-on entry gets no rectangle, so hit then treats it as
  // closed.
  if (!page.menu || tunable_entry_on_row(page, page.menu->row) == nullptr) return std::nullopt;
  // The height 136 is 4 × 32 plus 8 for the margins, so it has to change along with
  // kShellExtModes.
  const SubpageMenuShape shape{136, 200, page.button_width, shell_ext_room(panel)};
  return subpage_menu_placement(page.list, *page.menu, shape, panel, static_cast<float>(window_height));
}

}  // namespace quorin::ui

namespace quorin::ui::pages {

ShellExtensions::Layout ShellExtensions::lay_out(const State& page, const PageFrame& frame) {
  const Rect& panel = frame.panel;
  return Layout{panel, shell_ext_back_rect(page, panel), shell_ext_rescan_rect(page, panel),
                subpage_shown_rows(page.list, shell_ext_visible_rows(page, panel), panel),
                shell_ext_menu_rect(page, panel, frame.window_height)};
}

SettingsElement ShellExtensions::hit(const State& page, const PaletteState& palette, const Layout& layout, float px,
                                     float py) {
  // An open menu takes every point, even one outside the panel. The layout has a menu only if
  // page.menu was set, which is why page.menu is read here without a test.
  if (layout.menu) {
    const auto item = choice_popup_item_at(kShellExtModes, page.menu->first_visible, px, py, layout.menu->rect);
    return item ? element(EK::ShellExtModeItem, *item) : element(EK::ShellExtModeOutside);
  }
  const Rect& panel = layout.panel;
  if (!point_in_rect(panel, px, py)) return element(EK::Outside);
  // The close zone is tested before the two buttons, so it wins where they overlap. The rest of
  // the header counts as plain panel.
  if (in_subpage_header(panel, py)) {
    if (in_subpage_close_zone(panel, px, py)) return element(EK::Close);
    if (point_in_rect(layout.back, px, py)) return element(EK::ShellExtBack);
    if (point_in_rect(layout.rescan, px, py)) return element(EK::ShellExtRescan);
    return element(EK::Panel);
  }
  if (subpage_input_hit(palette, panel, px, py)) return element(EK::QueryField);
  for (const ShownSubpageRow& shown : layout.rows) {
    if (!point_in_rect(shown.rect, px, py)) continue;
    // Rows without an add-on have no mode button, so a point there falls through to the panel.
    if (tunable_entry_on_row(page, shown.index) != nullptr &&
        point_in_rect(shell_ext_mode_button_rect(page, shown.rect), px, py)) {
      return element(EK::ShellExtMode, shown.index);
    }
    // The first row that holds the point ends the search.
    return element(EK::Panel);
  }
  return element(EK::Panel);
}

std::optional<ShownList> ShellExtensions::list(const State& page, const PageFrame& frame) {
  return ShownList{page.list.rows.size(), shell_ext_visible_rows(page, frame.panel), page.list.first_visible};
}

// Scrolling closes an open mode list.
void ShellExtensions::wheel(State& page, const PageFrame&, std::size_t first) {
  // The menu stays open when scroll_subpage_rows returns false.
  if (scroll_subpage_rows(page.list, first)) page.menu.reset();
}

std::size_t ShellExtensions::max_first(const State& page, const PageFrame& frame) {
  return subpage_max_scroll(page.list, shell_ext_room(frame.panel));
}

}  // namespace quorin::ui::pages
