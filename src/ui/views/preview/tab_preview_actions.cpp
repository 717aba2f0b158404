#include "ui/views/preview/tab_preview_actions.h"

#include "ui/views/file_view/gallery_position.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"

namespace quorin::ui {

void TabPreviewActions::set_volume(std::uint32_t volume) {
  if (store::preview_volume.set(volume)) store::mark_settings_changed();
}

void TabPreviewActions::set_muted(bool muted) {
  if (store::preview_muted.set(muted)) store::mark_settings_changed();
}

void TabPreviewActions::zoom_in() { ui::zoom_in(tab_); }

void TabPreviewActions::zoom_out() { ui::zoom_out(tab_); }

// The count is unbounded: -1 and 3 both turn the picture a quarter to the
// left, and the painter eases towards the new count.
void TabPreviewActions::rotate(int quarter_turns) {
  tab_.item_rotations[item_path_] += static_cast<float>(quarter_turns);
}

void TabPreviewActions::start_pan(float x, float y) {
  capture_ = capture::PreviewPan{x, y, tab_.preview_pan_x, tab_.preview_pan_y, pane_id_, 0.0F};
}

}  // namespace quorin::ui
