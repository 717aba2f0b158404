/*
 * Computes the preview's rect inside an info panel.
 */
#include "ui/panes/info_panel_rects.h"

#include <algorithm>

#include "fs/tabs/gallery_position.h"

namespace quorin::ui {

Rect panel_content_rect(const Rect& panel, float strip_height) {
  const float inner = std::max(panel.height - 32.0F, 1.0F);
  // In a 400 px panel inner is 368; a 300 px strip leaves 68, raised to 96. The outer min keeps
  // lower panels from overflowing.
  return Rect{panel.x + 16.0F, panel.y + 16.0F, std::max(panel.width - 32.0F, 1.0F),
              std::min(std::max(inner - strip_height, 96.0F), inner)};
}

std::optional<Rect> docked_info_panel_rect(const fs::FileTab& tab, const PanelSplit& split) {
  if (!split.panel) return std::nullopt;
  return panel_content_rect(*split.panel, fs::effective_info_strip_height(tab));
}

}  // namespace quorin::ui
