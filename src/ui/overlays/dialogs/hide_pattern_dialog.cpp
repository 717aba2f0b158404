/*
 * Decides whether a hide pattern may be submitted and lays out the dialog that asks for it. The
 * parts hang on one frame, whose height comes from the dialog's content_height: the field is
 * placed in the frame's body, the scope options are placed from the field, and the buttons from
 * the frame. The hit test recomputes these rectangles on each call.
 */
#include "ui/overlays/dialogs/hide_pattern_dialog.h"

#include "base/text.h"
#include "ui/kit/geometry/rect.h"
#include "ui/overlays/dialogs/modal_geometry.h"

namespace quorin::ui {

namespace {

Rect frame_of(const HidePatternDialog& d, float window_width, float window_height) {
  return modal_rect(window_width, window_height, d.content_height);
}

// The member pointer picks which label to measure. Before the texts are shaped an empty layout
// stands in, so the button still gets a width.
float pattern_button_width(const HidePatternDialog& d, const text::TextLayout HidePatternTexts::*label) {
  return modal_button_width(d.texts ? d.texts.value().*label : text::TextLayout{});
}

}  // namespace

bool hide_pattern_has_refused_chars(std::string_view pattern) {
  return base::trim(pattern).find_first_of("|;") != std::string_view::npos;
}

// A pattern of spaces only has no refused character but is empty once trimmed, so it cannot be
// submitted; " *.log " can, and "a|b" cannot.
bool hide_pattern_can_submit(std::string_view pattern) {
  return !base::trim(pattern).empty() && !hide_pattern_has_refused_chars(pattern);
}

Rect hide_pattern_field_rect(const HidePatternDialog& d, float window_width, float window_height) {
  const Rect body = modal_content_rect(frame_of(d, window_width, window_height));
  return Rect{body.x, body.y + 22 + 12, body.width, 30};
}

std::array<Rect, 2> hide_pattern_scope_rects(const HidePatternDialog& d, float window_width, float window_height) {
  const Rect field = hide_pattern_field_rect(d, window_width, window_height);
  const float y = field.y + 30 + 8 + 18 + 12;
  // The 28 px are the padding around a label. With a first label of 60 px that option is 88 wide
  // and the second starts 94 px right of the field's left edge.
  float widths[2] = {28, 28};
  if (d.texts) {
    for (std::size_t i = 0; i < 2; ++i) widths[i] += text::text_width(d.texts->scopes[i]);
  }
  const Rect here{field.x, y, widths[0], 28};
  return {here, Rect{here.x + here.width + 6, y, widths[1], 28}};
}

Rect hide_pattern_ok_rect(const HidePatternDialog& d, float window_width, float window_height) {
  return modal_primary_button_rect(frame_of(d, window_width, window_height), pattern_button_width(d, &HidePatternTexts::ok));
}

Rect hide_pattern_cancel_rect(const HidePatternDialog& d, float window_width, float window_height) {
  // Cancel needs the width of Hide as well as its own, because its place depends on the button
  // beside it.
  return modal_secondary_button_rect(frame_of(d, window_width, window_height), pattern_button_width(d, &HidePatternTexts::ok),
                                     pattern_button_width(d, &HidePatternTexts::cancel));
}

HidePatternPart hide_pattern_hit(const HidePatternDialog& d, float window_width, float window_height, float x,
                                 float y) {
  if (!d.open) return HidePatternPart::outside;
  // While the pattern cannot be submitted, a point on Hide falls through to the later tests and
  // normally ends as inside.
  if (hide_pattern_can_submit(d.pattern.text) && holds_point(hide_pattern_ok_rect(d, window_width, window_height), x, y)) {
    return HidePatternPart::hide;
  }
  if (holds_point(hide_pattern_cancel_rect(d, window_width, window_height), x, y)) return HidePatternPart::cancel;
  if (holds_point(hide_pattern_field_rect(d, window_width, window_height), x, y)) return HidePatternPart::field;
  const std::array<Rect, 2> scopes = hide_pattern_scope_rects(d, window_width, window_height);
  if (holds_point(scopes[0], x, y)) return HidePatternPart::scope_here;
  if (holds_point(scopes[1], x, y)) return HidePatternPart::scope_under;
  if (holds_point(frame_of(d, window_width, window_height), x, y)) return HidePatternPart::inside;
  return HidePatternPart::outside;
}

}  // namespace quorin::ui
