/*
 * Packs what the focused pane's active tab allows at this moment into one bit mask. The clipboard
 * bit comes from the file clipboard alone and the others from the tab, each tested separately.
 */
#include "ui/window/actions/action_enable_states.h"

#include "file_clipboard/file_clipboard.h"
#include "fs/locations/location.h"
#include "fs/tabs/navigation.h"
#include "ui/views/file_view/pane.h"

namespace quorin::ui {

std::uint32_t action_enable_states(const UiState& ui) {
  using namespace enable_bits;
  std::uint32_t bits = file_clipboard::file_clipboard_has_paths() ? kClipboardHasFiles : 0U;
  const Pane& pane = focused_pane_ro(ui);
  // active_tab needs a tab, so an empty pane answers here: 16 with files on the clipboard,
  // otherwise 0.
  if (pane.tabs.empty()) return bits;
  const Tab& tab = active_tab(pane);
  const bool real_folder = fs::is_real_location(tab.location) && !fs::is_archive_location(tab.location) &&
                           !fs::is_trash_location(tab.location);
  // A cursor is enough without a selection.
  if (real_folder && (!tab.selection.empty() || tab.cursor)) bits |= kSelectionActions;
  if (fs::can_go_back(tab)) bits |= kCanGoBack;
  if (fs::can_go_forward(tab)) bits |= kCanGoForward;
  if (fs::is_folder_tab(tab)) bits |= kFolderTab;
  if (fs::is_absolute_real_path(tab.location)) bits |= kAbsoluteLocation;
  return bits;
}

}  // namespace quorin::ui
