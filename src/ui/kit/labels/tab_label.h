#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace quorin::text {
struct TextLayout;
}

namespace quorin::ui {

// A text a tab shows, kept with its shaped layout so painting only draws.
// The text stays beside the layout so the label can be reshaped after a
// change of language, font or scale.
struct TabLabel {
  std::string text;
  std::shared_ptr<const text::TextLayout> layout;  // none until a shaper ran
};

// Shapes a UI text at the UI font, at most 4096 px wide. Supplied by the
// window that owns the font context; may be empty (nothing is shaped).
using LabelShaper = std::function<std::shared_ptr<const text::TextLayout>(std::string_view text)>;

inline TabLabel make_label(const LabelShaper& shape, std::string text) {
  TabLabel label{.text = std::move(text), .layout = nullptr};
  if (shape) label.layout = shape(label.text);
  return label;
}

// The font size, line height and width bound of the labels of a view's
// items, which follow the tab's zoom.
struct ItemMetrics {
  float font_size = 14.0F;
  float line_height = 22.0F;
  float max_width = 4096.0F;
};

// Shapes a text with item metrics. Supplied like LabelShaper; may be empty.
using ItemLabelShaper =
    std::function<std::shared_ptr<const text::TextLayout>(std::string_view text, const ItemMetrics& metrics)>;

inline TabLabel make_item_label(const ItemLabelShaper& shape, std::string text, const ItemMetrics& metrics) {
  TabLabel label{.text = std::move(text), .layout = nullptr};
  if (shape) label.layout = shape(label.text, metrics);
  return label;
}

}  // namespace quorin::ui
