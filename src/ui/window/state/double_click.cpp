/*
 * Decides whether a press continues an earlier one by comparing it with a record of that press:
 * same target, and close enough in time. Callers hand in the record; the keyed and text checks
 * also write the new press back, while the row and blank checks only read. The interval comes from
 * the desktop setting, brought into a usable range first.
 */
#include "ui/window/state/double_click.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/desktop/desktop_settings.h"

namespace quorin::ui {

namespace {

constexpr double kMinMs = 200.0;
constexpr double kMaxMs = 1500.0;
constexpr std::chrono::milliseconds kFallback{500};
constexpr float kMinScale = 1.1920929e-7F;
constexpr float kSamePlacePhysical = 2.0F;

// A missing time or one later than `now` does not match.
bool within(std::optional<base::SteadyTime> then, base::SteadyTime now, std::chrono::milliseconds interval) {
  return then && now >= *then && now - *then <= interval;
}

}  // namespace

std::chrono::milliseconds clamp_double_click_interval(double seconds) {
  // For example 0.4 s gives 400 ms, 0.05 s is raised to 200 ms and 3 s is cut to 1500 ms.
  if (!std::isfinite(seconds) || seconds <= 0.0) return kFallback;
  // std::round rounds halves away from zero; the clamp saturates.
  const double ms = std::clamp(std::round(seconds * 1000.0), kMinMs, kMaxMs);
  return std::chrono::milliseconds(static_cast<std::int64_t>(ms));
}

std::optional<double> desktop_double_click_seconds() {
  const auto& ms = platform::desktop_settings().double_click_ms;
  if (!ms) return std::nullopt;
  return static_cast<double>(*ms) / 1000.0;
}

std::chrono::milliseconds PressTiming::double_click_interval() const {
  // A source set in `system_interval` replaces the desktop's entirely: if it returns none, the
  // fallback is used.
  const std::optional<double> seconds = system_interval ? system_interval() : desktop_double_click_seconds();
  return seconds ? clamp_double_click_interval(*seconds) : kFallback;
}

bool row_double_click(const RowClickRecord& record, std::size_t row, base::SteadyTime now, float x, float y,
                      float ui_scale, std::chrono::milliseconds interval) {
  if (!record.time || record.row != row) return false;
  if (!within(record.time, now, interval)) return false;
  // The scale turns window distances into physical pixels: at scale 2 a move of 1 gives 2 and
  // still matches, 1.5 gives 3 and does not.
  const float s = std::max(ui_scale, kMinScale);
  return std::fabs(x - record.x) * s <= kSamePlacePhysical && std::fabs(y - record.y) * s <= kSamePlacePhysical;
}

bool blank_press_pairs(const BlankPressRecord& previous, std::uint32_t pane_id, base::SteadyTime now,
                       std::chrono::milliseconds interval) {
  return previous.pane_id == pane_id && within(previous.time, now, interval);
}

std::uint64_t divider_target_key(std::uint32_t split_id) { return static_cast<std::uint64_t>(split_id) << 32; }

std::uint64_t column_edge_target_key(std::uint32_t pane_id, std::uint8_t column) {
  // Pane 2, column 5 gives 0x200000501. The low bit keeps it apart from the divider key of split
  // 2, 0x200000000.
  return (static_cast<std::uint64_t>(pane_id) << 32) | (static_cast<std::uint64_t>(column) << 8) | 1U;
}

bool same_target_double_click(const PressTiming& timing, const TargetPressRecord& previous, std::uint64_t key,
                              TargetPressRecord& record) {
  const base::SteadyTime now = timing.now();
  // Worked out before `record` is written, so `previous` and `record` may be the same object.
  const bool twice = previous.time && previous.key == key && now >= *previous.time &&
                     now - *previous.time <= timing.double_click_interval();
  record = TargetPressRecord{key, twice ? std::nullopt : std::optional<base::SteadyTime>(now)};
  return twice;
}

std::uint8_t count_text_click(TextClickRecord& record, std::uint32_t pane_id, std::uint64_t line, std::uint64_t byte,
                              base::SteadyTime now, std::chrono::milliseconds interval) {
  const bool follows = record.time && record.pane_id == pane_id && record.line == line && record.byte == byte &&
                       now - *record.time <= interval;
  // Quick presses on one spot count 1, 2, 3 and then stay at 3.
  const std::uint8_t count = follows ? static_cast<std::uint8_t>(std::min(record.count + 1, 3)) : 1;
  record = TextClickRecord{.line = line, .byte = byte, .pane_id = pane_id, .count = count, .time = now};
  return count;
}

}  // namespace quorin::ui
