/*
 * Tells which settings page a palette state has open, and keeps one set of hooks per page in a
 * table indexed by the page's number. Registration fills a slot and the getter hands back a
 * reference to it, while the open tests look only at the state they are given.
 */
#include "ui/overlays/palette/palette_page_hooks.h"

#include <array>

#include "ui/overlays/palette/pages/page_table.h"

namespace quorin::ui {

namespace {

// Built on the first call, so it exists even for a registration that runs during static
// initialisation. Slots start with null hooks, so test a hook before calling it.
std::array<SettingsPageHooks, kSettingsPageCount>& hooks_table() {
  static std::array<SettingsPageHooks, kSettingsPageCount> table{};
  return table;
}

}  // namespace

bool settings_page_open(const PaletteState& s, SettingsPage page) {
  switch (page) {
    case SettingsPage::appearance: return s.is_open<AppearancePage>();
    case SettingsPage::keyboard_shortcuts: return s.is_open<KeyboardShortcutsPage>();
    case SettingsPage::context_menu_order: return s.is_open<MenuOrderPage>();
    case SettingsPage::vim_keys: return s.is_open<VimKeysPage>();
    case SettingsPage::view_configuration: return open_settings_page_id(s) == page;
    case SettingsPage::columns: return s.is_open<ColumnsPage>();
    case SettingsPage::quick_bar: return open_settings_page_id(s) == page;
    case SettingsPage::visibility: return open_settings_page_id(s) == page;
    case SettingsPage::custom_commands: return s.is_open<CustomCommandsPage>();
    case SettingsPage::open_with: return s.is_open<OpenWithPage>();
    case SettingsPage::shell_extensions: return s.is_open<ShellExtensionsPage>();
    case SettingsPage::preview_plugins: return open_settings_page_id(s) == page;
    case SettingsPage::terms: return open_settings_page_id(s) == page;
    case SettingsPage::setup: return open_settings_page_id(s) == page;
    case SettingsPage::scheme_editor: return s.is_open<SchemeEditor>();
  }
  return false;
}

std::optional<SettingsPage> first_open_settings_page(const PaletteState& state) {
  // The cast needs the page values to run from 0 to kSettingsPageCount - 1 without gaps.
  for (std::size_t i = 0; i < kSettingsPageCount; ++i) {
    const auto page = static_cast<SettingsPage>(i);
    if (settings_page_open(state, page)) return page;
  }
  return std::nullopt;
}

void register_settings_page(SettingsPage page, const SettingsPageHooks& hooks) {
  // Registering a page again replaces its whole set, and references handed out earlier then show
  // the new hooks.
  hooks_table()[static_cast<std::size_t>(page)] = hooks;
}

const SettingsPageHooks& settings_page_hooks(SettingsPage page) {
  return hooks_table()[static_cast<std::size_t>(page)];
}

}  // namespace quorin::ui
