/*
 * Walks the panes under panes.root and refreshes the plain folder tabs whose location lies in one
 * of the given archives.
 */
#include "ui/chrome/tabs/archive_tab_relist.h"

#include <algorithm>

#include "fs/archives/archive_browsable.h"
#include "fs/tabs/refresh_in_place.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/chrome/window_panes/window_panes.h"
#include "ui/views/file_view/tab_navigation.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

bool relist_tabs_in_archives(const WindowPanes& panes, std::span<const std::string> archives,
                             const ui::TabContext& ctx) {
  if (archives.empty()) return false;
  bool relisted = false;
  walk_panes(panes.root, [&](Pane& pane) {
    for (Tab& tab : pane.tabs) {
      // Other kinds of tab are passed over before their location is looked at.
      if (!is_plain_folder_tab(tab)) continue;
      // The search stops at the first match, so a tab inside two listed archives is refreshed
      // once.
      const bool inside = std::ranges::any_of(
          archives, [&](const std::string& archive) { return fs::location_in_archive(tab.location, archive); });
      if (!inside) continue;
      ui::refresh_in_place(tab, ctx);
      relisted = true;
    }
  });
  return relisted;
}

}  // namespace quorin::ui
