#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "text/text_layout.h"

namespace quorin::ui {

// Shaped labels by their text.
using LabelMap = std::map<std::string, text::TextLayout, std::less<>>;

// The widest of the first ten labels, at least 96 px; a width that is not
// a number is skipped.
float widest_label_96(std::span<const text::TextLayout> labels);

// The items of a tag's context menu: 0 new child tag, 1 rename, 2 change
// colour, 3 delete; none past them.
std::optional<std::string_view> tag_menu_label(std::uint8_t item);

// The names of the age colouring styles: 0 solid, 1 tinted, 2 text only,
// 3 text only in the default colour; none past them.
std::optional<std::string_view> age_style_label(std::uint8_t style);

// The label shaped for `text`; none when the map holds no such text.
const text::TextLayout* find_label_for_text(const LabelMap& labels, std::string_view text);

}  // namespace quorin::ui
