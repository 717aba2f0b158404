/*
 * Finds where the current item's name is drawn on the gallery stage. `stage_caption_place`
 * rebuilds the stage and caption baseline from the pane's size, and `item_name_rect_gallery` adds
 * the shaped name's width to get a rectangle. Both depend on the same layout calls and preview
 * state as the drawing, so a difference in either would put the rectangle beside the name.
 */
#include "ui/views/gallery/gallery_name_rect.h"

#include <string>

#include "fs/tabs/selection.h"
#include "text/text_layout.h"
#include "ui/views/file_view/gallery_position.h"
#include "ui/views/file_view/row_shaping.h"
#include "ui/views/gallery/gallery_pane_area.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/views/gallery/stage_metrics.h"
#include "ui/views/icons/window_thumbnails.h"

namespace quorin::ui {

std::optional<StageCaptionPlace> stage_caption_place(const PreviewLookup& previews, const Pane& pane, float width,
                                                     float height) {
  const Tab& tab = active_tab(pane);
  if (tab.rows.empty()) return std::nullopt;
  // The empty check above must come first, since the row is used as an index here. The entry it
  // names is checked separately before `entries` is read.
  const std::size_t entry = tab.rows[ui::gallery_row(tab)].entry;
  if (entry >= tab.entries.size()) return std::nullopt;
  const GalleryPaneArea local = gallery_pane_area(pane, width, height);
  const Rect stage = gallery_split(tab, local.area, local.bottom).image;
  // The stage shows a card above the caption when a picture, the text or
  // the first sheet is ready, as its painter decides.
  const ThumbnailLookup thumbnails = window_thumbnails(previews, tab);
  const std::string& item_path = tab.entries[entry].path;
  const bool card = (thumbnails && thumbnails(entry).has_value()) || previews.text_preview(item_path) != nullptr ||
                    previews.sheet_preview(item_path, 0) != nullptr;
  // The place is worked out for an item at rest, so the pointer being over a folder does not shift
  // the caption.
  const StageItem item{.folder = tab.entries[entry].is_folder, .hovered = false, .card_preview = card};
  const std::optional<float> baseline = stage_caption_baseline(tab, stage, item);
  // Written as "not greater than zero", so a stage with a NaN side is refused along with an empty
  // one.
  if (!baseline || !(stage.width > 0.0F) || !(stage.height > 0.0F)) return std::nullopt;
  return StageCaptionPlace{stage, *baseline};
}

std::optional<Rect> item_name_rect_gallery(const PreviewLookup& previews, const Pane& pane, float width,
                                           float height, std::string_view path) {
  const Tab& tab = active_tab(pane);
  const std::optional<std::size_t> row = fs::row_of_path(tab, path);
  // Only the current item has its name on the stage; a path found in another row gives none.
  if (!row || tab.rows.empty() || ui::gallery_row(tab) != *row) return std::nullopt;
  const std::optional<StageCaptionPlace> place = stage_caption_place(previews, pane, width, height);
  if (!place) return std::nullopt;
  const std::optional<ui::EntryRowRefs> refs = ui::entry_row_refs(tab, tab.rows[*row].entry);
  // A name not shaped yet counts as zero wide, and the rectangle is still returned.
  const float name_width = refs && refs->name.layout ? text::text_width(*refs->name.layout) : 0.0F;
  return stage_name_rect(place->stage, place->baseline, name_width, ui_line_height());
}

}  // namespace quorin::ui
