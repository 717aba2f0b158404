#pragma once

#include <cstddef>
#include <cstdint>

#include "gpu/draw_list.h"
#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/file_view/tab.h"

namespace quorin::ui {

// Whether group `group` of column `column` shows only its header: folded in
// the column's layout, or remembered folded for the column's folder.
bool column_group_collapsed(const Tab& tab, std::size_t column, std::size_t group);

// The header of group `group` of column `column` in the box (the column's
// x and width, the header's y and height), drawn like a list's group
// header a little further in: the band 2 px in from the column's left and
// 3 px short of its edge, the chevron from 6 px in; the count shows only
// while the title keeps 38 px. Nothing for a group that does not exist.
void draw_column_group_header(gpu::DrawList& list, const Tab& tab, std::size_t column, std::size_t group,
                              const Rect& box, bool highlighted, const text::TextLayout& ellipsis,
                              std::uint16_t pixel_size);

}  // namespace quorin::ui
