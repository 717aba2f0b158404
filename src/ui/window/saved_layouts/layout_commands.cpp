/*
 * Changes the saved layouts and the window in two stages. A command first reads or edits the
 * library inside a store callback and carries copies out, then updates the window from those
 * copies: active id, panes, sidebar rows, activity. The window's scene is captured before the
 * library changes, because replacing the panes destroys it. The library's revision tells whether a
 * write is due, so edits made directly here have to raise it themselves. The active id has to be
 * set before the rows are rebuilt, as the rows are built from it.
 */
#include "ui/window/saved_layouts/layout_commands.h"

#include <optional>
#include <string>
#include <utility>

#include "fs/locations/location_token.h"
#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "store/layouts/layout_entry_label.h"
#include "store/layouts/layout_undo_slot.h"
#include "store/layouts/scene_left.h"
#include "store/layouts/shared_layouts.h"
#include "ui/chrome/sidebar/inline_editors.h"
#include "ui/chrome/sidebar/layout_activity.h"
#include "ui/chrome/sidebar/model_rows.h"
#include "ui/overlays/toasts/toast.h"
#include "ui/window/saved_layouts/active_layout.h"
#include "ui/window/saved_layouts/window_scene.h"
#include "ui/window/state/ui_state_snapshot.h"

namespace quorin::ui {

namespace {

using store::ActivityKind;

// A change under the library's lock; the library is marked for writing
// when its revision moved.
template <typename Change>
auto change_and_mark(Change&& change) {
  bool moved = false;
  auto result = store::change_layouts([&](store::LayoutLibrary& library) {
    const std::uint64_t before = library.revision;
    auto out = change(library);
    moved = library.revision != before;
    return out;
  });
  // The revision decides, not the result: a change that gives up halfway with an empty result is
  // still written if it had already moved the revision.
  if (moved) store::mark_layouts_dirty();
  return result;
}

void rebuild_rows(UiState& ui, text::FontContext& fonts) { rebuild_layout_rows(*ui.sidebar, fonts, ui.active_layout); }

// The activity of keeping the scene left; a layout written back keeps what
// it replaced for its Undo.
void record_scene_left(std::optional<store::SceneLeftNote> note) {
  if (!note) return;
  // Parked before the activity is recorded, so that the snapshot is already in the slot when an
  // Undo is offered.
  if (note->replaced) store::park_replaced_layout(note->replaced->first, std::move(note->replaced->second));
  record_layout_activity(note->kind, note->name);
}

// A toast with this very text replaces its older twins.
void show_single_toast(ToastList& toasts, std::string message) {
  std::erase_if(toasts.toasts, [&](const Toast& t) { return t.message == message; });
  push_toast(toasts, ToastKind::Neutral, std::move(message));
}

// What a switch or reload needs after the library change has ended: copies, so that building the
// panes holds no pointer into the entries. `left` stays empty for a reload.
struct SwitchTarget {
  std::string name;
  store::WindowSnapshot snapshot;
  std::optional<store::SceneLeftNote> left;
};

}  // namespace

bool switch_to_layout(UiState& ui, std::size_t index, const TabContext& tabs, text::FontContext& fonts) {
  // The index is turned into an id at once; the later library calls go by the id, which still
  // names the same layout if entries have moved in between.
  const auto target = store::layout_id_at(index);
  if (!target) return false;
  if (ui.active_layout == *target) {
    const std::string name = store::read_layouts([&](const store::LayoutLibrary& library) {
      const store::LayoutEntry* entry = store::find_layout_entry(library.entries, *target);
      return entry != nullptr ? std::string(store::layout_entry_label(*entry)) : std::string();
    });
    show_single_toast(ui.toasts, i18n::fill_placeholder(i18n::tr(i18n::TextId::toast_layout_already_active), "name", name));
    return true;
  }
  const store::WindowSnapshot scene = window_snapshot(ui);
  std::optional<SwitchTarget> taken = change_and_mark([&](store::LayoutLibrary& library) -> std::optional<SwitchTarget> {
    const store::LayoutEntry* entry = store::find_layout_entry(library.entries, *target);
    if (entry == nullptr) return std::nullopt;
    // A copy, because keep_scene_left reads the next snapshot while it may be moving the entries
    // that `entry` points into.
    const store::WindowSnapshot next = entry->snapshot;
    const store::SceneLeaving leaving{.active = ui.active_layout, .next = &next, .to_unnamed_slot = entry->unnamed};
    std::optional<store::SceneLeftNote> left = store::keep_scene_left(library, scene, leaving, fs::kSnapshotCodec);
    // Keeping the scene may have moved entries; the target is found anew.
    entry = store::find_layout_entry(library.entries, *target);
    // With the target gone the result is empty, and the command returns false before it touches
    // the window's panes or active id.
    if (entry == nullptr) return std::nullopt;
    return SwitchTarget{std::string(store::layout_entry_label(*entry)), entry->snapshot, std::move(left)};
  });
  if (!taken) return false;
  // From here on the library change is over and the window follows: the id first, since
  // rebuild_rows reads it, then the panes, then the rows.
  set_active_layout(ui, *target);
  replace_window_scene(ui, tabs, taken->snapshot);
  rebuild_rows(ui, fonts);
  // The scene left is recorded ahead of the switch, so the activities stand in the order in which
  // things happened.
  record_scene_left(std::move(taken->left));
  record_layout_activity(ActivityKind::lay_switch, taken->name);
  return true;
}

bool reload_layout(UiState& ui, std::size_t index, const TabContext& tabs, text::FontContext& fonts) {
  const auto target = store::layout_id_at(index);
  if (!target || ui.active_layout != *target) return false;
  const store::WindowSnapshot scene = window_snapshot(ui);
  std::optional<SwitchTarget> taken = change_and_mark([&](store::LayoutLibrary& library) -> std::optional<SwitchTarget> {
    const store::LayoutEntry* entry = store::find_layout_entry(library.entries, *target);
    // Equal snapshots end the command here, before the unnamed slot is overwritten with a scene
    // that is no different from the saved one.
    if (entry == nullptr || store::snapshots_equal(entry->snapshot, scene, fs::kSnapshotCodec)) return std::nullopt;
    // The label and snapshot are copied before store_unnamed_snapshot changes the library, after
    // which `entry` may no longer point at this layout.
    SwitchTarget out{std::string(store::layout_entry_label(*entry)), entry->snapshot, std::nullopt};
    store::store_unnamed_snapshot(library, scene);
    return out;
  });
  if (!taken) return false;
  replace_window_scene(ui, tabs, taken->snapshot);
  rebuild_rows(ui, fonts);
  record_layout_activity(ActivityKind::lay_reload, taken->name);
  return true;
}

void create_layout(UiState& ui, std::string_view name, store::WindowSnapshot snapshot, const TabContext& tabs,
                   text::FontContext& fonts) {
  const store::WindowSnapshot scene = window_snapshot(ui);
  const auto [row, id] = change_and_mark([&](store::LayoutLibrary& library) {
    const store::SceneLeaving leaving{.active = ui.active_layout, .next = &snapshot, .to_unnamed_slot = false};
    store::keep_scene_left(library, scene, leaving, fs::kSnapshotCodec);
    // The snapshot is passed without a move, because the panes are built from it further down.
    const std::size_t at = store::add_layout(library, name, snapshot);
    // The id is read inside the same change, while `at` is sure to name the new entry.
    return std::pair{at, library.entries[at].id};
  });
  set_active_layout(ui, id);
  replace_window_scene(ui, tabs, snapshot);
  rebuild_rows(ui, fonts);
  // Comes after the rebuild, since `row` is the new layout's position and the sidebar has no row
  // for it until then.
  open_layout_rename_input(*ui.sidebar, row, store::normalize_layout_name(name), fonts);
}

bool delete_layout(UiState& ui, std::size_t index, text::FontContext& fonts) {
  // Three answers in one value: none for an index past the end, otherwise whether the layout is
  // locked.
  const auto locked = store::read_layouts([&](const store::LayoutLibrary& library) -> std::optional<bool> {
    if (index >= library.entries.size()) return std::nullopt;
    return library.entries[index].locked;
  });
  if (!locked) return false;
  if (*locked) {
    push_toast(ui.toasts, ToastKind::Neutral, std::string(i18n::tr(i18n::TextId::toast_layout_delete_locked)));
    // True although nothing was deleted: the refusal was shown, so the request counts as handled.
    return true;
  }
  const auto removed = change_and_mark([&](store::LayoutLibrary& library) -> std::optional<store::LayoutEntry> {
    // Tested again because the library was released after the read above, and the entry at this
    // index may have changed or gone since.
    if (index >= library.entries.size() || library.entries[index].locked) return std::nullopt;
    // Moved out before the erase, as its id and label are still needed for the active check and
    // the activity.
    store::LayoutEntry entry = std::move(library.entries[index]);
    library.entries.erase(library.entries.begin() + static_cast<std::ptrdiff_t>(index));
    ++library.revision;
    return entry;
  });
  if (!removed) return false;
  const bool was_active = ui.active_layout == removed->id;
  // The id must not outlive its layout; clearing it also marks the title for making anew.
  if (was_active) set_active_layout(ui, std::nullopt);
  rebuild_rows(ui, fonts);
  record_layout_activity(was_active ? ActivityKind::lay_del_active : ActivityKind::lay_del,
                         store::layout_entry_label(*removed));
  return true;
}

bool toggle_layout_lock(UiState& ui, std::size_t index, text::FontContext& fonts) {
  const auto toggled = change_and_mark([&](store::LayoutLibrary& library) -> std::optional<std::pair<bool, std::string>> {
    if (index >= library.entries.size() || library.entries[index].unnamed) return std::nullopt;
    store::LayoutEntry& entry = library.entries[index];
    entry.locked = !entry.locked;
    // Without the raised revision change_and_mark would take the library as unchanged and the new
    // lock state would not be marked for writing.
    ++library.revision;
    return std::pair{entry.locked, std::string(store::layout_entry_label(entry))};
  });
  if (!toggled) return false;
  rebuild_rows(ui, fonts);
  record_layout_activity(toggled->first ? ActivityKind::lay_lock : ActivityKind::lay_unlock, toggled->second);
  return true;
}

bool undo_layout_save(UiState& ui, text::FontContext& fonts) {
  auto parked = store::take_parked_layout();
  if (!parked) return false;
  const bool restored = change_and_mark([&](store::LayoutLibrary& library) {
    // Looked up by the parked id, not by position, because the layout may have moved since the
    // save. If it was deleted, the parked snapshot is dropped and nothing is recorded.
    const auto at = store::find_layout(library.entries, parked->first);
    if (!at) return false;
    library.entries[*at].snapshot = std::move(parked->second);
    ++library.revision;
    return true;
  });
  if (!restored) return false;
  rebuild_rows(ui, fonts);
  record_layout_activity(ActivityKind::lay_into_undo, {});
  return true;
}

}  // namespace quorin::ui
