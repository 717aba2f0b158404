/*
 * Turns a press on an item into state that later pointer events work from. Starting a rubber band
 * or arming a file drag replaces the capture in the pointer state and puts the paths that belong
 * to it in the companions; both captures begin with started false. The archive chip is different,
 * since it enters the archive during the press.
 */
#include "ui/window/input/row_press_steps.h"

#include <vector>

#include "fs/archives/archive_browsable.h"
#include "ui/chrome/tabs/open_tabs.h"

namespace quorin::ui {

namespace {

std::vector<std::string> selected_paths(const Tab& tab) { return {tab.selection.begin(), tab.selection.end()}; }

}  // namespace

bool plain_press(const PointerState& p) { return !p.press_shift && !p.press_command; }

void start_rubber_band(UiState& ui, const Tab& tab, const ViewPress& press, bool on_row) {
  PointerState& p = ui.pointer;
  p.companions.band_base_selection = selected_paths(tab);
  // The band keeps pane-local coordinates, while the file drag below keeps window pixels, so the
  // two press points can't be compared.
  p.capture = capture::RubberBand{.press_x = press.local_x,
                                  .press_y = press.local_y,
                                  .pane_id = press.pane_id,
                                  .started = false,
                                  .additive = p.press_command,
                                  .on_row = on_row};
}

void arm_file_drag(UiState& ui, const Pane& pane, const Tab& tab, const std::string& path, const ViewPress& press,
                   FileDragSource from) {
  PointerState& p = ui.pointer;
  // With a and b selected, a press on b drags both and a press on c drags c alone; the selection
  // itself stays as it is.
  p.companions.dragged_paths = tab.selection.contains(path) ? selected_paths(tab) : std::vector<std::string>{path};
  p.capture = capture::FileDrag{.source = from.source,
                                .column = from.column,
                                .tab_index = pane.active,
                                .press_x = press.x,
                                .press_y = press.y,
                                .pane_id = press.pane_id,
                                .started = false,
                                .command = p.press_command};
}

PendingOpen::Kind open_kind(const fs::DirEntry& entry) {
  // Folders are tested first, so a folder named like an archive still navigates.
  if (entry.is_folder) return PendingOpen::Kind::Navigate;
  return fs::archive_path_browsable(entry.path) ? PendingOpen::Kind::EnterArchive : PendingOpen::Kind::OpenDefault;
}

bool press_on_archive_chip(UiState& ui, const Pane& pane, const ui::TabContext& ctx, const std::string& path) {
  if (!browse_archive_in_pane(window_panes(ui), pane.id, path, ctx)) return false;
  ui.pointer.row_click_records.erase(pane.id);
  return true;
}

}  // namespace quorin::ui
