#pragma once

#include <cstdint>

#include "text/text_layout.h"

namespace quorin::ui {

// The whole-pixel size a label was shaped at, which its glyphs must be
// drawn at: a list zoomed away from 100 % shapes its names larger or
// smaller than the window's texts, and glyphs drawn at another size than
// their advances were measured at look spaced out or squeezed. `fallback`
// for a layout that carries no size.
std::uint16_t label_pixel_size(const text::TextLayout& layout, std::uint16_t fallback);

}  // namespace quorin::ui
