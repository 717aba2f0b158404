#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>

namespace quorin::ui {

// What the frame-rate readout is computed from: the start times of the
// frames of the last second (kept only while the readout is on) and the
// previous frame's own time, without the wait for the surface.
// When the last frame was presented and how long it took from its start:
// the frame-rate cap reads them.
struct FrameTimes {
  std::deque<std::chrono::steady_clock::time_point> starts;
  float cpu_ms = 0;
  std::optional<std::chrono::steady_clock::time_point> last_frame_at;
  double last_frame_ms = 0;
};

// A frame starts: with the readout on its start joins the list and starts
// more than 1 s older leave it; off, the list is emptied.
void record_frame_start(FrameTimes& times, std::chrono::steady_clock::time_point start, bool readout_on);

// Frames per second over the listed starts: (starts − 1) / their span;
// none with fewer than two starts or no span.
std::optional<float> frames_per_second(const FrameTimes& times);

// "4.2 ms  ·  60 fps" (the frame time with one decimal, the rate in its
// shortest exact form), or the "idle" text while no rate can be measured.
// `measured` tells which.
struct FrameRateText {
  std::string text;
  bool measured = false;
};
FrameRateText frame_rate_text(const FrameTimes& times);

}  // namespace quorin::ui
