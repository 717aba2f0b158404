/*
 * Passes a window's pointer moves and release on to the tag editor's colour drag, building the
 * sidebar frame anew for each move from the current metrics and window size.
 */
#include "ui/chrome/sidebar/tag_colour_drag_input.h"

#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/chrome/sidebar/tag_actions.h"

namespace quorin::ui {

std::optional<bool> move_tag_colour_drag(Sidebar& s, text::FontContext& fonts, float window_width, float window_height,
                                         float x, float y) {
  // Tested here too, so moves without a drag skip the frame.
  if (!s.tag_editor || !s.tag_editor->drag) return std::nullopt;
  const SidebarFrame f = sidebar_frame(s, current_sidebar_metrics(), window_width, window_height);
  return follow_tag_colour_drag(s, f, x, y, fonts);
}

bool release_tag_colour_drag(Sidebar& s) { return end_tag_colour_drag(s); }

}  // namespace quorin::ui
