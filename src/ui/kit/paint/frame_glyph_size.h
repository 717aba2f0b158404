#pragma once

#include <cstdint>

namespace quorin::ui {

// The UI font size as the glyph size of every text painter.
std::uint16_t frame_glyph_size(float font_size);

}  // namespace quorin::ui
