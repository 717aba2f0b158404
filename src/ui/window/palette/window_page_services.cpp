/*
 * Carries out a settings page's requests on the window's own state, fonts and tabs. Opening a page
 * or the folder picker goes straight to the matching opener, while quitting is only left as a flag
 * on the UI state.
 */
#include "ui/window/palette/window_page_services.h"

#include "ui/overlays/palette/pages/page_table.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/window/actions/folder_picker_actions.h"
#include "ui/window/palette/apply_setting.h"
#include "ui/window/palette/palette_openers.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

PaletteState& WindowPageServices::palette() { return palette_of(ui_.palette_state); }

ToastList& WindowPageServices::toasts() { return ui_.toasts; }

WindowColumnSets WindowPageServices::column_sets() { return WindowColumnSets{ui_.window_columns, ui_.pane_root}; }

void WindowPageServices::open_page(SettingsPage page) { open_palette_page(ui_, fonts_, tabs_, page); }

void WindowPageServices::pick_folder(FolderPickerPurpose purpose, std::optional<std::string> start) {
  open_folder_picker(ui_, fonts_, tabs_, purpose, std::move(start));
}

std::function<void()> WindowPageServices::waker() {
  // The closure copies ui_.wake instead of holding this object, which may be a local that ends
  // before the closure runs.
  return [wake = ui_.wake] {
    if (wake && *wake) (*wake)();
  };
}

void WindowPageServices::request_quit() { ui_.request_quit = true; }

void WindowPageServices::open_externally(const std::string& target) {
  // Without an opener of its own, this falls back to the platform default; a failure it returns is
  // dropped.
  const ExternalOpener open = opener_ ? opener_ : default_palette_services(fonts_, tabs_).open_default_app;
  if (open) (void)open(target);
}

void WindowPageServices::open_page_at(SettingsPage page, std::uint8_t row) {
  open_palette_page(ui_, fonts_, tabs_, page, row);
}

}  // namespace quorin::ui
