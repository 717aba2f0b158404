/*
 * Locates the edges a press can take hold of to resize the docked preview panel or the info panel,
 * and tests points against them with 4 px of play on either side.
 */
#include "ui/window/geometry/preview_split_grab.h"

#include <cmath>

#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

std::optional<PreviewSplitEdge> preview_split_grab(const Tab& tab, const PanelSplit& split) {
  if (!split.panel) return std::nullopt;
  const Rect& r = *split.panel;
  switch (tab.preview_side) {
    case 0: return PreviewSplitEdge{true, r.x + r.width};
    case 1: return PreviewSplitEdge{true, r.x};
    case 2: return PreviewSplitEdge{false, r.y + r.height};
    default: return PreviewSplitEdge{false, r.y};
  }
}

bool preview_split_handle_hit(const Tab& tab, const PanelSplit& split, float x, float y) {
  const std::optional<PreviewSplitEdge> edge = preview_split_grab(tab, split);
  if (!edge) return false;
  // An edge exists only when split.panel does, so the panel can be read here without a second
  // test.
  const Rect& r = *split.panel;
  if (edge->vertical) return std::fabs(x - edge->position) <= 4.0F && y >= r.y && y <= r.y + r.height;
  return std::fabs(y - edge->position) <= 4.0F && x >= r.x && x <= r.x + r.width;
}

std::optional<float> info_divider_grab(bool panel_shown, float content_width, float divider_y, float x, float y) {
  if (!panel_shown || x < 0.0F || x > content_width || std::fabs(y - divider_y) > 4.0F) return std::nullopt;
  // The offset is signed: a press at y 303 on a divider at 300 answers 3, one at 298 answers -2.
  return y - divider_y;
}

}  // namespace quorin::ui
