#pragma once

#include <cstdint>
#include <vector>

#include <hb.h>

#include "text/face_id.h"

namespace quorin::text {

class FontContext;
struct TextLayout;

// A stretch of one hard line that shapes as one piece: one face, one bidi
// level, one script.
struct ShapeItem {
  std::uint32_t start = 0;  // bytes of the layout's text
  std::uint32_t end = 0;
  FaceId face = 0;
  std::uint8_t level = 0;  // bidi embedding level: odd is right-to-left
  hb_script_t script = HB_SCRIPT_COMMON;
};

// A hard line cut into grapheme clusters and shaping items.
struct ItemizedLine {
  std::vector<std::uint32_t> clusters;  // start bytes of the grapheme clusters, then the line's end
  std::vector<bool> blank;              // per cluster: white space
  std::vector<ShapeItem> items;         // in logical order, covering the line
};

// Picks a face for every grapheme cluster of [start, end) from the fallback
// chain of the span it lies in (the layout's family, or the emoji family for
// emoji spans), resolves bidi levels and scripts, and merges neighbours that
// agree into items. `family` and `weight` are the layout's own.
ItemizedLine itemize(FontContext& fonts, const TextLayout& layout, std::uint32_t start, std::uint32_t end);

}  // namespace quorin::text
