/*
 * Moves each pane's folder peek on by one frame. The window is asked once which folder may spread.
 * The walk over the panes then fades, counts the rest and drives the spring on the peek state kept
 * in each active tab, so position and velocity carry over from frame to frame. What the helpers
 * report is gathered into one flag.
 */
#include "ui/window/frame/folder_peek_step.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/views/peek/peek_layout.h"
#include "ui/window/walks/folder_card_requests.h"
#include "ui/window/walks/folder_spread.h"

namespace quorin::ui {

namespace {

constexpr float kSubStep = 1.0F / 240.0F;
constexpr float kJumpSubSteps = 33.0F;
constexpr float kRest = 0.002F;
constexpr float kFadeTime = 0.16F;

// The step that brings the fade to zero already returns false, so a finished fade asks for no
// further frame.
bool step_fade(float& fade, float step) {
  if (fade <= 0.0F) return false;
  fade = std::max(fade - step / kFadeTime, 0.0F);
  return fade > 0.0F;
}

// The rest on the peeked folder counts up to half a second; its start is
// kept while it counts.
bool step_dwell(FolderPeek& peek, float dt, std::chrono::steady_clock::time_point now) {
  if (peek.dwell >= kPeekDwellDone) return false;
  if (dt > 0.0F) {
    if (!peek.dwell_start) peek.dwell_start = now;
    peek.dwell = std::min(peek.dwell + dt, kPeekDwellDone);
    if (peek.dwell >= kPeekDwellDone) peek.dwell_start.reset();
  }
  return peek.dwell < kPeekDwellDone;
}

}  // namespace

bool step_peek_spring(float& position, float& velocity, float target, float dt) {
  const auto resting = [&] { return position == target && velocity == 0.0F; };
  if (!(dt > 0.0F) || resting()) return !resting();
  const float n = std::ceil(dt / kSubStep);
  // A step of 0.01 s gives 2.4, rounded up to 3 sub-steps; one of 0.14 s gives 34 and lands on the
  // target without integrating.
  if (n >= kJumpSubSteps) {
    position = target;
    velocity = 0.0F;
    return false;
  }
  const float omega = 2.0F * std::numbers::pi_v<float> / (target >= 0.5F ? 0.3F : 0.22F);
  const float h = dt / n;
  for (int i = 0; i < static_cast<int>(n); ++i) {
    // Critically damped: the fan settles without swinging around its target. The velocity is
    // updated first and the position uses the new one, which with the short sub-steps keeps the
    // spring stable.
    velocity += h * (-2.0F * omega * velocity - omega * omega * (position - target));
    position += h * velocity;
  }
  if (std::fabs(position - target) < kRest && std::fabs(velocity) < kRest) {
    position = target;
    velocity = 0.0F;
  }
  return !resting();
}

bool animate_folder_peeks(UiState& ui, const FrameStep& step, std::chrono::steady_clock::time_point now) {
  const std::optional<PeekFolder> candidate = first_peek_folder(ui, 2, true);
  const bool fans = peek_style() != kPeekStyleOff;
  bool moving = false;
  walk_panes(ui.pane_root, [&](Pane& pane) {
    if (pane.tabs.empty()) return;
    Tab& tab = active_tab(pane);
    follow_hovered_row(tab);
    FolderPeek& peek = tab.peek;
    moving |= step_fade(peek.fade, step.animation_step);
    float spread_target = 0.0F;
    if (candidate && candidate->pane_id == pane.id) {
      if (peek.target != candidate->target) {
        // Another folder opens its own fan from closed.
        peek.target = candidate->target;
        peek.spread = 0.0F;
        peek.spread_velocity = 0.0F;
        peek.dwell = 0.0F;
        peek.dwell_start.reset();
      }
      if (fans) spread_target = 1.0F;
      moving |= step_dwell(peek, step.dt, now);
    } else {
      peek.dwell = 0.0F;
      peek.dwell_start.reset();
    }
    moving |= step_peek_spring(peek.spread, peek.spread_velocity, spread_target, step.dt);
    // The target outlives the closing fan and goes only once that rests at zero. The candidate's
    // pane is left out because its spread stays zero under the Off style; dropping the target
    // there would restart the rest count every frame.
    if (spread_target == 0.0F && peek.spread == 0.0F && peek.spread_velocity == 0.0F &&
        !(candidate && candidate->pane_id == pane.id)) {
      peek.target.reset();
    }
  });
  return moving;
}

}  // namespace quorin::ui
