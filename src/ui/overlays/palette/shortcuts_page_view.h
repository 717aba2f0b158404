#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/overlays/palette/key_page_layout.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_paint.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/settings_element.h"

namespace quorin::ui {

// Where the keyboard shortcuts page's rows start: under the filter input,
// 26 px lower while the clash bar shows.
float shortcuts_rows_top(const PaletteState& state, const Rect& panel);

// One shown row of the page laid out: its position in the page's shown
// list, the action, and where its parts go.
struct ShortcutRowLayout {
  std::size_t position = 0;
  std::uint8_t action = 0;
  Rect row;
  KeyRowButtons buttons;
  bool yield = false;  // the key button reads "Yield"
  std::optional<Rect> peer;
  float status_left = 0;
};
std::optional<ShortcutRowLayout> shortcut_row_layout(const PaletteState& state, const Rect& panel, std::size_t n);

SettingsElement shortcuts_hit_test(const PaletteState& state, const Rect& panel, std::uint32_t window_width,
                                   std::uint32_t window_height, float px, float py);
std::optional<ShownList> shortcuts_list_info(const PaletteState& state, const Rect& panel,
                                             std::uint32_t window_width, std::uint32_t window_height);
void set_shortcuts_scroll(PaletteState& state, std::size_t first);

void draw_shortcuts_page(const PaletteState& state, const PalettePainter& painter, const Rect& panel,
                         std::uint32_t window_width, std::uint32_t window_height);

}  // namespace quorin::ui
