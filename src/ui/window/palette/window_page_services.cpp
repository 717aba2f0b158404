#include "ui/window/palette/window_page_services.h"

#include "ui/overlays/palette/pages/page_table.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/window/actions/folder_picker_actions.h"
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

std::optional<store::MenuKind> WindowPageServices::loading_context_menu() {
  if (!ui_.context_menu.open || !ui_.context_menu.loading) return std::nullopt;
  return ui_.context_menu.kind;
}

}  // namespace quorin::ui
