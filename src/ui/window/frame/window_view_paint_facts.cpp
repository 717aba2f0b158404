#include "ui/window/frame/window_view_paint_facts.h"

#include "ui/views/rename/batch_rename_ops.h"
#include "ui/window/frame/tab_media_frame.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

namespace {

std::optional<std::string> tab_preview_item(const UiState& ui, const Pane& pane) {
  if (pane.tabs.empty() || !active_tab(pane).preview) return std::nullopt;
  return shown_preview_item(ui, active_tab(pane));
}

}  // namespace

ViewPaintFacts view_paint_facts(const UiState& ui, const Pane& pane, const PreviewLookup& previews) {
  const bool focused = ui.focused_pane_id == pane.id;
  return ViewPaintFacts{.focused = focused,
                        .labels = ui.shared_labels,
                        .icons = ui.frame.icons,
                        .cut_contains = ui.frame.cut_contains,
                        .now = ui.frame.now,
                        .utc_offset = ui.frame.utc_offset,
                        .rename = focused && ui.inline_rename ? &*ui.inline_rename : nullptr,
                        .batch = batch_rename_on(ui.batch_rename, pane),
                        .previews = previews,
                        .preview_memory = &ui.preview_memory,
                        .preview_item = tab_preview_item(ui, pane),
                        .capture = ui.pointer.capture,
                        .terminal_restart_hover = ui.hover.terminal_restart,
                        .pointer_x = static_cast<float>(ui.pointer_x),
                        .pointer_y = static_cast<float>(ui.pointer_y)};
}

}  // namespace quorin::ui
