#pragma once

#include <string_view>

#include "text/text_layout.h"

namespace quorin::text {

class FontContext;

// A one-line UI label shaped once, with its width kept for layout.
struct MeasuredLabel {
  TextLayout layout;
  float width = 0.0f;
};

// shape_ui_label of the text and its text_width.
MeasuredLabel shape_measured_label(FontContext& fonts, std::string_view text);

}  // namespace quorin::text
