/*
 * Moves the focused tab to the folder waiting in ui.pending_open_folder, which is emptied first,
 * so a failed attempt is not repeated.
 */
#include "ui/window/actions/pending_open_folder.h"

#include <filesystem>
#include <string>
#include <utility>

#include "ui/chrome/tabs/open_tabs.h"
#include "ui/views/file_view/tab_navigation.h"

namespace quorin::ui {

bool open_pending_folder(UiState& ui, const TabContext& ctx) {
  const std::optional<std::string> folder = std::exchange(ui.pending_open_folder, std::nullopt);
  std::error_code error;
  // With the error code, a path that cannot be checked counts as no folder instead of throwing.
  if (!folder || !std::filesystem::is_directory(*folder, error)) return false;
  Tab* tab = focused_tab_if_any(ui);
  if (tab == nullptr) return false;
  enter_folder(*tab, ctx, *folder);
  after_pane_navigated(window_panes(ui), ui.focused_pane_id, *folder, ctx);
  return true;
}

}  // namespace quorin::ui
