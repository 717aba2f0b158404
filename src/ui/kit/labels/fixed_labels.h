#pragma once

#include <map>
#include <string>
#include <string_view>

#include "text/text_layout.h"

namespace quorin::ui {

// Shaped labels by their text.
using LabelMap = std::map<std::string, text::TextLayout, std::less<>>;

// The label shaped for `text`; none when the map holds no such text.
const text::TextLayout* find_label_for_text(const LabelMap& labels, std::string_view text);

}  // namespace quorin::ui
