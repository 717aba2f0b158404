/*
 * Times frames phase by phase and writes the results as JSON. A frame runs from begin_frame
 * through add_phase and mark_mid_frame to end_frame, which appends one FrameRow. A set frame_start
 * is the sign that a frame is open, so the last three do nothing without it. The report functions
 * read the finished rows: frames_report writes one array per figure and takes its summary from
 * frame_stats, while frame_gaps_report writes the gaps apart.
 */
#include "app/bench/frame_bench.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <fmt/format.h>

namespace quorin::app {

namespace {

// A total equal to the limit is no stutter: the count takes those strictly above it.
constexpr double kStutterMs = 16.7;

// Appends the member `name` holding the figure of every row to an object
// being written, after a comma unless it is the object's first member.
void append_column(std::string& json, std::string_view name, std::span<const FrameRow> rows,
                   double FrameRow::*figure) {
  if (!json.ends_with('{')) json += ',';
  fmt::format_to(std::back_inserter(json), "\"{}\":[", name);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    fmt::format_to(std::back_inserter(json), "{}{:.3f}", i == 0 ? "" : ",", rows[i].*figure);
  }
  json += ']';
}

}  // namespace

void FrameBench::reserve_for(std::uint32_t target_frames) {
  rows.reserve(std::max<std::size_t>(target_frames, 64));
}

void FrameBench::begin_frame(Instant now) {
  frame_start = now;
  // The mid mark begins at the frame's start, so a frame that is never marked reports its whole
  // length as present.
  mid_mark = now;
  phase_ms = {};
}

void FrameBench::add_phase(std::size_t phase, Instant from, Instant to) {
  if (!frame_start || phase >= phase_ms.size()) return;
  // Added up, not set, so a phase may be timed in several pieces within one frame.
  phase_ms[phase] += elapsed_ms(from, to);
}

void FrameBench::mark_mid_frame(Instant at) {
  if (frame_start) mid_mark = at;
}

void FrameBench::end_frame(Instant now) {
  if (!frame_start) return;
  // The gap runs from start to start: frames begun at 100 and 120 ms give the second a gap of 20,
  // even if the first closed at 105. It needs the old last_start, which is therefore replaced only
  // after the row is built.
  rows.push_back(FrameRow{.collect = phase_ms[0],
                          .prepare = phase_ms[1],
                          .render = phase_ms[2],
                          .present = mid_mark ? elapsed_ms(*mid_mark, now) : 0.0,
                          .total = elapsed_ms(*frame_start, now),
                          .gap = last_start ? elapsed_ms(*last_start, *frame_start) : 0.0});
  last_start = frame_start;
  frame_start.reset();
  mid_mark.reset();
}

double elapsed_ms(FrameBench::Instant from, FrameBench::Instant to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

double percentile(std::span<const double> sorted, double fraction) {
  if (sorted.empty()) return 0.0;
  // Ranks run from 0 to size - 1. With 100 values, 0.5 gives 49.5 and so index 50, and 0.99 gives
  // 98.01 and so index 98.
  const double at = std::min(fraction, 1.0) * static_cast<double>(sorted.size() - 1);
  const auto index = static_cast<std::size_t>(std::max(std::round(at), 0.0));
  return sorted[std::min(index, sorted.size() - 1)];
}

void json_escape(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      default:
        // The cast keeps bytes from 0x80 up, negative where char is signed, out of this branch, so
        // UTF-8 text is copied unchanged.
        if (static_cast<unsigned char>(c) < 0x20) {
          fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<unsigned>(c));
        } else {
          out += c;
        }
    }
  }
}

FrameStats frame_stats(std::span<const FrameRow> rows) {
  // percentile needs ascending values, so the totals are copied and sorted while the caller's rows
  // keep their order.
  std::vector<double> totals;
  totals.reserve(rows.size());
  for (const FrameRow& r : rows) totals.push_back(r.total);
  std::sort(totals.begin(), totals.end());
  FrameStats stats;
  stats.p50 = percentile(totals, 0.5);
  stats.p99 = percentile(totals, 0.99);
  stats.max = totals.empty() ? 0.0 : totals.back();
  stats.stutter_count = static_cast<std::uint64_t>(
      std::count_if(totals.begin(), totals.end(), [](double t) { return t > kStutterMs; }));
  return stats;
}

std::string frames_report(std::string_view scenario, std::span<const FrameRow> rows, const FramesMetadata& metadata) {
  std::string json = "{\"scenario\":\"";
  json_escape(json, scenario);
  // The profile member comes first, so each optional one after it can begin with a comma.
  fmt::format_to(std::back_inserter(json), "\",\"frames\":{},\"metadata\":{{\"profile\":\"release\"", rows.size());
  if (metadata.unix_ms) fmt::format_to(std::back_inserter(json), ",\"ts_unix_ms\":{}", *metadata.unix_ms);
  if (metadata.gpu) {
    json += ",\"gpu\":\"";
    json_escape(json, *metadata.gpu);
    json += '"';
  }
  if (metadata.gpu_kind) fmt::format_to(std::back_inserter(json), ",\"gpu_kind\":\"{}\"", *metadata.gpu_kind);
  json += '}';
  append_column(json, "total_ms", rows, &FrameRow::total);
  append_column(json, "collect_ms", rows, &FrameRow::collect);
  append_column(json, "prepare_ms", rows, &FrameRow::prepare);
  append_column(json, "render_ms", rows, &FrameRow::render);
  append_column(json, "present_ms", rows, &FrameRow::present);
  const FrameStats stats = frame_stats(rows);
  fmt::format_to(std::back_inserter(json),
                 ",\"stats\":{{\"frame_p50\":{:.3f},\"frame_p99\":{:.3f},\"frame_max\":{:.3f},\"stutter_count\":{}}}}}",
                 stats.p50, stats.p99, stats.max, stats.stutter_count);
  return json;
}

std::string frame_gaps_report(std::span<const FrameRow> rows) {
  std::string json = "{";
  append_column(json, "gap_ms", rows, &FrameRow::gap);
  double gap_max = 0;
  for (const FrameRow& r : rows) gap_max = std::max(gap_max, r.gap);
  fmt::format_to(std::back_inserter(json), ",\"frame_gap_max\":{:.3f}}}", gap_max);
  return json;
}

}  // namespace quorin::app
