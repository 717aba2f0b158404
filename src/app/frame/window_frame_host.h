#pragma once

#include "app/app.h"
#include "app/frame/quick_bar_frame.h"
#include "ui/window/frame/frame_run.h"

namespace quorin::app {

// What one window's frame asks of the application: the quick bar rebuilt
// from the stores and its enable states, the display's rate and the
// device's renderer.
class WindowFrameHost final : public ui::FrameHost {
 public:
  WindowFrameHost(App& app, AppWindow& window) : app_(app), window_(window) {}
  void refresh_quick_bar(ui::QuickBar& bar) override;
  std::uint64_t quick_bar_enable() const override;
  std::uint32_t display_refresh_hz() const override;
  gpu::UiRenderer* ready_renderer() override;

 private:
  App& app_;
  AppWindow& window_;
};

}  // namespace quorin::app
