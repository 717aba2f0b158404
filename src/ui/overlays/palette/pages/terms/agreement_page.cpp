#include "ui/overlays/palette/pages/terms/agreement_page.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "i18n/language.h"
#include "i18n/text_lookup.h"
#include "text/shape_text.h"
#include "ui/overlays/palette/pages/terms/agreement_documents.h"

namespace quorin::ui {

namespace {

using T = i18n::TextId;

text::TextLayout label(text::FontContext& fonts, std::string_view text) { return text::shape_ui_label(fonts, text); }

bool last_is_blank(const std::vector<AgreementLine>& lines) { return !lines.empty() && !lines.back().text; }

void add_blank(std::vector<AgreementLine>& lines) { lines.push_back({std::nullopt, AgreementStyle::body}); }

void add_wrapped(std::vector<AgreementLine>& lines, text::FontContext& fonts, std::string_view text,
                 AgreementStyle style, float width) {
  for (const std::string& piece : wrap_text_lines(fonts, text, width)) lines.push_back({label(fonts, piece), style});
}

std::string without_bold_marks(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line.compare(i, 2, "**") == 0) {
      ++i;
      continue;
    }
    out += line[i];
  }
  return out;
}

void add_document(std::vector<AgreementLine>& lines, text::FontContext& fonts, std::string_view document,
                  float width) {
  while (!document.empty()) {
    const std::size_t end = document.find('\n');
    std::string_view line = document.substr(0, end);
    document = end == std::string_view::npos ? std::string_view() : document.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.starts_with("<!--")) continue;
    if (line.empty()) {
      if (!last_is_blank(lines)) add_blank(lines);
      continue;
    }
    AgreementStyle style = AgreementStyle::body;
    std::string text;
    if (line.starts_with("## ")) {
      style = AgreementStyle::heading;
      text = line.substr(3);
    } else if (line.starts_with("# ")) {
      style = AgreementStyle::title;
      text = line.substr(2);
    } else if (line.starts_with("- ")) {
      text = "\u2022  " + std::string(line.substr(2));
    } else {
      text = line;
    }
    add_wrapped(lines, fonts, without_bold_marks(text), style, width);
  }
}

}  // namespace

float agreement_wrap_width(float panel_width) { return std::max(panel_width - 56, 120.0F); }

std::vector<std::string> wrap_text_lines(text::FontContext& fonts, std::string_view text, float width) {
  const text::TextLayout layout =
      text::shape_wrapped_text(fonts, text, width, text::ui_font_size(), text::ui_line_height());
  std::vector<std::string> out;
  out.reserve(layout.runs.size());
  for (const text::LayoutRun& run : layout.runs) {
    const auto glyphs = layout.run_glyphs(run);
    if (glyphs.empty()) continue;
    std::uint32_t start = glyphs.front().start;
    std::uint32_t stop = glyphs.front().end;
    for (const text::PlacedGlyph& glyph : glyphs) {
      start = std::min(start, glyph.start);
      stop = std::max(stop, glyph.end);
    }
    const std::string_view piece = base::trim(std::string_view(layout.text).substr(start, stop - start));
    if (!piece.empty()) out.emplace_back(piece);
  }
  return out;
}

AgreementPage build_agreement_page(text::FontContext& fonts, std::uint8_t mode, float wrap_width) {
  AgreementPage page;
  const std::string_view code = i18n::current_language_code();
  const bool chinese = code.starts_with("zh");
  if (code != "en" && !chinese) {
    add_wrapped(page.lines, fonts, i18n::tr(T::legal_english_only), AgreementStyle::notice, wrap_width);
    add_blank(page.lines);
  }
  static constexpr std::array kAll{AgreementDocument::user_agreement, AgreementDocument::privacy_policy,
                                   AgreementDocument::plugin_terms};
  const std::span<const AgreementDocument> documents =
      mode == AgreementPage::kPlugin ? std::span(kAll).subspan(2) : std::span(kAll);
  bool first = true;
  for (const AgreementDocument document : documents) {
    if (!first) {
      // Two blank lines part the documents, whatever blank lines end the
      // one before.
      while (last_is_blank(page.lines)) page.lines.pop_back();
      add_blank(page.lines);
      add_blank(page.lines);
    }
    first = false;
    add_document(page.lines, fonts, agreement_document(document, chinese), wrap_width);
  }
  const bool plugin = mode == AgreementPage::kPlugin;
  page.title = label(fonts, i18n::tr(T::palette_agreement));
  page.back = label(fonts, i18n::tr(T::keybind_back));
  page.hint = label(fonts, i18n::tr(plugin ? T::agreement_plugins_hint : T::agreement_gate_hint));
  page.accept = label(fonts, i18n::tr(T::agreement_accept));
  page.decline = label(fonts, i18n::tr(plugin ? T::agreement_later : T::agreement_quit));
  page.scroll_hint = label(fonts, i18n::tr(T::agreement_read_tip));
  page.mode = mode;
  page.wrap_width = wrap_width;
  return page;
}

void rewrap_agreement_page(AgreementPage& page, text::FontContext& fonts, float wrap_width) {
  AgreementPage rebuilt = build_agreement_page(fonts, page.mode, wrap_width);
  rebuilt.scroll = rebuilt.lines.empty() ? 0 : std::min<std::uint64_t>(page.scroll, rebuilt.lines.size() - 1);
  rebuilt.end_reached = page.end_reached;
  rebuilt.after = page.after;
  page = std::move(rebuilt);
}

}  // namespace quorin::ui
