/*
 * Names a tab after its location or, for a terminal, after its shell and working folder, and
 * renews the labels when that name changes.
 */
#include "ui/views/file_view/tab_title.h"

#include <utility>

#include "base/utf8.h"
#include "fs/tabs/tab_title.h"
#include "ui/views/file_view/tab_labels.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

std::string tab_title(const Tab& tab, const ui::TabContext& ctx) {
  if (!tab.terminal) return fs::location_display_name(tab.location, ctx);
  const std::string shell = shell_display_name(tab.terminal->profile);
  const std::string& folder = tab.terminal->working_folder;
  if (folder.empty()) return shell;
  // A folder without a last component is shown by its whole path.
  return shell + " · " + fs::last_path_component(folder).value_or(base::utf8_lossy(folder));
}

void update_tab_title(Tab& tab, const ui::TabContext& ctx) {
  std::string title = tab_title(tab, ctx);
  // An unchanged title ends here, leaving the breadcrumb labels as they are too.
  if (title == tab.display_name) return;
  tab.display_name = std::move(title);
  tab.display_name_label = ui::make_label(ctx.shape_label, tab.display_name);
  ui::shape_breadcrumb_labels(tab, ctx);
}

}  // namespace quorin::ui
