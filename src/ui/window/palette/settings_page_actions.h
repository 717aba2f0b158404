#pragma once

#include <cstdint>
#include <optional>

#include "platform/window/key_input.h"
#include "text/font_context.h"
#include "ui/overlays/palette/palette_page_hooks.h"
#include "ui/window/palette/apply_setting.h"
#include "ui/window/palette/palette_clicks.h"
#include "ui/overlays/palette/pages/page_input.h"

namespace quorin::ui {

struct UiState;

// What a settings sub-page does with the window's input while it is the
// open page. Each page registers its own when its code joins; a page that
// leaves one out gets the palette's own handling for it.
struct SettingsPageActions {
  // A press, before the palette's own handling. None leaves the element to
  // the palette (close, outside, the query field); else whether the hover
  // should be recomputed.
  std::optional<bool> (*click)(UiState& ui, const PaletteClick& click, PaletteServices& services) = nullptr;
  // A key. None leaves it to the palette's list keys and the filter.
  std::optional<PageKey> (*key)(UiState& ui, const platform::KeyInput& key, std::uint32_t modifiers,
                                PaletteServices& services) = nullptr;
  // Once a frame before painting, with the window's logical size and the
  // frame time. True while something still moves.
  bool (*frame)(UiState& ui, text::FontContext& fonts, std::uint32_t window_width, std::uint32_t window_height,
                float dt) = nullptr;
  // The pointer moved while a drag of the page may run; true when taken.
  bool (*pointer_moved)(UiState& ui, text::FontContext& fonts, float x, float y, std::uint32_t window_width,
                        std::uint32_t window_height) = nullptr;
  // The primary button came up; true when a drag of the page ended.
  bool (*pointer_released)(UiState& ui, text::FontContext& fonts, float x, float y, std::uint32_t window_width,
                           std::uint32_t window_height) = nullptr;
};
// Registration happens on the UI thread before the first window.
void register_settings_page_actions(SettingsPage page, const SettingsPageActions& actions);
const SettingsPageActions& settings_page_actions(SettingsPage page);

// The open page's handlers, for the palette's input paths.
std::optional<bool> settings_page_click(UiState& ui, const PaletteClick& click, PaletteServices& services);
std::optional<PageKey> settings_page_key(UiState& ui, const platform::KeyInput& key, std::uint32_t modifiers,
                                         PaletteServices& services);
bool settings_page_frame(UiState& ui, text::FontContext& fonts, std::uint32_t window_width,
                         std::uint32_t window_height, float dt);
bool settings_page_pointer_moved(UiState& ui, text::FontContext& fonts, float x, float y,
                                 std::uint32_t window_width, std::uint32_t window_height);
bool settings_page_pointer_released(UiState& ui, text::FontContext& fonts, float x, float y,
                                    std::uint32_t window_width, std::uint32_t window_height);

}  // namespace quorin::ui
