#pragma once

#include <optional>

#include "ui/window/state/hover_tip.h"
#include "ui/window/hover/pane_hover.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

struct TipChoice {
  HoverTip tip{};
  std::optional<HoverTooltip> tooltip{};
};

// The tip and tooltip for the pointer: over `pane` at `p` (both null when
// no pane is under the pointer), read from the hover the pane steps stored
// before. The toolbar, the preview card's buttons, the find bar, the
// gallery's and the dock chooser's buttons, the preview's scrollbars, the
// top band's buttons, the column header, the page pill, then the tab strip
// and the navigation band (which win over the toolbar and the card), then a
// row's icon. Window pixels in the anchors.
TipChoice choose_hover_tips(const UiState& ui, const Pane* pane, const PanePoint* p, float window_w, float window_h,
                            const ui::TabContext& ctx);

// Stores the choice; true when the tip or the tooltip changed by the
// change rule.
bool store_hover_tips(UiState& ui, TipChoice choice);

}  // namespace quorin::ui
