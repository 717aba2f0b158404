/*
 * Opens what is selected in the focused tab. open_selection sorts the entries into folder
 * locations and files; a small number goes straight to open_paths, a larger one waits in a
 * confirmation whose accept step calls open_paths later. open_paths drops the items in the trash,
 * then sends folders to the panes and files to the opener in OpenServices.
 */
#include "ui/window/actions/open_selection.h"

#include <algorithm>
#include <string>
#include <utility>

#include "fs/archives/archive_browsable.h"
#include "fs/locations/location.h"
#include "fs/tabs/navigation.h"
#include "i18n/placeholders.h"
#include "i18n/plural.h"
#include "i18n/text_lookup.h"
#include "platform/desktop/open_with_default_app.h"
#include "ui/overlays/dialogs/confirm_dialog.h"
#include "ui/window/actions/confirm_dialog_steps.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/actions/pane_actions.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/overlays/toasts/toast.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

// The selected entries of the tab in row order, then the selected ones no
// row shows (inside collapsed folders) in entry order; entries that are
// gone are not in the listing and so not taken. With nothing selected, the
// cursor item.
std::vector<const fs::DirEntry*> entries_to_open(const Tab& tab) {
  // The pointers lead into tab.entries and hold only while that listing stays unchanged;
  // open_selection copies the paths out before it opens anything.
  std::vector<const fs::DirEntry*> taken;
  // One flag per entry: it keeps an entry that several rows show from being taken twice, and tells
  // the second pass which entries are already in the list.
  std::vector<bool> seen(tab.entries.size(), false);
  for (const fs::ViewRow& row : tab.rows) {
    const fs::DirEntry& entry = tab.entries[row.entry];
    if (!seen[row.entry] && tab.selection.contains(entry.path)) {
      seen[row.entry] = true;
      taken.push_back(&entry);
    }
  }
  for (std::size_t i = 0; i < tab.entries.size(); ++i) {
    if (!seen[i] && tab.selection.contains(tab.entries[i].path)) taken.push_back(&tab.entries[i]);
  }
  // A cursor path that the listing no longer has leaves the list empty, which open_selection
  // reports as false.
  if (taken.empty() && tab.cursor) {
    const auto it = std::find_if(tab.entries.begin(), tab.entries.end(),
                                 [&](const fs::DirEntry& e) { return e.path == *tab.cursor; });
    if (it != tab.entries.end()) taken.push_back(&*it);
  }
  return taken;
}

bool in_trash(const std::string& path) { return fs::is_trash_item_location(path); }

std::string open_many_title(std::size_t n) {
  return i18n::fill_placeholder(i18n::tr_plural(i18n::PluralTextId::confirm_open_many_title, n), "n",
                                std::to_string(n));
}

}  // namespace

void open_file_or_tell(ToastList& toasts, const std::string& path) {
  if (platform::default_opener_available()) {
    platform::open_with_default_app(path);
    return;
  }
  push_toast(toasts, ToastKind::Error, std::string(i18n::tr(i18n::TextId::toast_opener_missing)));
}

OpenServices system_open_services(ToastList& toasts) {
  // The callback keeps a reference to the toast list, so the list must outlive these services and
  // every copy of them, including the one a confirmation holds.
  return OpenServices{.open_file = [&toasts](const std::string& path) { open_file_or_tell(toasts, path); },
                      .archive_browsable = [](std::string_view path) { return fs::archive_path_browsable(path); }};
}

bool open_selection(UiState& ui, const ui::TabContext& ctx, const OpenServices& services) {
  Pane& pane = focused_pane(ui);
  if (pane.tabs.empty()) return false;
  std::vector<std::string> folders;
  std::vector<std::string> files;
  for (const fs::DirEntry* entry : entries_to_open(active_tab(pane))) {
    if (entry->is_folder) {
      // Paths are copied as strings because the lists may be used after the tab's entries have
      // changed.
      folders.push_back(entry->path);
    } else if (services.archive_browsable && services.archive_browsable(entry->path)) {
      if (auto location = fs::archive_location(entry->path, "")) folders.push_back(std::move(*location));
    } else {
      files.push_back(fs::entry_real_path(*entry));
    }
  }
  const std::size_t n = folders.size() + files.size();
  if (n == 0) return false;
  // The limit itself still opens at once: 20 items do not ask, 21 do. Items in the trash count
  // here, since they are dropped only in open_paths.
  if (n > kOpenWithoutAsking) {
    // The accept step runs later against this window; the tab context and
    // the services outlive every window.
    open_confirm_dialog(ui, ConfirmKind::open_many_items, open_many_title(n), {},
                        [&ctx, services, folders = std::move(folders), files = std::move(files)](UiState& state) {
                          // The lambda is not mutable, so its captured lists are const and
                          // open_paths receives copies that it can filter.
                          open_paths(state, ctx, folders, files, services);
                        });
    // True here means that the dialog was opened; no item has been opened yet.
    return true;
  }
  return open_paths(ui, ctx, std::move(folders), std::move(files), services);
}

bool open_paths(UiState& ui, const ui::TabContext& ctx, std::vector<std::string> folders,
                std::vector<std::string> files, const OpenServices& services) {
  // This is worked out before the lists are filtered, because the result is needed again once the
  // trash items are gone.
  const bool any_in_trash = std::any_of(folders.begin(), folders.end(), in_trash) ||
                            std::any_of(files.begin(), files.end(), in_trash);
  if (any_in_trash) {
    push_toast(ui.toasts, ToastKind::Neutral, std::string(i18n::tr(i18n::TextId::toast_trash_open_blocked)));
    std::erase_if(folders, in_trash);
    std::erase_if(files, in_trash);
  }
  // When every item was in the trash the result is still true, as a toast was added; two lists
  // that came in empty give false.
  if (folders.empty() && files.empty()) return any_in_trash;
  // The count is taken after the trash items are dropped: of two folders with one in the trash,
  // the other opens in place and not in a new tab.
  if (folders.size() == 1 && files.empty()) {
    open_path_in_pane(window_panes(ui), ctx, ui.focused_pane_id, folders.front(), TabOpenMode::InPlace);
    return true;
  }
  if (!folders.empty()) open_paths_in_focused_pane(window_panes(ui), ctx, std::move(folders));
  // Calling an empty std::function throws, so the files are passed over when no opener is set.
  if (services.open_file) {
    for (const std::string& file : files) services.open_file(file);
  }
  return true;
}

}  // namespace quorin::ui
