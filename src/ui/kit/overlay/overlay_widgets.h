#pragma once

#include <cstdint>
#include <vector>

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"
#include "text/text_layout.h"
#include "ui/kit/lists/list_scrollbar.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The frame of every modal dialog and pop-up: a radius-8 box in `border`
// with the `bg_float` fill inset by 1 px, so a 1-px ring remains.
void draw_modal_panel(std::vector<gpu::RectInstance>& rects, const store::ThemePalette& palette, const Rect& rect,
                      float alpha);

// A dialog button: the primary one filled with the accent tint, the other
// filled only while focused; a disabled button shows its label at 45 %.
void draw_dialog_button(gpu::DrawList& list, const store::ThemePalette& palette, const Rect& rect,
                        const text::TextLayout& label, bool primary, bool focused, float alpha, bool enabled,
                        std::uint16_t pixel_size);

// A track and its thumb, both capsules whatever their orientation.
void draw_scrollbar(std::vector<gpu::RectInstance>& rects, const Rect& track, gpu::Color track_color,
                    const Rect& thumb, gpu::Color thumb_color, float track_alpha, float thumb_alpha);

// A drop-down list's scrollbar (its track and thumb rectangles).
void draw_list_scrollbar(std::vector<gpu::RectInstance>& rects, const store::ThemePalette& palette,
                         const ListScrollbar& bar, float alpha);

// A choice shown as a pill: a capsule in the accent wash while highlighted,
// its label centred.
void draw_option_pill(gpu::DrawList& list, const store::ThemePalette& palette, const Rect& rect,
                      const text::TextLayout& label, bool highlighted, float fade, std::uint16_t pixel_size);

// Small line glyphs centred at (cx, cy): a folder (13 × 11) and a
// networked screen (16 × 16).
void draw_folder_glyph(std::vector<gpu::RectInstance>& rects, gpu::Color color, float cx, float cy);
void draw_network_glyph(std::vector<gpu::RectInstance>& rects, gpu::Color color, float cx, float cy);

}  // namespace quorin::ui
