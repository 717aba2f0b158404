/*
 * Passes each settings change to the function of the same name in fs, run inside
 * with_view_following so that the view is brought along with the model. The toggles and the
 * forward step go through the setters here and so get the same treatment. The fs:: prefix inside
 * the lambdas matters: without it the call would find the wrapper itself.
 */
#include "ui/views/file_view/tab_view_settings.h"

#include "fs/tabs/view_mode_switch.h"
#include "fs/tabs/view_settings.h"
#include "ui/views/file_view/follow_model_changes.h"

namespace quorin::ui {

void switch_view_mode(Tab& tab, fs::ViewMode mode) {
  with_view_following(tab, [&] { fs::switch_view_mode(tab, mode); });
}

void set_zoom_percent(Tab& tab, std::size_t slot, std::uint16_t percent) {
  with_view_following(tab, [&] { fs::set_zoom_percent(tab, slot, percent); });
}

void set_group_by(Tab& tab, fs::GroupBy group_by, const base::Clock& clock) {
  with_view_following(tab, [&] { fs::set_group_by(tab, group_by, clock); });
}

void cycle_placement(Tab& tab, int step, const base::Clock& clock) {
  with_view_following(tab, [&] { fs::cycle_placement(tab, step, clock); });
}

// Takes the default clock of cycle_placement, the system clock.
void cycle_placement_forward(Tab& tab) { cycle_placement(tab, 1); }

bool set_show_folders(Tab& tab, bool on, const base::Clock& clock) {
  return with_view_following(tab, [&] { return fs::set_show_folders(tab, on, clock); });
}

bool set_show_files(Tab& tab, bool on, const base::Clock& clock) {
  return with_view_following(tab, [&] { return fs::set_show_files(tab, on, clock); });
}

// The new value is worked out from the flag before the change starts; the result is the setter's,
// passed through.
bool toggle_show_folders(Tab& tab) { return set_show_folders(tab, !tab.show_folders); }

bool toggle_show_files(Tab& tab) { return set_show_files(tab, !tab.show_files); }

void apply_folder_view(Tab& tab, const fs::FolderView& view, const base::Clock& clock) {
  with_view_following(tab, [&] { fs::apply_folder_view(tab, view, clock); });
}

void reapply_folder_view(Tab& tab, const base::Clock& clock) {
  with_view_following(tab, [&] { fs::reapply_folder_view(tab, clock); });
}

}  // namespace quorin::ui
