#include "ui/chrome/tabs/tab_note_text.h"

#include "text/shape_text.h"

namespace quorin::ui {

namespace {

constexpr std::string_view kEllipsis = "\u2026";
// Each round keeps at most three lines' worth of what the last one kept, so
// a few rounds always suffice.
constexpr int kMaxCutRounds = 8;

bool continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

std::size_t character_count(std::string_view text) {
  std::size_t n = 0;
  for (const char c : text) n += continuation_byte(c) ? 0 : 1;
  return n;
}

// The byte length of the first `count` characters.
std::size_t prefix_bytes(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (continuation_byte(text[i])) continue;
    if (seen == count) return i;
    ++seen;
  }
  return text.size();
}

}  // namespace

std::optional<std::string> cut_tab_note(std::string_view text, std::size_t lines) {
  if (lines <= kTabNoteLines) return std::nullopt;
  const std::size_t f = character_count(text) * kTabNoteLines / lines;
  const std::size_t keep = f > 1 ? f - 1 : 1;
  std::string cut(text.substr(0, prefix_bytes(text, keep)));
  cut += kEllipsis;
  return cut;
}

text::TextLayout shape_tab_note(text::FontContext& fonts, std::string_view note, float width) {
  text::TextLayout layout = text::shape_ui_text(fonts, note, width);
  // Word wrapping leaves lines short, so a cut to three lines' worth of
  // characters can still take a fourth line: cut again until it fits.
  std::string kept(note);
  for (int round = 0; round < kMaxCutRounds; ++round) {
    const std::optional<std::string> cut = cut_tab_note(kept, text::line_count(layout));
    if (!cut) break;
    layout = text::shape_ui_text(fonts, *cut, width);
    kept = cut->substr(0, cut->size() - kEllipsis.size());
  }
  return layout;
}

}  // namespace quorin::ui
