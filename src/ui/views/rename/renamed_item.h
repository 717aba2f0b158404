#pragma once

#include <string_view>

#include "ui/views/file_view/view_paint_facts.h"

namespace quorin::ui {

// The path whose name the inline rename editor covers in the view painted
// with these facts. Empty when nothing is renamed there.
std::string_view renamed_item_in(const ViewPaintFacts& facts);

}  // namespace quorin::ui
