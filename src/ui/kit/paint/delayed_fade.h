#pragma once

#include <algorithm>
#include <optional>

namespace quorin::ui {

// Something shown after the pointer rested on its owner for a while, then
// faded in (hover tooltips): hidden for 0.35 s after it is set, then
// reaching full opacity 0.12 s later.
template <typename Content>
struct DelayedFade {
  std::optional<Content> content;
  float waited = 0;  // seconds since the content was set
  bool visible = false;
  float fade = 0;  // 0 transparent .. 1 opaque
};

inline constexpr float kDelayedFadeWait = 0.35F;
inline constexpr float kDelayedFadeIn = 0.12F;

// Drops the content and starts the fade over.
template <typename Content>
void delayed_fade_reset(DelayedFade<Content>& fade) {
  fade.content.reset();
  fade.fade = 0;
}

// Advances the fade by `dt` seconds; true while it needs another frame.
template <typename Content>
bool delayed_fade_step(DelayedFade<Content>& fade, float dt) {
  if (!fade.content) return false;
  if (!fade.visible) {
    fade.waited += dt;
    if (fade.waited < kDelayedFadeWait) return false;
    fade.visible = true;
    return true;
  }
  if (fade.fade >= 1.0F) return false;
  fade.fade = std::min(fade.fade + dt / kDelayedFadeIn, 1.0F);
  return fade.fade < 1.0F;
}

}  // namespace quorin::ui
