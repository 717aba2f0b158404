#pragma once

#include <optional>

#include "text/font_context.h"

namespace quorin::ui {

struct Sidebar;

// A pointer move over a window while a press on the tag editor's colour
// square or hue bar is held: the colour follows the pointer. None when no
// such drag is held, else whether the colour changed.
std::optional<bool> move_tag_colour_drag(Sidebar& s, text::FontContext& fonts, float window_width, float window_height,
                                         float x, float y);

// The release ends the drag; true when one was held.
bool release_tag_colour_drag(Sidebar& s);

}  // namespace quorin::ui
