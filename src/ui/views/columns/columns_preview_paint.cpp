/*
 * Draws the preview column from top to bottom: y starts a third of the way into the spare height,
 * then moves down past the icon and past each text line. Entry, texts and icon key come from the
 * tab, which is not changed.
 */
#include "ui/views/columns/columns_preview_paint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "ui/views/panes/row_shaping.h"
#include "store/themes/theme_palette.h"
#include "text/text_layout.h"
#include "ui/views/details/details_rows.h"
#include "ui/views/details/row_icons.h"
#include "ui/kit/paint/row_icon_paint.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/views/panes/visible_item_ranges.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

constexpr float kInset = 16.0F;
constexpr float kLargestIcon = 64.0F;  // the largest raster the icon atlas keeps

// A label centred in [x, x + width] when it fits, else cut from the left
// edge with the ellipsis.
void draw_fitted(gpu::DrawList& list, const text::TextLayout& label, const text::TextLayout& ellipsis,
                 gpu::Color colour, std::uint16_t glyph_size, float x, float width, float baseline) {
  if (text::text_width(label) <= width) {
    draw_text_centered(list, label, colour, glyph_size, x, width, baseline);
  } else {
    draw_text_truncated(list, label, ellipsis, colour, glyph_size, x, width, baseline);
  }
}

}  // namespace

void draw_columns_preview(gpu::DrawList& list, const gpu::WindowIcons& icons, const SharedLabels& labels,
                          const Tab& tab, const Rect& column, std::uint16_t glyph_size) {
  const std::optional<std::size_t> entry = preview_column_entry(tab);
  if (!entry) return;
  const std::optional<ui::EntryRowRefs> refs = ui::entry_row_refs(tab, *entry);
  if (!refs) return;
  // A column smaller than its two insets still gives a content rect of 1 px, so the sizes below
  // stay positive.
  const Rect content{column.x + kInset, column.y + kInset, std::max(column.width - 2.0F * kInset, 1.0F),
                     std::max(column.height - 2.0F * kInset, 1.0F)};
  const float line = std::max(std::round(1.45F * glyph_size), 1.0F);
  // The icon takes at most a third of the content height: content of 220 x 600 gives 64, content
  // 90 high gives 30.
  const float icon = std::floor(std::min({kLargestIcon, content.width, content.height / 3.0F}));
  // The icon and the three lines below it sit a third of the way down.
  const float block = icon + 12.0F + 3.0F * line;
  // With glyph size 13 a line is 19 and the block 64 + 12 + 57 = 133, so content 600 high starts
  // it 155.67 px down.
  float y = content.y + std::max((content.height - block) / 3.0F, 0.0F);
  // A smaller icon is left out, and y stays put so that the texts take its place.
  if (icon >= 8.0F) {
    const std::array<std::size_t, 1> one{*entry};
    const std::vector<fs::IconKey> keys = entry_icon_keys(tab, one);
    draw_sized_icon(list, icons, keys.front(), std::round(content.x + (content.width - icon) / 2.0F),
                    std::round(y), icon);
    y += icon + 12.0F;
  }
  const store::ThemePalette& palette = store::theme_palette();
  const text::TextLayout& ellipsis = item_ellipsis(tab, labels);
  const std::array<std::pair<const ui::TabLabel*, PaletteRole>, 3> lines{
      std::pair{&refs->name, PaletteRole::text}, std::pair{&refs->size, PaletteRole::text_dim},
      std::pair{&refs->modified, PaletteRole::text_dim}};
  for (const auto& [label, colour] : lines) {
    if (label->layout) {
      draw_fitted(list, *label->layout, ellipsis, palette[colour], glyph_size, content.x, content.width,
                  y + 0.75F * line);
    }
    // A label without a layout still uses up its line, so the other texts keep their places.
    y += line;
  }
}

}  // namespace quorin::ui
