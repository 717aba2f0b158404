#include "app/spawn_window.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <fmt/format.h>

#include "base/exit_log.h"
#include "base/fatal.h"
#include "base/startup_stage.h"
#include "fs/locations/location.h"
#include "fs/locations/location_token.h"
#include "gpu/adapter_registry.h"
#include "gpu/uncaptured_error.h"
#include "gpu/vulkan/vk_instance.h"
#include "platform/window/alert.h"
#include "platform/window/app_icon.h"
#include "platform/desktop/desktop_settings.h"
#include "platform/window/window_geometry.h"
#include "app/frame/draw_marks.h"
#include "app/frame/render_frame.h"
#include "app/startup/load_all_stores.h"
#include "store/app_data.h"
#include "store/layouts/shared_layouts.h"
#include "store/settings/derived_settings.h"
#include "store/settings/display_scale.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_table.h"
#include "ui/window/actions/external_open.h"
#include "ui/window/drag/dragged_tab_arrival.h"
#include "ui/window/walks/tab_loads.h"
#include "ui/window/saved_layouts/active_layout.h"
#include "ui/window/palette_services/terms_actions.h"
#include "ui/window/state/ui_state.h"
#include "ui/window/state/ui_state_from_snapshot.h"
#include "ui/window/window_start.h"
#include "app/watchdogs.h"
#include "app/frame/window_gpu.h"

namespace quorin::app {

namespace {

constexpr std::chrono::seconds kWarmupWait{10};
// Logical pixels kept free on every side of a default window that had to
// shrink to fit the screen.
constexpr double kFrameRoom = 32;

bool is_first_window(const App& app) { return app.windows.empty(); }

// The start-up trace follows the first window only; a mark with a stage
// also moves the start-up on to that stage.
void first_window_mark(App& app, bool first, std::string_view label, std::optional<std::uint8_t> stage = {}) {
  if (!first) return;
  startup_mark(app.trace, label);
  if (stage) base::set_startup_stage(*stage);
}

// The instance and devices the windows share: the warm-up's when it
// delivered in time, else a fresh instance (the device is made below).
void take_gpu_context(App& app) {
  if (app.gpu) return;
  if (!app.gpu_handover) base::fatal("gpu_warmup channel already consumed");
  auto handover = std::move(app.gpu_handover);
  std::optional<gpu::GpuContext> ctx = handover->recv_for(kWarmupWait);
  const bool ended = handover->closed();
  handover->close();
  GpuState state;
  if (ctx) {
    state.instance = ctx->instance;
    if (ctx->device) state.devices.push_back(*ctx->device);
  } else {
    base::exit_log(ended ? std::string("[S] GPU 预热线程异常退出 → 降级为启动后现建 device")
                         : fmt::format("[S] GPU 预热等待超时（{}s）→ 降级为启动后现建 device", kWarmupWait.count()));
    auto instance = gpu::vk::create_vulkan_instance(gpu::vk::instance_options_from_env());
    if (instance) state.instance = *instance;
  }
  app.gpu = std::move(state);
}

// A size asked for from outside may push the title bar off every screen;
// then the window goes to the top-left corner of its display.
void apply_pending_size(platform::EventLoop& loop, platform::Window& window, const WindowSize& size) {
  if (window.is_maximized()) window.set_maximized(false);
  window.request_inner_size(size.width, size.height);
  platform::bring_title_bar_on_screen(window, loop.displays(), size.width);
}

void fail_surface(App& app, bool first, const std::string& error) {
  base::exit_log(surface_failure_log_line(error, gpu::enumerated_adapters()));
  if (!first) return;
  const auto dir = store::app_data_dir();
  const std::string log_path = dir ? (*dir / "exit.log").string() : std::string("（没有日志文件：找不到用户目录）");
  std::fprintf(stderr, "%s\n", std::string(kVulkanDriverPackageLine).c_str());
  show_startup_failure_alert(app.args, fmt::format("{}\n\n{}", surface_failure_alert(error, log_path),
                                                   kVulkanDriverPackageLine));
}

const ui::TabContext& tab_context(App& app) {
  ui::complete_tab_context(app.tab_context, app.fonts);
  return app.tab_context;
}

// A saved place is used only while its title bar still lands on a display
// that exists now; otherwise the window gets the default size and place.
void apply_saved_geometry(platform::EventLoop& loop, AppWindow& w, const store::WindowGeometry& geometry) {
  if (geometry.kind == store::GeometryKind::None || geometry.width == 0 || geometry.height == 0) return;
  if (geometry.kind == store::GeometryKind::PositionAndSize) {
    if (!platform::window_origin_on_screen(loop.displays(), platform::WindowPlace{geometry.x, geometry.y, geometry.width})) {
      return;
    }
    w.window->request_inner_size(geometry.width, geometry.height);
    platform::move_window_to(*w.window, geometry.x, geometry.y);
  } else {
    w.window->request_inner_size(geometry.width, geometry.height);
  }
  w.maximize_on_show = geometry.maximised;
}

// A torn-off window is made where it goes, at the size of the window its
// tab left.
void place_torn_off_window(platform::WindowAttributes& attrs, const store::WindowGeometry& geometry) {
  if (geometry.kind == store::GeometryKind::None) return;
  attrs.width = std::max(geometry.width, 1u);
  attrs.height = std::max(geometry.height, 1u);
  if (geometry.kind == store::GeometryKind::PositionAndSize) attrs.position = std::pair{geometry.x, geometry.y};
}

}  // namespace

platform::WindowAttributes new_window_attributes() {
  platform::WindowAttributes attrs;
  const double scale = platform::display_scale(platform::desktop_settings());
  attrs.width = static_cast<std::uint32_t>(std::lround(900 * scale));
  attrs.height = static_cast<std::uint32_t>(std::lround(640 * scale));
  attrs.min_width = static_cast<std::uint32_t>(std::lround(480 * scale));
  attrs.min_height = static_cast<std::uint32_t>(std::lround(320 * scale));
  // At a large scale the default size can exceed a small screen; leave room
  // round the window for its frame and the panels.
  if (const auto area = platform::primary_usable_area()) {
    platform::fit_into_area(attrs, *area, static_cast<std::uint32_t>(std::lround(kFrameRoom * scale)));
  }
  return attrs;
}

void make_display_current(const AppWindow& w) {
  const platform::DisplayInfo d = w.window->current_display();
  const auto percent = static_cast<std::uint64_t>(std::llround(d.scale * 100));
  store::set_current_display(store::DisplayKey::of(d.known ? d.width : 0, d.known ? d.height : 0, percent));
}

bool spawn_window(App& app, platform::EventLoop& loop, WindowRequest request) {
  const bool first = is_first_window(app);

  platform::WindowAttributes attributes = new_window_attributes();
  if (request.tear_off) place_torn_off_window(attributes, request.tear_off->geometry);
  auto created = loop.create_window(attributes);
  if (!created) {
    std::fprintf(stderr, "[app] 建窗口失败：%s\n", created.error().c_str());
    // The window is made for Vulkan drawing; the window system refuses it
    // when the loader finds no driver.
    const bool no_driver = created.error().find("Vulkan") != std::string::npos;
    if (no_driver) std::fprintf(stderr, "%s\n", std::string(kVulkanDriverPackageLine).c_str());
    if (first) {
      std::string message = fmt::format("创建窗口失败。\n\n{}", created.error());
      if (no_driver) message += fmt::format("\n\n{}", kVulkanDriverPackageLine);
      show_startup_failure_alert(app.args, message);
    }
    return false;
  }
  auto w = std::make_unique<AppWindow>();
  w->window = *created;
  platform::set_app_icon(*w->window);
  watch_draw_marks(app, *w);
  first_window_mark(app, first, "resumed: window created", 4);

  take_gpu_context(app);
  first_window_mark(app, first, "resumed: gpu warmup joined", 5);

  make_display_current(*w);
  if (first && !app.stores_loaded) {
    load_all_stores(app, *w);
    app.stores_loaded = true;
  }
  // The size asked for on the command line is applied before the surface
  // exists, so the surface is configured once, at that size; it wins over
  // the saved one.
  if (request.restore) apply_saved_geometry(loop, *w, request.restore->geometry);
  if (app.options.window_size) {
    w->maximize_on_show = false;
    apply_pending_size(loop, *w->window, *app.options.window_size);
    app.options.window_size.reset();
  }
  const auto [pw, ph] = w->window->inner_size();
  w->width = std::max(pw, 1u);
  w->height = std::max(ph, 1u);

  if (!app.gpu->instance) {
    fail_surface(app, first, "no GPU instance");
    return false;
  }
  auto surface = app.gpu->make_surface(*app.gpu->instance, *w->window);
  if (!surface) {
    fail_surface(app, first, surface_creation_error(surface.error()));
    return false;
  }
  w->surface = std::move(*surface);
  auto attached = attach_window_gpu(*app.gpu, *w->surface, w->width, w->height, gpu_failure_alert(app));
  if (!attached) {
    fail_surface(app, first, attached.error());
    return false;
  }
  w->device_index = attached->device_index;
  w->setup = attached->setup;
  first_window_mark(app, first, "resumed: wgpu surface+device", 6);

  if (base::startup_stage() <= 8) base::set_startup_activity("构建 UiState（侧栏枚举存储 + 各 tab 读目录）");
  const auto logical = store::to_logical_size(w->width, w->height);
  const float content_width = static_cast<float>(logical.width) - 24.0f * store::look_settings().spacing;
  auto proxy = app.proxy;
  auto wake = [proxy] { proxy->send(static_cast<std::uint8_t>(UserEvent::Wake)); };
  std::optional<store::SidebarRecord> sidebar = request.restore ? request.restore->sidebar : std::nullopt;
  if (request.tear_off) {
    w->ui = ui::new_ui_state(tab_context(app), fs::welcome_location(), wake, content_width);
    w->ui.window_serial = app.next_window_serial++;
    w->ui.window_columns = std::move(request.tear_off->columns);
    ui::adopt_torn_tab(w->ui, std::move(request.tear_off->tab), ui::window_load_starters(w->ui));
    sidebar = std::move(request.tear_off->sidebar);
  } else if (request.restore) {
    w->ui = ui::ui_state_from_snapshot(tab_context(app), request.restore->snapshot, wake, content_width,
                                       ui::system_shells());
    if (const auto index = request.restore->layout_index) ui::set_active_layout(w->ui, store::layout_id_at(*index));
    if (request.restore->extra_location)
      ui::open_in_new_active_tab(w->ui, tab_context(app), *request.restore->extra_location);
  } else {
    w->ui = ui::new_ui_state(tab_context(app), request.location.value_or(fs::welcome_location()), wake,
                             content_width);
    if (request.location && request.item) ui::reveal_in_focused_tab(w->ui, tab_context(app), *request.item);
    ui::record_start_visit(w->ui);
  }
  if (w->ui.window_serial == 0) w->ui.window_serial = app.next_window_serial++;
  ui::prepare_new_window(w->ui, tab_context(app), app.fonts, sidebar);
  // Until the user has agreed, every new window asks first.
  if (store::agreement_accepted() <= 2) ui::open_terms_gate(w->ui, app.fonts, tab_context(app));
  w->window->set_title("quorin");
  if (first) {
    const std::size_t entries = ui::focused_tab_entry_count(w->ui);
    first_window_mark(app, first, fmt::format("resumed: UiState built ({} entries)", entries), 7);
  }

  for (auto& other : app.windows) set_window_focused(*other, false);
  // The new window is drawn below, before it shows.
  w->focused = true;
  w->watch_check_at = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  AppWindow& added = *app.windows.emplace_back(std::move(w));
  first_window_mark(app, first, "resumed: done");
  render_ui_frame(app, added);
  first_window_mark(app, first, "first frame presented", 8);
  if (request.restore) return true;
  show_window(added);
  if (first) base::set_startup_stage(base::kStartupDone);
  return true;
}

void show_window(AppWindow& window) {
  window.window->set_visible(true);
  window.hidden = false;
  if (window.maximize_on_show) {
    window.maximize_on_show = false;
    window.window->set_maximized(true);
  }
}

void raise_window(AppWindow& window) {
  if (window.window->is_minimized()) window.window->set_maximized(false);
  window.window->focus();
  window.window->request_redraw();
}

}  // namespace quorin::app
