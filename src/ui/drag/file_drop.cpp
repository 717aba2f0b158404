/*
 * Runs a drag of files that starts in one of the program's own panes, from the first pointer
 * movement to the release. drag_file turns a press into a drag once the pointer has moved far
 * enough and puts up the label. finish_file_drag then offers the release to the quick bar, to a
 * preview tab and last to a folder, where it either starts a paste or opens the confirmation menu.
 * The dragged paths wait in ui.pointer.companions in between, and finish_file_drag takes them out.
 */
#include "ui/drag/file_drop.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <optional>
#include <utility>
#include <variant>

#include "fs/locations/location.h"
#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "store/settings/settings_table.h"
#include "ui/drag/drag_in.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/quickbar/quick_bar.h"
#include "ui/drag/drop_target.h"
#include "ui/drag/pin_paths.h"
#include "ui/quickbar/quick_bar_item_drag.h"
#include "ui/drag/preview_drop_zone.h"
#include "ui/input/drag_cancel.h"
#include "ui/panes/pane_press.h"
#include "ui/ui_state.h"

namespace quorin::ui {

namespace {

// Shared by the whole process and atomic, so two refresh records do not get the same generation
// even when made on different threads.
std::atomic<std::uint64_t> next_drop_generation{1};

std::string parent_of(std::string_view path) {
  return std::filesystem::path(std::string(path)).parent_path().string();
}

// A path ending in a separator, such as "/", has no file name part; the whole path is returned
// then, so the label is not blank.
std::string file_name_of(std::string_view path) {
  const std::string name = std::filesystem::path(std::string(path)).filename().string();
  return name.empty() ? std::string(path) : name;
}

// The folder the dragged items came from: the source tab's location, when
// the tab still exists.
std::string source_folder(const UiState& ui, const capture::FileDrag& drag) {
  const Pane* pane = find_pane_cached(ui, drag.pane_id);
  if (pane == nullptr || drag.tab_index >= pane->tabs.size()) return {};
  return pane->tabs[drag.tab_index].location;
}

// A drag of one real file over a preview tab's body shows that file there.
bool drop_on_preview(UiState& ui, std::span<const std::string> paths, const PaneArea& area) {
  // Reads paths.front(), so the list must not be empty; finish_file_drag returns before this call
  // when it is.
  const auto zone = preview_drop_zone(ui, true, paths.size(), paths.front(), area.content);
  if (!zone) return false;
  Pane* pane = find_pane_cached(ui, zone->second);
  // The zone gives just a pane id, so the pane is looked up again and its active tab must hold a
  // preview before it is dereferenced below.
  if (pane == nullptr || pane->tabs.empty() || !active_tab(*pane).preview) return false;
  fs::PreviewView& preview = *active_tab(*pane).preview;
  fs::PreviewFollow follow;
  follow.kind = fs::PreviewFollow::Kind::Pin;
  follow.path = paths.front();
  preview.follow = std::move(follow);
  preview.taken_item.reset();
  return true;
}

// The bookmark folder the quick bar shows as its favourites, when it still
// exists.
std::optional<std::uint32_t> quick_bar_root_folder() {
  const std::optional<std::uint32_t> root = store::quick_bar_settings().favbar_root;
  if (!root) return std::nullopt;
  // The store stays locked during the lookup, and only the id leaves the function, not the pointer
  // into the locked data.
  const store::LockedBookmarkStore store = store::lock_bookmark_store();
  return store::find_bookmark_folder(store->folders, *root) != nullptr ? root : std::nullopt;
}

// Files let go over the shown quick bar are pinned: into a folder item's
// bookmark folder, else into the bar's own folder (or the top level).
bool drop_on_quick_bar(UiState& ui, std::span<const std::string> paths, const PaneArea& area) {
  // No rows means the bar is not shown, so the release is left to the other targets.
  if (ui.quick_bar.style.rows == 0) return false;
  const auto x = static_cast<float>(ui.pointer_x);
  const auto y = static_cast<float>(ui.pointer_y);
  const QuickBarLayout layout = window_quick_bar_layout(ui, static_cast<float>(area.window_width));
  const Rect& bar = layout.bar;
  // Left and top edges count as inside, right and bottom edges do not, so two items that touch
  // never both claim the pointer. The item test below uses the same rule.
  if (!(x >= bar.x && x < bar.x + bar.width && y >= bar.y && y < bar.y + bar.height)) return false;
  std::optional<std::uint32_t> folder;
  // The search ends at the first item under the pointer whether or not it is a folder; any other
  // kind leaves `folder` empty, and the bar's own folder is used.
  for (const QuickBarItemRect& item : layout.items) {
    const Rect& r = item.rect;
    if (!(x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) || item.cell >= ui.quick_bar.items.size()) {
      continue;
    }
    if (const auto* f = std::get_if<store::QuickBarFolder>(&ui.quick_bar.items[item.cell])) folder = f->id;
    break;
  }
  // When none of them exists any more, the pinning says so.
  pin_paths_as_bookmarks(ui, paths, folder ? folder : quick_bar_root_folder());
  return true;
}

}  // namespace

// Only 0 and 1 act without a question. Any other stored number gives Ask, even 2, which is Link in
// the enum.
DropAction stored_drop_action(std::uint8_t stored) {
  switch (stored) {
    case 0: return DropAction::Copy;
    case 1: return DropAction::Move;
    default: return DropAction::Ask;
  }
}

// The key's state at the press counts, so pressing or letting go of it during the drag does not
// change the action.
DropAction file_drag_action(bool command_at_press) {
  return stored_drop_action(command_at_press ? store::drag_action_ctrl() : store::drag_action_plain());
}

// Lists the folders a drop may change, each once and without empty ones, destination first.
// Dropping "/a/x" and "/a/y" from "/a" onto "/b" gives "/b", "/a". The parents of the paths are
// added too, because items can lie in folders other than the one the tab shows.
DropRefresh drop_refresh_record(std::string_view destination, std::string_view source_folder,
                                std::span<const std::string> paths) {
  DropRefresh record;
  const auto add = [&](std::string folder) {
    if (folder.empty() || std::ranges::find(record.folders, folder) != record.folders.end()) return;
    record.folders.push_back(std::move(folder));
  };
  add(std::string(destination));
  add(std::string(source_folder));
  for (const std::string& path : paths) add(parent_of(path));
  record.generation = next_drop_generation.fetch_add(1);
  return record;
}

// Text exists only for a single real item, so a drag of several items carries no label.
std::optional<std::string> pin_label_text(std::span<const std::string> paths) {
  if (paths.size() != 1 || !fs::is_real_location(paths.front())) return std::nullopt;
  return i18n::fill_placeholder(i18n::tr(i18n::TextId::pv_drop_pin), "name", file_name_of(paths.front()));
}

// Returns whether the drag is under way. The steps after the distance test run once per drag,
// since `started` ends later calls at the top.
bool drag_file(UiState& ui, capture::FileDrag& drag, const fs::LabelShaper& shape_label) {
  if (drag.started) return true;
  const float x = static_cast<float>(ui.pointer_x) - drag.press_x;
  const float y = static_cast<float>(ui.pointer_y) - drag.press_y;
  // Compares squared lengths, which spares a square root; a move of 3 by 4 counts as 25.
  if (x * x + y * y < kDragStartDistanceSquared) return false;
  drag.started = true;
  drop_pending_release_actions(ui, drag.pane_id);
  take_drag_label(ui);
  if (const std::optional<std::string> text = pin_label_text(ui.pointer.companions.dragged_paths); text && shape_label) {
    ui.drag_label = fs::make_label(shape_label, *text);
    ui.drag_label_x = static_cast<float>(ui.pointer_x);
    ui.drag_label_y = static_cast<float>(ui.pointer_y);
  }
  return true;
}

// Overwrites any drop already waiting, so a caller must cancel that one first, as finish_file_drag
// does; otherwise its staging folder would be forgotten along with it.
void ask_drop_confirmation(UiState& ui, PendingDrop drop, float x, float y, bool save) {
  ui.drag_in.pending_drop = std::move(drop);
  SmallMenu& menu = ui.small_menus.drop_confirm;
  menu.open = true;
  menu.shows_second = save;
  menu.anchor_x = x;
  menu.anchor_y = y;
  menu.anim = 0;
  menu.anim_velocity = 0;
}

// Returns whether the release was used up. Once a drag has started that is true even when the drop
// is refused; a press that never became a drag gives false unless a label was still up.
bool finish_file_drag(UiState& ui, const capture::FileDrag& drag, const PaneArea& area, const StartDropPaste& start,
                      const std::function<void(DropRefresh)>& keep_refresh) {
  // Taking the list out first leaves the shared one empty on every return path, so the next drag
  // cannot inherit these paths.
  std::vector<std::string> paths = std::exchange(ui.pointer.companions.dragged_paths, {});
  const bool had_label = take_drag_label(ui);
  if (!drag.started || paths.empty()) return drag.started || had_label;
  // The quick bar and the preview come before the folder, because a drop there pins or shows the
  // files and must not also paste them.
  if (drop_on_quick_bar(ui, paths, area)) return true;
  if (drop_on_preview(ui, paths, area)) return true;

  const float x = static_cast<float>(ui.pointer_x);
  const float y = static_cast<float>(ui.pointer_y);
  const DragSource source = PaneTabSource{
      .pane_id = drag.pane_id, .tab_index = drag.tab_index, .column_index = drag.column, .column = drag.source == 1};
  DropTargetResult target = drop_target_at(ui, source, paths, area, x, y);
  if (!target) return true;
  // Must come before the Ask branch, which moves both the paths and the target away. It also means
  // the record is handed over whether the drop starts now or waits for an answer.
  if (keep_refresh) keep_refresh(drop_refresh_record(target->folder, source_folder(ui, drag), paths));
  const DropAction action = file_drag_action(drag.command);
  if (action == DropAction::Ask) {
    // A drop still waiting for its answer gives way to the new one.
    cancel_pending_drop(ui, "a new drop");
    ask_drop_confirmation(ui, PendingDrop{.items = std::move(paths), .target = std::move(*target), .staging_folder = {}},
                          x, y, false);
    return true;
  }
  // Ask has returned by now, and file_drag_action does not give Link, so `cut` alone tells Move
  // from Copy.
  if (start) {
    start(ops::PasteRequest{.destination = target->folder,
                            .items = {paths.begin(), paths.end()},
                            .cut = action == DropAction::Move,
                            .as_copy = false,
                            .conflict_policy = store::conflict_policy(),
                            .selection_token = std::nullopt},
          std::nullopt);
  }
  return true;
}

}  // namespace quorin::ui
