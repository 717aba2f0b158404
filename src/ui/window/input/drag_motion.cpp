/*
 * Carries a held pointer drag forward by one move. The capture stored in the pointer state says
 * which drag is running; drag_update finds its kind, looks up the pane or split it names by id,
 * and hands the pointer position to that drag's own function. Panes are looked up and laid out
 * anew on each move, so a drag copes with a pane that has vanished since the press. The result
 * tells whether something changed that needs drawing.
 */
#include "ui/window/input/drag_motion.h"

#include <algorithm>

#include "ui/views/details/column_move_drag.h"
#include "ui/window/drag/file_drop.h"
#include "ui/window/drag/sidebar_drop_slots.h"
#include "ui/window/drag/rubber_band.h"
#include "ui/views/details/column_resize.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"
#include "ui/window/input/divider_bounds.h"
#include "ui/window/drag/drag_cancel.h"
#include "ui/window/input/value_drags.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/chrome/quickbar/quick_bar_dropdown_follow.h"
#include "ui/window/drag/quick_bar_item_drag.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/info_panel/pane_preview_press.h"
#include "ui/views/preview/preview_lookup.h"
#include "ui/views/preview/sheet_card_pointer.h"
#include "ui/views/preview/text_card_pointer.h"
#include "ui/views/terminal/terminal_pointer.h"
#include "ui/window/walks/tab_media_frame.h"

namespace quorin::ui {

namespace {

// Compares squared lengths, so no root is needed; a move of exactly the start distance already
// counts.
bool far_enough(float from_x, float from_y, float x, float y) {
  const float dx = x - from_x;
  const float dy = y - from_y;
  return dx * dx + dy * dy >= kDragStartDistanceSquared;
}

// The tab, the item it shows and its card, for a selection dragged in a
// pane's preview; none when any of them is gone.
struct DraggedCard {
  // Borrowed from the pane, so the struct must not be kept past the current move or past a change
  // to the pane's tabs; the item's name is its own string.
  Tab& tab;
  std::string item;
  Rect card;
};
// Works from the pane's active tab at this moment, not from the tab that was pressed, and takes
// the card's rectangle from a fresh layout.
std::optional<DraggedCard> dragged_card(UiState& ui, const Rect& content, std::uint32_t pane_id) {
  Pane* pane = find_pane_cached(ui, pane_id);
  if (pane == nullptr || pane->tabs.empty()) return std::nullopt;
  Tab& tab = active_tab(*pane);
  std::optional<std::string> item = shown_preview_item(ui, tab);
  const std::optional<Rect> card = info_panel_rect_in_window(*pane, layout_panes(ui, content));
  if (!item || !card) return std::nullopt;
  return DraggedCard{.tab = tab, .item = std::move(*item), .card = *card};
}

// The bundle points into the window state and the lookup passed in, so both must outlive it. The
// sheet bar and find bar are handed on only when they belong to this pane; otherwise they are
// null.
PreviewPressWindow press_window(UiState& ui, const PreviewLookup& previews, std::uint32_t pane_id) {
  return PreviewPressWindow{.capture = ui.pointer.capture,
                            .labels = ui.shared_labels,
                            .previews = previews,
                            .memory = ui.preview_memory,
                            .sheet_bar = ui.sheet_bar && ui.sheet_bar->pane_id == pane_id ? &*ui.sheet_bar : nullptr,
                            .find = ui.find_bar && ui.find_bar->pane_id == pane_id ? &*ui.find_bar : nullptr};
}

// A selection in a preview tab's text or sheet follows the pointer over the
// card, hit-tested as the card is painted.
bool drag_preview_text_selection(UiState& ui, const Rect& content, capture::TextSelection& selecting, float x,
                                 float y) {
  const std::optional<DraggedCard> d = dragged_card(ui, content, selecting.pane_id);
  const WindowPreviewLookup previews(ui.preview);
  // Stays null both when the card is gone and when the item has no text preview, so the one test
  // below covers both and keeps d from being read while empty. The capture is left as it is, and a
  // later move tries again.
  const preview::TextPreview* text = d ? previews.text_preview(d->item) : nullptr;
  return text != nullptr &&
         drag_text_card(d->tab, selecting, *text,
                        shown_text_point(press_window(ui, previews, selecting.pane_id), d->tab, d->item, d->card, x, y));
}
bool drag_preview_scrollbar(UiState& ui, const Rect& content, const capture::TextScrollbar& held, float x, float y) {
  const std::optional<DraggedCard> d = dragged_card(ui, content, held.pane_id);
  const WindowPreviewLookup previews(ui.preview);
  return d && drag_shown_scrollbar(press_window(ui, previews, held.pane_id), d->tab, d->item, d->card, held, x, y);
}
bool drag_preview_sheet_selection(UiState& ui, const Rect& content, std::uint32_t pane_id, float x, float y) {
  const std::optional<DraggedCard> d = dragged_card(ui, content, pane_id);
  const WindowPreviewLookup previews(ui.preview);
  // Only the cell under the pointer matters here; the rest of the hit result is dropped.
  return d && drag_sheet_card(d->tab, shown_sheet_point(press_window(ui, previews, pane_id), d->tab, d->item, d->card, x, y).cell);
}
// The marked text of the cell bar follows the pointer along the bar.
bool drag_preview_cell_text(UiState& ui, const Rect& content, const capture::CellTextSelection& held, float x) {
  const std::optional<DraggedCard> d = dragged_card(ui, content, held.pane_id);
  const WindowPreviewLookup previews(ui.preview);
  const PreviewPressWindow window = press_window(ui, previews, held.pane_id);
  // Without a card there is no bar either, so the test of bar below also guards the use of d.
  const std::optional<InspectorBar> bar =
      d ? shown_cell_bar(window.cards(), d->tab, held.pane_id, d->item, d->card) : std::nullopt;
  return bar && drag_cell_bar(d->tab, held, *bar, window.sheet_bar->cell_label, x);
}

}  // namespace

// Reads the pointer from the window state, so the new position must be stored there before the
// call. The capture holds one kind of drag at a time, so at most one branch applies and their
// order does not decide between drags.
bool drag_update(UiState& ui, const PaneArea& area, const ui::LabelShaper& shape_label) {
  const Rect& content = area.content;
  const auto x = static_cast<float>(ui.pointer_x);
  const auto y = static_cast<float>(ui.pointer_y);
  PointerState& p = ui.pointer;
  if (auto* divider = std::get_if<capture::DividerDrag>(&p.capture)) {
    PaneSplit* split = find_split(ui.pane_root, divider->split_id);
    if (split == nullptr) {
      // Replacing the capture destroys the drag that divider points to, so nothing may read
      // divider after this line.
      p.capture = DragCapture{};
      return false;
    }
    // Worked out on each move, because the limits depend on the current font size, spacing and
    // strip heights.
    const RatioBounds bounds = divider_bounds(*divider);
    // The pointer is passed as an offset from the split's start: at y 300 in a split starting at y
    // 100 it is 200.
    return divider->vertical
               ? drag_split_divider(*split, y - divider->y, divider->height, bounds.lo, bounds.hi)
               : drag_split_divider(*split, x - divider->x, divider->width, bounds.lo, bounds.hi);
  }
  if (auto* move = std::get_if<capture::ColumnMove>(&p.capture)) {
    Pane* pane = find_pane_cached(ui, move->pane_id);
    const std::optional<Rect> at = pane_rect_of(layout_panes(ui, content), move->pane_id);
    // A pane without tabs or without a place in the layout skips this move but keeps the capture,
    // unlike a lost split, which ends its drag.
    if (pane == nullptr || pane->tabs.empty() || !at) return false;
    const WindowColumnSets sets{ui.window_columns, ui.pane_root};
    // The pointer goes in relative to the pane: x 350 over a pane starting at 300 becomes 50.
    return drag_column_move(sets, *pane, *move, x - at->x, y - at->y, at->width, at->height);
  }
  if (const auto* resize = std::get_if<capture::ColumnResize>(&p.capture)) {
    Pane* pane = find_pane_cached(ui, resize->pane_id);
    const std::optional<Rect> at = pane_rect_of(layout_panes(ui, content), resize->pane_id);
    if (pane == nullptr || !at) return false;
    return drag_column_resize(*pane, *resize, x - at->x);
  }
  if (auto* move = std::get_if<capture::TabMove>(&p.capture)) {
    // A started tab drag repaints on every move so its drop zone follows,
    // unless another window shows it.
    if (!move->started) {
      if (!far_enough(move->press_x, move->press_y, x, y)) return false;
      // Set once and never taken back here, so returning close to the press point does not turn
      // the drag into a click again.
      move->started = true;
    }
    // The docking is tracked first so that it runs on every started move; the test for another
    // window only decides the answer when tracking returns false.
    return track_section_dock(ui, area, *move) || !ui.pointer_over_other_window;
  }
  if (auto* drag = std::get_if<capture::FileDrag>(&p.capture)) return drag_file(ui, area, *drag, shape_label);
  if (auto* band = std::get_if<capture::RubberBand>(&p.capture)) {
    const Pane* pane = find_pane_cached(ui, band->pane_id);
    if (pane == nullptr) {
      p.capture = DragCapture{};
      // The selection the band started from is kept outside the capture, so resetting the capture
      // alone would leave it behind.
      p.companions.band_base_selection.clear();
      return true;
    }
    // The band's press point is pane-relative; compare it in window pixels.
    const std::optional<Rect> at = pane_rect_of(layout_panes(ui, content), band->pane_id);
    if (!at) return false;
    if (!band->started) {
      // A press at 10, 20 in a pane placed at 300, 100 is compared as 310, 120.
      if (!far_enough(at->x + band->press_x, at->y + band->press_y, x, y)) return false;
      band->started = true;
      // Runs once, on the move that starts the band; a press that wobbles less than the start
      // distance keeps its release actions.
      drop_pending_release_actions(ui, band->pane_id);
    }
    return drag_rubber_band(ui, *band, *at);
  }
  if (auto* item = std::get_if<capture::QuickBarItemDrag>(&p.capture)) {
    // Until this reports a move, neither the drop slot nor the folder dropdown is touched.
    if (!quick_bar_item_drag_moved(ui, *item)) return false;
    const auto width = static_cast<float>(area.window_width);
    track_bookmark_drop_slot(ui, *item, width, static_cast<float>(area.window_height));
    follow_quick_bar_folder_dropdown(ui.quick_bar, ui.shared_labels.cache, window_quick_bar_layout(ui, width), width,
                                     static_cast<float>(ui.pointer_x), static_cast<float>(ui.pointer_y), shape_label);
    return true;
  }
  if (const auto* edge = std::get_if<capture::SidebarWidth>(&p.capture)) {
    return resize_sidebar_to(*ui.sidebar, static_cast<float>(area.window_width), x, edge->grab);
  }
  // Scrolling needs only the pointer's height, while the selection below takes both coordinates;
  // each does nothing when the pane has no rectangle or no longer exists.
  if (const auto* bar = std::get_if<capture::TerminalScrollbar>(&p.capture)) {
    const std::optional<Rect> at = pane_rect_of(layout_panes(ui, content), bar->pane_id);
    Pane* pane = find_pane_cached(ui, bar->pane_id);
    return at && pane != nullptr &&
           drag_terminal_scrollbar(*pane, bar->grab, *at, static_cast<float>(ui.pointer_y));
  }
  if (const auto* sel = std::get_if<capture::TerminalSelection>(&p.capture)) {
    const std::optional<Rect> at = pane_rect_of(layout_panes(ui, content), sel->pane_id);
    Pane* pane = find_pane_cached(ui, sel->pane_id);
    return at && pane != nullptr &&
           drag_terminal_selection(*pane, *at, static_cast<float>(ui.pointer_x), static_cast<float>(ui.pointer_y));
  }
  if (const auto* held = std::get_if<capture::TextScrollbar>(&p.capture)) {
    return drag_preview_scrollbar(ui, content, *held, x, y);
  }
  if (auto* selecting = std::get_if<capture::TextSelection>(&p.capture)) {
    return drag_preview_text_selection(ui, content, *selecting, x, y);
  }
  if (const auto* selecting = std::get_if<capture::SheetSelection>(&p.capture)) {
    return drag_preview_sheet_selection(ui, content, selecting->pane_id, x, y);
  }
  if (const auto* marking = std::get_if<capture::CellTextSelection>(&p.capture)) {
    return drag_preview_cell_text(ui, content, *marking, x);
  }
  // The remaining captures are offered to the value drags; an empty answer means none of them took
  // the move, so nothing changed.
  return drag_value(ui, content).value_or(false);
}

// For callers that know only the content rectangle: the window is taken to end at its right and
// bottom edges, so content at x 200 and 1000 wide gives a window width of 1200.
bool drag_update(UiState& ui, const Rect& content, const ui::LabelShaper& shape_label) {
  const PaneArea area{.content = content,
                      .window_width = static_cast<std::uint32_t>(std::max(content.x + content.width, 0.0F)),
                      .window_height = static_cast<std::uint32_t>(std::max(content.y + content.height, 0.0F))};
  return drag_update(ui, area, shape_label);
}

}  // namespace quorin::ui
