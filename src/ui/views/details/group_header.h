#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/kit/geometry/rect.h"
#include "ui/views/file_view/tab.h"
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

// What a group header shows, whichever list it heads.
struct GroupHeaderContent {
  bool collapsed = false;
  std::uint8_t selection = 0;  // 0 none, 1 some, 2 all of its items selected
  const text::TextLayout* title = nullptr;
  const text::TextLayout* count = nullptr;
  // The room the title must keep (up to 8 px before the count) for the
  // count to show; 0: the count always shows.
  float count_needs_title_room = 0.0F;
};
// The band of a group header: `background` filled, the fold chevron in a
// 14-px box from `chevron_x`, the check box, the accent bar, the title, the
// rule and the count ending 6 px before `right`.
struct GroupHeaderBand {
  Rect background;
  float chevron_x = 0;
  float right = 0;
  bool highlighted = false;
};
void draw_group_header_band(gpu::DrawList& list, const GroupHeaderBand& band, const GroupHeaderContent& content,
                            const text::TextLayout& ellipsis, std::uint16_t pixel_size);

}  // namespace quorin::ui
