#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "text/text_layout.h"

namespace quorin::text {

class FontContext;

// Wide enough that a one-line label never wraps.
inline constexpr float LABEL_WIDTH_LIMIT = 4096.0f;

// A font size and line height pair, in window pixels.
struct FontStyle {
  float size = 14.0f;
  float line_height = 22.0f;
};

// The UI font size setting, and a UI text line's height: the font size plus
// 8 x the spacing factor.
float ui_font_size();
float ui_line_height();

// Every call below shapes through the font context's cache: the same text
// with the same metrics, bounds, family, weight and font generation comes back
// without being shaped again. A line height that is not positive is taken as
// the font size.
//
// Texts are shown as data: names and other texts from outside end up in
// labels, titles, tooltips, messages and dialogs, alone or inside the
// program's own texts, so every call that does not say otherwise shapes the
// text as base::visible_name shows it (controls, line feeds included, line
// and paragraph separators, bidirectional and invisible format characters by
// their code), and the layout's text is that form. The program's own texts
// hold none of these characters; a surface that wants several lines of its
// own shapes each line on its own. Only shape_field_text and the plain
// layouts take a text byte for byte.

// A box of `max_width` (negative counts as 0) and one line height, set in the
// sans-serif family at the UI weight, with emoji spans; wraps at word
// boundaries, then inside words.
TextLayout shape_text(FontContext& fonts, std::string_view text, float max_width, float font_size, float line_height);

// shape_text at the UI font size and UI line height.
TextLayout shape_ui_text(FontContext& fonts, std::string_view text, float max_width);

// shape_ui_text at LABEL_WIDTH_LIMIT; with an empty text, the placeholder
// label a dialog holds until it is filled.
TextLayout shape_ui_label(FontContext& fonts, std::string_view text);

// What shape_ui_label shapes with right now, read once by callers that
// shape many labels.
struct UiLabelStyle {
  float font_size = 0;
  float line_height = 0;
  TextAttrs attrs;
  std::uint64_t generation = 0;
};
UiLabelStyle ui_label_style(const FontContext& fonts);

// True when `label`, shaped under `style.generation`, is what
// shape_ui_label gives for `text` under `style`, so it can be kept instead
// of shaping (and copying out of the cache) again.
bool is_ui_label_for(const TextLayout& label, std::string_view text, const UiLabelStyle& style);

// shape_text at LABEL_WIDTH_LIMIT with the given metrics.
TextLayout shape_with_font_style(FontContext& fonts, std::string_view text, FontStyle setup);

// Like shape_text without the height bound: the text takes as many lines as
// it needs at `width`.
TextLayout shape_wrapped_text(FontContext& fonts, std::string_view text, float width, float font_size,
                              float line_height);

// A text field's content byte for byte, a line feed breaking the line (the
// field's caret, selection and input method count bytes of what it holds):
// wrapped at `wrap_width` like shape_wrapped_text when one is given, else on
// one line box like shape_with_font_style.
TextLayout shape_field_text(FontContext& fonts, std::string_view text, FontStyle style,
                            std::optional<float> wrap_width);

// No width bound, one line height, weight 400, sans-serif or monospace, and
// the text set byte for byte (no emoji spans). For the terminal's grid runs
// and the text and cells of a file's preview, whose own code deals with the
// characters they hold.
TextLayout plain_text_layout(FontContext& fonts, std::string_view text, bool sans_serif, float font_size,
                             float line_height);

// plain_text_layout wrapped at `width`: the text takes as many lines as it
// needs.
TextLayout plain_wrapped_text_layout(FontContext& fonts, std::string_view text, float width, bool sans_serif,
                                     float font_size, float line_height);

// Replaces a label by shape_ui_text of its own text at a new width.
void relayout_label(TextLayout& layout, FontContext& fonts, float new_width);

}  // namespace quorin::text
