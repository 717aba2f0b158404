#pragma once

#include <optional>
#include <string>

#include "ui/kit/overlay/tooltip_content.h"
#include "ui/window/state/hover_tip.h"

namespace quorin::ui {

// The label a hover tip of the pane chrome shows, by its kind and values;
// empty for the kinds that have none.
std::string chrome_tip_label(const HoverTip& tip);

// Its hint line: the chord of the action the control runs and the mouse
// hints it takes; none for the kinds without one.
std::optional<std::string> chrome_tip_hints(const HoverTip& tip);

// The tooltip of a chosen hover tip: its label and hint line, keyed over
// both, anchored to the control; none for a tip without a label.
std::optional<TooltipContent> chrome_tip_tooltip(const HoverTip& tip);

}  // namespace quorin::ui
