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

using store::PaletteEntry;

bool group_collapsed(const Tab& tab, std::size_t group) {
  if (group >= tab.groups.size()) return false;
  if (tab.groups[group].folded) return true;
  const auto folded = tab.folded_groups.find(tab.location);
  return folded != tab.folded_groups.end() && folded->second.contains(tab.groups[group].key);
}

void draw_group_header(gpu::DrawList& list, const Tab& tab, std::size_t group, const GroupHeaderBox& box,
                       const text::TextLayout& ellipsis, std::uint16_t pixel_size) {
  if (group >= tab.groups.size()) return;
  const store::ThemePalette& p = store::theme_palette();
  const bool collapsed = group_collapsed(tab, group);
  list.rects.push_back(gpu::rect_instance(p[PaletteEntry::bg_content], box.x, box.y, box.width, box.height, 6));
  if (box.highlighted) {
    list.rects.push_back(gpu::rect_instance(p[PaletteEntry::accent_wash], box.x, box.y, box.width, box.height, 6));
  }
  const float cy = box.y + box.height / 2.0F;
  const float baseline = cy + 0.35F * static_cast<float>(pixel_size);
  const float icon_size = std::max(1.0F, std::round(store::font_size()));
  const auto chevron = collapsed ? VectorIcon::ChevronRight : VectorIcon::ChevronDown;
  draw_vector_icon_centered(list, static_cast<std::uint8_t>(chevron), box.x + 4.0F, box.y, 14.0F, box.height,
                            p[PaletteEntry::text_dim], icon_size);
  float cursor = box.x + 4.0F + 14.0F;
  const std::uint8_t selection = group_selection_state(tab, group);
  if (!collapsed && (selection != 0 || box.highlighted)) draw_tri_check_box(list, selection, cursor, box.y, box.height);
  cursor += 18.0F;
  list.rects.push_back(gpu::rect_instance(p[PaletteEntry::accent], cursor, cy - 5.5F, 3.0F, 11.0F, 1.5F));
  cursor += 10.0F;

  const text::TextLayout* count = group < tab.group_count_labels.size() ? tab.group_count_labels[group].layout.get()
                                                                         : nullptr;
  const float count_width = count != nullptr ? text::text_width(*count) : 0.0F;
  const float count_left = box.x + box.width - 6.0F - count_width;
  if (count != nullptr) {
    draw_text_buffer(list, *count, p[PaletteEntry::text_dim], label_pixel_size(*count, pixel_size), count_left,
                     baseline);
  }
  const float room = std::max(0.0F, count_left - 8.0F - cursor);
  float title_width = 0.0F;
  if (group < tab.group_labels.size() && tab.group_labels[group].layout) {
    const text::TextLayout& title = *tab.group_labels[group].layout;
    title_width = text::text_width(title);
    draw_text_truncated(list, title, ellipsis, p[PaletteEntry::text], label_pixel_size(title, pixel_size), cursor,
                        room, baseline);
  }
  const float rule_start = cursor + std::min(title_width, room) + 8.0F;
  const float rule_end = count_left - 8.0F;
  if (rule_end - rule_start >= 8.0F) {
    list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(p[PaletteEntry::border], 0.55F), rule_start, cy - 0.5F,
                                            rule_end - rule_start, 1.0F, 0));
  }
}

}  // namespace quorin::ui
