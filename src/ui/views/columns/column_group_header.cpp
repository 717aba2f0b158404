/*
 * Draws the header of one row group in a column of the column view and tells whether that group is
 * folded. The drawing reuses the band painter of the details view, passing it the column's own
 * geometry, labels and selection state. Both functions accept a group index past the end: one
 * answers false, the other draws nothing.
 */
#include "ui/views/columns/column_group_header.h"

#include <span>

#include "fs/tabs/column_view.h"
#include "fs/tabs/selection.h"
#include "ui/views/details/group_header.h"
#include "ui/views/file_view/row_shaping.h"

namespace quorin::ui {

namespace {

// A title that keeps less room than this leaves the count out.
constexpr float kTitleRoomForCount = 38.0F;

}  // namespace

bool column_group_collapsed(const Tab& tab, std::size_t column, std::size_t group) {
  const std::span<const fs::RowGroup> groups = fs::column_groups(tab, column);
  if (group >= groups.size()) return false;
  // The group's own flag settles it first; otherwise its key is looked up among the folded groups
  // stored in the tab under this column's folder path.
  if (groups[group].folded) return true;
  const auto folded = tab.folded_groups.find(fs::column_folder_path(tab, column));
  return folded != tab.folded_groups.end() && folded->second.contains(groups[group].key);
}

void draw_column_group_header(gpu::DrawList& list, const Tab& tab, std::size_t column, std::size_t group,
                              const Rect& box, bool highlighted, const text::TextLayout& ellipsis,
                              std::uint16_t pixel_size) {
  if (group >= fs::column_groups(tab, column).size()) return;
  // The background is inset 2 px on the left and 3 px on the right: a box at x 100, 200 wide,
  // gives a band from 102 to 297, with the chevron at 106 and the right limit at 300.
  draw_group_header_band(list,
                         GroupHeaderBand{.background = Rect{box.x + 2.0F, box.y, box.width - 5.0F, box.height},
                                         .chevron_x = box.x + 6.0F,
                                         .right = box.x + box.width,
                                         .highlighted = highlighted},
                         GroupHeaderContent{.collapsed = column_group_collapsed(tab, column, group),
                                            .selection = fs::column_group_selection_state(tab, column, group),
                                            .title = column_group_label(tab, column, group).layout.get(),
                                            .count = column_group_count_label(tab, column, group).layout.get(),
                                            .count_needs_title_room = kTitleRoomForCount},
                         ellipsis, pixel_size);
}

}  // namespace quorin::ui
