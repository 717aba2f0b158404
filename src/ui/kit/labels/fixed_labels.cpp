#include "ui/kit/labels/fixed_labels.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "i18n/text_lookup.h"

namespace quorin::ui {

namespace {

using i18n::TextId;

std::optional<std::string_view> text_at(std::span<const TextId> ids, std::uint8_t index) {
  if (index >= ids.size()) return std::nullopt;
  return i18n::tr(ids[index]);
}

}  // namespace

float widest_label_96(std::span<const text::TextLayout> labels) {
  float widest = 96.0F;
  for (const text::TextLayout& label : labels.first(std::min<std::size_t>(labels.size(), 10))) {
    const float w = text::text_width(label);
    if (!std::isnan(w)) widest = std::max(widest, w);
  }
  return widest;
}

std::optional<std::string_view> tag_menu_label(std::uint8_t item) {
  static constexpr std::array kItems{TextId::tag_menu_new_child, TextId::tag_menu_rename, TextId::tag_menu_recolor,
                                     TextId::tag_delete_btn};
  return text_at(kItems, item);
}

std::optional<std::string_view> age_style_label(std::uint8_t style) {
  static constexpr std::array kStyles{TextId::age_style_solid, TextId::age_style_soft, TextId::age_style_text,
                                      TextId::age_style_plain};
  return text_at(kStyles, style);
}

const text::TextLayout* find_label_for_text(const LabelMap& labels, std::string_view text) {
  const auto found = labels.find(text);
  return found == labels.end() ? nullptr : &found->second;
}

}  // namespace quorin::ui
