#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/views/file_view/tab.h"
#include "ui/views/file_view/pane_node.h"
#include "ui/kit/loads/background_inbox.h"
#include "ui/kit/loads/load_starters.h"

namespace quorin::ui {

// The panes of one window and what their tabs' background work shares: the
// pane tree, the folder picker's own pane while it shows its view, the
// focused pane, the counter pane and split ids come from, the channels the
// workers send on, what arrived on them and waits to be applied, and the
// wake-up workers call.
struct WindowPanes {
  PaneNode& root;
  Pane* picker = nullptr;
  std::uint32_t& focused_pane_id;
  std::uint32_t& next_pane_id;
  TabLoadChannels& loads;
  BackgroundInbox& inbox;
  const std::shared_ptr<const std::function<void()>>& wake;
};

// The picker's pane when it has the id, else the tree's pane.
Pane* find_window_pane(const WindowPanes& panes, std::uint32_t pane_id);

// The focused pane; its absence is an internal fault that ends the process.
Pane& focused_pane(const WindowPanes& panes);

// Whether the id is the folder picker's pane.
bool is_picker_pane(const WindowPanes& panes, std::uint32_t pane_id);

// The window's panes in tree order, then the folder picker's pane.
std::vector<Pane*> visited_panes(const WindowPanes& panes);

// Calls `fn` for every tab of the window: the panes' tabs in tree order,
// then the folder picker's.
void for_each_window_tab(const WindowPanes& panes, const std::function<void(Tab&)>& fn);

}  // namespace quorin::ui
