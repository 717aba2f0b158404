#pragma once

#include <cstddef>

#include "text/font_context.h"
#include "ui/chrome/sidebar/sidebar.h"

namespace quorin::ui {

// Opens the rename field of a Layouts row, holding the layout's name (empty
// for the current and the unsaved layout's rows).
bool rename_layout_row(Sidebar& s, std::size_t row, text::FontContext& fonts);

}  // namespace quorin::ui
