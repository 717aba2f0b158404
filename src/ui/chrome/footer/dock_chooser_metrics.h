#pragma once

namespace quorin::ui {

// The dock chooser's buttons, shared by its painting and its hit-test: each
// button's side and the distance from one button to the next.
inline constexpr float kDockButton = 22.0F;
inline constexpr float kDockPitch = 26.0F;

}  // namespace quorin::ui
