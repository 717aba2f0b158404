#include "ui/window/input/pane_preview_window_press.h"

#include "ui/views/preview/pane_preview_press.h"
#include "ui/window/frame/tab_media_frame.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

PreviewPress press_pane_preview(UiState& ui, PreviewFrameMemory& memory, Pane& pane, const Rect& pane_rect, float x,
                                float y) {
  if (pane.tabs.empty()) return PreviewPress::NotHandled;
  const WindowPreviewLookup previews(ui.preview);
  const PreviewPressWindow window{
      .capture = ui.pointer.capture, .labels = ui.shared_labels, .previews = previews, .memory = memory};
  return press_preview_panel_of(window, pane, shown_preview_item(ui, active_tab(pane)), pane_rect, x, y);
}

}  // namespace quorin::ui
