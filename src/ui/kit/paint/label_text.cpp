/*
 * Shapes a label only when needed and reads its width back.
 */
#include "ui/kit/paint/label_text.h"

#include <utility>

#include "text/text_layout.h"

namespace quorin::ui {

bool set_label_text(ui::TabLabel& label, std::string text, const ui::LabelShaper& shape) {
  // The layout tells whether the label was ever shaped, so an empty text is still shaped once.
  if (label.layout != nullptr && label.text == text) return false;
  label = ui::make_label(shape, std::move(text));
  return true;
}

float label_width(const ui::TabLabel& label) { return label.layout != nullptr ? text::text_width(*label.layout) : 0.0F; }


}  // namespace quorin::ui
