/*
 * Offers the ways the UI asks for shaped text, which all come down to building a ShapeKey and
 * passing it to one cached shaping step. The key is normalised first, so that requests with the
 * same outcome share an entry. It also carries the font generation, so a font change leads to
 * fresh shaping. The variants differ in whether characters are shown by code or kept as they are,
 * whether lines wrap, whether the height is bound to one line, and which family and weight they
 * use.
 */
#include "text/shape_text.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "base/visible_name.h"
#include "store/settings/look_settings.h"
#include "text/emoji_spans.h"
#include "text/font_context.h"
#include "text/lay_out.h"
#include "text/shape_cache.h"

namespace quorin::text {
namespace {

// How the shaper takes a text's characters.
enum class TextKind : std::uint8_t {
  // What a label, title, message or tooltip line shows: names and other
  // texts from outside end up in all of them, pasted into the program's own
  // texts or alone, so every character base::visible_name shows by its code
  // is shown so here, line feeds included. The program's own texts hold none
  // of these characters; a surface that wants several lines of its own
  // shapes each line on its own.
  data,
  // Byte for byte, line feeds breaking lines: a text field's content (its
  // caret, selection and input method count bytes of what it holds), a
  // terminal grid run and a file's text in a preview.
  verbatim,
};

std::string shaped_text(std::string_view text, TextKind kind) {
  if (kind == TextKind::data && base::has_code_marks(text)) return base::visible_name(text);
  return std::string(text);
}

ShapeKey make_key(std::string_view text, TextKind kind, float font_size, float line_height,
                  std::optional<float> width, bool bound_height, TextAttrs attrs, bool emoji,
                  std::uint64_t generation) {
  // Written as a negation so that NaN is caught along with zero and negative heights.
  if (!(line_height > 0.0f)) {
    line_height = font_size;
  }
  if (width) {
    // Negative widths become 0, and so does NaN, since std::max keeps its first argument when the
    // comparison fails. A NaN in the key would never equal itself and so never be found again.
    width = std::max(0.0f, *width);
  }
  return ShapeKey{.text = shaped_text(text, kind),
                  .font_size = font_size,
                  .line_height = line_height,
                  .width = width,
                  .height = bound_height ? std::optional(line_height) : std::nullopt,
                  .wrap = width ? WrapMode::word_or_glyph : WrapMode::none,
                  .emoji_spans = emoji,
                  .attrs = std::move(attrs),
                  .generation = generation};
}

TextLayout shape_cached(FontContext& fonts, ShapeKey key) {
  ShapeCache& cache = fonts.shape_cache();
  if (const TextLayout* hit = cache.find(key)) {
    // Returns a copy, because the cached entry can be dropped by a later lookup or insert.
    return *hit;
  }
  TextLayout layout;
  layout.font_size = key.font_size;
  layout.line_height = key.line_height;
  layout.width = key.width;
  layout.height = key.height;
  layout.wrap = key.wrap;
  if (key.emoji_spans) {
    set_text_with_emoji_font(layout, key.text, key.attrs);
  } else {
    layout.text = key.text;
    layout.attrs = key.attrs;
    // One normal span over the whole text keeps the emoji family from being chosen for any
    // cluster.
    layout.spans = {TextSpan{0, static_cast<std::uint32_t>(key.text.size()), SpanFont::normal}};
  }
  lay_out(fonts, layout);
  // The key is moved only here, after the layout has taken what it needs from it.
  cache.insert(std::move(key), layout);
  return layout;
}

TextAttrs ui_attrs(const FontContext& fonts) {
  return TextAttrs{.family = fonts.sans_family(), .weight = store::font_weight()};
}

}  // namespace

float ui_font_size() { return store::font_size(); }

// A font size of 14 with spacing 1 gives 22; spacing 0 gives the bare font size.
float ui_line_height() { return store::font_size() + 8.0f * store::spacing(); }

// The height is recorded as one line, but lay_out does not stop there: text wider than max_width
// still yields a run for each wrapped line.
TextLayout shape_text(FontContext& fonts, std::string_view text, float max_width, float font_size,
                      float line_height) {
  return shape_cached(fonts, make_key(text, TextKind::data, font_size, line_height, max_width, true, ui_attrs(fonts),
                                      true, fonts.generation()));
}

TextLayout shape_ui_text(FontContext& fonts, std::string_view text, float max_width) {
  return shape_text(fonts, text, max_width, ui_font_size(), ui_line_height());
}

TextLayout shape_ui_label(FontContext& fonts, std::string_view text) {
  return shape_ui_text(fonts, text, LABEL_WIDTH_LIMIT);
}

// The fallback to the font size has to match the one in make_key, or is_ui_label_for would reject
// labels shaped with a line height that is not positive.
UiLabelStyle ui_label_style(const FontContext& fonts) {
  const float size = ui_font_size();
  const float line = ui_line_height();
  return UiLabelStyle{.font_size = size,
                      .line_height = line > 0.0f ? line : size,
                      .attrs = ui_attrs(fonts),
                      .generation = fonts.generation()};
}

// Compares a label with what shape_ui_label would ask for now, without shaping. The text is
// compared in its shown form, because that is what make_key stores, and the string is built only
// when there are characters to replace. A label laid out at another width does not match.
bool is_ui_label_for(const TextLayout& label, std::string_view text, const UiLabelStyle& style) {
  const bool same_text = base::has_code_marks(text) ? label.text == base::visible_name(text) : label.text == text;
  return same_text && label.font_size == style.font_size && label.line_height == style.line_height &&
         label.width == LABEL_WIDTH_LIMIT && label.height == style.line_height && label.attrs == style.attrs;
}

TextLayout shape_with_font_style(FontContext& fonts, std::string_view text, FontStyle setup) {
  return shape_text(fonts, text, LABEL_WIDTH_LIMIT, setup.size, setup.line_height);
}

TextLayout shape_wrapped_text(FontContext& fonts, std::string_view text, float width, float font_size,
                              float line_height) {
  return shape_cached(fonts, make_key(text, TextKind::data, font_size, line_height, width, false, ui_attrs(fonts),
                                      true, fonts.generation()));
}

// With a wrap width the field may grow to several lines and has no height bound. Without one it
// uses the label width limit and a height of one line.
TextLayout shape_field_text(FontContext& fonts, std::string_view text, FontStyle style,
                            std::optional<float> wrap_width) {
  const bool wrapped = wrap_width.has_value();
  return shape_cached(fonts, make_key(text, TextKind::verbatim, style.size, style.line_height,
                                      wrap_width.value_or(LABEL_WIDTH_LIMIT), !wrapped, ui_attrs(fonts), true,
                                      fonts.generation()));
}

// No width is set, so each hard line stays whole however long it is. The weight is fixed at 400
// and does not follow the UI setting.
TextLayout plain_text_layout(FontContext& fonts, std::string_view text, bool sans_serif, float font_size,
                             float line_height) {
  TextAttrs attrs{.family = sans_serif ? fonts.sans_family() : fonts.monospace_family(), .weight = 400};
  return shape_cached(fonts, make_key(text, TextKind::verbatim, font_size, line_height, std::nullopt, true,
                                      std::move(attrs), false, fonts.generation()));
}

TextLayout plain_wrapped_text_layout(FontContext& fonts, std::string_view text, float width, bool sans_serif,
                                     float font_size, float line_height) {
  TextAttrs attrs{.family = sans_serif ? fonts.sans_family() : fonts.monospace_family(), .weight = 400};
  return shape_cached(fonts, make_key(text, TextKind::verbatim, font_size, line_height, width, false,
                                      std::move(attrs), false, fonts.generation()));
}

// The new layout is complete before the old one is overwritten, so text read from the old one
// stays usable while shaping. Size, line height, family and weight come from the current UI
// settings, not from the layout passed in.
void relayout_label(TextLayout& layout, FontContext& fonts, float new_width) {
  layout = shape_ui_text(fonts, layout_text(layout), new_width);
}

}  // namespace quorin::text
