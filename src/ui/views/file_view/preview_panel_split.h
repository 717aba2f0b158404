#pragma once

#include <optional>

#include "ui/views/file_view/tab.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// How small the details panel may get and how much room the list keeps
// beside it (side-docked) or below it (docked above or below); dragging
// its divider honours the same bounds.
inline constexpr float kMinBesideWidth = 140.0F;
inline constexpr float kListKeepsBeside = 240.0F;
inline constexpr float kMinBandHeight = 110.0F;
inline constexpr float kListKeepsBelow = 160.0F;

// The part of a pane's body a file list is drawn in, in pane coordinates.
// `height` is the pane's height, from which the list's lookups take
// `bottom` (the band reserved below the list) away.
struct ListArea {
  float left = 0.0F;
  float top = 0.0F;
  float width = 0.0F;
  float height = 0.0F;
  float bottom = 0.0F;
  bool operator==(const ListArea&) const = default;
};

// A pane's body split between the list and the docked details panel.
struct PanelSplit {
  std::optional<Rect> panel;  // none: the list keeps the whole body
  ListArea list;
  bool operator==(const PanelSplit&) const = default;
};

// Splits the body of a pane `width` x `height` below its header (tab strip
// and toolbar row of `header`) and above the `bottom` band between the list
// and the tab's details panel. The panel shows in the details and icons
// views while the tab has not closed it, on the tab's side and at its
// stored size, kept to what leaves the list 240 px beside it or 160 px
// above or below it; a panel that would be narrower than 140 px (beside)
// or lower than 110 px (above or below) is not shown.
PanelSplit split_preview_panel(const Tab& tab, const PaneHeaderMetrics& header, float width, float height,
                               float bottom);

}  // namespace quorin::ui
