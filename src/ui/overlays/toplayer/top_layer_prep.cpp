/*
 * Caches the readout's shaped text, using the layout's own string to detect a change.
 */
#include "ui/overlays/toplayer/top_layer_prep.h"

#include "text/measured_label.h"

namespace quorin::ui {

void prepare_frame_rate(FrameRateReadout& readout, bool shown, const FrameTimes& times, text::FontContext& fonts) {
  if (!shown) {
    readout = FrameRateReadout{};
    return;
  }
  FrameRateText now = frame_rate_text(times);
  // Set before the early return, so the flag follows the current times even when the text stays
  // the same.
  readout.measured = now.measured;
  if (readout.text && readout.text->text == now.text) return;
  text::MeasuredLabel label = text::shape_measured_label(fonts, now.text);
  readout.width = label.width;
  readout.text = std::move(label.layout);
}

}  // namespace quorin::ui
