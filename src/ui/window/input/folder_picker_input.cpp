/*
 * Routes pointer presses, pointer moves and keys to the open folder picker. Presses and moves go
 * through the same hit test, so what lights up under the pointer is also what a press acts on. The
 * confirm button and Enter both take their path from folder_picker_current_choice, and both do
 * nothing with the picker when it has none. Each handler returns false at once while the picker is
 * closed.
 */
#include "ui/window/input/folder_picker_input.h"

#include "ui/overlays/picker/folder_picker_choice.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/overlays/picker/folder_picker_geometry.h"
#include "ui/overlays/picker/folder_picker_motion.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

std::optional<std::string> folder_picker_current_choice(const UiState& ui) {
  if (!ui.picker) return std::nullopt;
  return folder_picker_choice(ui.picker->pane, ui.folder_picker.purpose);
}

bool folder_picker_press(UiState& ui, text::FontContext& fonts, const ui::TabContext& ctx, float window_width,
                         float window_height, float x, float y, const FolderPickerServices& services) {
  FolderPicker& picker = ui.folder_picker;
  if (!picker.open) return false;
  const FolderPickerHit hit = folder_picker_hit(picker, window_width, window_height, x, y);
  switch (hit.kind) {
    case FolderPickerHitKind::Outside:
    case FolderPickerHitKind::Cancel: close_folder_picker(ui); return true;
    case FolderPickerHitKind::Confirm:
      // Without a choice nothing is confirmed, yet the press still counts as taken and goes no
      // further.
      if (const auto choice = folder_picker_current_choice(ui)) folder_picker_confirm(ui, fonts, choice, services);
      return true;
    case FolderPickerHitKind::RailRow: {
      // The rail cursor moves to the pressed row whatever its kind, before the row folds or opens.
      picker.rail_cursor = hit.row;
      const RailRow& row = picker.rail[hit.row];
      if (row.kind == RailRowKind::header) {
        toggle_rail_section(picker, fonts, row.section);
      } else if (row.kind == RailRowKind::bookmark_folder) {
        if (row.has_children) toggle_rail_bookmark_folder(picker, *ui.sidebar, fonts, row.bookmark_folder);
      } else if (row.path) {
        folder_picker_enter(ui, ctx, *row.path);
      }
      return true;
    }
    case FolderPickerHitKind::View: return false;
    case FolderPickerHitKind::RailResize: {
      const FolderPickerLayout l = folder_picker_layout(picker, window_width, window_height);
      // The drag keeps the distance between the press and the list's right edge: with the edge at
      // 240, a press at x 243 passes 3.
      begin_rail_resize(ui.pointer.capture, x - (l.list.x + l.list.width));
      return true;
    }
    case FolderPickerHitKind::Inside: return true;
  }
  return true;
}

bool folder_picker_hover(UiState& ui, float window_width, float window_height, float x, float y) {
  FolderPicker& picker = ui.folder_picker;
  if (!picker.open) return false;
  const FolderPickerHit hit = folder_picker_hit(picker, window_width, window_height, x, y);
  std::optional<FolderPickerHit> next;
  // These three areas count as no hover, so moving from one to another leaves the marker empty and
  // returns false.
  if (hit.kind != FolderPickerHitKind::Outside && hit.kind != FolderPickerHitKind::Inside &&
      hit.kind != FolderPickerHitKind::View) {
    next = hit;
  }
  if (next == picker.hover) return false;
  picker.hover = next;
  return true;
}

// Auto-repeats are refused as well, so holding Enter or Escape acts once.
bool folder_picker_key(UiState& ui, text::FontContext& fonts, const platform::KeyInput& key,
                       const FolderPickerServices& services) {
  // A menu or a name being edited over the picker takes its own keys.
  if (!ui.folder_picker.open || ui.context_menu.open || ui.inline_rename || key.repeat) return false;
  if (is_key(key, platform::KeyCode::Escape)) {
    close_folder_picker(ui);
    return true;
  }
  if (is_key(key, platform::KeyCode::Enter)) {
    // Enter is taken even when there is no choice, and so does not reach the folder view.
    if (const auto choice = folder_picker_current_choice(ui)) folder_picker_confirm(ui, fonts, choice, services);
    return true;
  }
  return false;
}

}  // namespace quorin::ui
