/*
 * Works out which folder and items the focused tab offers and starts file operations on them:
 * paste, trash, permanent deletion, Trash purge and new folder. Each operation gets a waker made
 * from the window's state. The purge asks through the confirmation dialog first, while
 * start_delete_permanently begins at once, so its caller has to have asked already.
 */
#include "ui/window/actions/file_job_starters.h"

#include <filesystem>
#include <system_error>

#include "base/fatal.h"
#include "base/named_thread.h"
#include "file_clipboard/file_clipboard.h"
#include "fs/locations/location.h"
#include "i18n/placeholders.h"
#include "i18n/plural.h"
#include "i18n/text_accessors.h"
#include "ops/transfer/delete_job.h"
#include "ops/jobs/file_job_list.h"
#include "ops/items/new_folder.h"
#include "ops/transfer/paste_job.h"
#include "ops/trash/purge_job.h"
#include "ops/trash/trash_job.h"
#include "ui/overlays/dialogs/confirm_dialog.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/actions/confirm_dialog_steps.h"
#include "ui/window/actions/window_waker.h"

namespace quorin::ui {
namespace {

std::vector<std::filesystem::path> as_paths(const std::vector<std::string>& paths) {
  return {paths.begin(), paths.end()};
}

// Anything but an absolute real path is refused before the disk is asked. The error code overload
// turns a failed lookup into false instead of an exception.
bool is_folder_on_disk(const std::string& path) {
  if (!fs::is_absolute_real_path(path)) return false;
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

}  // namespace

std::optional<std::string> focused_disk_folder(const UiState& ui) {
  const Pane& pane = focused_pane_ro(ui);
  if (pane.tabs.empty()) return std::nullopt;
  const Tab& tab = active_tab(pane);
  if (!fs::is_folder_tab(tab) || !is_folder_on_disk(tab.location)) return std::nullopt;
  return tab.location;
}

std::vector<std::string> focused_file_targets(const UiState& ui) {
  const Pane& pane = focused_pane_ro(ui);
  if (pane.tabs.empty()) return {};
  const Tab& tab = active_tab(pane);
  if (!fs::is_folder_tab(tab)) return {};
  std::vector<std::string> out;
  if (!tab.selection.empty()) {
    // Walks the rows rather than the selection so that the result follows the row order. A
    // selected path that has no row is left out.
    for (std::size_t row = 0; row < tab.rows.size(); ++row) {
      if (auto path = fs::entry_path_at_row(tab, row); path && tab.selection.contains(*path)) {
        out.push_back(std::move(*path));
      }
    }
  }
  // The cursor item also steps in when there is a selection but none of it has a row.
  if (out.empty() && tab.cursor) out.push_back(*tab.cursor);
  return out;
}

bool start_paste_into(const UiState& ui, const std::string& folder) {
  if (!is_folder_on_disk(folder)) return false;
  const std::optional<file_clipboard::FileClipboardContent> content = file_clipboard::read_file_clipboard();
  // An unreadable and an empty clipboard end the same way, before any job is started.
  if (!content || content->paths.empty()) return false;
  ops::paste_files(folder, as_paths(content->paths), content->cut, waker_of(ui));
  // A cut is pasted once; the next paste of the same items copies them.
  if (content->cut) file_clipboard::clear_file_clipboard();
  return true;
}

void start_trash(const UiState& ui, const std::vector<std::string>& paths) {
  ops::spawn_trash_job(as_paths(paths), waker_of(ui));
}

void start_delete_permanently(const UiState& ui, const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  std::vector<std::filesystem::path> items = as_paths(paths);
  // The job is begun from the items before they are moved into the spawn call.
  ops::FileJobRef job = ops::begin_delete_permanently_job(items);
  ops::spawn_delete_permanently(std::move(job), std::move(items), waker_of(ui));
}

void confirm_trash_purge(UiState& ui, std::vector<std::string> items) {
  if (items.empty()) return;
  std::string title = i18n::fill_placeholder(
      i18n::tr_plural(i18n::PluralTextId::confirm_delete_perm_title, items.size()), "n", std::to_string(items.size()));
  // The callback keeps a reference to `ui`, so that state must stay alive and in place for as long
  // as the step waits. The items are moved in, which is why the title is built first.
  open_confirm_dialog(ui, ConfirmKind::delete_permanently, ConfirmPayload::purge_items, std::move(title), {},
                      [&ui, items = std::move(items)](UiState&) {
                        ops::FileJobRef job = ops::begin_trash_purge_job(items);
                        ops::spawn_trash_purge(std::move(job), items, waker_of(ui));
                      });
}

void start_new_folder(const UiState& ui, const std::string& folder) {
  const std::string base(i18n::tr(i18n::TextId::ctxmenu_untitled_folder));
  // The thread may outlive this call, so it takes its own copies of the folder, the name and the
  // waker.
  const bool started = base::spawn_detached("", [folder, base, wake = waker_of(ui)] {
    ops::new_folder_to_name(folder, base);
    // Set before the wake-up, so the window finds the change already marked when it looks.
    ops::set_fs_changed();
    wake();
  });
  // A thread that cannot be started ends in a fatal error rather than a silently missing folder.
  if (!started) base::fatal("failed to spawn thread");
}

}  // namespace quorin::ui
