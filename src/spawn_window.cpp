/*
 * Creates a window from start to first frame: the platform window, the shared GPU context,
 * settings and fonts, the surface with its device and renderer, and then the UI state. The GPU
 * instance, devices and renderers live in App and are reused by later windows. The new window
 * joins app.windows only after all the steps that can fail here, so an early return leaves that
 * list unchanged. The first window also records startup stages and shows an alert when creation
 * fails.
 */
#include "spawn_window.h"

#include <SDL.h>

#include <cmath>
#include <fmt/format.h>

#include "base/exit_log.h"
#include "base/fatal.h"
#include "base/startup_stage.h"
#include "fs/location.h"
#include "gpu/adapter_order.h"
#include "gpu/adapter_registry.h"
#include "gpu/sdl_surface.h"
#include "gpu/theme_icon_source.h"
#include "gpu/uncaptured_error.h"
#include "gpu/vk_instance.h"
#include "platform/alert.h"
#include "platform/desktop_settings.h"
#include "render_frame.h"
#include "settings_load.h"
#include "store/app_data.h"
#include "store/derived_settings.h"
#include "store/display_scale.h"
#include "store/look_settings.h"
#include "text/shape_text.h"
#include "text/ui_fonts.h"
#include "watchdogs.h"
#include "window_painters.h"

namespace quorin::app {

namespace {

constexpr std::chrono::seconds kWarmupWait{10};

bool is_first_window(const App& app) { return app.windows.empty(); }

void first_window_mark(App& app, bool first, std::string_view label, std::uint8_t stage) {
  if (!first) return;
  startup_mark(app.trace, label);
  base::set_startup_stage(stage);
}

// The instance and devices the windows share: the warm-up's when it
// delivered in time, else a fresh instance (the device is made below).
void take_gpu_context(App& app) {
  // The warm-up result can be received only once, so later windows must stop here and use the
  // stored state.
  if (app.gpu) return;
  if (!app.gpu_handover) base::fatal("gpu_warmup channel already consumed");
  auto handover = std::move(app.gpu_handover);
  std::optional<gpu::GpuContext> ctx = handover->recv_for(kWarmupWait);
  // Asked before this side closes the channel, so the log can tell a warm-up that ended without a
  // result from one that ran past the wait.
  const bool ended = handover->closed();
  handover->close();
  GpuState state;
  if (ctx) {
    state.instance = ctx->instance;
    // The warm-up may deliver an instance without a device; device_for then makes one for the
    // window's surface.
    if (ctx->device) state.devices.push_back(*ctx->device);
  } else {
    base::exit_log(ended ? std::string("[S] GPU 预热线程异常退出 → 降级为启动后现建 device")
                         : fmt::format("[S] GPU 预热等待超时（{}s）→ 降级为启动后现建 device", kWarmupWait.count()));
    auto instance = gpu::vk::create_vulkan_instance(gpu::vk::instance_options_from_env());
    // A failure leaves the instance empty instead of stopping here. spawn_window checks for that
    // before it creates a surface.
    if (instance) state.instance = *instance;
  }
  app.gpu = std::move(state);
}

std::string adapter_list_text() {
  std::string out;
  for (const auto& a : gpu::enumerated_adapters()) {
    if (!out.empty()) out += "、";
    out += fmt::format("{}[{}]", a.name, gpu::device_type_name(a.type));
  }
  return out.empty() ? std::string("（一块都没枚举到）") : out;
}

// The device that draws this window: one already made that can present to
// its surface, else a new one on the best adapter that gives one.
std::optional<std::size_t> device_for(App& app, gpu::Surface& surface, const gpu::FailureAlert& alert) {
  GpuState& gpu = *app.gpu;
  for (std::size_t i = 0; i < gpu.devices.size(); ++i) {
    // No formats means this adapter cannot present to the surface. The returned index also selects
    // the renderer, so devices must keep their positions once added.
    if (!surface.formats(*gpu.devices[i].adapter).empty()) return i;
  }
  const auto adapters = gpu.instance->enumerate_adapters();
  // Published before a device is requested, so that the log line of fail_surface can name the
  // adapters even if every one of them fails.
  gpu::publish_enumerated_adapters(gpu::collect_adapters(adapters));
  const auto ordered = gpu::order_adapters(adapters, &surface);
  auto set = gpu::request_gpu_device(ordered, gpu::uncaptured_error_handler(alert));
  if (!set) return std::nullopt;
  gpu.devices.push_back(*set);
  return gpu.devices.size() - 1;
}

gpu::UiRenderer& renderer_for(App& app, std::size_t index) {
  GpuState& gpu = *app.gpu;
  // Renderers share their index with devices. If index 2 is asked for while one renderer exists,
  // the list grows to 3 and slot 1 stays empty until its device is used.
  if (gpu.renderers.size() <= index) gpu.renderers.resize(index + 1);
  if (!gpu.renderers[index]) {
    // Loaded on first use and then shared by the renderers of all devices.
    static const auto theme = std::make_shared<const platform::IconTheme>(
        platform::IconTheme::load(platform::IconTheme::default_data_dirs()));
    gpu::RendererConfig config;
    config.texture_budget = store::gpu_texture_budget();
    config.icon_source = gpu::theme_icon_source(theme);
    gpu.renderers[index] = std::make_unique<gpu::UiRenderer>(*gpu.devices[index].device, std::move(config));
  }
  return *gpu.renderers[index];
}

// Logs every failure but alerts only for the first window; a later one fails while others are
// already open.
void fail_surface(App& app, bool first, const std::string& error) {
  base::exit_log(fmt::format("[app] 建 surface 失败：{}；本机适配器：{}", error, adapter_list_text()));
  if (!first) return;
  const auto dir = store::app_data_dir();
  const std::string log_path = dir ? (*dir / "exit.log").string() : std::string("（没有日志文件：找不到用户目录）");
  const std::string hint = fmt::format(
      "已依次尝试本机每一块显卡，均未能创建图形设备。\n最常见的原因是显卡驱动损坏或更新出错：可尝试重启电脑，"
      "或到显卡官网重新安装驱动后再试。\n\n若仍失败，请把这份日志发给开发者（里面记录了每块显卡的失败原因）：\n{}",
      log_path);
  show_startup_failure_alert(app.args, fmt::format("初始化图形设备失败。\n\n{}\n\n{}", error, hint));
}

const fs::TabContext& tab_context(App& app) {
  if (!app.tab_context.shape_label) {
    // The callback holds a reference to app.fonts, so App must stay in place for as long as labels
    // can be shaped.
    app.tab_context.shape_label = [&fonts = app.fonts](std::string_view text) {
      return std::make_shared<const text::TextLayout>(text::shape_ui_label(fonts, text));
    };
  }
  return app.tab_context;
}

}  // namespace

void make_display_current(const AppWindow& w) {
  const platform::DisplayInfo d = w.window->current_display();
  const auto percent = static_cast<std::uint64_t>(std::llround(d.scale * 100));
  // A scale of 1.25 is stored as 125 percent. An unknown display gets width and height 0 in its
  // key.
  store::set_current_display(store::DisplayKey::of(d.known ? d.width : 0, d.known ? d.height : 0, percent));
}

bool spawn_window(App& app, platform::EventLoop& loop, const WindowRequest& request) {
  const bool first = is_first_window(app);

  platform::WindowAttributes attrs;
  // The sizes are scaled to pixels: at 1.5 the window asks for 1350 by 960, with a minimum of 720
  // by 480.
  const double scale = platform::display_scale(platform::desktop_settings());
  attrs.width = static_cast<std::uint32_t>(std::lround(900 * scale));
  attrs.height = static_cast<std::uint32_t>(std::lround(640 * scale));
  attrs.min_width = static_cast<std::uint32_t>(std::lround(480 * scale));
  attrs.min_height = static_cast<std::uint32_t>(std::lround(320 * scale));
  auto created = loop.create_window(attrs);
  if (!created) {
    std::fprintf(stderr, "[app] 建窗口失败：%s\n", created.error().c_str());
    if (first) show_startup_failure_alert(app.args, fmt::format("创建窗口失败。\n\n{}", created.error()));
    return false;
  }
  auto w = std::make_unique<AppWindow>();
  w->window = *created;
  first_window_mark(app, first, "resumed: window created", 4);

  take_gpu_context(app);
  first_window_mark(app, first, "resumed: gpu warmup joined", 5);

  // Comes before the settings, painters and UI state, so sizes computed there use this window's
  // display.
  make_display_current(*w);
  // The settings are loaded before the font family is applied, and the painters' texts are shaped
  // after both. The flag keeps another first-window attempt from loading them again.
  if (first && !app.stores_loaded) {
    load_config_store();
    text::apply_font_family(app.fonts);
    app.stores_loaded = true;
  }
  // The painters' fixed texts are shaped once the language is settled.
  if (!app.painters.pane_chrome) app.painters = window_painters(shape_pane_texts(app.fonts));
  const auto [pw, ph] = w->window->inner_size();
  // A size of 0 is raised to 1, so the surface is never set up with an empty side.
  w->width = std::max(pw, 1u);
  w->height = std::max(ph, 1u);

  if (!app.gpu->instance) {
    fail_surface(app, first, "no GPU instance");
    return false;
  }
  auto surface = gpu::create_sdl_surface(*app.gpu->instance, static_cast<SDL_Window*>(w->window->native_handle()));
  if (!surface) {
    fail_surface(app, first, "create_surface failed: " + surface.error().message);
    return false;
  }
  w->surface = std::move(*surface);
  // This callback refers to app and is passed on to the device's error handler, so app must
  // outlive the devices.
  const gpu::FailureAlert alert = [&app](std::string_view message) { show_startup_failure_alert(app.args, message); };
  const auto device_index = device_for(app, *w->surface, alert);
  if (!device_index) {
    fail_surface(app, first, "no compatible device");
    return false;
  }
  w->device_index = *device_index;
  const gpu::DeviceSet& set = app.gpu->devices[*device_index];
  auto setup = gpu::choose_surface_format(*w->surface, *set.adapter, *device_index, *set.device, w->width, w->height,
                                          gpu::PresentMode::Fifo);
  if (!setup) {
    fail_surface(app, first, setup.error().message);
    return false;
  }
  w->setup = *setup;
  renderer_for(app, *device_index);
  first_window_mark(app, first, "resumed: wgpu surface+device", 6);

  if (base::startup_stage() <= 8) base::set_startup_activity("构建 UiState（侧栏枚举存储 + 各 tab 读目录）");
  const auto logical = store::to_logical_size(w->width, w->height);
  // With a logical width of 900 and spacing 1, the content gets 900 - 24 = 876.
  const float content_width = static_cast<float>(logical.width) - 24.0f * store::look_settings().spacing;
  // The wake callback keeps its own copy of the proxy and so does not refer to app.
  auto proxy = app.proxy;
  auto wake = [proxy] { proxy->send(static_cast<std::uint8_t>(UserEvent::Wake)); };
  const std::string location = request.location.value_or(fs::welcome_location());
  w->ui = ui::new_ui_state(tab_context(app), location, wake, content_width);
  w->window->set_title("quorin");
  first_window_mark(app, first, "resumed: UiState built", 7);

  for (auto& other : app.windows) other->focused = false;
  w->focused = true;
  w->watch_check_at = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  if (app.options.window_size && first) {
    w->window->request_inner_size(app.options.window_size->width, app.options.window_size->height);
    // Read back because the window system may not grant the requested size exactly. The option is
    // then cleared, so it applies once.
    const auto [nw, nh] = w->window->inner_size();
    w->width = std::max(nw, 1u);
    w->height = std::max(nh, 1u);
    app.options.window_size.reset();
  }
  // From here w is empty and the window must be reached through added. The value of first was
  // taken before this insertion, so the remaining startup marks still work.
  AppWindow& added = *app.windows.emplace_back(std::move(w));
  // Drawn while the window is still hidden, so that it does not appear without content.
  render_ui_frame(app, added);
  first_window_mark(app, first, "first frame presented", 8);
  added.window->set_visible(true);
  added.hidden = false;
  if (first) base::set_startup_stage(base::kStartupDone);
  return true;
}

void raise_window(AppWindow& window) {
  if (window.window->is_minimized()) window.window->set_maximized(false);
  window.window->focus();
  window.window->request_redraw();
}

}  // namespace quorin::app
