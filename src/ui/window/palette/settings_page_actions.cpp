/*
 * Passes palette input to whichever settings page is open. Pages register a set of function
 * pointers under their SettingsPage value; each dispatcher finds the first open page, looks up its
 * set and calls the matching handler. A missing palette, page or handler gives nullopt for clicks
 * and keys, and false for the rest.
 */
#include "ui/window/palette/settings_page_actions.h"

#include <array>

#include "ui/overlays/palette/palette_state.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

namespace {

std::array<SettingsPageActions, kSettingsPageCount>& actions_table() {
  // Built on first use, so registration works however early it runs. The empty braces leave
  // unregistered pages with their default handlers.
  static std::array<SettingsPageActions, kSettingsPageCount> table{};
  return table;
}

const SettingsPageActions* open_page_actions(const UiState& ui) {
  const PaletteState* palette = find_palette(ui.palette_state);
  if (palette == nullptr) return nullptr;
  const auto page = first_open_settings_page(*palette);
  // The pointer leads into the static table, not into the page, so it stays valid when a handler
  // closes its own page.
  return page ? &settings_page_actions(*page) : nullptr;
}

}  // namespace

void register_settings_page_actions(SettingsPage page, const SettingsPageActions& actions) {
  // The page value is the array index and must be below kSettingsPageCount. Registering a page
  // again replaces its whole set.
  actions_table()[static_cast<std::size_t>(page)] = actions;
}

const SettingsPageActions& settings_page_actions(SettingsPage page) {
  return actions_table()[static_cast<std::size_t>(page)];
}

std::optional<bool> settings_page_click(UiState& ui, const PaletteClick& click, PaletteServices& services) {
  const SettingsPageActions* a = open_page_actions(ui);
  if (a == nullptr || a->click == nullptr) return std::nullopt;
  return a->click(ui, click, services);
}

std::optional<PageKey> settings_page_key(UiState& ui, const platform::KeyInput& key, std::uint32_t modifiers,
                                         PaletteServices& services) {
  const SettingsPageActions* a = open_page_actions(ui);
  if (a == nullptr || a->key == nullptr) return std::nullopt;
  return a->key(ui, key, modifiers, services);
}

bool settings_page_frame(UiState& ui, text::FontContext& fonts, std::uint32_t window_width,
                         std::uint32_t window_height, float dt) {
  const SettingsPageActions* a = open_page_actions(ui);
  // The tests run left to right, so the handler is called only once both pointers are known to be
  // set.
  return a != nullptr && a->frame != nullptr && a->frame(ui, fonts, window_width, window_height, dt);
}

bool settings_page_pointer_moved(UiState& ui, text::FontContext& fonts, float x, float y,
                                 std::uint32_t window_width, std::uint32_t window_height) {
  const SettingsPageActions* a = open_page_actions(ui);
  return a != nullptr && a->pointer_moved != nullptr && a->pointer_moved(ui, fonts, x, y, window_width, window_height);
}

bool settings_page_pointer_released(UiState& ui, text::FontContext& fonts, float x, float y,
                                    std::uint32_t window_width, std::uint32_t window_height) {
  const SettingsPageActions* a = open_page_actions(ui);
  return a != nullptr && a->pointer_released != nullptr &&
         a->pointer_released(ui, fonts, x, y, window_width, window_height);
}

}  // namespace quorin::ui
