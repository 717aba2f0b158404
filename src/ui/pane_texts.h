#pragma once

#include <array>
#include <memory>

#include "store/column_kind.h"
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
};

}  // namespace quorin::ui
