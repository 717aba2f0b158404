/*
 * Turns presses and drags on a text card into the tab's text selection. A window point first
 * becomes a text position through the same layout code that painting uses. A press then selects a
 * point, word or line and stores that unit in the drag capture as the anchor; each later drag
 * selects from the anchor to the unit under the pointer. The stored selection may run backwards,
 * so it is put in order before it serves as an anchor.
 */
#include "ui/views/preview/text_card_pointer.h"

#include <algorithm>

#include "store/settings/look_settings.h"
#include "ui/views/preview/text_card_geometry.h"

namespace quorin::ui {

namespace {

// A range in text order: `from` doesn't come after `to`, which the drag code relies on when it
// joins two of them.
struct SelectionSpan {
  TextPosition from{};
  TextPosition to{};
};

bool comes_before(const TextPosition& a, const TextPosition& b) { return a.line < b.line || (a.line == b.line && a.byte < b.byte); }

// The unit a press or drag at `at` takes by granularity: the point, the
// word around it, or its line.
SelectionSpan selection_unit_at(const preview::TextPreview& text, const TextPosition& at, std::uint8_t granularity) {
  // A point is a range with equal ends, so drags treat it like a word or a line. A line number
  // beyond the text also ends here, before it is used as an index.
  if (granularity == 0 || at.line >= text.lines.size()) return SelectionSpan{at, at};
  const std::string& line = text.lines[at.line];
  // The range stops at the line's last byte and leaves out the line break.
  if (granularity == 2) return SelectionSpan{TextPosition{at.line, 0}, TextPosition{at.line, line.size()}};
  const ByteRange word = word_range_at(line, at.byte);
  return SelectionSpan{TextPosition{at.line, word.start}, TextPosition{at.line, word.end}};
}

// Equal ends leave `set` false, so a plain click clears the selection and lets the caret show.
fs::TextPreviewSelection selection_from_span(const SelectionSpan& r) {
  return fs::TextPreviewSelection{.start_line = r.from.line,
                                  .start_column = r.from.byte,
                                  .end_line = r.to.line,
                                  .end_column = r.to.byte,
                                  .set = r.from != r.to};
}

bool same_text_selection(const fs::TextPreviewSelection& a, const fs::TextPreviewSelection& b) {
  return a.set == b.set && a.start_line == b.start_line && a.start_column == b.start_column &&
         a.end_line == b.end_line && a.end_column == b.end_column;
}

SelectionSpan ordered_span(const fs::TextPreviewSelection& s) {
  TextPosition a{s.start_line, s.start_column};
  TextPosition b{s.end_line, s.end_column};
  if (comes_before(b, a)) std::swap(a, b);
  return SelectionSpan{a, b};
}

}  // namespace

std::optional<TextPosition> text_card_point(const Rect& card, const preview::TextPreview& text,
                                            const DigitLabels& digits, float scroll_x, float scroll_y, float x,
                                            float y) {
  // The scroll offsets must be those the card was painted with, or the point lands on another row
  // than the one the user sees.
  const std::optional<TextCardLayout> layout =
      text_card_layout(card, text, store::font_size(), widest_digit_width(digits), scroll_x, scroll_y);
  if (!layout) return std::nullopt;
  return text_position_at(*layout, card, text, x, y);
}

std::optional<TextCardHit> text_card_hit(const Rect& card, const preview::TextPreview& text, const DigitLabels& digits,
                                         float scroll_x, float scroll_y, float x, float y) {
  const std::optional<TextCardLayout> layout =
      text_card_layout(card, text, store::font_size(), widest_digit_width(digits), scroll_x, scroll_y);
  if (!layout || x < card.x) return std::nullopt;
  // A point in the gutter is moved to its right edge, since text_position_at turns away anything
  // further left. This is how a press on a line number finds its line.
  const std::optional<TextPosition> at = text_position_at(*layout, card, text, std::max(x, layout->gutter_right), y);
  if (!at) return std::nullopt;
  // The first 4 units of the text still count as before it: with text_left at 50, x 53 does and 54
  // doesn't.
  return TextCardHit{.at = *at, .before_text = x < layout->text_left + 4};
}

bool press_text_card(Tab& tab, DragCapture& capture, std::uint32_t pane_id, const preview::TextPreview& text,
                     const std::optional<TextPress>& press) {
  if (!press) return false;
  fs::TextPreviewSelection& selection = tab.text_selection;
  // Needs an existing selection to extend; without one, or in the gutter, a shift press acts like
  // a plain press.
  if (press->shift && !press->hit.before_text && selection.set) {
    // The selection so far is the anchor; the press extends it.
    const SelectionSpan anchor = ordered_span(selection);
    const capture::TextSelection extending{.start_line = anchor.from.line,
                                           .start_byte = anchor.from.byte,
                                           .end_line = anchor.to.line,
                                           .end_byte = anchor.to.byte,
                                           .pane_id = pane_id,
                                           .granularity = 0};
    capture = extending;
    // The result is ignored: the press is handled and the drag begins even if the selection stays
    // the same.
    drag_text_card(tab, extending, text, press->hit.at);
    return true;
  }
  // One click gives 0 (point), two give 1 (word), three or more give 2 (line). A press before the
  // text takes the line whatever the click count.
  const std::uint8_t granularity =
      press->hit.before_text ? 2 : static_cast<std::uint8_t>(std::clamp<int>(press->clicks, 1, 3) - 1);
  const SelectionSpan unit = selection_unit_at(text, press->hit.at, granularity);
  selection = selection_from_span(unit);
  // The capture keeps the pressed unit itself, so the word or line first pressed stays selected
  // wherever the drag goes.
  capture = capture::TextSelection{.start_line = unit.from.line,
                                   .start_byte = unit.from.byte,
                                   .end_line = unit.to.line,
                                   .end_byte = unit.to.byte,
                                   .pane_id = pane_id,
                                   .granularity = granularity};
  return true;
}

bool drag_text_card(Tab& tab, const capture::TextSelection& selecting, const preview::TextPreview& text,
                    const std::optional<TextPosition>& at) {
  // Off the text the selection stays as it was.
  if (!at) return false;
  const SelectionSpan unit = selection_unit_at(text, *at, selecting.granularity);
  const TextPosition anchor_from{selecting.start_line, selecting.start_byte};
  const TextPosition anchor_to{selecting.end_line, selecting.end_byte};
  // Takes the earlier start and the later end. With the word [4, 9) as anchor, dragging to [12,
  // 15) on that line selects [4, 15), and dragging back to [0, 3) selects [0, 9).
  const SelectionSpan spanned{comes_before(unit.from, anchor_from) ? unit.from : anchor_from,
                      comes_before(anchor_to, unit.to) ? unit.to : anchor_to};
  const fs::TextPreviewSelection next = selection_from_span(spanned);
  // False tells the caller that nothing changed, as when the pointer moves within the same word.
  if (same_text_selection(next, tab.text_selection)) return false;
  tab.text_selection = next;
  return true;
}

}  // namespace quorin::ui
