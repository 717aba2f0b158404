/*
 * Groups UTF-8 text into clusters and turns runs of clusters with the same font choice into byte
 * ranges. emoji_spans walks from offset 0; next_cluster finds where a cluster ends and whether it
 * asks for the emoji font. That end becomes the next start, which leaves no gaps.
 */
#include "text/emoji_spans.h"

#include <cstdint>
#include <utility>

#include "text/utf8_decode.h"

namespace quorin::text {
namespace {

constexpr char32_t ZWJ = 0x200D;
constexpr char32_t EMOJI_PRESENTATION = 0xFE0F;

bool is_regional_indicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

// Characters that stay with the cluster before them.
bool extends_cluster(char32_t c) {
  return c == ZWJ || c == 0x20E3 || c == 0xFE0E || c == EMOJI_PRESENTATION || (c >= 0x1F3FB && c <= 0x1F3FF) ||
         (c >= 0xE0020 && c <= 0xE007F);
}

struct Cluster {
  std::uint32_t end;
  bool emoji;
};

// pos must lie inside the text; the returned end is one past the cluster's last byte.
Cluster next_cluster(std::string_view text, std::uint32_t pos) {
  DecodedChar ch = decode_utf8(text, pos);
  const bool flag_start = is_regional_indicator(ch.cp);
  pos += ch.size;
  bool emoji = ch.cp == EMOJI_PRESENTATION;
  // Two regional indicators make one flag, so a run of four gives two clusters; a lone one stands
  // by itself.
  if (flag_start && pos < text.size()) {
    const DecodedChar second = decode_utf8(text, pos);
    if (is_regional_indicator(second.cp)) {
      pos += second.size;
    }
  }
  while (pos < text.size()) {
    ch = decode_utf8(text, pos);
    if (!extends_cluster(ch.cp)) {
      break;
    }
    pos += ch.size;
    emoji = emoji || ch.cp == EMOJI_PRESENTATION;
    if (ch.cp == ZWJ && pos < text.size()) {
      // A joiner always takes the character after it, whatever it is.
      const DecodedChar joined = decode_utf8(text, pos);
      pos += joined.size;
      emoji = emoji || joined.cp == EMOJI_PRESENTATION;
    }
  }
  return {pos, emoji};
}

}  // namespace

std::vector<TextSpan> emoji_spans(std::string_view text) {
  const auto size = static_cast<std::uint32_t>(text.size());
  // Empty text also leaves here, with one span from 0 to 0.
  if (text.find("\xEF\xB8\x8F") == std::string_view::npos) {
    return {TextSpan{0, size, SpanFont::normal}};
  }
  std::vector<TextSpan> spans;
  std::uint32_t pos = 0;
  while (pos < size) {
    const Cluster c = next_cluster(text, pos);
    const SpanFont font = c.emoji ? SpanFont::emoji : SpanFont::normal;
    // Equal neighbours merge: "ab" followed by U+2764 U+FE0F gives normal 0 to 2 and emoji 2 to 8.
    if (!spans.empty() && spans.back().font == font) {
      spans.back().end = c.end;
    } else {
      spans.push_back({pos, c.end, font});
    }
    pos = c.end;
  }
  return spans;
}

void set_text_with_emoji_font(TextLayout& layout, std::string_view text, TextAttrs attrs) {
  layout.text.assign(text);
  layout.attrs = std::move(attrs);
  layout.spans = emoji_spans(text);
}

}  // namespace quorin::text
