/*
 * Routes a choice in the Layouts menus to the command that carries it out, and holds the commands
 * that store the window's scene or a copy of a layout without replacing the panes. Those change
 * the library first and bring the row, id or name out of the change; then they mark the library
 * for writing, update the sidebar and record the activity. Revisions are not compared here: a path
 * that changed nothing returns before the mark.
 */
#include "ui/window/saved_layouts/layout_menu_actions.h"

#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "fs/locations/location.h"
#include "i18n/text_lookup.h"
#include "store/layouts/blank_tab_record.h"
#include "store/layouts/layout_entry_label.h"
#include "store/layouts/layout_names.h"
#include "store/layouts/layout_undo_slot.h"
#include "store/layouts/shared_layouts.h"
#include "ui/chrome/sidebar/inline_editors.h"
#include "ui/chrome/sidebar/layout_activity.h"
#include "ui/chrome/sidebar/model_rows.h"
#include "ui/window/saved_layouts/rename_layout_row.h"
#include "ui/overlays/toasts/toast.h"
#include "ui/window/saved_layouts/active_layout.h"
#include "ui/window/saved_layouts/layout_commands.h"
#include "ui/window/state/ui_state_snapshot.h"

namespace quorin::ui {

namespace {

// A new row's name in its freshly opened rename field.
void rename_new_row(UiState& ui, std::size_t row, const std::string& name, text::FontContext& fonts) {
  // The rows are rebuilt first so that `row`, a position in the changed library, has a sidebar row
  // to hold the field.
  rebuild_layout_rows(*ui.sidebar, fonts, ui.active_layout);
  open_layout_rename_input(*ui.sidebar, row, name, fonts);
}

}  // namespace

void save_window_as_layout(UiState& ui, text::FontContext& fonts) {
  store::WindowSnapshot snapshot = window_snapshot(ui);
  const auto [row, id, name] = store::change_layouts([&](store::LayoutLibrary& library) {
    std::string fresh = store::default_layout_name(library.entries);
    // The snapshot can be moved in: the window already shows this scene, so no panes are built
    // from it afterwards.
    const std::size_t at = store::add_layout(library, fresh, std::move(snapshot));
    return std::tuple{at, library.entries[at].id, std::move(fresh)};
  });
  store::mark_layouts_dirty();
  // Set before rename_new_row, whose rebuild reads the active id.
  set_active_layout(ui, id);
  rename_new_row(ui, row, name, fonts);
  record_layout_activity(store::ActivityKind::lay_save, name);
}

void save_window_into_layout(UiState& ui, std::size_t index, text::FontContext& fonts) {
  // Carries the verdict out of the library change, so that toasts, rows and activity are dealt
  // with after it has ended.
  enum class Outcome : std::uint8_t { Nothing, Locked, Saved };
  store::WindowSnapshot snapshot = window_snapshot(ui);
  std::uint64_t id = 0;
  std::string name;
  std::optional<store::WindowSnapshot> replaced;
  const Outcome outcome = store::change_layouts([&](store::LayoutLibrary& library) {
    if (index >= library.entries.size() || library.entries[index].unnamed) return Outcome::Nothing;
    store::LayoutEntry& entry = library.entries[index];
    if (entry.locked) return Outcome::Locked;
    id = entry.id;
    name = store::layout_entry_label(entry);
    // Copied before the store call below overwrites it; this is the snapshot an Undo puts back.
    replaced = entry.snapshot;
    store::store_layout_snapshot(library, id, std::move(snapshot));
    return Outcome::Saved;
  });
  if (outcome == Outcome::Locked) {
    push_toast(ui.toasts, ToastKind::Neutral, std::string(i18n::tr(i18n::TextId::toast_layout_save_into_locked)));
  }
  if (outcome != Outcome::Saved) return;
  store::mark_layouts_dirty();
  // `replaced` is filled on the path that returns Saved, and the other outcomes have returned by
  // now, so it holds a value here.
  store::park_replaced_layout(id, std::move(*replaced));
  rebuild_layout_rows(*ui.sidebar, fonts, ui.active_layout);
  // Saving into the layout the window shows is recorded as a different activity from saving into
  // some other layout.
  record_layout_activity(ui.active_layout == id ? store::ActivityKind::lay_back : store::ActivityKind::lay_into, name);
}

void duplicate_layout(UiState& ui, std::size_t index, text::FontContext& fonts) {
  const auto copied = store::change_layouts([&](store::LayoutLibrary& library) -> std::optional<std::pair<std::size_t, std::string>> {
    if (index >= library.entries.size()) return std::nullopt;
    const store::LayoutEntry& source = library.entries[index];
    const std::string base = store::normalize_layout_name(source.name);
    // A name that normalizes to nothing cannot serve as a base, so the copy then gets a default
    // name, as a newly saved window does.
    std::string name = base.empty() ? store::default_layout_name(library.entries)
                                    : store::unique_layout_name(library.entries, base);
    // The id is raised before use: with next_id at 7 the copy gets 8 and next_id stays at 8. The
    // copy is complete before the insert, which may reallocate the entries and leave `source`
    // dangling. It starts unlocked even when its source is locked.
    store::LayoutEntry copy{.name = name, .snapshot = source.snapshot, .id = ++library.next_id, .unnamed = false,
                            .locked = false};
    // A named layout at index 3 gets its copy at 4. For the unnamed slot at 3 the copy goes to 3
    // and pushes the slot to 4.
    const std::size_t at = source.unnamed ? index : index + 1;
    library.entries.insert(library.entries.begin() + static_cast<std::ptrdiff_t>(at), std::move(copy));
    ++library.revision;
    return std::pair{at, std::move(name)};
  });
  if (!copied) return;
  store::mark_layouts_dirty();
  rename_new_row(ui, copied->first, copied->second, fonts);
  record_layout_activity(store::ActivityKind::lay_dup, copied->second);
}

void run_layout_menu_action(UiState& ui, LayoutMenuAction action, std::size_t row, const TabContext& tabs,
                            text::FontContext& fonts) {
  // The results of the commands are dropped: one that finds nothing to do, such as a load of a row
  // past the layouts, ends without further effect here.
  switch (action) {
    case LayoutMenuAction::SaveCurrentAs: save_window_as_layout(ui, fonts); break;
    case LayoutMenuAction::NewBlank: {
      const std::string name =
          store::read_layouts([](const store::LayoutLibrary& library) { return store::default_layout_name(library.entries); });
      create_layout(ui, name, store::one_tab_snapshot(fs::welcome_location()), tabs, fonts);
      break;
    }
    // The template dialog opens from the sidebar's press, which holds the
    // window's pane folders for it.
    case LayoutMenuAction::NewFromTemplate: break;
    case LayoutMenuAction::Load: switch_to_layout(ui, row, tabs, fonts); break;
    case LayoutMenuAction::Reload: reload_layout(ui, row, tabs, fonts); break;
    case LayoutMenuAction::SaveInto: save_window_into_layout(ui, row, fonts); break;
    case LayoutMenuAction::Duplicate: duplicate_layout(ui, row, fonts); break;
    case LayoutMenuAction::Rename: rename_layout_row(*ui.sidebar, row, fonts); break;
    case LayoutMenuAction::Lock: toggle_layout_lock(ui, row, fonts); break;
    case LayoutMenuAction::Delete: delete_layout(ui, row, fonts); break;
  }
}

}  // namespace quorin::ui
