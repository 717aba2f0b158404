#include "app/actions/file_job_starters.h"

#include <filesystem>
#include <system_error>

#include "app/actions/selection_paths.h"
#include "base/fatal.h"
#include "base/named_thread.h"
#include "file_clipboard/file_clipboard.h"
#include "fs/locations/location.h"
#include "i18n/placeholders.h"
#include "i18n/plural.h"
#include "i18n/text_accessors.h"
#include "ops/delete_job.h"
#include "ops/file_job_list.h"
#include "ops/new_folder.h"
#include "ops/paste_job.h"
#include "ops/purge_job.h"
#include "ops/trash_job.h"
#include "store/settings/settings_table.h"
#include "ui/overlays/dialogs/confirm_dialog.h"
#include "ui/window/actions/confirm_dialog_steps.h"
#include "ui/views/panes/pane.h"
#include "ui/window/actions/batch_rename_window_ops.h"
#include "ui/window/actions/inline_rename_ops.h"

namespace quorin::app {
namespace {

using store::Action;

ops::Waker waker_of(const AppWindow& window) {
  return [wake = window.ui.wake] {
    if (wake && *wake) (*wake)();
  };
}

std::vector<std::filesystem::path> as_paths(const std::vector<std::string>& paths) {
  return {paths.begin(), paths.end()};
}

bool is_folder_on_disk(const std::string& path) {
  if (!fs::is_absolute_real_path(path)) return false;
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

// The focused tab's folder when it is a folder on disk.
std::optional<std::string> focused_folder(const ui::UiState& ui) {
  const ui::Pane& pane = ui::focused_pane_ro(ui);
  if (pane.tabs.empty()) return std::nullopt;
  const fs::FileTab& tab = ui::active_tab(pane);
  if (!fs::is_folder_tab(tab) || !is_folder_on_disk(tab.location)) return std::nullopt;
  return tab.location;
}

}  // namespace

std::vector<std::string> focused_file_targets(const ui::UiState& ui) {
  const ui::Pane& pane = ui::focused_pane_ro(ui);
  if (pane.tabs.empty()) return {};
  const fs::FileTab& tab = ui::active_tab(pane);
  if (!fs::is_folder_tab(tab)) return {};
  std::vector<std::string> out;
  if (!tab.selection.empty()) {
    for (std::size_t row = 0; row < tab.rows.size(); ++row) {
      if (auto path = fs::entry_path_at_row(tab, row); path && tab.selection.contains(*path)) {
        out.push_back(std::move(*path));
      }
    }
  }
  if (out.empty() && tab.cursor) out.push_back(*tab.cursor);
  return out;
}

bool start_paste_into(AppWindow& window, const std::string& folder) {
  if (!is_folder_on_disk(folder)) return false;
  const std::optional<file_clipboard::FileClipboardContent> content = file_clipboard::read_file_clipboard();
  if (!content || content->paths.empty()) return false;
  ops::paste_files(folder, as_paths(content->paths), content->cut, waker_of(window));
  // A cut is pasted once; the next paste of the same items copies them.
  if (content->cut) file_clipboard::clear_file_clipboard();
  return true;
}

void start_trash(AppWindow& window, const std::vector<std::string>& paths) {
  ops::spawn_trash_job(as_paths(paths), waker_of(window));
}

void start_delete_permanently(AppWindow& window, const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  std::vector<std::filesystem::path> items = as_paths(paths);
  ops::FileJobRef job = ops::begin_delete_permanently_job(items);
  ops::spawn_delete_permanently(std::move(job), std::move(items), waker_of(window));
}

void confirm_trash_purge(AppWindow& window, std::vector<std::string> items) {
  if (items.empty()) return;
  std::string title = i18n::fill_placeholder(
      i18n::tr_plural(i18n::PluralTextId::confirm_delete_perm_title, items.size()), "n", std::to_string(items.size()));
  ui::open_confirm_dialog(window.ui, ui::ConfirmKind::delete_permanently, ui::ConfirmPayload::purge_items,
                          std::move(title), {}, [&window, items = std::move(items)](ui::UiState&) {
                            ops::FileJobRef job = ops::begin_trash_purge_job(items);
                            ops::spawn_trash_purge(std::move(job), items, waker_of(window));
                          });
}

void start_new_folder(AppWindow& window, const std::string& folder) {
  const std::string base(i18n::tr(i18n::TextId::ctxmenu_untitled_folder));
  const bool started = base::spawn_detached("", [folder, base, wake = waker_of(window)] {
    ops::new_folder(folder, base);
    ops::set_fs_changed();
    wake();
  });
  if (!started) base::fatal("failed to spawn thread");
}

bool run_file_action(App& app, AppWindow& window, Action action) {
  switch (action) {
    case Action::CopyFiles:
    case Action::CutFiles:
      copy_selection(window.ui, action == Action::CutFiles);
      return true;
    case Action::PasteFiles:
      if (const auto folder = focused_folder(window.ui)) start_paste_into(window, *folder);
      return true;
    case Action::Undo:
      undo_last(window);
      return true;
    case Action::Delete:
      if (auto paths = selected_real_paths(window.ui); !paths.empty()) start_trash(window, paths);
      return true;
    case Action::DeletePermanent:
      ui::confirm_delete_permanently(window.ui, selected_real_paths(window.ui),
                                     [&window](const std::vector<std::string>& paths) {
                                       start_delete_permanently(window, paths);
                                     });
      return true;
    case Action::Rename:
      ui::rename_cursor_item(window.ui, app.fonts);
      return true;
    case Action::BatchRename: {
      const ui::Pane& pane = ui::focused_pane_ro(window.ui);
      std::optional<std::string> cursor;
      if (!pane.tabs.empty()) cursor = ui::active_tab(pane).cursor;
      ui::open_batch_rename(window.ui, cursor, app.fonts);
      return true;
    }
    case Action::NewFolder:
      if (const auto folder = focused_folder(window.ui)) start_new_folder(window, *folder);
      return true;
    default: return false;
  }
}

}  // namespace quorin::app
