/*
 * Parses the trimmed hex text and, on a new colour, updates the editor before the tag store.
 */
#include "ui/kit/text_input/tag_color_input.h"

#include "base/text.h"
#include "store/tags/shared_tags.h"
#include "store/themes/color_hsv.h"
#include "store/themes/color_text.h"

namespace quorin::ui {

void apply_tag_color_input(TagColorEditor& editor) {
  const std::string_view typed = base::trim(editor.hex_field.text);
  if (typed.empty()) return;
  const std::optional<base::Color> rgb = store::parse_hex_color(typed);
  if (!rgb) return;
  const store::TagColor color{.kind = store::TagColor::Kind::rgb, .payload = {rgb->r(), rgb->g(), rgb->b()}};
  // Stopping here keeps the picker's hue, saturation and value untouched and avoids a store change
  // when the text still names the shown colour.
  if (color == editor.color) return;
  editor.color = color;
  if (const std::optional<base::Color> shown = store::tag_color_rgba(color)) {
    const store::Hsv hsv = store::rgb_to_hsv(*shown);
    editor.hue = hsv.hue;
    editor.saturation = hsv.saturation;
    editor.value = hsv.value;
  } else {
    // Without a displayable colour the picker falls back to the editor's initial values.
    editor.hue = 0;
    editor.saturation = 1;
    editor.value = 1;
  }
  store::change_tags([&](store::TagStore& tags) { store::set_tag_color(tags, editor.tag_id, color); });
}

}  // namespace quorin::ui
