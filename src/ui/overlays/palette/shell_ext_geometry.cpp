/*
 * Places the parts of the shell extensions page, says which of them a point touches and keeps its
 * scroll position. Rectangles are worked out from the page state and the panel on each call and
 * nothing is cached, so a change of panel size or of rows needs no refresh here. An open mode list
 * is tried before the page under it. The palette reaches the scrolling and the hit test through
 * the hooks registered at the end, so register_shell_ext_page_hooks has to run first.
 */
#include "ui/overlays/palette/shell_ext_geometry.h"

#include <algorithm>

#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/palette_page_hooks.h"
#include "ui/overlays/palette/subpage_frame.h"
#include "ui/overlays/palette/subpage_header_hit.h"
#include "ui/overlays/palette/subpage_rows.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

// Four modes of 32 px and the list's margins.
constexpr float kModeListHeight = 136;
// A mode button narrower than this still opens a list 200 px wide.
constexpr float kModeListMinWidth = 200;

// The 52 and 38 match kHeader and kInputExtra in subpage_frame.cpp, so they have to change
// together. A 600 px panel leaves 494 px for rows; one under 106 px gives a negative room.
float shell_ext_room(const Rect& panel) { return panel.height - 52 - 38 - 16; }

std::optional<ShownList> shell_ext_list_info(const PaletteState& state, const Rect& panel, std::uint32_t, std::uint32_t) {
  if (!state.page<ShellExtensionsPage>()) return std::nullopt;
  const ShellExtensionsPage& page = *state.page<ShellExtensionsPage>();
  return ShownList{page.list.rows.size(), shell_ext_visible_rows(page, panel), page.list.first_visible};
}

// Scrolling closes an open mode list.
void set_shell_ext_scroll(PaletteState& state, std::size_t first) {
  if (!state.page<ShellExtensionsPage>()) return;
  ShellExtensionsPage& page = *state.page<ShellExtensionsPage>();
  // An empty list is handled first because size() - 1 would wrap. With 10 rows a request for 25
  // becomes 9.
  const std::size_t clamped = page.list.rows.empty() ? 0 : std::min(first, page.list.rows.size() - 1);
  // Compared after clamping, so a request that ends at the current row leaves the mode list open.
  if (clamped != page.list.first_visible) page.menu.reset();
  page.list.first_visible = clamped;
}

// The tighter scroll limit, which counts the panel's room; the setter above only keeps the first
// row within the list.
std::size_t shell_ext_max_scroll(const PaletteState& state, const Rect& panel, std::uint32_t, std::uint32_t) {
  if (!state.page<ShellExtensionsPage>()) return 0;
  return subpage_max_scroll(state.page<ShellExtensionsPage>()->list, shell_ext_room(panel));
}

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

// `row` indexes the page's whole row list, not the shown rows.
std::optional<Rect> shell_ext_row_on_screen(const ShellExtensionsPage& page, std::size_t row, const Rect& panel) {
  return subpage_row_on_screen(page.list, row, shell_ext_room(panel), panel);
}

Rect shell_ext_mode_button_rect(const ShellExtensionsPage& page, const Rect& row) {
  return subpage_row_button(row, page.button_width);
}

std::optional<PopupPlacement> shell_ext_menu_rect(const ShellExtensionsPage& page, const Rect& panel,
                                                  std::uint32_t window_height) {
  // The list needs a row that still has a tunable entry and is on screen. Without a rectangle the
  // hit test treats the page as if no list were open.
  if (!page.menu || tunable_entry_on_row(page, page.menu->row) == nullptr) return std::nullopt;
  const auto row = shell_ext_row_on_screen(page, page.menu->row, panel);
  if (!row) return std::nullopt;
  return dropdown_rect(shell_ext_mode_button_rect(page, *row), std::max(page.button_width, kModeListMinWidth),
                       kModeListHeight, static_cast<float>(window_height));
}

SettingsElement shell_ext_hit_test(const PaletteState& state, const Rect& panel, std::uint32_t,
                                   std::uint32_t window_height, float px, float py) {
  // Dereferenced unchecked: the shell extensions page must be the open one.
  const ShellExtensionsPage& page = *state.page<ShellExtensionsPage>();
  // While the list has a place it takes every point, even one over Close, so a press beside it
  // answers ShellExtModeOutside.
  if (const auto list = shell_ext_menu_rect(page, panel, window_height)) {
    const auto item = choice_popup_item_at(kShellExtModes, page.menu->first_visible, px, py, list->rect);
    return item ? element(EK::ShellExtModeItem, *item) : element(EK::ShellExtModeOutside);
  }
  if (!point_in_rect(panel, px, py)) return element(EK::Outside);
  if (in_subpage_header(panel, py)) {
    if (in_subpage_close_zone(panel, px, py)) return element(EK::Close);
    if (point_in_rect(shell_ext_back_rect(page, panel), px, py)) return element(EK::ShellExtBack);
    if (point_in_rect(shell_ext_rescan_rect(page, panel), px, py)) return element(EK::ShellExtRescan);
    return element(EK::Panel);
  }
  if (subpage_input_hit(state, panel, px, py)) return element(EK::QueryField);
  const std::size_t visible = shell_ext_visible_rows(page, panel);
  for (std::size_t n = 0; n < visible; ++n) {
    const auto r = subpage_row_rect(page.list, n, panel);
    if (!r || !point_in_rect(*r, px, py)) continue;
    // Elements carry the index in the full list: with first_visible 5, the third shown row (n = 2)
    // is row 7.
    const std::size_t row = page.list.first_visible + n;
    // A row without a tunable entry has no mode button, so the same spot on it answers Panel.
    if (tunable_entry_on_row(page, row) != nullptr && point_in_rect(shell_ext_mode_button_rect(page, *r), px, py)) {
      return element(EK::ShellExtMode, row);
    }
    return element(EK::Panel);
  }
  return element(EK::Panel);
}

void register_shell_ext_page_hooks() {
  register_settings_page(SettingsPage::shell_extensions, SettingsPageHooks{
                                                             .list_info = shell_ext_list_info,
                                                             .set_list_scroll = set_shell_ext_scroll,
                                                             .list_max_scroll = shell_ext_max_scroll,
                                                             .hit_test = shell_ext_hit_test,
                                                         });
}

}  // namespace quorin::ui
