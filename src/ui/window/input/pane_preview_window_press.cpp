/*
 * Gathers the window state a preview panel needs for a press, then leaves the hit test and the
 * action to press_preview_panel_of.
 */
#include "ui/window/input/pane_preview_window_press.h"

#include "ui/views/info_panel/pane_preview_press.h"
#include "ui/window/walks/tab_media_frame.h"
#include "ui/window/state/double_click.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

PreviewPress press_pane_preview(UiState& ui, PreviewFrameMemory& memory, Pane& pane, const Rect& pane_rect, float x,
                                float y) {
  if (pane.tabs.empty()) return PreviewPress::NotHandled;
  const WindowPreviewLookup previews(ui.preview);
  PointerState& p = ui.pointer;
  const std::uint32_t pane_id = pane.id;
  // The sheet bar and the find bar are handed over only when they belong to this pane, otherwise
  // as null, so a press here cannot reach another pane's bar. The click counter holds `p` by
  // reference and is built for this one call.
  const PreviewPressWindow window{
      .capture = p.capture,
      .labels = ui.shared_labels,
      .previews = previews,
      .memory = memory,
      .shift = p.press_shift,
      .count_text_click = [&p, pane_id](const TextPosition& at) {
        return count_text_click(p.text_click_record, pane_id, at.line, at.byte, p.timing.now(),
                                p.timing.double_click_interval());
      },
      .sheet_bar = ui.sheet_bar && ui.sheet_bar->pane_id == pane_id ? &*ui.sheet_bar : nullptr,
      .find = ui.find_bar && ui.find_bar->pane_id == pane_id ? &*ui.find_bar : nullptr};
  return press_preview_panel_of(window, pane, shown_preview_item(ui, active_tab(pane)), pane_rect, x, y);
}

}  // namespace quorin::ui
