/*
 * Measures the icon the gallery would draw for a given layout in UI pixels, multiplies its side by
 * the UI scale and lets `large_icon_px` choose the size to render.
 */
#include "ui/views/gallery/gallery_icon_px.h"

#include "store/settings/display_scale.h"
#include "store/settings/look_settings.h"
#include "ui/views/gallery/gallery_pane_area.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/views/gallery/stage_metrics.h"
#include "ui/views/icons/window_thumbnails.h"

namespace quorin::ui {

std::uint32_t stage_icon_px(const Tab& tab, const Rect& stage, bool folder) {
  // A folder is measured as hovered even at rest, so its size already covers the growth under the
  // pointer.
  const float side = stage_icon_side(tab, stage, StageItem{.folder = folder, .hovered = folder}, ui_line_height());
  return large_icon_px(side * store::effective_ui_scale());
}

std::uint32_t strip_icon_px(const StripCell& cell) {
  return large_icon_px(cell.thumb * kStripIconShare * store::effective_ui_scale());
}

GalleryIconPx gallery_icon_px(const Pane& pane, float pane_width, float pane_height, bool folder) {
  const Tab& tab = active_tab(pane);
  // Area, then split, then strip cell: each step takes the rectangle the one before it produced.
  const GalleryPaneArea local = gallery_pane_area(pane, pane_width, pane_height);
  const GallerySplit split = gallery_split(tab, local.area, local.bottom);
  return {stage_icon_px(tab, split.image, folder),
          strip_icon_px(strip_cell(split.strip, split.vertical, store::font_size()))};
}

}  // namespace quorin::ui
