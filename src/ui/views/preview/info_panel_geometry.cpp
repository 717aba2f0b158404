/*
 * Places the info panel's status label and the button under it, whose top is measured from the
 * label's baseline.
 */
#include "ui/views/preview/info_panel_geometry.h"

#include <algorithm>
#include <cmath>

namespace quorin::ui {

InfoLabelLine info_label_top(const Rect& content) {
  const float s = std::clamp(std::min(content.width, content.height) / 2.0F, 48.0F, 96.0F);
  return InfoLabelLine{.baseline = std::round(content.y + (content.height + s) / 2.0F + 22.0F), .icon_size = s};
}

std::optional<Rect> suggestion_button_rect(const Rect& content, float label_width) {
  const float top = std::round(info_label_top(content).baseline + 10.0F);
  // In a content 200 px wide and high at y 0, the baseline is 170 and the top 180; 206 passes the
  // bottom, so none.
  if (!(content.y + content.height >= top + 26.0F)) return std::nullopt;
  const float width = std::max(label_width + 28.0F, 72.0F);
  return Rect{content.x + (content.width - width) / 2.0F, top, width, 26.0F};
}

}  // namespace quorin::ui
