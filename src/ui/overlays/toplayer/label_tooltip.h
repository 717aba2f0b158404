#pragma once

#include <optional>

#include "text/font_context.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/overlays/toplayer/top_layer_state.h"

namespace quorin::ui {

// How long the pointer rests before a tooltip shows, and how long it then
// takes to fade in.
inline constexpr float kTooltipDelay = 0.35F;
inline constexpr float kTooltipFade = 0.12F;

// After composing: the truncated label the pointer rests on (the record
// the frame left) becomes the tooltip, one line per line of its text,
// anchored under the label. The same label keeps its tooltip and only
// moves it; a new one starts the delay again; none hides a label's
// tooltip (a tooltip from elsewhere stays). True when the tooltip changed,
// so the window draws again.
bool take_label_tooltip(Tooltip& tip, const std::optional<TruncatedLabelHover>& record, text::FontContext& fonts);

// Before composing, with the frame's time step: the delay runs, then the
// fade. True while another frame is needed for either.
bool step_tooltip(Tooltip& tip, float dt);

}  // namespace quorin::ui
