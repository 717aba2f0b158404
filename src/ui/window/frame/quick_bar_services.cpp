/*
 * Connects the quick bar to one window and the program's stores: it reports revisions, rebuilds
 * the bar, and carries out its navigation and commands against the window's focused pane. The
 * methods hold no results of their own and read the current state on each call.
 */
#include "app/frame/quick_bar_frame.h"

#include <filesystem>
#include <system_error>

#include "ops/commands/command_start.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/quickbar/quick_bar.h"
#include "store/settings/settings_signals.h"
#include "text/shape_text.h"
#include "ui/window/actions/action_table.h"
#include "ui/window/actions/run_custom_command.h"
#include "ui/window/actions/selection_paths.h"
#include "ui/views/panes/pane.h"
#include "ui/views/panes/pane_tree.h"
#include "ui/chrome/quickbar/quick_bar_cell.h"
#include "ui/chrome/quickbar/quick_bar_dropdown_follow.h"
#include "ui/chrome/quickbar/quick_bar_rebuild.h"
#include "ui/chrome/tabs/open_tabs.h"

namespace quorin::app {

// Three separate counters, so a change to the items, the bookmarks or the settings shows up on its
// own.
ui::QuickBarRevisions WindowQuickBarServices::current_revisions() const {
  return ui::QuickBarRevisions{.items = store::quick_bar_settings().revision,
                               .bookmarks = store::bookmarks_revision(),
                               .settings = store::settings_generation()};
}

void WindowQuickBarServices::rebuild(ui::QuickBar& bar) { ui::rebuild_quick_bar(bar, app_.fonts, current_revisions()); }

std::vector<ui::QuickBarDropDownEntry> WindowQuickBarServices::folder_entries(std::uint32_t folder_id) {
  // The shaper borrows the program's fonts by reference, so it must not outlive them.
  const fs::LabelShaper shape = [&fonts = app_.fonts](std::string_view text) {
    return std::make_shared<const text::TextLayout>(text::shape_ui_label(fonts, text));
  };
  return ui::quick_bar_dropdown_entries(window_.ui.shared_labels.cache, folder_id, shape);
}

void WindowQuickBarServices::navigate_in_place(std::string_view path) {
  ui::UiState& ui = window_.ui;
  // Opens in the focused pane's present tab instead of adding one.
  ui::open_path_in_pane(window_panes(ui), app_.tab_context, ui.focused_pane_id, path, ui::TabOpenMode::InPlace);
}

void WindowQuickBarServices::run_command(std::string_view id, const ops::CommandContext& context) {
  ui::run_custom_command(window_.ui, id, context, ops::system_command_starter());
}

ui::FocusedSelection WindowQuickBarServices::focused_selection() const {
  ui::FocusedSelection selection;
  selection.items = ui::selected_real_paths(window_.ui);
  for (const std::string& path : selection.items) {
    std::error_code ec;
    // The error-code overload does not throw on a failed lookup; such a path stays among the items
    // but is not counted as a folder. Two folders and one vanished path give three items and a
    // folder count of 2.
    if (std::filesystem::is_directory(path, ec)) ++selection.folder_count;
  }
  // Without a focused folder the location is an empty string.
  selection.location = ui::focused_folder_path(window_.ui).value_or(std::string{});
  return selection;
}

std::uint64_t quick_bar_enable_word(const ui::UiState& ui) { return ui::enabled_actions(ui); }

}  // namespace quorin::app
