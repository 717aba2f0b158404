#pragma once

#include <cstdint>

#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"
#include "text/text_layout.h"
#include "ui/chrome/activity/activity_panel.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The activity panel into layer 1, at the window's right edge, slid by its
// reveal (`open` is the window's flag for it): title row, In progress cards, search row, category tabs, the day
// groups of the log (or its empty state) and the Clear history bar.
void draw_activity_panel(gpu::FrameLayers& frame, const ActivityPanel& panel, bool open,
                         const store::ThemePalette& palette, float window_width, float window_height,
                         std::uint16_t glyph_size);

// A pill of the panel with its label centred: the header's Mark all read
// and the entry rows' buttons. Drawn 1 px down and 2 px shorter than the
// rectangle; `highlighted` (under the pointer) fills it with the accent,
// `active` (the primary button, Undo) inks its label in the accent.
void draw_count_badge(gpu::DrawList& list, const store::ThemePalette& palette, const text::TextLayout& label,
                      const Rect& r, bool highlighted, bool active, std::uint16_t glyph_size);

}  // namespace quorin::ui
