#include "ui/overlays/palette/palette_page_hooks.h"

#include <array>

namespace quorin::ui {

namespace {

std::array<SettingsPageHooks, kSettingsPageCount>& hooks_table() {
  static std::array<SettingsPageHooks, kSettingsPageCount> table{};
  return table;
}

}  // namespace

bool settings_page_open(const PaletteState& s, SettingsPage page) {
  switch (page) {
    case SettingsPage::appearance: return s.appearance_page.has_value();
    case SettingsPage::keyboard_shortcuts: return s.keyboard_shortcuts_page.has_value();
    case SettingsPage::context_menu_order: return s.context_menu_order_page.has_value();
    case SettingsPage::vim_keys: return s.vim_keys_page.has_value();
    case SettingsPage::view_configuration: return s.view_configuration_page.has_value();
    case SettingsPage::columns: return s.columns_page.has_value();
    case SettingsPage::quick_bar: return s.quick_bar_page.has_value();
    case SettingsPage::visibility: return s.visibility_page.has_value();
    case SettingsPage::custom_commands: return s.custom_commands_page.has_value();
    case SettingsPage::open_with: return s.open_with_page.has_value();
    case SettingsPage::shell_extensions: return s.shell_extensions_page.has_value();
    case SettingsPage::preview_plugins: return s.preview_plugins_page.has_value();
    case SettingsPage::terms: return s.terms_page.has_value();
    case SettingsPage::setup: return s.setup_page.has_value();
    case SettingsPage::scheme_editor: return s.scheme_editor.has_value();
  }
  return false;
}

std::optional<SettingsPage> first_open_settings_page(const PaletteState& state) {
  for (std::size_t i = 0; i < kSettingsPageCount; ++i) {
    const auto page = static_cast<SettingsPage>(i);
    if (settings_page_open(state, page)) return page;
  }
  return std::nullopt;
}

bool terms_answer_required(const PaletteState& state) { return state.terms_page && state.terms_page->mode < 2; }

void register_settings_page(SettingsPage page, const SettingsPageHooks& hooks) {
  hooks_table()[static_cast<std::size_t>(page)] = hooks;
}

const SettingsPageHooks& settings_page_hooks(SettingsPage page) {
  return hooks_table()[static_cast<std::size_t>(page)];
}

}  // namespace quorin::ui
