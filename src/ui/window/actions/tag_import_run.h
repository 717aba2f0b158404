#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "store/finder/tag_import.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Where the walk for tagged files leaves its list for the window.
struct TagImportMailbox {
  std::mutex mutex;
  std::optional<std::vector<store::TaggedFile>> files;
};

// Starts looking for tags other programs left on the files under `home`, on
// a thread of its own; the window merges them when the list lands. Nothing
// when an import of this window is still running. False when the thread
// could not start.
bool start_tag_import(UiState& ui, std::string home);

// What one landed import did to the tag store: the import is recorded (its
// notice offers the undo) or, with nothing new, a notice says so.
store::TagImportCounts apply_imported_tags(UiState& ui, const std::vector<store::TaggedFile>& files,
                                           const TabContext& ctx);

// The window's intake step: merges a landed list. Redraws when one landed.
bool take_tag_import_result(UiState& ui, const TabContext& ctx);

// Puts the tags back as they were before the last import that changed them.
void undo_tag_import(UiState& ui, const TabContext& ctx);

}  // namespace quorin::ui
