/*
 * Shapes a UI label and measures its width before the layout is moved into the result.
 */
#include "text/measured_label.h"

#include "text/shape_text.h"

namespace quorin::text {

MeasuredLabel shape_measured_label(FontContext& fonts, std::string_view text) {
  TextLayout layout = shape_ui_label(fonts, text);
  const float width = text_width(layout);
  return {.layout = std::move(layout), .width = width};
}

}  // namespace quorin::text
