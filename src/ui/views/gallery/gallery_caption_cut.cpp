/*
 * Decides whether the caption under the pointer in the gallery is cut short, and returns the
 * rectangle of that caption if so. The strip is tried first, then the stage, which captions the
 * current row alone. The layout is worked out again from the pane's size, so width and height must
 * be those the pane was drawn with for the rectangles to match.
 */
#include "ui/views/gallery/gallery_caption_cut.h"

#include <algorithm>

#include "fs/archives/archive_browsable.h"
#include "store/tags/shared_tags.h"
#include "ui/views/gallery/gallery_pane_area.h"
#include "ui/views/file_view/gallery_position.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/views/gallery/gallery_strip.h"
#include "ui/views/gallery/stage_metrics.h"
#include "ui/views/gallery/gallery_name_rect.h"

namespace quorin::ui {

namespace {

// The name line under a strip thumbnail, as the strip painter places it:
// as wide as the thumbnail's box, one line under the thumbnail.
Rect strip_caption(const Tab& tab, const GallerySplit& split, std::size_t row, float font_size) {
  // The box shrinks or grows with the item's scale, but the line's top uses the unscaled thumbnail
  // size, so captions stay on one level along a horizontal strip. For a strip at y 500 with 60 px
  // thumbnails the top is 500 + 14 + 60 + 2 = 576.
  const StripPoint c = strip_item_center(split.strip, split.vertical, row, tab.gallery_index, font_size);
  const StripCell cell = strip_cell(split.strip, split.vertical, font_size);
  const float box = strip_item_scale(row, tab.gallery_index).size * cell.thumb;
  const float top = split.vertical ? c.y + cell.thumb / 2.0F + 2.0F : split.strip.y + 14.0F + cell.thumb + 2.0F;
  return Rect{c.x - box / 2.0F, top, std::max(box, 1.0F), ui_line_height()};
}

}  // namespace

std::optional<Rect> gallery_cut_caption(const PreviewLookup& previews, const Pane& pane, float width, float height,
                                        std::size_t row, float name_width, float x, float y) {
  if (pane.tabs.empty()) return std::nullopt;
  const Tab& tab = active_tab(pane);
  // Two separate bounds: the row into the shown rows, then the entry it refers to into the
  // entries.
  if (row >= tab.rows.size() || tab.rows[row].entry >= tab.entries.size()) return std::nullopt;
  const GalleryPaneArea local = gallery_pane_area(pane, width, height);
  const StripFrame strip = strip_frame_of(tab, local.area, local.bottom);
  // A hit on the strip settles the answer there, even for the current row; the stage is not
  // consulted when the strip's name fits.
  if (gallery_item_at(strip, tab.rows.size(), x, y, tab.gallery_index) == row) {
    const Rect caption = strip_caption(tab, gallery_split(tab, local.area, local.bottom), row, strip.font_size);
    if (name_width <= caption.width) return std::nullopt;
    return caption;
  }
  if (gallery_row(tab) != row) return std::nullopt;
  const std::optional<StageCaptionPlace> place = stage_caption_place(previews, pane, width, height);
  if (!place) return std::nullopt;
  const fs::DirEntry& entry = tab.entries[tab.rows[row].entry];
  // The tag count and the archive mark are passed along because they take room from the name, so a
  // name can be cut here although it is narrower than the stage.
  const StageCaptionLine line = stage_caption_line(place->stage, name_width, store::path_tag_colors(entry.path).count,
                                                   fs::archive_browsable(entry));
  if (line.fits) return std::nullopt;
  return stage_name_rect(place->stage, place->baseline, name_width, ui_line_height());
}

}  // namespace quorin::ui
