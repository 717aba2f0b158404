/*
 * Turns what a window shows at the moment into work for its directory watcher. Active tabs of the
 * panes and the picker become records, each a summary of a listing as it stood when collected. The
 * records first give the roots of the event stream and are then moved into the watch request,
 * while the previewed folders go out as a separate thumbnail request.
 */
#include "ui/window/watch/watch_set.h"

#include <algorithm>
#include <vector>

#include "fs/locations/location.h"
#include "ui/views/file_view/gallery_position.h"
#include "fs/tabs/refresh_in_place.h"
#include "fs/watch/dir_watcher.h"
#include "ui/views/file_view/pane_walk.h"

namespace quorin::ui {

namespace {

// Two paths are equal when neither sorts before the other, so the comparison goes by path
// components rather than raw characters.
bool same_path(std::string_view a, std::string_view b) {
  return !fs::path_components_less(a, b) && !fs::path_components_less(b, a);
}

// The previewed file when it is the tab's cursor entry: a file, not inside
// an archive.
std::optional<fs::ItemSnapshot> item_snapshot(const Tab& tab) {
  const auto item_path = ui::current_item_path(tab);
  if (!item_path || !tab.cursor || fs::is_archive_location(*item_path)) return std::nullopt;
  const auto entry = std::find_if(tab.entries.begin(), tab.entries.end(),
                                  [&](const fs::DirEntry& e) { return e.path == *tab.cursor; });
  // A folder, or a cursor entry that is not the current item, yields no snapshot. Size and time
  // come from the listing already held, not from the disk.
  if (entry == tab.entries.end() || entry->is_folder || !same_path(entry->path, *item_path)) return std::nullopt;
  return fs::ItemSnapshot{.item_path = *item_path, .size = entry->size, .modified = entry->modified};
}

void add_record(const UiState& ui, const Tab& tab, bool prompt, fs::WatchRecords& out) {
  if (!fs::is_plain_fs_path(tab.location) || tab.loading) return;
  out.push_back(fs::WatchRecord{
      .path = tab.location,
      .item = item_snapshot(tab),
      .generation = tab.load_generation,
      // The folder's own items only: the rows of its expanded folders and
      // columns are entries too, but a rescan lists the folder alone.
      .signature = fs::listing_signature(tab),
      .error_word = 0,
      .covered = ui.watcher && fs::is_covered(*ui.watcher, tab.location),
      .prompt = prompt,
  });
}

}  // namespace

fs::DirWatcher& dir_watcher(UiState& ui) {
  if (!ui.watcher) ui.watcher = std::make_unique<fs::DirWatcher>();
  return *ui.watcher;
}

fs::WatchRecords collect_watch_records(const UiState& ui, bool prompt) {
  fs::WatchRecords records;
  walk_panes(ui.pane_root, [&](const Pane& pane) {
    if (!pane.tabs.empty()) add_record(ui, active_tab(pane), prompt, records);
  });
  if (ui.picker && !ui.picker->pane.tabs.empty()) add_record(ui, active_tab(ui.picker->pane), prompt, records);
  return records;
}

void start_dir_watch(UiState& ui, bool prompt) {
  // Collected before the stream is updated, so the covered flags reflect the stream as it was;
  // with no watcher made yet they are false.
  fs::WatchRecords records = collect_watch_records(ui, prompt);
  fs::DirWatcher& watcher = dir_watcher(ui);
  fs::update_event_stream(watcher, fs::watch_roots(records), ui.wake);
  // The roots must be taken before this move, which gives the records away.
  fs::send_watch_request(watcher, std::move(records), ui.wake);
  if (!ui.previewed_folders.empty()) {
    fs::ThumbRequest request{.items = {}, .full = true};
    for (const std::string& folder : ui.previewed_folders) request.items.push_back({folder, prompt});
    fs::send_thumb_request(watcher, std::move(request), ui.wake);
  }
}

}  // namespace quorin::ui
