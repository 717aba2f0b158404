/*
 * Holds one hover record per thread, which painters fill and panels painted later clear.
 */
#include "ui/kit/paint/label_hover.h"

namespace quorin::ui {

LabelHoverState& label_hover_state() {
  // Each thread has its own state, so no lock is needed, but a change made on one thread is not
  // seen on another.
  thread_local LabelHoverState state;
  return state;
}

void set_label_hover_tracking(bool on) { label_hover_state().tracking = on; }

void occlude_hover(float x, float y, float width, float height) {
  LabelHoverState& hover = label_hover_state();
  if (!hover.pointer_inside) return;
  if (hover.pointer_x >= x && hover.pointer_x <= x + width && hover.pointer_y >= y && hover.pointer_y <= y + height) {
    hover.record.reset();
  }
}

std::uint64_t label_hover_id(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (char c : bytes) {
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // change the hash.
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  return (h & 0xffffffffffffull) | 0x7c1f000000000000ull;
}

}  // namespace quorin::ui
