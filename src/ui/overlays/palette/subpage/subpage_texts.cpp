/*
 * Shapes the sub-pages' labels and small texts and gives the measures that go with them. The sizes
 * are computed from the current font setting on each call, so a layout shaped before that setting
 * changes no longer matches the heights returned after it.
 */
#include "ui/overlays/palette/subpage/subpage_texts.h"

#include <algorithm>
#include <cmath>

#include "i18n/text_lookup.h"
#include "store/settings/look_settings.h"
#include "text/shape_text.h"

namespace quorin::ui {

namespace {

constexpr float kSubpageUnbounded = 4096;

}  // namespace

float subpage_small_size() { return std::max(std::round(0.85F * store::font_size()), 9.0F); }

float subpage_small_line_height() { return 1.35F * subpage_small_size(); }

text::TextLayout subpage_label(text::FontContext& fonts, std::string_view text) {
  return text::shape_ui_text(fonts, text, kSubpageUnbounded);
}

text::TextLayout subpage_label(text::FontContext& fonts, i18n::TextId id) { return subpage_label(fonts, i18n::tr(id)); }

text::TextLayout subpage_small_line(text::FontContext& fonts, std::string_view text) {
  return text::shape_text(fonts, text, kSubpageUnbounded, subpage_small_size(), subpage_small_line_height());
}

text::TextLayout subpage_wrapped(text::FontContext& fonts, std::string_view text, float page_width) {
  // The 28 px equal the 14 px insets on both sides of a row.
  const float width = page_width > 0 ? std::max(page_width - 28, 80.0F) : kSubpageUnbounded;
  return text::shape_wrapped_text(fonts, text, width, subpage_small_size(), subpage_small_line_height());
}

float subpage_text_row_height(const text::TextLayout& layout) {
  // An empty layout still counts as one line. At a small size of 12, two lines need 2 × 16.2 + 20
  // = 52.4 px.
  return static_cast<float>(std::max<std::size_t>(text::line_count(layout), 1)) * subpage_small_line_height() + 20;
}

float subpage_chevron_width() {
  const float s = std::max(std::round(store::font_size()), 1.0F);
  // Stroke plus arrow width: a font size of 16 gives 1.6 + 7 = 8.6 px.
  return std::max(0.1F * s, 1.2F) + 0.4375F * s;
}

}  // namespace quorin::ui
