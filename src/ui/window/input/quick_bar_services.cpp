/*
 * Answers the quick bar's requests from the shared stores and the window's state, and passes its
 * navigation and commands on to the window's own functions. The window state, fonts and tab
 * context are held by reference, so they must outlive the services object.
 */
#include "ui/window/input/quick_bar_services.h"

#include <filesystem>
#include <system_error>

#include "ops/commands/command_start.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/quickbar/quick_bar.h"
#include "store/settings/settings_signals.h"
#include "text/shape_text.h"
#include "ui/chrome/quickbar/quick_bar_dropdown_follow.h"
#include "ui/chrome/quickbar/quick_bar_rebuild.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/window/actions/run_custom_command.h"
#include "ui/window/actions/selection_paths.h"

namespace quorin::ui {

// Gathers the three counters in one value, which rebuild hands over together with the fonts.
QuickBarRevisions WindowQuickBarServices::current_revisions() const {
  return QuickBarRevisions{.items = store::quick_bar_settings().revision,
                           .bookmarks = store::bookmarks_revision(),
                           .settings = store::settings_generation()};
}

void WindowQuickBarServices::rebuild(QuickBar& bar) { rebuild_quick_bar(bar, fonts_, current_revisions()); }

std::vector<QuickBarDropDownEntry> WindowQuickBarServices::folder_entries(std::uint32_t folder_id) {
  // Borrows the font context by reference and returns each shaped label as a shared, unchangeable
  // layout.
  const LabelShaper shape = [&fonts = fonts_](std::string_view text) {
    return std::make_shared<const text::TextLayout>(text::shape_ui_label(fonts, text));
  };
  return quick_bar_dropdown_entries(ui_.shared_labels.cache, folder_id, shape);
}

void WindowQuickBarServices::navigate_in_place(std::string_view path) {
  open_path_in_pane(window_panes(ui_), tabs_, ui_.focused_pane_id, path, TabOpenMode::InPlace);
}

void WindowQuickBarServices::run_command(std::string_view id, const ops::CommandContext& context) {
  run_custom_command(ui_, id, context, ops::system_command_starter());
}

FocusedSelection WindowQuickBarServices::focused_selection() const {
  FocusedSelection selection;
  selection.items = selected_real_paths(ui_);
  for (const std::string& path : selection.items) {
    // With an error code the check does not throw: a path that has vanished stays in items but is
    // not counted, so two folders and one missing file give a folder_count of 2.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) ++selection.folder_count;
  }
  selection.location = focused_folder_path(ui_).value_or(std::string{});
  return selection;
}

}  // namespace quorin::ui
