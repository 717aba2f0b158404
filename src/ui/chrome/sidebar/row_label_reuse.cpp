#include "ui/chrome/sidebar/row_label_reuse.h"

#include <utility>

namespace quorin::ui {

RowLabelReuse::RowLabelReuse(text::FontContext& fonts, std::vector<SidebarRow>& previous,
                             std::optional<std::uint64_t> previous_generation)
    : fonts_(fonts),
      previous_(previous),
      style_(text::ui_label_style(fonts)),
      usable_(previous_generation == style_.generation && !previous.empty()) {}

text::TextLayout RowLabelReuse::take(std::string_view text) {
  if (usable_ && !text.empty()) {
    if (const auto index = find(text); index && text::is_ui_label_for(previous_[*index].label, text, style_)) {
      return move_out(*index);
    }
  }
  return text::shape_ui_label(fonts_, text);
}

std::optional<std::size_t> RowLabelReuse::find(std::string_view text) {
  if (next_ < previous_.size() && previous_[next_].label.text == text) return next_;
  if (!by_text_) {
    by_text_.emplace();
    by_text_->reserve(previous_.size());
    // The first of equal texts is indexed; later ones are found in order.
    for (std::size_t i = next_; i < previous_.size(); ++i) by_text_->try_emplace(previous_[i].label.text, i);
  }
  const auto it = by_text_->find(text);
  if (it == by_text_->end()) return std::nullopt;
  return it->second;
}

text::TextLayout RowLabelReuse::move_out(std::size_t index) {
  // The index's keys view the labels' own texts: drop the key before its
  // text moves away.
  if (by_text_) {
    if (const auto it = by_text_->find(previous_[index].label.text); it != by_text_->end() && it->second == index) {
      by_text_->erase(it);
    }
  }
  next_ = index + 1;
  text::TextLayout label = std::move(previous_[index].label);
  // A moved-from text is only valid: emptied, it can match no later text.
  previous_[index].label.text.clear();
  return label;
}

}  // namespace quorin::ui
