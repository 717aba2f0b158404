#include "ui/window/drag/drag_cancel.h"

#include <utility>

#include "ui/views/gallery/side_chooser_drag.h"

namespace quorin::ui {

namespace {

void restore_band_selection(UiState& ui, const capture::RubberBand& band) {
  if (!band.started) return;
  Pane* pane = find_pane_cached(ui, band.pane_id);
  if (pane == nullptr || pane->tabs.empty()) return;
  Tab& tab = active_tab(*pane);
  tab.selection.clear();
  for (const std::string& path : ui.pointer.companions.band_base_selection) tab.selection.insert(path);
}

// A chooser drag ends with its region where it was.
void end_chooser_press(UiState& ui, const capture::GallerySideChooser& press) {
  Pane* pane = find_pane_cached(ui, press.pane_id);
  if (pane != nullptr && !pane->tabs.empty()) end_chooser_drag(active_tab(*pane));
}

}  // namespace

void drop_pending_release_actions(UiState& ui, std::uint32_t pane_id) {
  PointerState& p = ui.pointer;
  p.pending_single_click_open.reset();
  p.pending_column_open.reset();
  p.pending_open.reset();
  p.blank_press_record = BlankPressRecord{};
  p.row_click_records.erase(pane_id);
}

bool cancel_drag(UiState& ui) {
  PointerState& p = ui.pointer;
  p.pending_single_click_open.reset();
  p.blank_press_record = BlankPressRecord{};
  p.pending_column_open.reset();
  p.pending_open.reset();
  const DragCapture taken = std::exchange(p.capture, DragCapture{});
  p.companions.bookmark_drop_slot.reset();
  p.companions.section_drop_slot.reset();
  if (const auto* band = std::get_if<capture::RubberBand>(&taken)) {
    restore_band_selection(ui, *band);
    p.companions.band_base_selection.clear();
  } else if (std::holds_alternative<capture::FileDrag>(taken)) {
    p.companions.dragged_paths.clear();
    p.companions.sidebar_tag_drop.reset();
    p.companions.sidebar_pin_drop = PinDropMark{};
    p.companions.quick_bar_pin_drop = PinDropMark{};
    take_drag_label(ui);
  } else if (const auto* chooser = std::get_if<capture::GallerySideChooser>(&taken)) {
    end_chooser_press(ui, *chooser);
  }
  // A started column move keeps the order reached so far, and a quick-bar
  // item glides back to its slot; both are finished by their own drag code.
  return capture_active(taken);
}

}  // namespace quorin::ui
