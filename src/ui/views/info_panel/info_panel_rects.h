#pragma once

#include <optional>

#include "ui/views/file_view/tab.h"
#include "ui/views/file_view/pane_view_geometry.h"
#include "ui/views/file_view/preview_panel_split.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Where a tab shows its current item large, in pane coordinates: the
// preview tab's whole area, the docked panel of the details and icons
// views, the gallery's stage or the columns view's preview column.

// Where a preview is painted inside a panel rectangle: inset by 16 px, and
// above the info strip of `strip_height` while that leaves the preview at
// least 96 px (a lower panel keeps its whole inset height).
Rect panel_content_rect(const Rect& panel, float strip_height);

// The content of the docked info panel of a details or icons view, from
// the split of the pane's body; none when the view docks no panel.
std::optional<Rect> docked_info_panel_rect(const Tab& tab, const PanelSplit& split);

// The columns view's preview column below the pane's header and above its
// bottom band; none while it does not show or has no height.
std::optional<Rect> columns_preview_column_rect(const Tab& tab, float pane_width, float pane_height,
                                                float header_height, float toolbar_height);
std::optional<Rect> columns_info_panel_rect(const Tab& tab, const PaneViewGeometry& pane);

// The panel's whole area, for hit-testing; none in the gallery view.
std::optional<Rect> info_panel_area(const Tab& tab, const PaneViewGeometry& pane);
// Where the panel's content is painted (the gallery: the stage's content).
std::optional<Rect> info_panel_rect(const Tab& tab, const PaneViewGeometry& pane);
// info_panel_rect of the pane's active tab where `layout` places the pane,
// in window pixels; none for a pane without tabs or not laid out.
std::optional<Rect> info_panel_rect_in_window(const Pane& pane, const PaneLayout& layout);
// As info_panel_rect, but the gallery's whole stage (hit-tests, pointer
// shape).
std::optional<Rect> info_panel_rect_at(const Tab& tab, const PaneViewGeometry& pane);

}  // namespace quorin::ui
