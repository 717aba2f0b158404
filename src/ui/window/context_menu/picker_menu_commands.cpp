#include "app/actions/picker_menu_commands.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "ui/window/actions/file_job_starters.h"
#include "i18n/text_lookup.h"
#include "ops/new_folder.h"
#include "ui/window/actions/inline_rename_ops.h"
#include "ui/chrome/tabs/pane_reloads.h"
#include "ui/chrome/tabs/reveal_item_in_focused_tab.h"

namespace quorin::app {

namespace {

bool is_folder(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

// Made at once on the UI thread, so that the new name can be edited as soon
// as the view lists it.
void new_folder_to_rename(App& app, AppWindow& window, const std::string& folder) {
  if (!is_folder(folder)) return;
  const std::string base(i18n::tr(i18n::TextId::ctxmenu_untitled_folder));
  const std::optional<std::filesystem::path> path = ops::free_new_folder_path(folder, base);
  if (!path) return;
  ops::new_folder(folder, base);
  if (!is_folder(*path)) return;
  ui::reload_focused_pane(window_panes(window.ui), app.tab_context);
  ui::reveal_item_in_focused_tab(window_panes(window.ui), app.tab_context, path->string());
  ui::begin_inline_rename(window.ui, path->string(), app.fonts);
}

}  // namespace

bool run_picker_command(App& app, AppWindow& window, std::string_view id, const std::vector<std::string>& targets) {
  if (id == "picker_delete") {
    if (!targets.empty()) ui::start_trash(window.ui, targets);
  } else if (id == "picker_new_folder") {
    if (!targets.empty()) new_folder_to_rename(app, window, targets.front());
  } else if (id == "picker_refresh") {
    ui::reload_focused_pane(window_panes(window.ui), app.tab_context);
  } else {
    return false;
  }
  return true;
}

}  // namespace quorin::app
