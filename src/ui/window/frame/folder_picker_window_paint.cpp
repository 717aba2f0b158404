/*
 * Paints the folder picker in two stages on the overlay layer. The dialog is drawn first and hands
 * back the slot it leaves for the folder view; the picker's own pane is then drawn into that slot,
 * with its scrollbars on top. When the dialog returns no slot, the view is skipped.
 */
#include "ui/window/frame/folder_picker_window_paint.h"

#include <optional>

#include "gpu/draw_list.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/chrome/pane_paint/file_view_pane.h"
#include "ui/overlays/picker/folder_picker_paint.h"
#include "ui/views/pane_view/pane_view_scrollbars.h"
#include "ui/window/frame/window_view_paint_facts.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

void draw_embedded_view(const UiState& ui, const PreviewLookup& previews, const OverlayCanvas& c, const Rect& slot) {
  if (!ui.picker) return;
  const Pane& pane = ui.picker->pane;
  const PaneRect rect{pane.id, slot};
  // Each push needs its pop below; one left open would go on clipping what the layer paints
  // afterwards.
  const auto clip_to_slot = [&] {
    gpu::push_clip_rect(c.layers, kOverlayLayer, slot.x, slot.y, slot.width, slot.height);
  };
  clip_to_slot();
  draw_file_view_pane(view_paint_facts(ui, pane, previews), c.layers, kOverlayLayer, pane, rect, pane_header_metrics(0), c.pixel_size, nullptr);
  gpu::pop_clip(c.layers, kOverlayLayer);
  clip_to_slot();
  draw_view_scrollbars({ui.pointer.capture, ui.hovered_scrollbar}, c.list(), pane, rect);
  gpu::pop_clip(c.layers, kOverlayLayer);
}

}  // namespace

void draw_folder_picker(const UiState& ui, const PreviewLookup& previews, const OverlayCanvas& c) {
  // The dialog can be drawn while there is no view, so the pane may be null here.
  const Pane* view_pane = ui.picker ? &ui.picker->pane : nullptr;
  if (const std::optional<Rect> slot = draw_folder_picker_dialog(ui.folder_picker, view_pane, ui.frame.icons, c)) {
    draw_embedded_view(ui, previews, c, *slot);
  }
}

}  // namespace quorin::ui
