#include "app/gpu_switch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <fmt/format.h>

#include "app/frame/render_frame.h"
#include "app/frame/window_gpu.h"
#include "app/spawn_window.h"
#include "gpu/adapter_order.h"
#include "platform/window/app_icon.h"

namespace quorin::app {

namespace {

void print_line(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

std::optional<std::string> adapter_override() {
  const char* value = std::getenv(gpu::kAdapterOverrideEnv);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

// Where the window is now; its replacement opens there.
struct WindowPlace {
  std::pair<std::uint32_t, std::uint32_t> size;
  std::optional<std::pair<std::int32_t, std::int32_t>> position;
  bool maximised = false;
};

WindowPlace place_of(const platform::Window& window) {
  return {window.inner_size(), window.outer_position(), window.is_maximized()};
}

std::expected<std::shared_ptr<platform::Window>, std::string> open_replacement(platform::EventLoop& loop,
                                                                               const WindowPlace& place) {
  platform::WindowAttributes attrs = new_window_attributes();
  attrs.width = place.size.first;
  attrs.height = place.size.second;
  attrs.position = place.position;
  auto created = loop.create_window(attrs);
  if (!created) return created;
  platform::Window& window = **created;
  // A window manager may hand out another size than asked for.
  if (!place.maximised && window.inner_size() != place.size) {
    window.request_inner_size(place.size.first, place.size.second);
  }
  platform::set_app_icon(window);
  return created;
}

// Moves one window onto a new window-system window and surface drawn by the
// preferred adapter. On any failure the window stays as it was.
void move_window(App& app, platform::EventLoop& loop, AppWindow& w) {
  const WindowPlace place = place_of(*w.window);
  auto opened = open_replacement(loop, place);
  if (!opened) {
    print_line(fmt::format("[gpu] switch 失败：建新窗口出错 {}（继续用当前显卡）", opened.error()));
    return;
  }
  // Declared after the window, so a surface that is not taken goes first.
  std::shared_ptr<platform::Window> window = std::move(*opened);
  if (!app.gpu || !app.gpu->instance) return;
  const auto [pw, ph] = window->inner_size();
  const std::uint32_t width = std::max(pw, 1u);
  const std::uint32_t height = std::max(ph, 1u);
  auto surface = app.gpu->make_surface(*app.gpu->instance, *window);
  std::expected<WindowGpu, std::string> attached =
      surface ? switch_window_gpu(*app.gpu, **surface, width, height, gpu_failure_alert(app))
              : std::unexpected(surface_creation_error(surface.error()));
  if (!attached) {
    print_line(fmt::format("[gpu] switch 失败：新窗口建 surface 出错 {}（保留旧窗口）", attached.error()));
    return;
  }
  // The old surface goes before the old window it was made for.
  w.surface = std::move(*surface);
  w.window = std::move(window);
  // The kept picture belongs to the old device.
  w.frame_history = {};
  w.device_index = attached->device_index;
  w.setup = attached->setup;
  w.width = width;
  w.height = height;
  w.hidden = true;
  w.occluded = false;
  w.size_unusable = false;
  // Entries of the atlas the dropped renderer held.
  w.ui.frame.icons = {};
  w.maximize_on_show = place.maximised;
  make_display_current(w);
  render_ui_frame(app, w);
  show_window(w);
  w.window->focus();
}

}  // namespace

std::optional<gpu::AdapterEntry> gpu_switch_target(const std::vector<gpu::AdapterEntry>& adapters,
                                                   const std::optional<std::string>& override_name,
                                                   const std::optional<std::string>& preferred) {
  for (const auto& wanted : {override_name, preferred}) {
    if (!wanted || wanted->empty()) continue;
    const auto it = std::ranges::find_if(
        adapters, [&](const gpu::AdapterEntry& a) { return a.name.find(*wanted) != std::string::npos; });
    if (it != adapters.end()) return *it;
  }
  const auto best = std::ranges::min_element(
      adapters, {}, [](const gpu::AdapterEntry& a) { return gpu::adapter_type_rank(a.type); });
  if (best == adapters.end()) return std::nullopt;
  return *best;
}

void switch_gpu(App& app, platform::EventLoop& loop, const std::optional<std::string>& adapter,
                const std::vector<gpu::AdapterEntry>& enumerated) {
  gpu::set_preferred_adapter(adapter);
  const auto target = gpu_switch_target(enumerated, adapter_override(), gpu::preferred_adapter());
  if (target && target->name == gpu::active_adapter_name()) {
    print_line(fmt::format("[gpu] switch: 已是目标显卡（{}），无需切换", target->name));
    return;
  }
  // Built again, on whichever device draws each window, at its next frame.
  if (app.gpu) app.gpu->renderers.clear();
  for (auto& w : app.windows) move_window(app, loop, *w);
}

}  // namespace quorin::app
