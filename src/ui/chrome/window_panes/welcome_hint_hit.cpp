/*
 * Places the start page's rows of hints and finds the row under a point; the painter uses the same
 * layout, so presses follow what is drawn.
 */
#include "ui/chrome/window_panes/welcome_hint_hit.h"

#include <algorithm>

#include "store/settings/look_settings.h"
#include "text/text_layout.h"
#include "ui/kit/paint/label_text.h"
#include "ui/views/file_view/welcome_hints.h"

namespace quorin::ui {

std::optional<WelcomeHintLayout> welcome_table_layout(const Rect& area, std::size_t rows) {
  // Written as a negated comparison so that a NaN height is turned away too.
  if (rows == 0 || !(area.height > 0.0F)) return std::nullopt;
  const float line = store::font_size() + 8.0F * store::spacing();
  const float pitch = 1.55F * line;
  const float block = static_cast<float>(rows) * pitch;
  // In a 500 px area a 300 px block starts 90 px down; a block taller than the area starts at its
  // top.
  return WelcomeHintLayout{.top = area.y + std::max(0.0F, (area.height - block) * 0.45F),
                           .pitch = pitch,
                           .row_height = line,
                           .centre_x = area.x + area.width / 2.0F};
}

std::optional<std::size_t> welcome_hint_at(const WelcomeHintLayout& layout, const ui::WelcomeHints& hints, float x,
                                           float y) {
  for (std::size_t i = 0; i < hints.hints.size(); ++i) {
    const float top = layout.top + static_cast<float>(i) * layout.pitch;
    // A line of 20 px gives a pitch of 31, so the 11 px between rows hit nothing.
    if (y < top || y >= top + layout.row_height) continue;
    const ui::WelcomeHint& hint = hints.hints[i];
    const float left = layout.centre_x - 20.0F - label_width(hint.action);
    const float right = layout.centre_x + 36.0F + label_width(hint.chord);
    if (left <= x && x < right) return i;
  }
  return std::nullopt;
}

}  // namespace quorin::ui
