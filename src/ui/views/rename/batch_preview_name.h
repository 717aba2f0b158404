#pragma once

#include <string_view>

#include "gpu/color.h"
#include "text/text_layout.h"

namespace quorin::ui {

struct BatchRenameSession;

// The name a file view draws for an item and its colour: while the
// batch-rename bar is open on the view's tab (`bar` set) and has a row for
// the item whose new name is shaped, that new name, in `renames_colour`
// when the row renames and in the danger colour when it clashes or is not
// allowed; otherwise the item's own name in its own colour.
struct ShownItemName {
  const text::TextLayout* layout = nullptr;
  gpu::Color colour{};
};
ShownItemName shown_item_name(const BatchRenameSession* bar, std::string_view path, const text::TextLayout* own,
                              gpu::Color own_colour, gpu::Color renames_colour);

}  // namespace quorin::ui
