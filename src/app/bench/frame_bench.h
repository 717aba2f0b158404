#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::app {

// The timings of one measured frame in milliseconds.
struct FrameRow {
  double collect = 0;
  double prepare = 0;
  double render = 0;
  double present = 0;
  double total = 0;
  // From the previous frame's start to this one's (0 for the first): what
  // the window went without a new frame, work between frames included. Not
  // in the report: the gaps have an output of their own.
  double gap = 0;
};

// The frames benchmark's running state: the rows measured so far, the marks
// of the frame being drawn, the per-phase time the frame code adds up, and
// what the scenarios made on disk.
struct FrameBench {
  using Instant = std::chrono::steady_clock::time_point;

  std::vector<FrameRow> rows;
  std::optional<Instant> frame_start;
  std::optional<Instant> last_start;  // the previous frame's start
  std::optional<Instant> mid_mark;
  std::array<double, 3> phase_ms{};  // collect, prepare, render
  std::optional<std::string> text_preview_file;
  std::optional<std::string> big_dir_folder;
  std::optional<std::string> enter_dir_folder;

  // Room for the frames asked for (at least 64).
  void reserve_for(std::uint32_t target_frames);
  // Opens a frame at `now`: both marks set, the phase times zeroed.
  void begin_frame(Instant now);
  // Adds time to phase 0 (collect), 1 (prepare) or 2 (render) of the open
  // frame; nothing outside a measured frame.
  void add_phase(std::size_t phase, Instant from, Instant to);
  // Moves the mid-frame mark (the start of presenting) to `at`.
  void mark_mid_frame(Instant at);
  // Closes the open frame at `now` and appends its row; nothing when no
  // frame was open.
  void end_frame(Instant now);
};

// Milliseconds between two instants.
double elapsed_ms(FrameBench::Instant from, FrameBench::Instant to);

// The value at `fraction` of an ascending list (nearest rank, halves away
// from zero); 0 for an empty list.
double percentile(std::span<const double> sorted, double fraction);

// Appends `text` to a JSON string body with the control characters, quotes
// and backslashes escaped.
void json_escape(std::string& out, std::string_view text);

// What the report says about the run besides the rows.
struct FramesMetadata {
  std::optional<std::int64_t> unix_ms;  // none before 1970
  std::optional<std::string> gpu;       // none when no adapter was chosen
  std::optional<std::string> gpu_kind;  // "other", "integrated", "discrete", "virtual", "cpu"
};

// Summary figures over the frame totals.
struct FrameStats {
  double p50 = 0, p99 = 0, max = 0;
  std::uint64_t stutter_count = 0;  // frames over 16.7 ms
};
FrameStats frame_stats(std::span<const FrameRow> rows);

// The frames report: compact JSON with the scenario, the frame count, the
// metadata, the collect, prepare, render, present and total figures per
// column and the statistics of the totals.
std::string frames_report(std::string_view scenario, std::span<const FrameRow> rows, const FramesMetadata& metadata);

// The gaps between frame starts, which the benchmarks hold against their
// goals beside the report: compact JSON with every row's gap ("gap_ms") and
// the longest ("frame_gap_max"), three decimals each.
std::string frame_gaps_report(std::span<const FrameRow> rows);

}  // namespace quorin::app
