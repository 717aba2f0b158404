#pragma once

#include <cstddef>
#include <optional>

#include "gpu/draw_list.h"
#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/file_view/tab.h"

namespace quorin::ui {

// The group a row lies in: the last group whose first row is not after
// it; none without groups.
std::optional<std::size_t> group_of_row(const Tab& tab, std::size_t row);

// The gallery stage's corner badge naming the current row's group and its
// count, on stages at least 240 px wide of a grouped view: a pill at the
// stage's top-left corner with an accent bar, the group's name cut at
// 160 px, then its count. `line` is the UI line height.
void draw_gallery_group_badge(gpu::DrawList& list, const Tab& tab, const Rect& stage, std::size_t row, float line,
                              const text::TextLayout& ellipsis);

}  // namespace quorin::ui
