#pragma once

#include <cstdint>

#include "store/settings/tag_color.h"
#include "text/editing/text_field.h"

namespace quorin::ui {

// The colour part of the sidebar's tag editor pop-up: the tag it edits, the
// hex field the user types into and the colour shown, with its hue,
// saturation and value for the colour picker.
struct TagColorEditor {
  std::uint32_t tag_id = 0;
  text::TextField hex_field;
  store::TagColor color;
  float hue = 0;
  float saturation = 1;
  float value = 1;
};

// Recolours the tag from the hex field as it is typed: a text that parses as
// a colour and differs from the shown one becomes the tag's explicit colour
// in the tag store (marked for saving) and the picker's hue, saturation and
// value. Anything else leaves the tag as it is.
void apply_tag_color_input(TagColorEditor& editor);

}  // namespace quorin::ui
