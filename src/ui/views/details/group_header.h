#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/views/panes/tab.h"
#include "gpu/draw_list.h"
#include "text/text_layout.h"

namespace quorin::ui {

// Whether the group shows only its header: folded in the layout, or folded
// in the tab's remembered state for its folder.
bool group_collapsed(const Tab& tab, std::size_t group);

// Where a group header is drawn and how.
struct GroupHeaderBox {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  bool highlighted = false;
};

// The header of group `group` of the tab: a rounded band with the fold
// chevron, the group's check box (while some of it is selected or the
// header is highlighted), an accent bar, the title, a rule and the item
// count at the right. Nothing for a group that does not exist.
void draw_group_header(gpu::DrawList& list, const Tab& tab, std::size_t group, const GroupHeaderBox& box,
                       const text::TextLayout& ellipsis, std::uint16_t pixel_size);

}  // namespace quorin::ui
