#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ops/jobs/file_job.h"
#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The pill's fixed texts.
struct TransferPillLabels {
  text::TextLayout transfers;       // "Transfers"
  text::TextLayout clear_finished;  // "Clear finished"
  text::TextLayout pause;           // "Pause"
  text::TextLayout resume;          // "Resume"
  text::TextLayout cancel;          // "Cancel"
  text::TextLayout all_done;        // "All done"
  text::TextLayout counting;        // "Counting…"
};

// One job in the pill, in the order the jobs were first seen.
struct TransferRow {
  std::shared_ptr<ops::FileJob> job;
  std::optional<text::TextLayout> title, status, time_left;
  std::uint64_t last_done_bytes = 0;
  float age = 0;           // seconds since the row was added
  float finished_age = 0;  // seconds since its job finished
  float shown_progress = 0, shown_progress_velocity = 0;
  float speed = 0;  // bytes per second, smoothed
};

// A spring with the target it moves to.
struct TargetSpring {
  float position = 0, velocity = 0, target = 0;
};

// The window's running and recently finished file jobs, at the bottom
// centre: a capsule, or expanded into up to five rows.
struct TransferPill {
  std::optional<TransferPillLabels> labels;
  std::vector<TransferRow> rows;
  std::uint64_t seen_generation = 0;
  std::optional<float> collapse_timer;
  TargetSpring expansion;  // 0 collapsed … 1 expanded
  TargetSpring appear;     // 0 hidden … 1 shown
  bool auto_expanded = false;
  // Seconds since the row texts were last composed; they follow the jobs
  // four times a second so that the numbers stay readable.
  float text_timer = 0;
};

inline constexpr std::size_t kTransferRowsShown = 5;

// 232 px wide collapsed, 352 expanded, 14 px above the window's bottom;
// it rises 10 px into place as it appears.
Rect transfer_pill_rect(const TransferPill& pill, float window_width, float window_height);
// The window's height left to the panes while the pill shows.
float transfer_pill_reserve(const TransferPill& pill, float window_width, float window_height);
// "Clear finished" in the pill's top right, while some job has finished.
std::optional<Rect> transfer_pill_clear_button_rect(const TransferPill& pill, const Rect& pill_rect);

// The buttons of shown row `index` (an index into `rows`, among the last
// five): Cancel at the right, Pause or Resume to its left while the job is
// not finished.
struct TransferRowButtons {
  Rect cancel;
  std::optional<Rect> pause;
};
TransferRowButtons transfer_row_buttons(const TransferPill& pill, std::size_t index, const Rect& pill_rect);

}  // namespace quorin::ui
