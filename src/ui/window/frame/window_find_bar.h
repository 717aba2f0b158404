#pragma once

#include "ui/window/frame/preview_prompts.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The window's preview find bar as the frame's prompt steps see it: laid
// out before the text views, it searches what loaded since the last frame
// (and scrolls to a new current match before the lines are shaped).
class WindowFindBar final : public PreviewFindBar {
 public:
  explicit WindowFindBar(UiState& ui) : ui_(ui) {}
  bool open_and_focused() const override;
  void lay_out(float window_w, float window_h) override;
  bool take_rerun_request() override;
  void run_find(float window_w, float window_h) override;

 private:
  UiState& ui_;
  bool rerun_ = false;
};

}  // namespace quorin::ui
