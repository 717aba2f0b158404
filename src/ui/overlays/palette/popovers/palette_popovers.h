#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gpu/draw_list.h"
#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/overlay/overlay_canvas.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui {

// What floats over the palette's panel, each from the whole surface and
// only while the palette shows: the colour scheme editor, the open choice
// list of a settings row, the editor's reset list and the icon-size
// preview of its slider.
void draw_palette_popovers(const PaletteState& state, const OverlayCanvas& canvas);

// A colour sample: a 1-px `border` ring (radius 5) round the colour
// (radius 4), moved down by `slide`.
void draw_color_swatch(std::vector<gpu::RectInstance>& rects, const store::ThemePalette& palette, const Rect& rect,
                       gpu::Color colour, float slide, float opacity);

// A capsule button with its label centred; no fill without one.
void draw_editor_pill(gpu::DrawList& list, const Rect& rect, const text::TextLayout& label,
                      std::optional<gpu::Color> fill, gpu::Color text_colour, float opacity, std::uint16_t pixel_size,
                      float ui_font_size);

// The pixel size of an icon level of the icons view.
std::uint16_t icon_size_of_level(std::uint8_t level);

// The icon-size preview: its box and the icon size it shows. Above the
// slider's row when there is room (8 px from the window's top), else below
// it, kept 8 px inside the window.
struct IconSizePopover {
  Rect box;
  float icon = 0;
};
struct IconSizeSlider {
  float row_top = 0, row_height = 0;
  float track_x = 0, track_width = 0;
};
IconSizePopover icon_size_popover(const IconSizeSlider& slider, std::uint8_t level, std::size_t level_count,
                                  float label_width, std::uint16_t level_pixels, float window_width,
                                  float window_height);

}  // namespace quorin::ui
