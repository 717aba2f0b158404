#include "ui/window/frame/window_view_paint_facts.h"

#include "ui/views/rename/batch_rename_ops.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

ViewPaintFacts view_paint_facts(const UiState& ui, const Pane& pane) {
  const bool focused = ui.focused_pane_id == pane.id;
  return ViewPaintFacts{.focused = focused,
                        .labels = ui.shared_labels,
                        .icons = ui.frame.icons,
                        .cut_contains = ui.frame.cut_contains,
                        .now = ui.frame.now,
                        .utc_offset = ui.frame.utc_offset,
                        .rename = focused && ui.inline_rename ? &*ui.inline_rename : nullptr,
                        .batch = batch_rename_on(ui.batch_rename, pane),
                        .previews = ui.preview,
                        .capture = ui.pointer.capture,
                        .terminal_restart_hover = ui.hover.terminal_restart,
                        .pointer_x = static_cast<float>(ui.pointer_x),
                        .pointer_y = static_cast<float>(ui.pointer_y),
                        .folder_images = &ui.folder_images};
}

}  // namespace quorin::ui
