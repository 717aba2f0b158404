#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/font_context.h"
#include "text/text_layout.h"
#include "ui/overlays/palette/pages/plugin_terms.h"

namespace quorin::ui {

// How a line of the terms texts is coloured.
enum class AgreementStyle : std::uint8_t { title = 0, heading = 1, body = 2, notice = 3 };

// One wrapped line of the terms texts; a blank line has no text.
struct AgreementLine {
  std::optional<text::TextLayout> text;
  AgreementStyle style = AgreementStyle::body;
};


// The terms page: the built-in legal texts wrapped to the panel and, while
// an answer is required, the buttons that give it.
struct AgreementPage {
  // 0 full (the start-up gate), 1 the plug-in terms, 2 read only; 0 and 1
  // ask for an answer before the palette may close.
  static constexpr std::uint8_t kFull = 0;
  static constexpr std::uint8_t kPlugin = 1;
  static constexpr std::uint8_t kRead = 2;

  text::TextLayout title;
  text::TextLayout back;
  text::TextLayout hint;
  text::TextLayout accept;
  text::TextLayout decline;
  text::TextLayout scroll_hint;
  std::vector<AgreementLine> lines;
  std::uint64_t scroll = 0;  // first line shown
  float wrap_width = 0;
  // The last line has been in view; accepting waits for it.
  bool end_reached = false;
  std::uint8_t mode = kRead;
  AfterPluginTerms after = AfterPluginTerms::plugins_page;  // in plug-in mode
};

// The width the page's texts are laid out at: the panel less its margins,
// never under 120 px.
float agreement_wrap_width(float panel_width);

// The page in `mode`, its texts in the current language's documents (the
// Chinese ones for a "zh" language, the English ones else, after a notice
// for any language but English) wrapped at `wrap_width`; nothing read yet.
AgreementPage build_agreement_page(text::FontContext& fonts, std::uint8_t mode, float wrap_width);

// The page built again at another width with its reader's place: the first
// line shown (at most the new last line) and whether the end was reached.
void rewrap_agreement_page(AgreementPage& page, text::FontContext& fonts, float wrap_width);

// The pieces `text` wraps to at `width` in the UI font, each trimmed of
// surrounding white space; lines without glyphs are dropped.
std::vector<std::string> wrap_text_lines(text::FontContext& fonts, std::string_view text, float width);

}  // namespace quorin::ui
