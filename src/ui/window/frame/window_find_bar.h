#pragma once

#include "ui/window/frame/preview_prompts.h"

namespace quorin::ui {

// The window's preview find bar as the frame's prompt steps see it. The
// window has no find bar yet: it is never open, has nothing to lay out and
// is never asked to find again.
class WindowFindBar final : public PreviewFindBar {
 public:
  bool open_and_focused() const override;
  void lay_out(float window_w, float window_h) override;
  bool take_rerun_request() override;
  void run_find(float window_w, float window_h) override;
};

}  // namespace quorin::ui
