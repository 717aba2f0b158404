/*
 * Turns wheel, scrollbar-drag and keyboard input on the palette into a new first shown row or a
 * new highlight, all held in PaletteState. The scrolling functions read the current position and
 * its maximum for the given window size, work out a target kept within that range and report
 * through their bool whether the position changed. The list takes its target as an absolute first
 * row, while the category rail is moved by a difference.
 */
#include "ui/overlays/palette/palette_wheel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "text/editing/text_field.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_keys.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/popovers/palette_popup.h"

namespace quorin::ui {

namespace {

// first + n kept within 0..max.
std::size_t moved_within(std::size_t first, std::int64_t n, std::size_t max) {
  const auto limit = static_cast<std::int64_t>(max);
  // n is cut to one more than the range before it is added, so a huge count cannot overflow the
  // sum. With first 3, n -10 and max 5 the step becomes -6, the sum -3 and the result 0.
  const std::int64_t step = std::clamp<std::int64_t>(n, -limit - 1, limit + 1);
  return static_cast<std::size_t>(std::clamp<std::int64_t>(static_cast<std::int64_t>(first) + step, 0, limit));
}

}  // namespace

bool scroll_palette(PaletteState& state, std::int64_t n, std::uint32_t window_width, std::uint32_t window_height,
                    float pointer_x) {
  const Rect panel = palette_rect(state, window_width, window_height);
  // The test uses x alone and leaves out the right edge, so a pointer at exactly panel.x +
  // rail_width scrolls the list.
  if (state.initialised && rail_shown(state) && pointer_x >= panel.x && pointer_x < panel.x + rail_width(state)) {
    return scroll_category_rail(state, n, window_width, window_height);
  }
  const auto info = shown_list_info(state, window_width, window_height);
  if (!info) return false;
  const std::size_t next = moved_within(info->first, n, list_max_scroll(state, window_width, window_height));
  if (next == info->first) return false;
  set_list_scroll(state, next);
  return true;
}

bool scroll_choice_popup(PaletteState& state, std::int64_t n, std::uint32_t window_width,
                         std::uint32_t window_height) {
  if (state.choice.kind == kNoChoicePopup) return false;
  const std::size_t next =
      moved_within(state.choice.first_visible, n, choice_popup_max_scroll(state, window_width, window_height));
  return std::exchange(state.choice.first_visible, next) != next;
}

bool drag_palette_scrollbar(PaletteState& state, float pointer_y, std::uint32_t window_width,
                            std::uint32_t window_height) {
  const std::uint8_t which = state.scrollbar_drag.which;
  const bool list = which == 0;
  if (which > 1) return false;
  const auto bar = list ? list_scrollbar_rect(state, window_width, window_height)
                        : rail_scrollbar_rect(state, window_width, window_height);
  if (!bar) return false;
  const float room = bar->track.height - bar->thumb.height;
  const std::size_t max = list ? list_max_scroll(state, window_width, window_height)
                               : category_list_max_scroll(state, window_width, window_height);
  float f = room > 0 ? (pointer_y - state.scrollbar_drag.grab_offset - bar->track.y) / room : 0.0F;
  // clamp lets NaN through and lround has no defined result for it, so NaN counts as the top.
  f = std::isnan(f) ? 0.0F : std::clamp(f, 0.0F, 1.0F);
  // With a track at y 100 of height 200 and a thumb of 40, room is 160; pointer 190 and grab
  // offset 10 give f 0.5, and max 9 then gives 4.5, rounded to row 5.
  const auto next = static_cast<std::size_t>(std::lround(f * static_cast<float>(max)));
  if (!list) {
    // The rail scrolls by a step, so the absolute target is turned into its distance from the
    // present position.
    const auto now = static_cast<std::int64_t>(rail_scroll(state, window_width, window_height));
    return scroll_category_rail(state, static_cast<std::int64_t>(next) - now, window_width, window_height);
  }
  const auto info = shown_list_info(state, window_width, window_height);
  if (!info || info->first == next) return false;
  set_list_scroll(state, next);
  return true;
}

void move_choice_highlight(PaletteState& state, std::int64_t n, std::uint32_t window_width,
                           std::uint32_t window_height) {
  if (state.choice.kind == kNoChoicePopup) return;
  // With nothing highlighted the move counts from option 0.
  std::size_t highlighted = state.choice.highlighted.value_or(0);
  cycle_index(highlighted, n, state.choice.option_count);
  state.choice.highlighted = highlighted;
  choice_popup_follow(state, window_width, window_height);
}

}  // namespace quorin::ui
