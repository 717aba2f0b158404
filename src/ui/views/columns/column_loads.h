#pragma once

#include <optional>

#include "fs/listing/child_loads.h"
#include "ui/views/file_view/tab.h"
#include "ui/views/file_view/child_load_starter.h"

namespace quorin::ui {

// Starts the listing a column asked for when it opened a folder that is
// neither loaded nor loading, under the tab's load generation. Without a
// sub-folder starter the folder goes back to waiting (it leaves the
// in-flight set), so the frame's column step starts it instead of it
// staying marked as loading with nobody listing it.
void start_column_load(Tab& tab, std::optional<fs::ChildLoadRequest> request,
                       const ChildLoadStarter& start_child);

}  // namespace quorin::ui
