#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ui/kit/input/drag_capture.h"
#include "ui/views/file_view/pane.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

struct UiState;

// The rectangle between two pane-local points; a NaN coordinate counts as
// the other point's, so the band never becomes NaN.
Rect band_rect(float x0, float y0, float x1, float y1);

// The view rows of the pane's active tab a pane-local band covers, by the
// tab's view mode: in the details view the rows whose extent meets the
// band's vertical span (its x plays no part), in the icons view the cells
// the band meets, in the gallery the strip's thumbnails it meets. Only rows
// in the band's range are visited. The columns view has no tab rows here.
std::vector<std::size_t> band_rows(const Pane& pane, float pane_width, float pane_height, const Rect& band);

// The paths the band covers: those of `band_rows`, or in the columns view
// the rows of every column it crosses whose extent meets its vertical span.
std::vector<std::string> band_paths(const Pane& pane, float pane_width, float pane_height, const Rect& band);

// A pointer move of a started rubber band over the pane laid out at
// `pane_rect`: the tab's selection becomes what the band covers, added to
// the selection held at the press when the band is additive. True when a
// repaint is needed.
bool drag_rubber_band(UiState& ui, const capture::RubberBand& band, const Rect& pane_rect);

}  // namespace quorin::ui
