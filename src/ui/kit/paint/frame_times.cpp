/*
 * Keeps a sliding window of frame starts and turns it into the readout's text. Recording fills or
 * empties the window, the rate is computed from its two ends, and the text falls back to the idle
 * wording when there is no rate.
 */
#include "ui/kit/paint/frame_times.h"

#include <fmt/format.h>

#include "i18n/text_lookup.h"

namespace quorin::ui {

void record_frame_start(FrameTimes& times, std::chrono::steady_clock::time_point start, bool readout_on) {
  if (!readout_on) {
    times.starts.clear();
    return;
  }
  times.starts.push_back(start);
  while (!times.starts.empty() && times.starts.front() < start - std::chrono::seconds(1)) times.starts.pop_front();
}

std::optional<float> frames_per_second(const FrameTimes& times) {
  if (times.starts.size() < 2) return std::nullopt;
  const std::chrono::duration<double> span = times.starts.back() - times.starts.front();
  if (span.count() <= 0) return std::nullopt;
  // Intervals are counted, not starts: 31 starts spanning 0.5 s give 30 / 0.5 = 60.
  return static_cast<float>(static_cast<double>(times.starts.size() - 1) / span.count());
}

FrameRateText frame_rate_text(const FrameTimes& times) {
  const std::optional<float> fps = frames_per_second(times);
  if (!fps) return {std::string(i18n::tr(i18n::TextId::fps_idle)), false};
  return {fmt::format("{:.1f} ms  \u00b7  {} fps", times.cpu_ms, *fps), true};
}

}  // namespace quorin::ui
