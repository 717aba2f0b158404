/*
 * Draws the header band above a group of rows and tells whether that group is folded. The tab
 * version gathers the fold state, selection and label layouts, then hands them to the band
 * version, which needs no tab and so can head other lists. The band is laid out from both ends: a
 * cursor moves right from the chevron while the count is placed from the right edge, and title and
 * rule share the space between.
 */
#include "ui/views/details/group_header.h"

#include <algorithm>
#include <cmath>

#include "fs/rows/view_rows.h"
#include "fs/tabs/selection.h"
#include "gpu/shapes.h"
#include "store/settings/look_settings.h"
#include "store/themes/theme_palette.h"
#include "ui/views/details/row_decorations.h"
#include "ui/kit/paint/label_pixel_size.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/paint/vector_icons.h"

namespace quorin::ui {

using PaletteRole = store::PaletteEntry;

// The group's own flag is checked first, then the keys remembered for the tab's current location.
// A group out of range counts as open.
bool group_collapsed(const Tab& tab, std::size_t group) {
  if (group >= tab.groups.size()) return false;
  if (tab.groups[group].folded) return true;
  const auto folded = tab.folded_groups.find(tab.location);
  return folded != tab.folded_groups.end() && folded->second.contains(tab.groups[group].key);
}

void draw_group_header(gpu::DrawList& list, const Tab& tab, std::size_t group, const GroupHeaderBox& box,
                       const text::TextLayout& ellipsis, std::uint16_t pixel_size) {
  if (group >= tab.groups.size()) return;
  // The label lists may be shorter than the group list. A missing label becomes null, and the band
  // is then drawn without that text.
  const auto layout = [](const std::vector<TabLabel>& labels, std::size_t g) -> const text::TextLayout* {
    return g < labels.size() ? labels[g].layout.get() : nullptr;
  };
  draw_group_header_band(list,
                         GroupHeaderBand{.background = Rect{box.x, box.y, box.width, box.height},
                                         .chevron_x = box.x + 4.0F,
                                         .right = box.x + box.width,
                                         .highlighted = box.highlighted},
                         GroupHeaderContent{.collapsed = group_collapsed(tab, group),
                                            .selection = group_selection_state(tab, group),
                                            .title = layout(tab.group_labels, group),
                                            .count = layout(tab.group_count_labels, group)},
                         ellipsis, pixel_size);
}

void draw_group_header_band(gpu::DrawList& list, const GroupHeaderBand& band, const GroupHeaderContent& content,
                            const text::TextLayout& ellipsis, std::uint16_t pixel_size) {
  const store::ThemePalette& p = store::theme_palette();
  const Rect& bg = band.background;
  list.rects.push_back(gpu::rect_instance(p[PaletteRole::bg_content], bg.x, bg.y, bg.width, bg.height, 6));
  if (band.highlighted) {
    list.rects.push_back(gpu::rect_instance(p[PaletteRole::accent_wash], bg.x, bg.y, bg.width, bg.height, 6));
  }
  const float cy = bg.y + bg.height / 2.0F;
  const float baseline = cy + 0.35F * static_cast<float>(pixel_size);
  const float icon_size = std::max(1.0F, std::round(store::font_size()));
  const auto chevron = content.collapsed ? VectorIcon::ChevronRight : VectorIcon::ChevronDown;
  draw_vector_icon_centered(list, static_cast<std::uint8_t>(chevron), band.chevron_x, bg.y, 14.0F, bg.height,
                            p[PaletteRole::text_dim], icon_size);
  float cursor = band.chevron_x + 14.0F;
  if (!content.collapsed && (content.selection != 0 || band.highlighted)) {
    draw_tri_check_box(list, content.selection, cursor, bg.y, bg.height);
  }
  // The cursor moves on whether or not the box was drawn, so the title does not shift sideways
  // when the header is highlighted or selected.
  cursor += 18.0F;
  list.rects.push_back(gpu::rect_instance(p[PaletteRole::accent], cursor, cy - 5.5F, 3.0F, 11.0F, 1.5F));
  cursor += 10.0F;

  const float count_width = content.count != nullptr ? text::text_width(*content.count) : 0.0F;
  const float count_left = band.right - 6.0F - count_width;
  // With the chevron at 4, the right edge at 400 and a count 30 wide, the cursor is at 46 and the
  // count starts at 364, leaving 364 - 8 - 46 = 310 for the title.
  const float room = std::max(0.0F, count_left - 8.0F - cursor);
  // A hidden count still keeps its width reserved, since the title's room was worked out with it.
  if (content.count != nullptr && room >= content.count_needs_title_room) {
    draw_text_buffer(list, *content.count, p[PaletteRole::text_dim], label_pixel_size(*content.count, pixel_size),
                     count_left, baseline);
  }
  float title_width = 0.0F;
  if (content.title != nullptr) {
    title_width = text::text_width(*content.title);
    draw_text_truncated(list, *content.title, ellipsis, p[PaletteRole::text],
                        label_pixel_size(*content.title, pixel_size), cursor, room, baseline);
  }
  const float rule_start = cursor + std::min(title_width, room) + 8.0F;
  const float rule_end = count_left - 8.0F;
  // The rule needs a title at least 16 px shorter than the room. In a room of 310, a title of 100
  // leaves a rule of 202, while a truncated title leaves none.
  if (rule_end - rule_start >= 8.0F) {
    list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(p[PaletteRole::border], 0.55F), rule_start, cy - 0.5F,
                                            rule_end - rule_start, 1.0F, 0));
  }
}

}  // namespace quorin::ui
