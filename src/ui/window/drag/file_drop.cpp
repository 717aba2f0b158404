/*
 * Carries a file drag from the first pointer move to its outcome. drag_file starts the drag once
 * the pointer has gone far enough and then keeps the drop marks current. finish_file_drag
 * refreshes the marks at the release point, empties the drag state held in ui.pointer.companions,
 * and tries the quick bar's drop-down list, the marked targets, a preview tab and the panes in
 * that order. When a folder accepts the files, a refresh record is handed on first; then a paste
 * starts, or the drop is left pending for the confirmation menu.
 */
#include "ui/window/drag/file_drop.h"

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
#include "ui/window/drag/drag_in.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/quickbar/quick_bar.h"
#include "ui/window/drag/drop_target.h"
#include "ui/window/drag/file_drop_marks.h"
#include "ui/chrome/quickbar/quick_bar_dropdown_drop.h"
#include "ui/chrome/quickbar/quick_bar_dropdown_follow.h"
#include "ops/items/tag_toggle.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/chrome/tabs/pane_reloads.h"
#include "ui/window/drag/pin_paths.h"
#include "ui/window/drag/quick_bar_item_drag.h"
#include "ui/window/drag/preview_drop_zone.h"
#include "ui/window/drag/drag_cancel.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/kit/geometry/pane_area.h"
#include "ui/chrome/window_panes/pane_press_services.h"
#include "ui/kit/geometry/rect.h"
#include "ui/window/state/ui_state.h"
#include "ui/window/state/await_paste.h"

namespace quorin::ui {

namespace {

// One counter for the whole process, raised atomically, so records made on different threads still
// get different numbers. The first record gets 1.
std::atomic<std::uint64_t> next_drop_generation{1};

std::string parent_of(std::string_view path) {
  return std::filesystem::path(std::string(path)).parent_path().string();
}

std::string file_name_of(std::string_view path) {
  const std::string name = std::filesystem::path(std::string(path)).filename().string();
  // A path that ends in a slash has no file name part: "/a/b/" gives an empty name, so the whole
  // path is used.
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
  // paths must not be empty, as front() is read before the count is judged; finish_file_drag
  // returns earlier for an empty list.
  const auto zone = preview_drop_zone(ui, true, paths.size(), paths.front(), area.content);
  if (!zone) return false;
  Pane* pane = find_pane_cached(ui, zone->second);
  // The zone is followed by pane id only, so the active tab is checked again before its preview is
  // dereferenced.
  if (pane == nullptr || pane->tabs.empty() || !active_tab(*pane).preview) return false;
  fs::PreviewView& preview = *active_tab(*pane).preview;
  // A fresh value replaces the whole old follow, so a former group link or remote window does not
  // linger beside the pin.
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
  // The lock lasts until the function returns, so the folders cannot change during the search. The
  // id is known to exist only at that moment.
  const store::LockedBookmarkStore store = store::lock_bookmark_store();
  return store::find_bookmark_folder(store->folders, *root) != nullptr ? root : std::nullopt;
}

// Files let go on a tag, the bookmarks or the quick bar (the targets the
// drag found at the release point, each looked up again): tagged or pinned.
// False when none applies, so the drop goes on to the panes.
bool drop_on_mark(UiState& ui, const ui::TabContext& ctx, const std::vector<std::string>& paths,
                  const DragCompanions& marks) {
  if (marks.sidebar_tag_drop) {
    // A row that no longer names a tag, or tagging that reports false, does not end the drop: the
    // marks below and then the panes get their turn.
    if (const std::optional<std::uint32_t> tag = tag_id_of_row(*ui.sidebar, *marks.sidebar_tag_drop)) {
      if (ops::add_tag_to_paths(*tag, paths)) {
        reload_all_panes(window_panes(ui), ctx);
        return true;
      }
    }
  }
  // Kind 0 refers to a sidebar row by index, kind 1 pins without a folder. A kind 0 row that no
  // longer gives a folder falls through to the quick bar tests.
  if (marks.sidebar_pin_drop.kind == 0) {
    if (const auto folder = bookmark_folder_of_row(*ui.sidebar, marks.sidebar_pin_drop.index)) {
      pin_paths_as_bookmarks(ui, paths, *folder);
      return true;
    }
  }
  if (marks.sidebar_pin_drop.kind == 1) {
    pin_paths_as_bookmarks(ui, paths, std::nullopt);
    return true;
  }
  // For the quick bar, kind 0 pins into its favourites folder, or into no folder when that one is
  // unset or gone; kind 1 refers to an item by index.
  if (marks.quick_bar_pin_drop.kind == 0) {
    pin_paths_as_bookmarks(ui, paths, quick_bar_root_folder());
    return true;
  }
  if (marks.quick_bar_pin_drop.kind == 1) {
    const std::size_t item = marks.quick_bar_pin_drop.index;
    const auto* folder =
        item < ui.quick_bar.items.size() ? std::get_if<store::QuickBarFolder>(&ui.quick_bar.items[item]) : nullptr;
    // An index past the items, or an item that is not a folder, leaves the drop to the preview and
    // the panes.
    if (folder == nullptr) return false;
    pin_paths_as_bookmarks(ui, paths, folder->id);
    return true;
  }
  return false;
}

}  // namespace

DropAction stored_drop_action(std::uint8_t stored) {
  switch (stored) {
    case 0: return DropAction::Copy;
    case 1: return DropAction::Move;
    // Every stored value except 0 and 1 asks, so an unknown setting never moves files without a
    // question.
    default: return DropAction::Ask;
  }
}

DropAction file_drag_action(bool command_at_press) {
  return stored_drop_action(command_at_press ? store::drag_action_ctrl() : store::drag_action_plain());
}

DropRefresh drop_refresh_record(std::string_view destination, std::string_view source_folder,
                                std::span<const std::string> paths) {
  DropRefresh record;
  // Empty and repeated folders are left out. Destination /b, source /a and the paths /a/x and
  // /a/c/y give /b, /a and /a/c, since items can lie in a folder other than the tab's location.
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

std::optional<std::string> pin_label_text(std::span<const std::string> paths) {
  // The size test comes first, so front() is not reached on an empty list.
  if (paths.size() != 1 || !fs::is_real_location(paths.front())) return std::nullopt;
  return i18n::fill_placeholder(i18n::tr(i18n::TextId::pv_drop_pin), "name", file_name_of(paths.front()));
}

bool drag_file(UiState& ui, const PaneArea& area, capture::FileDrag& drag, const ui::LabelShaper& shape_label) {
  // Once started, each move refreshes the marks and lets the quick bar's drop-down follow the
  // pointer; the move that starts the drag does neither.
  if (drag.started) {
    update_file_drop_marks(ui, area);
    const auto width = static_cast<float>(area.window_width);
    follow_quick_bar_folder_dropdown(ui.quick_bar, ui.shared_labels.cache, window_quick_bar_layout(ui, width), width,
                                     static_cast<float>(ui.pointer_x), static_cast<float>(ui.pointer_y), shape_label);
    return true;
  }
  const float x = static_cast<float>(ui.pointer_x) - drag.press_x;
  const float y = static_cast<float>(ui.pointer_y) - drag.press_y;
  // Both sides are squared, so no root is needed: a move of 3 px across and 4 px down counts as
  // 25. Until the limit is reached the press stays an ordinary press.
  if (x * x + y * y < kDragStartDistanceSquared) return false;
  drag.started = true;
  drop_pending_release_actions(ui, drag.pane_id);
  // An older label is taken down first, because a new one is set only for a single real file and
  // only with a shaper at hand.
  take_drag_label(ui);
  if (const std::optional<std::string> text = pin_label_text(ui.pointer.companions.dragged_paths); text && shape_label) {
    ui.drag_label = ui::make_label(shape_label, *text);
    ui.drag_label_x = static_cast<float>(ui.pointer_x);
    ui.drag_label_y = static_cast<float>(ui.pointer_y);
  }
  return true;
}

void ask_drop_confirmation(UiState& ui, PendingDrop drop, float x, float y, bool save) {
  // This overwrites a drop that is still waiting, along with the record of its staging folder, so
  // a caller must cancel that one first, as finish_file_drag does.
  ui.drag_in.pending_drop = std::move(drop);
  SmallMenu& menu = ui.small_menus.drop_confirm;
  menu.open = true;
  menu.shows_second = save;
  menu.anchor_x = x;
  menu.anchor_y = y;
  // The animation restarts from zero, even when the menu was still fading from its last use.
  menu.anim = 0;
  menu.anim_velocity = 0;
}

bool finish_file_drag(UiState& ui, const ui::TabContext& ctx, const capture::FileDrag& drag, const PaneArea& area,
                      const StartDropPaste& start, const std::function<void(DropRefresh)>& keep_refresh) {
  // The targets are found again where the button came up.
  const float x = static_cast<float>(ui.pointer_x);
  const float y = static_cast<float>(ui.pointer_y);
  std::optional<QuickBarDropDownDrop> into_list;
  if (drag.started) {
    update_file_drop_marks(ui, area);
    const auto width = static_cast<float>(area.window_width);
    // Tested while the drop-down is still open; the reset below takes away the list this looks at.
    into_list = quick_bar_dropdown_drop_at(ui.quick_bar, window_quick_bar_layout(ui, width), width, x, y);
    ui.quick_bar.dropdown.reset();  // opened only to show where the files would go
  }
  DragCompanions& companions = ui.pointer.companions;
  // The drag state is emptied before the first return, so a press that never became a drag is
  // cleared up too and the next drag finds no old paths or marks.
  std::vector<std::string> paths = std::exchange(companions.dragged_paths, {});
  const DragCompanions marks{.band_base_selection = {},
                             .dragged_paths = {},
                             .sidebar_tag_drop = std::exchange(companions.sidebar_tag_drop, std::nullopt),
                             .sidebar_pin_drop = std::exchange(companions.sidebar_pin_drop, PinDropMark{}),
                             .quick_bar_pin_drop = std::exchange(companions.quick_bar_pin_drop, PinDropMark{}),
                             .bookmark_drop_slot = {},
                             .section_drop_slot = {}};
  const bool had_label = take_drag_label(ui);
  // A started drag asks for a repaint even without paths; a press that did not start one does so
  // only when a label was taken down.
  if (!drag.started || paths.empty()) return drag.started || had_label;
  DropTargetResult target = std::unexpected(DropRefusal::NoPane);
  if (into_list) {
    // The list hangs over the panes: what lies under it never gets the files.
    if (!into_list->folder) {
      pin_paths_as_bookmarks(ui, paths, into_list->bookmark_folder);
      return true;
    }
    const std::string from = source_folder(ui, drag);
    // An unknown source gives an empty span, which check_drop_target treats as no source. The
    // default DropPlace is passed because the folder was found in the list, not at a place in a
    // pane.
    target = check_drop_target(*into_list->folder, drag.pane_id, DropPlace{}, std::span(&from, from.empty() ? 0 : 1),
                               paths);
  } else {
    if (drop_on_mark(ui, ctx, paths, marks)) return true;
    if (drop_on_preview(ui, paths, area)) return true;
    const DragSource source = PaneTabSource{
        .pane_id = drag.pane_id, .tab_index = drag.tab_index, .column_index = drag.column, .column = drag.source == 1};
    target = drop_target_at(ui, source, paths, area, x, y);
  }
  // A refused drop does nothing more, but the marks and the label still have to be painted away.
  if (!target) return true;
  // Handed over before the folder and paths are moved into a pending drop below. It is therefore
  // given even when the menu is later answered with Cancel.
  if (keep_refresh) keep_refresh(drop_refresh_record(target->folder, source_folder(ui, drag), paths));
  const DropAction action = file_drag_action(drag.command);
  if (action == DropAction::Ask) {
    // A drop still waiting for its answer gives way to the new one.
    cancel_pending_drop(ui, "a new drop");
    ask_drop_confirmation(ui, PendingDrop{.items = std::move(paths), .target = std::move(*target), .staging_folder = {}},
                          x, y, false);
    return true;
  }
  if (start) {
    // Only Move cuts. The nullopt stands for the staging folder, which files dragged from a pane
    // do not have.
    start(ops::PasteRequest{.destination = target->folder,
                            .items = {paths.begin(), paths.end()},
                            .cut = action == DropAction::Move,
                            .as_copy = false,
                            .conflict_policy = store::conflict_policy(),
                            .selection_token = await_paste(ui)},
          std::nullopt);
  }
  return true;
}

}  // namespace quorin::ui
