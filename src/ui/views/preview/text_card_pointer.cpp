#include "ui/views/preview/text_card_pointer.h"

#include "store/settings/look_settings.h"

namespace quorin::ui {

std::optional<TextPosition> text_card_point(const Rect& card, const preview::TextPreview& text,
                                            const DigitLabels& digits, float scroll_y, float x, float y) {
  const std::optional<TextCardLayout> layout =
      text_card_layout(card, text, store::font_size(), widest_digit_width(digits), 0, scroll_y);
  if (!layout) return std::nullopt;
  return text_position_at(*layout, card, text, x, y);
}

bool press_text_card(Tab& tab, DragCapture& capture, std::uint32_t pane_id, const std::optional<TextPosition>& at) {
  if (!tab.preview || !at) return false;
  tab.preview->text_selection =
      fs::TextPreviewSelection{.start_line = at->line, .start_column = at->byte, .end_line = at->line,
                               .end_column = at->byte, .set = false};
  capture = capture::TextSelection{.start_line = at->line,
                                   .start_byte = at->byte,
                                   .end_line = at->line,
                                   .end_byte = at->byte,
                                   .pane_id = pane_id,
                                   .granularity = 0};
  return true;
}

bool drag_text_card(Tab& tab, capture::TextSelection& selecting, const std::optional<TextPosition>& at) {
  if (!tab.preview || !at) return false;
  if (selecting.end_line == at->line && selecting.end_byte == at->byte) return false;
  selecting.end_line = at->line;
  selecting.end_byte = at->byte;
  const bool spans = selecting.start_line != selecting.end_line || selecting.start_byte != selecting.end_byte;
  tab.preview->text_selection = fs::TextPreviewSelection{.start_line = selecting.start_line,
                                                         .start_column = selecting.start_byte,
                                                         .end_line = selecting.end_line,
                                                         .end_column = selecting.end_byte,
                                                         .set = spans};
  return true;
}

}  // namespace quorin::ui
