/*
 * Readies the open folder picker for a frame and adds its embedded view to the panes to draw.
 * `prepare_folder_picker` stores the view's rectangle in the picker state and `drawn_pane_layout`
 * reads it from there, so the layout shows the view's current place only when it is built after
 * the preparation.
 */
#include "ui/window/frame/folder_picker_frame.h"

#include <string>

#include "fs/volumes/volumes_generation.h"
#include "text/shape_text.h"
#include "ui/overlays/picker/folder_picker_choice.h"
#include "ui/overlays/picker/folder_picker_geometry.h"
#include "ui/overlays/picker/folder_picker_motion.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

PaneLayout drawn_pane_layout(const UiState& ui, const Rect& content) {
  PaneLayout layout = build_pane_layout(ui.pane_root, content);
  mark_window_follows(layout, ui.follow_state);
  if (ui.picker) layout.rects.push_back(PaneRect{ui.picker->pane.id, ui.picker->view_rect});
  return layout;
}

bool prepare_folder_picker(UiState& ui, text::FontContext& fonts, float window_width, float window_height,
                           float step_seconds) {
  FolderPicker& picker = ui.folder_picker;
  if (!picker.open) return false;
  // The rebuild comes before the layout, so the scroll is clamped to the rows of the new volumes.
  if (picker.volumes_seen != fs::volumes_generation()) folder_picker_rebuild(picker, fonts);
  const FolderPickerLayout l = folder_picker_layout(picker, window_width, window_height);
  clamp_rail_scroll(picker, l.visible_rows);
  const bool moving = step_folder_picker_motion(picker, fonts, step_seconds);
  if (!ui.picker) return moving;
  ui.picker->view_rect = l.view;
  // The destination line follows the view's cursor and folder.
  const std::string destination = folder_picker_choice(ui.picker->pane, picker.purpose).value_or(std::string());
  // The text is shaped again only for a changed path. The label test covers the first frame, when
  // an empty destination equals the stored one.
  if (destination != picker.destination || !picker.destination_label) {
    picker.destination = destination;
    picker.destination_label = text::shape_ui_text(fonts, destination, text::LABEL_WIDTH_LIMIT);
  }
  return moving;
}

}  // namespace quorin::ui
