#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorin::ui {

// What a hovered, truncated label leaves for the tooltip that shows its
// full text.
struct TruncatedLabelHover {
  std::string text;
  std::uint64_t label_id = 0;
  float x = 0, top = 0, width = 0, font_size = 0;
};

// The hover state of the frame being composed on this thread: where the
// pointer is and the record a truncated label under it left. Composition
// resets it at the start of every frame.
struct LabelHoverState {
  bool tracking = false;
  bool pointer_inside = false;
  float pointer_x = 0, pointer_y = 0;
  std::optional<TruncatedLabelHover> record;
};

LabelHoverState& label_hover_state();

// Overlay and card painters switch tracking off around their content.
void set_label_hover_tracking(bool on);

// An opaque panel about to be painted over (x, y, width, height), edges
// included: a label underneath no longer claims the tooltip. Painters run
// bottom to top, so the topmost panel under the pointer wins.
void occlude_hover(float x, float y, float width, float height);

// The id of a truncated label's text: its FNV-1a hash, low 48 bits, tagged
// 0x7c1f in the top 16 bits so it never equals another kind of hover id.
std::uint64_t label_hover_id(std::string_view bytes);

}  // namespace quorin::ui
