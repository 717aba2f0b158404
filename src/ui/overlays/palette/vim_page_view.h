#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "text/font_context.h"
#include "ui/overlays/palette/key_page_layout.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_paint.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/settings_element.h"

namespace quorin::ui {

// The page's texts for its rows, bindings and recording now.
VimTextStamp vim_text_stamp(const VimKeysPage& page);
VimPageTexts shape_vim_page_texts(const VimKeysPage& page, text::FontContext& fonts);

// The scope tab i (0-2) after the title.
std::optional<Rect> vim_scope_tab_rect(const PaletteState& state, const Rect& panel, std::size_t i);
// Where the rows start: under the filter, the off hint and the clash bar.
float vim_rows_top(const PaletteState& state, const Rect& panel);

// One shown row laid out.
struct VimRowLayout {
  std::size_t index = 0;  // in the page's rows
  Rect row;
  KeyRowButtons buttons;  // key rows: Default and Unbind/Yield; chord rows: Unbind shortcut
  bool yield = false;
  float keys_left = 0;  // the key display's (or chip's) left edge
  std::optional<Rect> peer;
};
std::optional<VimRowLayout> vim_row_layout(const PaletteState& state, const Rect& panel, std::size_t n);

SettingsElement vim_keys_hit_test(const PaletteState& state, const Rect& panel, std::uint32_t window_width,
                                  std::uint32_t window_height, float px, float py);
std::optional<ShownList> vim_keys_list_info(const PaletteState& state, const Rect& panel,
                                            std::uint32_t window_width, std::uint32_t window_height);
void set_vim_keys_scroll(PaletteState& state, std::size_t first);

void draw_vim_keys_page(const PaletteState& state, const PalettePainter& painter, const Rect& panel,
                        std::uint32_t window_width, std::uint32_t window_height);

}  // namespace quorin::ui
