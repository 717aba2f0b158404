/*
 * Paints what the user sees while dragging a tab: a marker for the landing place and the tab's
 * title at the pointer. The target is recomputed from the current pointer position for each
 * drawing through `tab_drop_target`, then drawn according to its kind. Panes and tabs are looked
 * up again by id and index, and whatever no longer exists is simply not drawn.
 */
#include "ui/window/drag/tab_drag_feedback.h"

#include <algorithm>
#include <variant>

#include "store/settings/look_settings.h"
#include "ui/chrome/window_panes/pane_area_hit.h"
#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/drag/drop_marks_paint.h"
#include "ui/window/drag/tab_drop.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

constexpr float kMarkerGap = 4.0F;

}  // namespace

// Lays the strip out again for the given width and insets. With tabs at x 12 and 116, each 100
// wide, slot 1 stands at 112 and slot 2, past the last tab, at 220.
float tab_insert_x(std::span<const Tab> tabs, std::size_t index, float width, float left_inset,
                   float right_inset, float scroll) {
  TabStripLayout strip = layout_tab_strip(tabs, width, left_inset, right_inset);
  shift_layout_x(strip, scroll);
  // An empty strip has no tab to measure from; the scroll does not affect this position.
  if (strip.tabs.empty()) return left_inset + 12.0F * store::spacing();
  if (index < strip.tabs.size()) return strip.tabs[index].x - kMarkerGap;
  const TabPlacement& last = strip.tabs.back();
  return last.x + last.width + kMarkerGap;
}

void draw_tab_drag_label(gpu::DrawList& list, const UiState& ui, const store::ThemePalette& p,
                         std::uint16_t pixel_size, std::size_t tab_index, std::uint32_t pane_id) {
  const Pane* pane = find_pane_cached(ui, pane_id);
  if (pane == nullptr || tab_index >= pane->tabs.size()) return;
  const auto& title = pane->tabs[tab_index].display_name_label.layout;
  // A title without a text layout has nothing to draw, so the label is skipped.
  if (!title) return;
  draw_drag_label_box(list, *title, static_cast<float>(ui.pointer_x), static_cast<float>(ui.pointer_y), p,
                      pixel_size);
}

void draw_tab_drop_zone(gpu::DrawList& list, const UiState& ui, const PaneLayout& layout, const PaneArea& area,
                        const TabDropTarget& target, float x, float y, const store::ThemePalette& p) {
  const PaneRect* at = pane_rect_in(layout, target.pane_id);
  const Pane* pane = find_pane_cached(ui, target.pane_id);
  using K = TabDropTarget::Kind;
  switch (target.kind) {
    case K::Strip:
      if (at != nullptr && pane != nullptr) {
        // These are the same insets and scroll that `tab_drop_target` uses to count slots; if they
        // differed, the marker would stand at another slot than the one taken.
        const TabStripInsets insets = pane_strip_insets(layout, *at, area.window_width);
        const float marker = tab_insert_x(tab_strip_tabs(*pane), target.index, at->rect.width, insets.left,
                                          insets.right, pane->tab_strip_scroll);
        draw_tab_insert_marker(list, at->rect, marker, pane->tab_strip_height, p);
      }
      break;
    case K::Chain:
      // The split may be gone from the pane tree while the target still names it;
      // `place_dropped_tab` makes the same check.
      if (split_chain_size(ui.pane_root, target.divider.split_id)) {
        draw_divider_highlight(list, layout, target.divider, x, y, p);
      }
      break;
    case K::Split:
    case K::Pane:
      if (at != nullptr) {
        const Rect& r = at->rect;
        // A target can name the focused pane while the pointer is outside it. The whole pane is
        // then highlighted, because a split zone only makes sense for a point inside.
        const bool inside = x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height;
        draw_drop_zone(list, inside ? split_drop_zone(*at, x, y).highlight : r, p);
      }
      break;
    case K::None: break;
  }
}

void draw_tab_drag_feedback(gpu::DrawList& list, const UiState& ui, const PaneLayout& layout, const PaneArea& area,
                            const capture::TabMove& move, const store::ThemePalette& p, std::uint16_t pixel_size) {
  const Pane* source = find_pane_cached(ui, move.pane_id);
  if (source == nullptr || move.tab_index >= source->tabs.size()) return;
  const auto x = static_cast<float>(ui.pointer_x);
  const auto y = static_cast<float>(ui.pointer_y);
  const TabDropTarget target = tab_drop_target(ui, area, x, y);
  using K = TabDropTarget::Kind;
  // A lone tab in a lone pane has nowhere to go, and let go in the middle
  // of its own pane the tab only becomes active: the release moves nothing.
  const bool several = std::holds_alternative<PaneSplit>(ui.pane_root.value) || source->tabs.size() > 1;
  const bool moves = !(target.kind == K::Split && !several) &&
                     !(target.kind == K::Pane && target.pane_id == move.pane_id);
  if (moves) draw_tab_drop_zone(list, ui, layout, area, target, x, y, p);
  // Drawn after the zone so that the title lies on top, and also when no zone is shown.
  draw_tab_drag_label(list, ui, p, pixel_size, move.tab_index, move.pane_id);
}

}  // namespace quorin::ui
