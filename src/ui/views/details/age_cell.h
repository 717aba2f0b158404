#pragma once

#include <cstdint>
#include <optional>

#include "fs/listing/dir_entry.h"
#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "ui/views/shared_labels/shared_labels.h"

namespace quorin::ui {

// How an Age badge is coloured: the ramp picks hue and chroma from the age
// position, the style decides between a solid badge, a tinted one with an
// outline, or text alone.
struct AgeBadgeColours {
  std::optional<gpu::Color> fill;
  std::optional<gpu::Color> outline;
  gpu::Color text;
};

struct AgeLook {
  std::uint8_t ramp = 0;      // 0..4
  std::uint8_t style = 0;     // 0..3, anything else counts as 0
  float chroma = 1.0F;        // the chroma setting as a factor (1 = 100 %)
  bool light = false;         // a light theme
  gpu::Color accent;          // the theme's accent, for the accent-hue ramp
  gpu::Color detail;          // the rows' detail text, for the plain style
};

AgeBadgeColours age_badge_colours(float position, const AgeLook& look);

// One Age cell of a details row.
struct AgeCell {
  float x = 0;  // the cell's left edge
  float width = 0;
  float row_y = 0;
  float row_height = 0;
  float font_size = 14;
  float spacing = 1;
  std::uint16_t glyph_size = 14;
  bool spaced = true;   // a gap between "3h" and "5m"
  bool stepped = false; // the stepped age mapping
  std::int64_t now = 0;
  std::int64_t utc_offset = 0;
};

// Draws the badge and its text for an item modified at `modified`; returns
// the moment (Unix seconds) the cell's text or colour next changes, none
// when nothing was drawn.
std::optional<std::int64_t> draw_age_cell(gpu::DrawList& list, const SharedLabels& labels, const AgeCell& cell,
                                          const AgeLook& look, std::optional<fs::FileTime> modified);

}  // namespace quorin::ui
