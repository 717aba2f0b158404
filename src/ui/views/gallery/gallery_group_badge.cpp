/*
 * Draws a small rounded badge in the stage's top left corner with the name and item count of the
 * group that the given row belongs to. It uses the group labels already shaped in the tab and
 * draws nothing when they are not there or the stage is too narrow.
 */
#include "ui/views/gallery/gallery_group_badge.h"

#include <algorithm>
#include <cmath>

#include "gpu/color.h"
#include "store/themes/theme_palette.h"
#include "ui/kit/paint/rect_fill.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/views/file_view/view_metrics.h"

namespace quorin::ui {

namespace {

constexpr float kMinStageWidth = 240.0F;
constexpr float kMaxLabelWidth = 160.0F;
constexpr std::size_t kAccentBar = 43;
constexpr std::size_t kLabel = 6;

}  // namespace

// Finds the first group starting after the row and steps back one. With groups starting at rows 0,
// 5 and 9, row 7 finds index 2 and gives group 1, as does row 5. The groups must be sorted by
// first row; a row before the first group has none.
std::optional<std::size_t> group_of_row(const Tab& tab, std::size_t row) {
  const auto after = std::ranges::upper_bound(tab.groups, row, {}, [](const fs::RowGroup& g) {
    return static_cast<std::size_t>(g.first_row);
  });
  if (after == tab.groups.begin()) return std::nullopt;
  return static_cast<std::size_t>(after - tab.groups.begin() - 1);
}

void draw_gallery_group_badge(gpu::DrawList& list, const Tab& tab, const Rect& stage, std::size_t row, float line,
                              const text::TextLayout& ellipsis) {
  // Written as a negated >= so that a width that is not a number is turned away too.
  if (tab.groups.empty() || !(stage.width >= kMinStageWidth)) return;
  const std::optional<std::size_t> group = group_of_row(tab, row);
  if (!group || *group >= tab.group_labels.size() || *group >= tab.group_count_labels.size()) return;
  const text::TextLayout* label = tab.group_labels[*group].layout.get();
  const text::TextLayout* count = tab.group_count_labels[*group].layout.get();
  if (label == nullptr || count == nullptr) return;
  const float size = std::clamp(std::round(zoomed_font_size(tab)), 0.0F, 65535.0F);
  // Clamping lets a NaN through, and converting one to an integer is undefined, hence the test.
  const auto glyph = static_cast<std::uint16_t>(std::isfinite(size) ? size : 0.0F);
  const float lw = std::min(text::text_width(*label), kMaxLabelWidth);
  const float h = line + 6.0F;
  // The 30 is 20 before the label and 10 after the count, the 8 the gap between them: a 100 px
  // label and a 20 px count make 158.
  const Rect badge{stage.x + 12.0F, stage.y + 12.0F, 30.0F + lw + 8.0F + text::text_width(*count), h};
  const store::ThemePalette& p = store::theme_palette();
  fill_rect(list, gpu::scale_alpha(p[store::PaletteEntry::bg_content], 0.82F), badge, h / 2.0F);
  fill_rect(list, p[kAccentBar], Rect{badge.x + 10.0F, badge.y + h / 2.0F - 5.5F, 3.0F, 11.0F}, 1.5F);
  const float baseline = badge.y + h / 2.0F + 0.35F * size;
  draw_text_truncated(list, *label, ellipsis, p[kLabel], glyph, badge.x + 20.0F, lw, baseline);
  draw_text_buffer(list, *count, p[store::PaletteEntry::text_dim], glyph, badge.x + 20.0F + lw + 8.0F, baseline);
}

}  // namespace quorin::ui
