/*
 * Prepares, ahead of painting, the rename previews that a gallery view is about to show. It finds
 * the pane of the open batch-rename session in the layout, works out the current item and the
 * visible strip range, and shapes a preview for each of those rows.
 */
#include "ui/rename/batch_preview_frame.h"

#include <algorithm>

#include "fs/tabs/gallery_position.h"
#include "store/settings/look_settings.h"
#include "ui/gallery/gallery_pane_area.h"
#include "ui/gallery/gallery_split.h"
#include "ui/gallery/gallery_strip.h"
#include "ui/panes/pane.h"
#include "ui/rename/batch_rename_ops.h"
#include "ui/ui_state.h"

namespace quorin::ui {

void shape_shown_batch_previews(UiState& ui, const PaneLayout& layout, text::FontContext& fonts) {
  if (!ui.batch_rename) return;
  const auto at = std::ranges::find(layout.rects, ui.batch_rename->pane_id, &PaneRect::pane_id);
  const Pane* pane = find_pane_cached(std::as_const(ui), ui.batch_rename->pane_id);
  if (at == layout.rects.end() || pane == nullptr || batch_rename_on(ui, *pane) == nullptr) return;
  const fs::FileTab& tab = active_tab(*pane);
  if (tab.view_mode != fs::ViewMode::Gallery || tab.rows.empty()) return;
  BatchRenameSession& bar = *ui.batch_rename;
  const auto shape_row = [&](std::size_t row) {
    // Two lookups are guarded: the row within the shown rows, and the entry index that this row
    // holds within the tab's entries.
    if (row < tab.rows.size() && tab.rows[row].entry < tab.entries.size()) {
      shape_batch_preview(bar, tab.entries[tab.rows[row].entry].path, fonts);
    }
  };
  // The current item is shaped separately because the strip range need not contain it.
  shape_row(fs::gallery_row(tab));
  const GalleryPaneArea local = gallery_pane_area(*pane, at->rect.width, at->rect.height);
  const GallerySplit split = gallery_split(tab, local.area, local.bottom);
  const StripRange strip =
      strip_visible_range(split.strip, split.vertical, tab.rows.size(), tab.gallery_index, store::font_size());
  // The range is half open: first 4 and last 7 shape rows 4, 5 and 6.
  for (std::size_t row = strip.first; row < strip.last; ++row) shape_row(row);
}

}  // namespace quorin::ui
