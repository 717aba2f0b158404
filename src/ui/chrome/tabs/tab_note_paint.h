#pragma once

#include <cstdint>

#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"
#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/file_view/pane.h"

namespace quorin::ui {

// Where the note of tab `index` shows: a box hanging from the tab's bottom
// edge, 4 px below it, 8 px of room around the shaped note; none without a
// note or a placed tab. In window pixels.
std::optional<Rect> tab_note_box(const Pane& pane, std::size_t index, const Rect& pane_rect,
                                 const TabStripInsets& insets);

// The note of the tab under the pointer, over whatever lies below the strip:
// the box in the floating background with a border, the note's lines in the
// text colour.
void draw_hovered_tab_note(gpu::DrawList& list, const Pane& pane, const Rect& pane_rect, const TabStripInsets& insets,
                           const store::ThemePalette& palette, std::uint16_t glyph_size);

}  // namespace quorin::ui
