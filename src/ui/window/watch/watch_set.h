#pragma once

#include "fs/watch/watch_record.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// One record per shown folder: the active tab of every pane in tree order,
// then the folder picker's; only ordinary folders that are not still
// loading in the background.
fs::WatchRecords collect_watch_records(const UiState& ui, bool prompt);

// Brings the event stream in line with the shown folders, hands the
// records to the poller and the previewed folders to the image scanner.
// Folders that just joined the stream go out uncovered this once.
void start_dir_watch(UiState& ui, bool prompt);

// The window's watcher, made on first use.
fs::DirWatcher& dir_watcher(UiState& ui);

}  // namespace quorin::ui
