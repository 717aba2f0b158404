#include "ui/chrome/tabs/new_tab_view.h"

#include <cstdint>
#include <optional>

#include "ui/views/file_view/row_shaping.h"
#include "fs/rows/view_rows.h"
#include "fs/tabs/column_view.h"
#include "fs/tabs/view_settings.h"
#include "store/settings/settings_table.h"
#include "ui/chrome/window_panes/remembered_folder_view.h"
#include "ui/views/file_view/tab_view_settings.h"

namespace quorin::ui {

namespace {

// The fixed views of the setting, 1 to 4; any other value matches the
// current tab.
std::optional<fs::ViewMode> fixed_view(std::uint8_t setting) {
  switch (setting) {
    case 1: return fs::ViewMode::Details;
    case 2: return fs::ViewMode::Icons;
    case 3: return fs::ViewMode::Gallery;
    case 4: return fs::ViewMode::Columns;
    default: return std::nullopt;
  }
}

}  // namespace

void apply_new_tab_view(Tab& tab, const Tab& current, const base::Clock& clock) {
  // A folder that keeps its own view shows it in a new tab too, whatever
  // the new tab would otherwise take from the tab beside it.
  if (apply_remembered_folder_view(tab, clock)) return;
  const auto mode = fixed_view(store::new_tab_view());
  if (!mode) {
    ui::apply_folder_view(tab, fs::capture_view(current), clock);
    settle_shown_view(tab);
    return;
  }
  tab.sort_key = current.sort_key;
  tab.sort_ascending = current.sort_ascending;
  fs::normalize_sort_key(tab);  // This PC's drive order means name order in a folder
  tab.placement = current.placement;
  tab.group_by = current.group_by;
  ui::reset_row_cache(tab);
  fs::rebuild_view(tab, clock);
  tab.view_mode = *mode;
  fs::set_icon_level(tab, *mode == fs::ViewMode::Icons ? store::new_tab_icon_level() : 0);
  tab.shown_icon_level = static_cast<float>(tab.icon_level);
  settle_shown_view(tab);
  fs::snapshot_view(tab);
}

}  // namespace quorin::ui
