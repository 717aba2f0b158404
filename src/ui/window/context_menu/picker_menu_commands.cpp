/*
 * Dispatches the picker's menu ids to the trash job, folder creation or a pane reload. A known id
 * counts as handled even when empty targets leave nothing to do; only an unknown id gives false.
 */
#include "ui/window/context_menu/picker_menu_commands.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "i18n/text_lookup.h"
#include "ops/items/new_folder.h"
#include "ui/chrome/tabs/pane_reloads.h"
#include "ui/window/actions/created_item.h"
#include "ui/window/actions/file_job_starters.h"
#include "ui/window/actions/is_folder_path.h"

namespace quorin::ui {

namespace {

// Made at once on the UI thread, so that the new name can be edited as soon
// as the view lists it.
void new_folder_to_rename(const WindowContext& w, const std::string& folder) {
  if (!is_folder_path(folder)) return;
  const std::string base(i18n::tr(i18n::TextId::ctxmenu_untitled_folder));
  // The free path is taken before the folder is made, since it is what gets selected afterwards.
  const std::optional<std::filesystem::path> path = ops::free_new_folder_path(folder, base);
  if (!path) return;
  ops::new_folder(folder, base);
  // Looking at the disk again tells whether creation worked, so a failed attempt selects nothing.
  if (!is_folder_path(*path)) return;
  select_created_item(w.ui, path->string(), w.tabs, w.fonts);
}

}  // namespace

bool run_picker_command(const WindowContext& w, std::string_view id, const std::vector<std::string>& targets) {
  if (id == "picker_delete") {
    if (!targets.empty()) start_trash(w.ui, targets);
  } else if (id == "picker_new_folder") {
    if (!targets.empty()) new_folder_to_rename(w, targets.front());
  } else if (id == "picker_refresh") {
    reload_focused_pane(window_panes(w.ui), w.tabs);
  } else {
    return false;
  }
  return true;
}

}  // namespace quorin::ui
