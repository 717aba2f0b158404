#pragma once

#include <optional>

#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Where the info panel puts its status under a centred icon: the label's
// baseline and the icon's size, from the panel's content rect.
struct InfoLabelLine {
  float baseline = 0.0F;
  float icon_size = 48.0F;
};
InfoLabelLine info_label_top(const Rect& content);

// The button under the status label ("View plugins"), centred in the
// content, at least 72 px wide; none when it would not fit above the
// content's bottom. Painting and presses both place it here.
std::optional<Rect> suggestion_button_rect(const Rect& content, float label_width);

}  // namespace quorin::ui
