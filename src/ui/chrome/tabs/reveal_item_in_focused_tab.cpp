#include "ui/chrome/tabs/reveal_item_in_focused_tab.h"

#include <string>

#include "fs/locations/location.h"
#include "fs/tabs/cursor_reveal.h"
#include "fs/tabs/navigation.h"
#include "ui/views/file_view/tab_labels.h"
#include "fs/tabs/selection.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/tab_navigation.h"
#include "ui/views/file_view/tab_cursor.h"
#include "ui/views/file_view/tab_context.h"
#include "fs/tabs/tab_status.h"

namespace quorin::ui {

bool select_revealed_item(Tab& tab, const ui::TabContext& ctx, std::string_view item_path) {
  if (!row_of_path(tab, item_path)) return false;
  tab.pending_reveal.reset();
  tab.selection.clear();
  tab.selection.emplace(item_path);
  tab.range_anchor.reset();
  tab.range_end.reset();
  ui::set_cursor_to_path(tab, item_path);
  fs::update_status_text(tab, ctx);
  // The ring draws the eye to the item the window put the cursor on.
  if (tab.cursor) tab.cursor_pulse = start_cursor_pulse(*tab.cursor, tab.load_generation);
  return true;
}

void reveal_item_in_focused_tab(const WindowPanes& panes, const ui::TabContext& ctx, std::string_view item_path) {
  Pane& pane = focused_pane(panes);
  if (pane.tabs.empty()) return;
  Tab& tab = active_tab(pane);
  if (!is_plain_folder_tab(tab) || fs::is_welcome_location(tab.location)) return;
  if (!tab.loading && !row_of_path(tab, item_path)) ui::restart_listing(tab, ctx);
  // A folder listed in the background (a slow one) has no rows yet: the
  // path waits for the listing.
  if (tab.loading) {
    tab.pending_listing_path = std::string(item_path);
    return;
  }
  select_revealed_item(tab, ctx, item_path);
}

}  // namespace quorin::ui
