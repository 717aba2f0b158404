/*
 * Keeps an editable text with its caret and selection, and the shaped layout that shows them.
 * Edits change the text and caret, then call relayout_text_field, which rebuilds the display
 * string from text and preedit and shapes it; delete_selection leaves that call to its caller.
 * There are two index spaces, bytes of the text and bytes of the display string, and
 * display_index_of and text_index_of convert between them. The geometry functions read the layout,
 * so they give current answers only once an edit has been re-shaped.
 */
#include "text/editing/text_field.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/fatal.h"
#include "base/utf8.h"
#include "text/editing/wiped_string.h"
#include "text/shape_text.h"

namespace quorin::text {
namespace {

constexpr std::string_view kBullet = "\xE2\x80\xA2";  // U+2022, what a secret field shows per character

// UTF-8 continuation bytes have the form 10xxxxxx, so a character starts at any byte that does
// not.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

// The end of the text counts as a boundary, and so does anything past it, so a caller has to check
// the length separately.
bool on_boundary(std::string_view s, std::size_t i) { return i == 0 || i >= s.size() || !continuation(s[i]); }

// The start of the character before `i` (0 at the start).
std::size_t prev_char_boundary(std::string_view s, std::size_t i) {
  if (i == 0) return 0;
  --i;
  while (i > 0 && continuation(s[i])) --i;
  return i;
}

// The end of the character at `i` (the length at the end).
std::size_t next_char_boundary(std::string_view s, std::size_t i) {
  if (i >= s.size()) return s.size();
  ++i;
  while (i < s.size() && continuation(s[i])) ++i;
  return i;
}

// Counts the bytes that are not continuations: in "aé", three bytes long, index 3 gives 2.
std::size_t code_points_before(std::string_view s, std::size_t i) {
  std::size_t n = 0;
  for (std::size_t k = 0; k < std::min(i, s.size()); ++k) n += continuation(s[k]) ? 0 : 1;
  return n;
}

// The byte index of the n-th character (the length past the last one).
std::size_t byte_of_code_point(std::string_view s, std::size_t n) {
  std::size_t i = 0;
  while (n > 0 && i < s.size()) {
    i = next_char_boundary(s, i);
    --n;
  }
  return i;
}

// What may be typed: whole characters above U+001F outside U+007F-U+009F.
std::string typeable(std::string_view s) {
  const std::string text = base::utf8_lossy(s);
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t end = next_char_boundary(text, i);
    const auto lead = static_cast<unsigned char>(text[i]);
    // C1 controls are encoded as 0xC2 followed by 0x80 to 0x9F; U+00A0, which is 0xC2 0xA0,
    // passes.
    const bool c1 = lead == 0xC2 && end - i == 2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
    if (lead > 0x1F && lead != 0x7F && !c1) out.append(text, i, end - i);
    i = end;
  }
  return out;
}

void scrub(TextFieldState& f) {
  wipe_string(f.text);
  wipe_string(f.preedit);
}

void end_preedit(TextField& field) {
  if (!field.preedit.empty()) wipe_string(field.preedit);
}

// An empty layout with the metrics of the last one, as shaping the empty
// text gives: one empty line.
void empty_layout(TextLayout& layout) {
  // Read before the runs are cleared below; a layout that had no run gets none.
  const float baseline = layout.runs.empty() ? 0.0F : layout.runs.front().baseline;
  const bool had_run = !layout.runs.empty();
  layout.text.clear();
  layout.spans.clear();
  layout.lines = {TextLine{}};
  layout.glyphs.clear();
  layout.runs.clear();
  if (had_run) layout.runs.push_back(LayoutRun{.baseline = baseline});
}

float glyph_middle(const PlacedGlyph& g) { return g.x + g.advance / 2.0F; }

}  // namespace

TextField::TextField(TextField&& other) noexcept : TextFieldState(std::move(other)) {
  // Moving leaves the secret flag set in the source, so it can still be tested here. A short
  // string stored inside the object may leave its bytes behind after a move.
  if (other.secret) scrub(other);
}

TextField& TextField::operator=(const TextField& other) {
  // Without this test the scrub below would destroy the very text to be copied.
  if (this == &other) return *this;
  // The old text is wiped first, since assignment may free its buffer or overwrite only part of
  // it.
  if (secret) scrub(*this);
  TextFieldState::operator=(other);
  return *this;
}

TextField& TextField::operator=(TextField&& other) noexcept {
  if (this == &other) return *this;
  if (secret) scrub(*this);
  TextFieldState::operator=(std::move(other));
  if (other.secret) scrub(other);
  return *this;
}

TextField::~TextField() {
  // Runs before the members are destroyed, while their buffers can still be zeroed.
  if (secret) scrub(*this);
}

TextField new_text_field(FontContext& fonts) {
  TextField field;
  // Shaping the empty text fills the layout, whose baseline clear_text_field later carries over
  // through empty_layout.
  relayout_text_field(field, fonts);
  return field;
}

TextField new_secret_text_field(FontContext& fonts) {
  TextField field;
  field.secret = true;
  relayout_text_field(field, fonts);
  return field;
}

void clear_text_field(TextField& field) {
  scrub(field);
  field.display.clear();
  field.view_at_start = false;
  field.pointer_selecting = false;
  field.scroll_x = 0;
  field.caret = field.anchor = 0;
  field.first_line = 0;
  // Reuses the old baseline, so clearing needs no FontContext. Wrap mode, font override and the
  // secret flag stay as they were.
  empty_layout(field.layout);
}

std::optional<std::pair<std::size_t, std::size_t>> selection(const TextField& field) {
  if (!field.preedit.empty() || field.anchor == field.caret) return std::nullopt;
  return std::pair{std::min(field.anchor, field.caret), std::max(field.anchor, field.caret)};
}

std::optional<std::string> selected_text(const TextField& field) {
  const auto range = selection(field);
  if (!range || field.secret) return std::nullopt;
  return field.text.substr(range->first, range->second - range->first);
}

bool delete_selection(TextField& field) {
  const auto range = selection(field);
  if (!range) return false;
  erase_wiping(field.text, range->first, range->second - range->first);
  field.caret = field.anchor = range->first;
  return true;
}

bool insert_text(TextField& field, std::string_view s, FontContext& fonts) {
  field.view_at_start = false;
  std::string kept = typeable(s);
  const bool deleted = delete_selection(field);
  // Input that filters down to nothing, such as a lone tab, still removes a selection.
  if (kept.empty()) {
    if (!deleted) return false;
    end_preedit(field);
    relayout_text_field(field, fonts);
    return true;
  }
  // Checked after the deletion, which moves the caret. Inserting inside a character would split it
  // and leave invalid UTF-8.
  if (field.caret > field.text.size() || !on_boundary(field.text, field.caret)) {
    base::fatal("text field caret off a character boundary");
  }
  // The caret counts bytes of the text alone, so dropping the preedit does not shift it.
  end_preedit(field);
  insert_wiping(field.text, field.caret, kept);
  field.caret += kept.size();
  field.anchor = field.caret;
  wipe_string(kept);
  relayout_text_field(field, fonts);
  return true;
}

bool text_field_backspace(TextField& field, FontContext& fonts) {
  field.view_at_start = false;
  if (!delete_selection(field)) {
    if (field.caret == 0) return false;
    // One code point goes, not a whole visible cluster: a letter followed by a combining accent
    // loses the accent first.
    const std::size_t start = prev_char_boundary(field.text, field.caret);
    erase_wiping(field.text, start, field.caret - start);
    field.caret = field.anchor = start;
  }
  relayout_text_field(field, fonts);
  return true;
}

bool text_field_delete(TextField& field, FontContext& fonts) {
  field.view_at_start = false;
  if (!delete_selection(field)) {
    if (field.caret >= field.text.size()) return false;
    const std::size_t end = next_char_boundary(field.text, field.caret);
    erase_wiping(field.text, field.caret, end - field.caret);
    // The caret stays, as only bytes after it went. A preedit hides a selection whose ends differ,
    // so the anchor is brought to the caret here.
    field.anchor = field.caret;
  }
  relayout_text_field(field, fonts);
  return true;
}

void move_caret(TextField& field, CaretMove direction, bool extend) {
  if (!field.preedit.empty()) return;
  field.view_at_start = false;
  const auto range = selection(field);
  std::size_t to = field.caret;
  if (extend || !range) {
    switch (direction) {
      case CaretMove::left: to = prev_char_boundary(field.text, field.caret); break;
      case CaretMove::right: to = next_char_boundary(field.text, field.caret); break;
      case CaretMove::home: to = 0; break;
      case CaretMove::end: to = field.text.size(); break;
    }
  } else {
    // A plain move out of a selection lands on its edge without a further step: with 2 to 5
    // selected, left gives 2 and right gives 5. Home and end go to the ends of the text all the
    // same.
    switch (direction) {
      case CaretMove::left: field.caret = field.anchor = range->first; return;
      case CaretMove::right: field.caret = field.anchor = range->second; return;
      case CaretMove::home: to = 0; break;
      case CaretMove::end: to = field.text.size(); break;
    }
  }
  field.caret = to;
  if (!extend) field.anchor = to;
}

void select_all_text(TextField& field) {
  field.anchor = 0;
  field.caret = field.text.size();
  field.view_at_start = true;
}

void set_preedit(TextField& field, std::string_view text, FontContext& fonts) {
  if (field.secret) return;
  field.view_at_start = false;
  // Only the start of a composition replaces the selection; later updates find a preedit already
  // there. This has to come before the assignment, because selection() reports none once the
  // preedit is filled.
  if (!text.empty() && field.preedit.empty()) delete_selection(field);
  field.preedit.assign(text);
  relayout_text_field(field, fonts);
}

void clear_preedit(TextField& field, FontContext& fonts) {
  if (field.preedit.empty()) return;
  end_preedit(field);
  relayout_text_field(field, fonts);
}

void set_font_override(TextField& field, float size, float line_height, FontContext& fonts) {
  // Compares with the stored values, not with the last request, so small changes add up: at size
  // 14 a request for 14.4 does nothing, and a later one for 14.6 re-shapes.
  if (field.font_override && std::abs(field.font_override->size - size) <= 0.5F &&
      std::abs(field.font_override->line_height - line_height) <= 0.5F) {
    return;
  }
  field.font_override = FieldFont{size, line_height};
  relayout_text_field(field, fonts);
}

void relayout_text_field(TextField& field, FontContext& fonts) {
  field.display.clear();
  if (field.secret) {
    // Each code point becomes one three-byte bullet, the fixed ratio the index conversions below
    // rely on.
    for (std::size_t n = code_points_before(field.text, field.text.size()); n > 0; --n) field.display += kBullet;
  } else {
    // Clamped because append throws when the start position lies past the end of the string.
    const std::size_t caret = std::min(field.caret, field.text.size());
    field.display.reserve(field.text.size() + field.preedit.size());
    field.display.append(field.text, 0, caret);
    field.display += field.preedit;
    field.display.append(field.text, caret);
  }
  const float size = field.font_override ? field.font_override->size : ui_font_size();
  const float line_height = field.font_override ? field.font_override->line_height : ui_line_height();
  const std::optional<float> wrap =
      field.wrap == FieldWrap::wrapped ? std::optional(std::max(field.wrap_width, 1.0F)) : std::nullopt;
  field.layout = shape_field_text(fonts, field.display, FontStyle{size, line_height}, wrap);
}

std::size_t display_index_of(const TextField& field, std::size_t text_index) {
  if (field.secret) return code_points_before(field.text, text_index) * kBullet.size();
  // With text "abcd", caret 2 and preedit "xy" the display is "abxycd": text index 3 maps to 5,
  // while the caret itself maps to 2, in front of the preedit.
  return text_index <= field.caret ? text_index : text_index + field.preedit.size();
}

std::size_t text_index_of(const TextField& field, std::size_t display_index) {
  // The division rounds down, so each byte of a bullet leads to the start of its character: with
  // "aé", display index 4 gives character 1, which starts at byte 1.
  if (field.secret) return byte_of_code_point(field.text, display_index / kBullet.size());
  if (display_index <= field.caret) return display_index;
  // In "abxycd" with caret 2 and preedit "xy", display indices 3 and 4 both give 2, and 5 falls
  // through to the next line and gives 3.
  if (display_index <= field.caret + field.preedit.size()) return field.caret;
  return std::min(display_index - field.preedit.size(), field.text.size());
}

std::pair<std::size_t, float> line_and_x_of_index(const TextLayout& layout, std::size_t index) {
  for (std::size_t line = 0; line < layout.runs.size(); ++line) {
    for (const PlacedGlyph& g : layout.run_glyphs(layout.runs[line])) {
      // An index inside a cluster goes on to the next glyph: if one ligature covers bytes 0 to 2,
      // index 1 gives the x of the glyph after it.
      if (g.start >= index) return {line, g.x};
    }
  }
  for (std::size_t line = layout.runs.size(); line > 0; --line) {
    const auto glyphs = layout.run_glyphs(layout.runs[line - 1]);
    if (!glyphs.empty()) return {layout.runs.size() - 1, glyphs.back().x + glyphs.back().advance};
  }
  return {layout.runs.empty() ? 0 : layout.runs.size() - 1, 0.0F};
}

float x_of_index(const TextLayout& layout, std::size_t index) { return line_and_x_of_index(layout, index).second; }

float caret_x(const TextField& field) {
  // display_index_of puts the caret in front of the preedit, so the preedit's length is added to
  // get past it.
  return x_of_index(field.layout, display_index_of(field, field.caret) + field.preedit.size());
}

float caret_view_x(const TextField& field) { return std::max(0.0F, caret_x(field) - field.scroll_x); }

std::size_t index_at(const TextField& field, float x, float y) {
  const float px = x + field.scroll_x;
  const TextLayout& layout = field.layout;
  if (field.wrap == FieldWrap::single_line) {
    for (const LayoutRun& run : layout.runs) {
      for (const PlacedGlyph& g : layout.run_glyphs(run)) {
        // The left half of a glyph picks its start, the right half runs on to the next glyph: with
        // glyphs 10 wide at x 0 and 10, position 4 picks the first and 6 the second.
        if (glyph_middle(g) > px) return g.start;
      }
    }
    return field.display.size();
  }
  const std::size_t shown = shown_rows(field);
  const float pitch = line_pitch(field);
  std::size_t n = 0;
  if (shown >= 2 && pitch > 0) {
    // text_top is the centre of the first shown line, so rounding finds the nearest row: pitch 20,
    // text_top 30 and y 45 give 0.75, hence row 1.
    const float row = std::round((y - field.text_top) / pitch);
    // Clamped while still a float, since converting a negative one to size_t is undefined; points
    // above or below the rows take the first or last.
    n = static_cast<std::size_t>(std::clamp(row, 0.0F, static_cast<float>(shown - 1)));
  }
  const std::size_t line = field.first_line + n;
  if (line >= layout.runs.size()) return field.display.size();
  const auto glyphs = layout.run_glyphs(layout.runs[line]);
  for (const PlacedGlyph& g : glyphs) {
    if (glyph_middle(g) > px) return g.start;
  }
  // A point right of the last glyph means the end of this line, not of the whole text; a line
  // without glyphs takes the end from its run.
  return glyphs.empty() ? layout.runs[line].end : glyphs.back().end;
}

std::size_t text_index_at(const TextField& field, float x, float y) {
  return text_index_of(field, index_at(field, x, y));
}

float line_pitch(const TextField& field) {
  const auto& runs = field.layout.runs;
  // One distance stands for all lines, so the row found in index_at is exact only when lines are
  // evenly spaced.
  return runs.size() < 2 ? 0.0F : runs[1].top - runs[0].top;
}

std::size_t shown_rows(const TextField& field) {
  if (field.wrap == FieldWrap::single_line) return 1;
  return std::min(std::max<std::size_t>(field.rows, 1), line_count(field.layout));
}

}  // namespace quorin::text
