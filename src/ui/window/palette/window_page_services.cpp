#include "ui/window/palette/window_page_services.h"

#include "ui/overlays/palette/pages/page_table.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/kit/paint/relayout_requests.h"
#include "ui/window/actions/folder_picker_actions.h"
#include "ui/window/frame/window_relayout.h"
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

void WindowPageServices::relayout_texts(float factor) {
  relayout_all_texts(ui_, fonts_, tabs_, factor);
  request_relayout_elsewhere(ui_.frame.relayout_elsewhere, RelayoutKind::Texts, factor);
}

}  // namespace quorin::ui
