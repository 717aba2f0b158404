#pragma once

#include "text/font_context.h"
#include "ui/kit/paint/frame_times.h"
#include "ui/overlays/toplayer/top_layer_state.h"

namespace quorin::ui {

// Before composing: the frame-rate readout's text from the recent frame
// times, shaped again only when it changed; dropped while it is off.
void prepare_frame_rate(FrameRateReadout& readout, bool shown, const FrameTimes& times, text::FontContext& fonts);

}  // namespace quorin::ui
