#pragma once

#include <cstddef>

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "store/tags/tag_paths.h"

namespace quorin::ui {

// What n tag dots take after a name, gap included (0 for none).
float tag_dots_width(std::size_t dots);

// Where a name's tag dots start (7 px after the name, the name cut to its
// room) and where what follows them starts (6 px after the last dot; the
// dots' start when there are none).
struct TagDotsOffsets {
  float dots_x = 0;
  float end_x = 0;
};
TagDotsOffsets tag_dots_offsets(std::size_t dots, float name_x, float room, float name_width);

// Up to three dots 5.5 px apart, each a 9-px disc in its tag's colour on a
// 12-px disc of the ring colour, the later ones over the earlier; a tag
// whose colour does not resolve keeps its place but shows nothing. The
// fade dims them with a cut item.
void draw_tag_dots(gpu::DrawList& list, const store::TagColors& tags, gpu::Color ring, float x, float centre_y,
                   float fade = 1.0F);

}  // namespace quorin::ui
