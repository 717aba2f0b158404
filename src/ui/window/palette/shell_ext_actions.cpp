/*
 * Handles the palette's shell extensions page: opening and closing it, its mode list, and storing
 * the mode chosen for an entry. Clicks and keys meet in the same operations, so a mode picked with
 * the pointer and one confirmed with Enter are both stored by apply_shell_ext_mode. The open mode
 * list is an optional on the page that names its row and highlighted position. Changes to the
 * entries or the width lead to a rebuild of the page from the found list and the filter text.
 * register_shell_ext_page connects all this to the palette.
 */
#include "ui/window/palette/shell_ext_actions.h"

#include <cmath>
#include <utility>

#include "store/settings/look_settings.h"
#include "store/settings/settings_table.h"
#include "store/shellext/shared_shellext.h"
#include "text/editing/text_field.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/kit/paint/animation.h"
#include "ui/overlays/menus/system_menu_cache.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_paint.h"
#include "ui/overlays/palette/shell_ext_geometry.h"
#include "ui/overlays/palette/shell_ext_paint.h"
#include "ui/window/palette/palette_openers.h"
#include "ui/window/palette/settings_page_actions.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

// Positions 0-3 name the stored states in their own order.
store::ShellExtState state_at(std::size_t position) {
  // The position is cast straight to the stored state, so the list's order and the enum's values
  // have to stay in step. A position past the modes, such as 4, gives none.
  return position < kShellExtModes ? static_cast<store::ShellExtState>(position) : store::ShellExtState::none;
}

// Replaces the found entries and lays the page out again with the filter text and width it already
// has. The page must be open, as it is used without a check.
void rebuild(PaletteState& s, text::FontContext& fonts, std::vector<ShellExtFound> found) {
  ShellExtensionsPage& page = *s.page<ShellExtensionsPage>();
  page.found = std::move(found);
  rebuild_shell_ext_page(page, fonts, s.filter_field.text, page.width);
}

// A second press on the row whose list is open closes it; a press on another row moves the list
// there. Rows without a tunable entry leave things as they are.
void toggle_mode_list(ShellExtensionsPage& page, std::size_t row) {
  const ShellExtRow* entry = tunable_entry_on_row(page, row);
  if (entry == nullptr) return;
  if (page.menu && page.menu->row == row) {
    page.menu.reset();
    return;
  }
  // The highlight starts on the entry's current mode, so Enter right after opening picks the same
  // mode again.
  page.menu = SubpageMenu{.row = row, .highlighted = static_cast<std::size_t>(entry->mode)};
}

std::optional<bool> shell_ext_click(UiState& ui, const PaletteClick& click, PaletteServices& services) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<ShellExtensionsPage>()) return std::nullopt;
  ShellExtensionsPage& page = *s.page<ShellExtensionsPage>();
  const SettingsElement& e = click.element;
  switch (e.kind) {
    case EK::ShellExtMode: toggle_mode_list(page, static_cast<std::size_t>(e.index)); return true;
    case EK::ShellExtModeItem: apply_shell_ext_mode(ui, services.fonts, static_cast<std::size_t>(e.index)); return true;
    case EK::ShellExtModeOutside: page.menu.reset(); return true;
    case EK::ShellExtRescan: rebuild(s, services.fonts, {}); return true;
    case EK::ShellExtBack: close_shell_ext_page(ui); return true;
    default: return std::nullopt;
  }
}

// While the page is open each key gets an answer here, so none falls through to the palette's own
// list keys. Arrows and Enter act only with the mode list open; otherwise they go on as edits.
std::optional<PageKey> shell_ext_key(UiState& ui, const platform::KeyInput& key, std::uint32_t,
                                     PaletteServices& services) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<ShellExtensionsPage>()) return std::nullopt;
  const bool list_open = s.page<ShellExtensionsPage>()->menu.has_value();
  if (list_open && (is_key(key, platform::KeyCode::ArrowUp) || is_key(key, platform::KeyCode::ArrowDown))) {
    move_shell_ext_mode_highlight(ui, is_key(key, platform::KeyCode::ArrowDown) ? 1 : -1);
    return PageKey::Changed;
  }
  if (list_open && (is_key(key, platform::KeyCode::Enter) || is_key(key, platform::KeyCode::NumpadEnter))) {
    apply_shell_ext_mode(ui, services.fonts, s.page<ShellExtensionsPage>()->menu->highlighted);
    return PageKey::Changed;
  }
  // Escape peels off one layer at a time: first the mode list, then on the next press the page.
  if (is_key(key, platform::KeyCode::Escape)) {
    if (list_open) {
      s.page<ShellExtensionsPage>()->menu.reset();
    } else {
      close_shell_ext_page(ui);
    }
    return PageKey::Changed;
  }
  return PageKey::Edit;
}

// Follows the panel's width and opens the mode list.
bool shell_ext_frame(UiState& ui, text::FontContext& fonts, std::uint32_t window_width, std::uint32_t window_height,
                     float dt) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<ShellExtensionsPage>()) return false;
  ShellExtensionsPage& page = *s.page<ShellExtensionsPage>();
  // The content is the panel less 28, so a panel 700 wide gives 672.
  const float width = palette_rect(s, window_width, window_height).width - 28;
  if (std::abs(width - page.width) >= 0.5F) rebuild_shell_ext_page(page, fonts, s.filter_field.text, width, true);
  // Without an open list nothing on this page moves, so no further frame is asked for.
  if (!page.menu) return false;
  // With animations off the spring gets a time step of 1 in place of the frame time.
  return step_open_spring(page.menu->progress, page.menu->velocity, true, store::animations() ? dt : 1.0F);
}

}  // namespace

// Other sub-pages are closed and the filter emptied first, so the new page does not start under
// text typed for an earlier one.
void open_shell_ext_page(UiState& ui, text::FontContext& fonts, std::vector<ShellExtFound> found) {
  PaletteState& s = palette_of(ui.palette_state);
  close_sub_pages(s);
  text::clear_text_field(s.filter_field);
  s.show(build_shell_ext_page(fonts, std::move(found), "", 0));
  filter_palette(s);
}

// The filter text belonged to this page, so it is emptied before the palette's own list is
// filtered again.
bool close_shell_ext_page(UiState& ui) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<ShellExtensionsPage>()) return false;
  s.close<ShellExtensionsPage>();
  text::clear_text_field(s.filter_field);
  filter_palette(s);
  return true;
}

bool move_shell_ext_mode_highlight(UiState& ui, std::int64_t n) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<ShellExtensionsPage>() || !s.page<ShellExtensionsPage>()->menu) return false;
  cycle_index(s.page<ShellExtensionsPage>()->menu->highlighted, n, kShellExtModes);
  return true;
}

// Stores the choice first and rebuilds last, so the rows are built after the new state is in the
// table.
void apply_shell_ext_mode(UiState& ui, text::FontContext& fonts, std::size_t position) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<ShellExtensionsPage>()) return;
  ShellExtensionsPage& page = *s.page<ShellExtensionsPage>();
  // Taking the menu out of the page closes the list on every path below, while the copy still
  // tells which row it was open on.
  const std::optional<SubpageMenu> menu = std::exchange(page.menu, std::nullopt);
  // The row is checked again here because the filter may have changed the rows since the list
  // opened.
  if (menu && tunable_entry_on_row(page, menu->row) != nullptr) {
    // A row leads through values to an index in found: with values {5, 2}, row 1 is found[2]. The
    // reference points into the page, so it has to be used before the rebuild below.
    const std::string& identity = page.found[page.values[menu->row]].identity;
    store::change_shell_extensions(
        [&](store::ShellExtTable& table) { store::set_shellext_state(table, identity, state_at(position)); });
  }
  // Done even when no mode was stored, so the next system menu cannot come from the old cache.
  clear_system_menu_cache();
  rebuild_shell_ext_page(page, fonts, s.filter_field.text, page.width);
}

void register_shell_ext_page() {
  register_palette_opener(PaletteOpener::shell_extensions_page,
                          [](UiState& ui, text::FontContext& fonts) { open_shell_ext_page(ui, fonts); });
  register_shell_ext_page_hooks();
  register_subpage_painter(SettingsPage::shell_extensions, draw_shell_ext_page);
  register_settings_page_actions(SettingsPage::shell_extensions, SettingsPageActions{
                                                                     .click = shell_ext_click,
                                                                     .key = shell_ext_key,
                                                                     .frame = shell_ext_frame,
                                                                     .pointer_moved = nullptr,
                                                                     .pointer_released = nullptr,
                                                                 });
}

}  // namespace quorin::ui
