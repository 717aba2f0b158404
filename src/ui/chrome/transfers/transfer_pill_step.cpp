/*
 * Advances the pill by one frame. The order matters: rows are synced and aged first, then the
 * slow-job check may expand the pill, and only then do finished rows leave, since their lingering
 * depends on that check. The springs move last, towards targets set from the rows that remain.
 * Time in seconds drives ages, speeds and the countdown, while the separate animation step drives
 * the springs.
 */
#include "ui/chrome/transfers/transfer_pill_step.h"

#include <algorithm>

#include "ops/jobs/file_job_list.h"
#include "ui/kit/paint/animation.h"
#include "ui/chrome/transfers/transfer_pill_rows.h"

namespace quorin::ui {

namespace {

constexpr float kAutoExpandAge = 0.4F;
constexpr float kAutoExpandSeconds = 2.8F;
constexpr float kDoneLinger = 4.0F;
constexpr float kCancelledLinger = 1.2F;
constexpr float kSpeedSmoothing = 0.8F;
constexpr float kProgressPeriod = 0.3F;
constexpr float kExpansionPeriod = 0.35F;
constexpr float kAppearPeriod = 0.3F;

void sync_rows(TransferPill& pill) {
  const std::uint64_t generation = ops::file_job_generation();
  if (generation == pill.seen_generation) return;
  // The generation is read before the snapshot, so a job added in between is at worst looked at
  // again next frame, where its id is already known.
  pill.seen_generation = generation;
  add_new_transfer_rows(pill, ops::file_jobs_snapshot());
}

void follow_job(TransferRow& row, const FrameStep& step) {
  row.age += step.dt;
  const ops::FileJob& job = *row.job;
  const ops::FileJobState state = job.state();
  if (ops::is_finished(state)) {
    row.finished_age += step.dt;
    row.speed = 0;
    // A done job jumps to full without the spring; a cancelled one stays at the fraction it
    // reached, or 0 if that is unknown.
    row.shown_progress =
        state == ops::FileJobState::Done ? 1.0F : ops::transfer_progress_fraction(job).value_or(0.0F);
    row.shown_progress_velocity = 0;
    return;
  }
  // Avoids dividing by a tiny time. The byte count is left alone, so the bytes carry over to the
  // next frame.
  if (!(step.dt > 0.0001F)) return;
  const std::uint64_t done = job.done_bytes.load(std::memory_order_relaxed);
  const float instant = done > row.last_done_bytes ? static_cast<float>(done - row.last_done_bytes) / step.dt : 0.0F;
  row.last_done_bytes = done;
  // At 0.016 s a frame moves the speed 2% of the way (0.016 / 0.8) to the instant value. The cap
  // stops frames longer than 0.8 s from overshooting.
  row.speed += (instant - row.speed) * std::min(step.dt / kSpeedSmoothing, 1.0F);
  spring_step(row.shown_progress, row.shown_progress_velocity, ops::transfer_progress_fraction(job).value_or(0.0F),
              step.animation_step, kProgressPeriod);
}

void expand_for_slow_jobs(TransferPill& pill) {
  // Expands once per run of rows, so a pill the user has collapsed is not reopened by the same
  // jobs.
  if (pill.auto_expanded) return;
  const bool slow = std::ranges::any_of(
      pill.rows, [](const TransferRow& row) { return !transfer_row_finished(row) && row.age > kAutoExpandAge; });
  if (!slow) return;
  pill.auto_expanded = true;
  pill.expansion.target = 1.0F;
  pill.collapse_timer = kAutoExpandSeconds;
}

// A finished row lingers only when the pill expanded by itself, so that its
// outcome can be read; a quick job just flashes the pill.
bool row_leaves(const TransferPill& pill, const TransferRow& row) {
  if (!row.job) return true;
  const ops::FileJobState state = row.job->state();
  if (!ops::is_finished(state)) return false;
  if (!pill.auto_expanded) return true;
  return row.finished_age > (state == ops::FileJobState::Done ? kDoneLinger : kCancelledLinger);
}

void count_down_collapse(TransferPill& pill, float dt) {
  if (!pill.collapse_timer) return;
  *pill.collapse_timer -= dt;
  if (*pill.collapse_timer > 0.0F) return;
  pill.expansion.target = 0.0F;
  pill.collapse_timer.reset();
}

bool step_spring(TargetSpring& spring, float step, float period) {
  return spring_step(spring.position, spring.velocity, spring.target, step, period);
}

}  // namespace

bool step_transfer_pill(TransferPill& pill, const FrameStep& step) {
  sync_rows(pill);
  for (TransferRow& row : pill.rows) {
    if (row.job) follow_job(row, step);
  }
  expand_for_slow_jobs(pill);
  drop_transfer_rows(pill, [&](const TransferRow& row) { return row_leaves(pill, row); });
  if (pill.rows.empty()) pill.auto_expanded = false;
  pill.appear.target = pill.rows.empty() ? 0.0F : 1.0F;
  count_down_collapse(pill, step.dt);
  bool moving = step_spring(pill.expansion, step.animation_step, kExpansionPeriod);
  // The two springs step in separate statements, so one still moving cannot keep the other from
  // being stepped.
  moving |= step_spring(pill.appear, step.animation_step, kAppearPeriod);
  // Expansion is reset only once the pill is out of sight; sooner, it would snap shut while still
  // fading.
  if (pill.rows.empty() && pill.appear.position <= 0.001F) {
    pill.expansion = TargetSpring{};
    pill.collapse_timer.reset();
  }
  return moving || !pill.rows.empty();
}

}  // namespace quorin::ui
