/*
 * Finds and prunes the preview records kept for each tab between frames, matching them to tabs by
 * tab id.
 */
#include "ui/views/preview/preview_frame_memory.h"

#include <unordered_set>

#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_node.h"
#include "ui/views/file_view/pane_walk.h"

namespace quorin::ui {

const TabPreviewMemory* tab_memory(const PreviewFrameMemory& memory, const Tab& tab) {
  const auto found = memory.tabs.find(tab.tab_id);
  return found == memory.tabs.end() ? nullptr : &found->second;
}

void drop_media_failure_labels(PreviewFrameMemory& memory) {
  for (auto& [id, kept] : memory.tabs) kept.media_failure.reset();
}

void forget_closed_tabs(PreviewFrameMemory& memory, const PaneNode& root) {
  if (memory.tabs.empty()) return;
  // The ids of all panes are gathered before anything is erased, so a tab that moved to another
  // pane keeps its record.
  std::unordered_set<std::uint64_t> open;
  walk_panes(root, [&](const Pane& pane) {
    for (const Tab& tab : pane.tabs) open.insert(tab.tab_id);
  });
  // Erasing a record also destroys the media it owns.
  std::erase_if(memory.tabs, [&](const auto& entry) { return !open.contains(entry.first); });
}

}  // namespace quorin::ui
