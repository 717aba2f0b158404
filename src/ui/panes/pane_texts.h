#pragma once

#include <array>
#include <memory>

#include "store/settings/column_kind.h"
#include "text/text_layout.h"

namespace quorin::ui {

// The window's pre-shaped texts the pane painters draw, shaped once per
// language and scale. Painters skip a text that is not shaped.
struct PaneTexts {
  std::shared_ptr<const text::TextLayout> ellipsis;
  std::shared_ptr<const text::TextLayout> name_header;  // "Name"
  std::array<std::shared_ptr<const text::TextLayout>, store::kColumnKindCount> column_headers;
  // No matching files, invalid expression, empty folder, empty device,
  // reading device, no Trash access.
  std::array<std::shared_ptr<const text::TextLayout>, 6> empty_states;
  // Age texts are drawn from these: the digits 0-9, the units minute, hour,
  // day, week, month and year (at the smaller unit size), and "now".
  std::array<std::shared_ptr<const text::TextLayout>, 10> digits;
  std::array<std::shared_ptr<const text::TextLayout>, 6> age_units;
  std::shared_ptr<const text::TextLayout> age_now;
  // The UI font size the labels were shaped at.
  float font_size = 14;
};

}  // namespace quorin::ui
