#pragma once

#include <string>

#include "ui/kit/labels/tab_label.h"

namespace quorin::ui {

// Replaces a shaped label's text; it is shaped again only when the text
// differs or it was never shaped. True when it was shaped again.
bool set_label_text(ui::TabLabel& label, std::string text, const ui::LabelShaper& shape);

// The shaped width of a label (0 while it is not shaped).
float label_width(const ui::TabLabel& label);

}  // namespace quorin::ui
