/*
 * Derives the gallery's rectangle from the pane's general split into header, list, preview panel
 * and footer, so the gallery fills the space a list would.
 */
#include "ui/views/gallery/gallery_pane_area.h"

#include "ui/views/file_view/pane_header_metrics.h"

#include <algorithm>

#include "ui/views/file_view/preview_panel_split.h"

namespace quorin::ui {

GalleryPaneArea gallery_pane_area(const Pane& pane, float pane_width, float pane_height) {
  const ToolbarHeight footer = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height);
  const PanelSplit split = split_preview_panel(active_tab(pane), pane_header_metrics(pane.tab_strip_height),
                                               pane_width, pane_height, footer.band);
  return GalleryPaneArea{.area = gallery_area(split), .bottom = split.list.bottom};
}

Rect gallery_area(const PanelSplit& split) {
  const ListArea& list = split.list;
  // `list.height` counts from the pane's top, so the top is taken off: 600 with a top of 80 leaves
  // 520, and a pane shorter than its header leaves 0.
  return Rect{list.left, list.top, list.width, std::max(0.0F, list.height - list.top)};
}

}  // namespace quorin::ui
