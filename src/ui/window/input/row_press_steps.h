#pragma once

#include <cstdint>
#include <string>

#include "fs/listing/dir_entry.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/input/row_press.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Steps a press on an item shares between the list views and the columns
// view.

// Neither Shift nor Control held at the press.
bool plain_press(const PointerState& p);

// The rubber band from the press, with the tab's selection set aside so a
// cancel gives it back; `on_row` when it starts from a row's blank part.
void start_rubber_band(UiState& ui, const Tab& tab, const ViewPress& press, bool on_row);

// Where an armed file drag started: a row of the list views (0), or an
// item of the columns view (1) in a column.
struct FileDragSource {
  std::uint64_t source = 0;
  std::uint64_t column = 0;
};
// Arms a drag of the selection when the pressed item is selected, else of
// the item alone; it starts once the pointer moves far enough.
void arm_file_drag(UiState& ui, const Pane& pane, const Tab& tab, const std::string& path, const ViewPress& press,
                   FileDragSource from = {});

// What a second click on an item opens at release.
PendingOpen::Kind open_kind(const fs::DirEntry& entry);

// The browse-archive chip after an archive's name enters the archive at
// once, on a plain press; false when the item is no browsable archive.
bool press_on_archive_chip(UiState& ui, const Pane& pane, const ui::TabContext& ctx, const std::string& path);

}  // namespace quorin::ui
