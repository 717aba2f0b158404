#pragma once

#include <optional>

#include "ui/window/state/hover_tip.h"
#include "ui/window/hover/pane_hover.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The hover tips of a pane's body, each none when the pointer at `p` is not
// on its control. They read the hover the pane steps stored before (the
// gallery's side chooser, the dock chooser, the column header, the row);
// anchors in window pixels.

// The gallery stage's side buttons: the strip button docks or floats the
// strip, the info button pins or closes the info; a side of either fan.
HoverTip gallery_button_tip(const Pane& pane, const PanePoint& p);
// A side of the details panel's dock chooser, anchored to its toggle.
HoverTip dock_side_tip(const Pane& pane, const PanePoint& p);
// The scrollbars of a text or sheet preview on the pane's card.
HoverTip preview_scrollbar_tip(const UiState& ui, const Pane& pane, const PanePoint& p);
// A details header cell: the name cell, or another column by its title.
HoverTip column_header_tip(const UiState& ui, const Pane& pane, const PanePoint& p);
// The page-number pill of a document of two pages or more, while its page
// field is closed; the tip follows the pointer.
HoverTip page_pill_tip(const UiState& ui, const Pane& pane, const PanePoint& p);
// The hovered row's check box icon (details and columns views); the tip
// follows the pointer.
HoverTip row_icon_tip(const Pane& pane, const PanePoint& p);

// The tooltip of a text preview stopped at its load limit, over the row
// after its last loaded line that says so: what was loaded and what that
// leaves out.
std::optional<HoverTooltip> text_limit_tooltip(const UiState& ui, const Pane& pane, const PanePoint& p);

// The window's top band: the activity button, else the main menu's button
// while its menu and the folder picker are closed. `window_w` in pixels.
HoverTip top_band_tip(const UiState& ui, float window_w);

}  // namespace quorin::ui
