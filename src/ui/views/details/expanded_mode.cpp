/*
 * Switches a tab between its plain and inline-expanded listing. State tied to the old rows is
 * dropped first, then the rows are rebuilt, and only then are child loads queued and started.
 */
#include "ui/views/details/expanded_mode.h"

#include <utility>
#include <vector>

#include "fs/listing/child_loads.h"
#include "fs/tabs/navigation.h"
#include "fs/rows/view_rows.h"
#include "ui/views/file_view/tab_rows.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

bool toggle_expanded_mode(Pane& pane, const ui::TabContext& ctx, const ChildLoadStarter& start_child) {
  if (pane.tabs.empty()) return false;
  Tab& tab = active_tab(pane);
  if (!fs::is_browsable_folder(tab.location)) return false;

  tab.expanded_view = !tab.expanded_view;
  tab.big_directory = false;
  tab.child_load_queue.clear();
  fs::cancel_child_loads(tab);
  tab.hovered_row.reset();
  ui::rebuild_and_relabel(tab, ctx);
  if (!tab.expanded_view) {
    tab.expand_all_pending = false;
    return true;
  }
  // Without a starter the request stays on the tab as a flag, which switching the mode off clears
  // again.
  if (!start_child) {
    tab.expand_all_pending = true;
    return true;
  }
  fs::queue_all_children(tab);
  for (fs::ChildLoadRequest& request : fs::take_pending_children(tab)) {
    start_child(tab.load_generation, std::move(request));
  }
  return true;
}

}  // namespace quorin::ui
