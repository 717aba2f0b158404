/*
 * Draws what letting go of a dragged tab would do. The pointer position picks one mark at most: an
 * insert marker in the tab's own strip, a highlighted divider, or the zone of the pane that would
 * be split. The tab's title follows the pointer in each case. All state is only read, so the marks
 * are worked out again on every call.
 */
#include "ui/drag/tab_drag_feedback.h"

#include <algorithm>
#include <variant>

#include "store/settings/look_settings.h"
#include "ui/drag/drop_marks_paint.h"
#include "ui/panes/pane_area_hit.h"
#include "ui/panes/pane_tree.h"
#include "ui/tabs/tab_strip_layout.h"
#include "ui/ui_state.h"

namespace quorin::ui {

namespace {

constexpr float kMarkerGap = 4.0F;

// Edges count as inside, as they do for the release.
const PaneRect* pane_under(const PaneLayout& layout, float x, float y) {
  // On an edge shared by two panes the first one in the layout wins.
  const auto found = std::ranges::find_if(layout.rects, [&](const PaneRect& r) {
    return x >= r.rect.x && x <= r.rect.x + r.rect.width && y >= r.rect.y && y <= r.rect.y + r.rect.height;
  });
  return found == layout.rects.end() ? nullptr : &*found;
}

}  // namespace

// Gives the marker's x within the pane for a slot among the tabs, after scrolling. A tab at 50
// puts the marker before it at 46; if it is the last one and 100 wide, any slot past it gives 154.
// Without tabs the marker stands a fixed distance after the left inset.
float tab_insert_x(std::span<const fs::FileTab> tabs, std::size_t index, float width, float left_inset,
                   float right_inset, float scroll) {
  TabStripLayout strip = layout_tab_strip(tabs, width, left_inset, right_inset);
  shift_layout_x(strip, scroll);
  if (strip.tabs.empty()) return left_inset + 12.0F * store::spacing();
  if (index < strip.tabs.size()) return strip.tabs[index].x - kMarkerGap;
  const TabPlacement& last = strip.tabs.back();
  return last.x + last.width + kMarkerGap;
}

// Draws nothing when the pane or tab is gone or its title has no text layout yet.
void draw_tab_drag_label(gpu::DrawList& list, const UiState& ui, const store::ThemePalette& p,
                         std::uint16_t pixel_size, std::size_t tab_index, std::uint32_t pane_id) {
  const Pane* pane = find_pane_cached(ui, pane_id);
  if (pane == nullptr || tab_index >= pane->tabs.size()) return;
  const auto& title = pane->tabs[tab_index].display_name_label.layout;
  if (!title) return;
  draw_drag_label_box(list, *title, static_cast<float>(ui.pointer_x), static_cast<float>(ui.pointer_y), p,
                      pixel_size);
}

void draw_tab_drag_feedback(gpu::DrawList& list, const UiState& ui, const PaneLayout& layout,
                            std::uint32_t window_width, const capture::TabMove& move, const store::ThemePalette& p,
                            std::uint16_t pixel_size) {
  // The tab is known by pane id and index, and either can go stale while the drag runs; then
  // nothing is drawn.
  const Pane* source = find_pane_cached(ui, move.pane_id);
  if (source == nullptr || move.tab_index >= source->tabs.size()) return;
  const auto x = static_cast<float>(ui.pointer_x);
  const auto y = static_cast<float>(ui.pointer_y);
  const PaneRect* under = pane_under(layout, x, y);
  const float into = under != nullptr ? y - under->rect.y : -1.0F;
  // Only the strip the tab came from shows an insert marker; another pane's strip is treated like
  // the rest of that pane. Dividers are tried before drop zones, since a pane's edges count as
  // inside it and could claim the same point.
  if (under != nullptr && under->pane_id == move.pane_id && into >= 0.0F && into <= source->tab_strip_height) {
    const TabStripInsets insets = pane_strip_insets(layout, *under, window_width);
    const std::span<const fs::FileTab> tabs = tab_strip_tabs(*source);
    const float width = under->rect.width;
    // The slot and the marker's position must be computed from the same tabs, insets and scroll,
    // or the marker would show a different gap from the one chosen.
    const std::size_t slot =
        tab_insert_index(tabs, x - under->rect.x, width, insets.left, insets.right, source->tab_strip_scroll);
    const float at = tab_insert_x(tabs, slot, width, insets.left, insets.right, source->tab_strip_scroll);
    draw_tab_insert_marker(list, under->rect, at, source->tab_strip_height, p);
  } else if (const auto divider = divider_at(layout, x, y);
             divider && find_split(ui.pane_root, divider->split_id) != nullptr) {
    draw_divider_highlight(list, layout, *divider, x, y, p);
  } else if (under != nullptr) {
    // A lone tab in a lone pane has nowhere to go: the release leaves it.
    const bool several = std::holds_alternative<PaneSplit>(ui.pane_root.value) || source->tabs.size() > 1;
    if (several) draw_drop_zone(list, split_drop_zone(*under, x, y).highlight, p);
  }
  // Comes last so the title is added after the marks, and it is drawn even when no mark applies.
  draw_tab_drag_label(list, ui, p, pixel_size, move.tab_index, move.pane_id);
}

}  // namespace quorin::ui
