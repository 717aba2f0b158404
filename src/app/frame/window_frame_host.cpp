#include "app/frame/window_frame_host.h"

#include "app/frame/window_gpu.h"
#include "base/exit_log.h"

namespace quorin::app {

// The window system gives the rate in millihertz; the choices show whole
// hertz, rounded up.
std::uint32_t WindowFrameHost::display_refresh_hz() const {
  const std::uint32_t mhz = window_.window->current_display().refresh_millihertz;
  return mhz / 1000U + (mhz % 1000U != 0 ? 1U : 0U);
}

gpu::UiRenderer* WindowFrameHost::ready_renderer() {
  gpu::UiRenderer& renderer =
      shared_renderer(*app_.gpu, window_.device_index, app_.icon_theme,
                      [&trace = app_.trace](std::string_view label) { startup_mark(trace, label); });
  if (auto built = renderer.ensure(window_.setup.format); !built) {
    base::exit_log("[gpu] renderer: " + built.error().message);
    return nullptr;
  }
  return &renderer;
}

}  // namespace quorin::app
