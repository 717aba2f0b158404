#pragma once

#include "app/app.h"
#include "ui/window/frame/frame_run.h"

namespace quorin::app {

// What one window's frame asks of the application: the display's rate and
// the device's renderer.
class WindowFrameHost final : public ui::FrameHost {
 public:
  WindowFrameHost(App& app, AppWindow& window) : app_(app), window_(window) {}
  std::uint32_t display_refresh_hz() const override;
  gpu::UiRenderer* ready_renderer() override;

 private:
  App& app_;
  AppWindow& window_;
};

}  // namespace quorin::app
