/*
 * Scrolls a pane's list while a started rubber band or file drag holds the pointer near the top or
 * bottom of the list. Each step finds the pane, measures its list band, turns the pointer's place
 * into a signed factor and moves `list_scroll`. The caller keeps `hold_seconds` between steps; it
 * grows while scrolling goes on and drops to 0 as soon as a step finds nothing to scroll.
 */
#include "ui/drag/drag_auto_scroll.h"

#include <algorithm>
#include <optional>

#include "fs/layouts/grid_layout.h"
#include "fs/tabs/file_tab.h"
#include "store/settings/look_settings.h"
#include "ui/details/details_list_geometry.h"
#include "ui/details/details_view.h"
#include "ui/nav/pane_header_metrics.h"
#include "ui/panes/pane_hit.h"
#include "ui/panes/pane_tree.h"
#include "ui/ui_state.h"

namespace quorin::ui {

namespace {

constexpr float kFullSpeedAfter = 1.2F;  // seconds

// The list band of a pane (pane-local top and bottom) and the list's
// whole content height; none for views that do not scroll this way.
struct ListBand {
  float top = 0;
  float bottom = 0;
  float content = 0;
};
std::optional<ListBand> list_band(const Pane& pane, const Rect& at) {
  const fs::FileTab& tab = active_tab(pane);
  if (tab.terminal) return std::nullopt;
  const DetailsListGeometry g = details_list_geometry(pane, at.width, at.height);
  switch (tab.view_mode) {
    case fs::ViewMode::Details:
      return ListBand{g.list_top, g.area_height - g.bottom_reserve, details_list_layout(tab).content_height()};
    case fs::ViewMode::Icons: {
      const float top = pane_header_height(pane_header_metrics(pane.tab_strip_height), false) + 4.0F * store::spacing();
      return ListBand{top, g.area_height - g.bottom_reserve, fs::grid_layout(tab, at.width).total_height()};
    }
    case fs::ViewMode::Gallery:
    case fs::ViewMode::Columns: break;
  }
  return std::nullopt;
}

struct Scrolling {
  std::uint32_t pane_id = 0;
  bool band = false;
};
// A rubber band scrolls the pane it began in, wherever the pointer is now; a file drag scrolls the
// pane under the pointer.
std::optional<Scrolling> what_scrolls(const UiState& ui, const Rect& content) {
  if (const auto* band = std::get_if<capture::RubberBand>(&ui.pointer.capture); band && band->started) {
    return Scrolling{band->pane_id, true};
  }
  if (const auto* drag = std::get_if<capture::FileDrag>(&ui.pointer.capture); drag && drag->started) {
    const std::optional<PaneRect> under =
        pane_at(layout_panes(ui, content), static_cast<float>(ui.pointer_x), static_cast<float>(ui.pointer_y));
    if (under) return Scrolling{under->pane_id, false};
  }
  return std::nullopt;
}

}  // namespace

// Gives -1 to 1, negative towards the start and 0 between the zones. With a band of 0 to 300 and a
// zone of 30, pointer 15 gives -0.5 and 285 gives 0.5; past either end it stays at full strength.
float auto_scroll_edge_factor(float start, float end, float pointer, float zone) {
  if (!(end > start) || !(zone > 0.0F)) return 0.0F;
  if (pointer < start + zone) return -std::min((start + zone - pointer) / zone, 1.0F);
  if (pointer > end - zone) return std::min((pointer - (end - zone)) / zone, 1.0F);
  return 0.0F;
}

// The cap of a third keeps a neutral middle in a short band, where two zones of 1.5 lines could
// otherwise meet.
float auto_scroll_zone(float band_length, float line) { return std::min(1.5F * line, band_length / 3.0F); }

float auto_scroll_amount(float factor, float dt, float hold_seconds, float band_length, float line) {
  const float f = std::min(hold_seconds / kFullSpeedAfter, 1.0F);
  return factor * dt * std::max((1.0F + 2.0F * f) * 8.0F * line, 1.2F * f * band_length);
}

bool step_drag_auto_scroll(UiState& ui, const Rect& content, float dt, float& hold_seconds) {
  const std::optional<Scrolling> s = what_scrolls(ui, content);
  Pane* pane = s ? find_pane_cached(ui, s->pane_id) : nullptr;
  const std::optional<Rect> at = pane ? pane_rect_of(layout_panes(ui, content), s->pane_id) : std::nullopt;
  if (pane == nullptr || pane->tabs.empty() || !at) {
    hold_seconds = 0;
    return false;
  }
  const float y = static_cast<float>(ui.pointer_y) - at->y;
  // A dragged file over the tab strip aims at a tab, not at the list.
  const std::optional<ListBand> band = (!s->band && y >= 0 && y <= pane->tab_strip_height) ? std::nullopt
                                                                                            : list_band(*pane, *at);
  if (!band) {
    hold_seconds = 0;
    return false;
  }
  const float line = store::font_size() + 8.0F * store::spacing();
  const float length = band->bottom - band->top;
  const float factor = auto_scroll_edge_factor(band->top, band->bottom, y, auto_scroll_zone(length, line));
  if (factor == 0.0F) {
    hold_seconds = 0;
    return false;
  }
  fs::FileTab& tab = active_tab(*pane);
  const float limit = std::max(band->content - length, 0.0F);
  const float before = tab.list_scroll;
  tab.list_scroll = std::clamp(before + auto_scroll_amount(factor, dt, hold_seconds, length, line), 0.0F, limit);
  hold_seconds += dt;
  // `press_y` is pane-local, so it moves against the scroll to stay on the same content. The
  // clamped change is used, so the anchor rests once the list reaches its end.
  if (auto* rubber = std::get_if<capture::RubberBand>(&ui.pointer.capture); rubber && s->band) {
    rubber->press_y -= tab.list_scroll - before;
  }
  return true;
}

}  // namespace quorin::ui
