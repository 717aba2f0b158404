/*
 * Turns one hard line into the stretches that are shaped in one go: it cuts the text into grapheme
 * clusters, gives each a bidi level, a script and a font face, and joins neighbours that agree.
 * Clusters come first because levels, faces and white space flags are all worked out per cluster.
 * The ICU break iterator and bidi object come from the FontContext's scratch and are reused, so
 * their results are copied into vectors before returning.
 */
#include "text/itemize.h"

#include <optional>
#include <string>
#include <string_view>

#include <unicode/uchar.h>

#include "text/face_table.h"
#include "text/fallback_chain.h"
#include "text/font_context.h"
#include "text/shaping_scratch.h"
#include "text/text_layout.h"
#include "text/utf8_decode.h"

namespace quorin::text {
namespace {

bool is_ascii(std::string_view s) {
  for (const char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      return false;
    }
  }
  return true;
}

// Grapheme cluster starts of [start, end), followed by `end`.
std::vector<std::uint32_t> grapheme_starts(ShapingScratch& scratch, std::string_view text, std::uint32_t start,
                                           std::uint32_t end) {
  std::vector<std::uint32_t> starts;
  const std::string_view line = text.substr(start, end - start);
  UBreakIterator* it = is_ascii(line) ? nullptr : scratch.graphemes();
  if (it == nullptr) {
    // ASCII without line feeds: every byte is its own cluster.
    starts.reserve(line.size() + 1);
    // The bound is inclusive so that `end` closes the list: [4, 7) gives 4, 5, 6, 7, and an empty
    // line gives just its start.
    for (std::uint32_t i = start; i <= end; ++i) {
      starts.push_back(i);
    }
    return starts;
  }
  UText ut = UTEXT_INITIALIZER;
  UErrorCode status = U_ZERO_ERROR;
  utext_openUTF8(&ut, line.data(), static_cast<int64_t>(line.size()), &status);
  ubrk_setUText(it, &ut, &status);
  if (U_FAILURE(status)) {
    utext_close(&ut);
    for (std::uint32_t i = start; i < end; i += decode_utf8(text, i).size) {
      starts.push_back(i);
    }
    starts.push_back(end);
    return starts;
  }
  for (int32_t b = ubrk_first(it); b != UBRK_DONE; b = ubrk_next(it)) {
    // ICU sees only this line and counts UTF-8 bytes from its beginning: a boundary at 3 in a line
    // starting at 10 is stored as 13.
    starts.push_back(start + static_cast<std::uint32_t>(b));
  }
  utext_close(&ut);
  if (starts.empty() || starts.back() != end) {
    starts.push_back(end);
  }
  return starts;
}

// Looks for a right-to-left letter, an Arabic number or a right-to-left control, so that other
// lines skip the UTF-16 conversion. Code points below U+0590, where the Hebrew block begins, need
// no property lookup.
bool needs_bidi(std::string_view line) {
  for (std::size_t i = 0; i < line.size();) {
    const DecodedChar ch = decode_utf8(line, i);
    i += ch.size;
    if (ch.cp < 0x590) {
      continue;
    }
    switch (u_charDirection(static_cast<UChar32>(ch.cp))) {
      case U_RIGHT_TO_LEFT:
      case U_RIGHT_TO_LEFT_ARABIC:
      case U_ARABIC_NUMBER:
      case U_RIGHT_TO_LEFT_EMBEDDING:
      case U_RIGHT_TO_LEFT_OVERRIDE:
      case U_RIGHT_TO_LEFT_ISOLATE:
        return true;
      default:
        break;
    }
  }
  return false;
}

// The bidi level of each cluster; empty when the line is all left-to-right.
std::vector<std::uint8_t> cluster_levels(ShapingScratch& scratch, std::string_view text,
                                         const std::vector<std::uint32_t>& clusters) {
  const std::uint32_t start = clusters.front();
  const std::uint32_t end = clusters.back();
  const std::string_view line = text.substr(start, end - start);
  UBiDi* bidi = scratch.bidi();
  if (bidi == nullptr || !needs_bidi(line)) {
    return {};
  }
  std::u16string units;
  // ICU's bidi code takes UTF-16 while clusters are byte offsets, so this records the unit at
  // which each character's first byte landed. For `a`, U+1F600, `b` the bytes 0, 1 and 5 map to
  // units 0, 1 and 3.
  std::vector<std::int32_t> unit_at(line.size() + 1, 0);
  for (std::size_t i = 0; i < line.size();) {
    const DecodedChar ch = decode_utf8(line, i);
    unit_at[i] = static_cast<std::int32_t>(units.size());
    if (ch.cp > 0xFFFF) {
      units.push_back(static_cast<char16_t>(0xD800 + ((ch.cp - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((ch.cp - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(ch.cp));
    }
    i += ch.size;
  }
  UErrorCode status = U_ZERO_ERROR;
  // UBIDI_DEFAULT_LTR takes the base direction from the first strong character, so a line opening
  // with Hebrew has base level 1; with no strong character the base is left-to-right.
  ubidi_setPara(bidi, units.data(), static_cast<int32_t>(units.size()), UBIDI_DEFAULT_LTR, nullptr, &status);
  const UBiDiLevel* levels = U_SUCCESS(status) ? ubidi_getLevels(bidi, &status) : nullptr;
  if (U_FAILURE(status) || levels == nullptr) {
    return {};
  }
  std::vector<std::uint8_t> result;
  result.reserve(clusters.size() - 1);
  for (std::size_t c = 0; c + 1 < clusters.size(); ++c) {
    result.push_back(levels[unit_at[clusters[c] - start]]);
  }
  return result;
}

// Spaces, digits, most punctuation and combining marks have no script of their own, so they must
// not split an item.
bool is_neutral_script(hb_script_t s) {
  return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

}  // namespace

ItemizedLine itemize(FontContext& fonts, const TextLayout& layout, std::uint32_t start, std::uint32_t end) {
  const std::string_view text = layout.text;
  ItemizedLine out;
  out.clusters = grapheme_starts(fonts.scratch(), text, start, end);
  const std::size_t count = out.clusters.size() - 1;
  const std::vector<std::uint8_t> levels = cluster_levels(fonts.scratch(), text, out.clusters);

  FallbackChain& normal = fonts.fallback_chain(layout.attrs.family, layout.attrs.weight, false);
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  out.blank.reserve(count);
  std::vector<char32_t> chars;
  std::optional<FaceId> previous;
  std::size_t span = 0;
  for (std::size_t c = 0; c < count; ++c) {
    const std::uint32_t from = out.clusters[c];
    const std::uint32_t to = out.clusters[c + 1];
    chars.clear();
    hb_script_t script = HB_SCRIPT_COMMON;
    for (std::uint32_t i = from; i < to;) {
      const DecodedChar ch = decode_utf8(text, i);
      chars.push_back(ch.cp);
      const hb_script_t s = hb_unicode_script(unicode, ch.cp);
      if (is_neutral_script(script) && !is_neutral_script(s)) {
        script = s;
      }
      i += ch.size;
    }
    // Pushed before the face lookup, so `blank` keeps one entry per cluster even when the cluster
    // gets no face.
    out.blank.push_back(u_isUWhiteSpace(static_cast<UChar32>(chars.front())) != 0);

    // Spans and clusters both run forward, so the index never goes back. With spans [0, 5) and [5,
    // 9), a cluster at 5 moves on to the second. The last span also serves clusters past its end.
    while (span + 1 < layout.spans.size() && layout.spans[span].end <= from) {
      ++span;
    }
    const bool emoji = span < layout.spans.size() && layout.spans[span].font == SpanFont::emoji;
    FallbackChain& chain = emoji ? fonts.fallback_chain(layout.attrs.family, layout.attrs.weight, true) : normal;
    const std::optional<FaceId> face = chain.face_for(chars, previous, fonts.faces());
    if (!face) {
      continue;  // no font loads at all: the cluster is left out
    }
    previous = face;
    const std::uint8_t level = levels.empty() ? 0 : levels[c];

    ShapeItem* last = out.items.empty() ? nullptr : &out.items.back();
    const bool same_script = last != nullptr && (is_neutral_script(script) || is_neutral_script(last->script) ||
                                                 script == last->script);
    // The test on `end` stops an item from reaching across a cluster that was left out. Neutral
    // scripts join either way: in `(ab` the bracket opens a common-script item that turns Latin at
    // `a`, while a Cyrillic letter after it starts a new item.
    if (last != nullptr && last->end == from && last->face == *face && last->level == level && same_script) {
      last->end = to;
      if (is_neutral_script(last->script)) {
        last->script = script;
      }
    } else {
      out.items.push_back({from, to, *face, level, script});
    }
  }
  return out;
}

}  // namespace quorin::text
