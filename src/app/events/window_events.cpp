/*
 * Handles one platform event for one window, then carries out what the handling left behind.
 * handle_event picks the action by the event's type; afterwards handle_window_event works through
 * the requests stored in the window's UI state: opening, theme exchange, clipboard text, deferred
 * requests and last the drag-in pump. Work that closes windows or affects the whole app is queued
 * in app.commands instead of being done on the spot. Size changes meet in window_resized, whether
 * they come from the platform or from apply_window_size.
 */
#include "app/events/window_events.h"

#include <chrono>
#include <cmath>
#include <utility>

#include "app/actions/app_window_host.h"
#include "app/drag_out.h"
#include "app/events/drag_in_events.h"
#include "app/frame/redraw_pacing.h"
#include "app/frame/render_frame.h"
#include "app/spawn_window.h"
#include "app/startup/startup_services.h"
#include "app/update/update_check.h"
#include "base/exit_log.h"
#include "platform/transfer/pasteboard.h"
#include "platform/window/key_input.h"
#include "platform/window/window_geometry.h"
#include "ui/window/actions/theme_exchange_run.h"
#include "ui/window/actions/local_open_request.h"
#include "ui/window/frame/deferred_requests.h"
#include "ui/window/text_routing/input_method.h"
#include "ui/window/input/key_routing.h"
#include "ui/window/input/pointer_events.h"
#include "ui/window/input/wheel_events.h"
#include "ui/window/input/window_focus.h"
#include "ui/window/watch/watch_set.h"

namespace quorin::app {

namespace {

void handle_event(App& app, AppWindow& w, platform::WindowEvent& event) {
  // The context is obtained from host, so host has to live until the visit is over.
  AppWindowHost host(app, w);
  const ui::WindowContext context = host.context();
  // The branch is chosen at compile time for each event type; a type without a branch is ignored.
  std::visit(
      [&](auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, platform::ev::CloseRequested>) {
          base::exit_log("[1] 收到 CloseRequested（系统关闭请求）");
          // Closing is queued because handle_window_event goes on using this window after the
          // event is handled.
          app.commands.emplace_back(cmd::CloseWindow{w.window->id()});
        } else if constexpr (std::is_same_v<E, platform::ev::Resized>) {
          window_resized(app, w, e.width, e.height);
        } else if constexpr (std::is_same_v<E, platform::ev::RedrawRequested>) {
          // The next picture is shown whole, whatever changed in it.
          if (e.exposed) w.frame_history.show_whole = true;
          on_redraw_requested(app, w);
        } else if constexpr (std::is_same_v<E, platform::ev::Focused>) {
          set_window_focused(w, e.gained);
          // A window that comes back checks its folders at once, then every 2 s.
          if (e.gained) {
            ui::start_dir_watch(w.ui, true);
            w.watch_check_at = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            // A theme copied in another program is offered on coming back.
            ui::ask_theme_probe(w.ui);
          } else {
            ui::window_focus_lost(context);
          }
        } else if constexpr (std::is_same_v<E, platform::ev::DropBegin>) {
          drop_began(w);
        } else if constexpr (std::is_same_v<E, platform::ev::DroppedFile>) {
          file_dropped(w, e.path);
        } else if constexpr (std::is_same_v<E, platform::ev::DropComplete>) {
          // The drop lands through the drag-in user event.
          if (drop_completed(w, e) && app.proxy) app.proxy->send(static_cast<std::uint8_t>(UserEvent::DragIn));
        } else if constexpr (std::is_same_v<E, platform::ev::KeyboardInput>) {
          ui::handle_window_key(context, platform::key_input_from(e));
        } else if constexpr (std::is_same_v<E, platform::ev::ImePreedit>) {
          ui::ime_preedit(context, e);
        } else if constexpr (std::is_same_v<E, platform::ev::ImeCommit>) {
          ui::ime_commit(context, e);
        } else if constexpr (std::is_same_v<E, platform::ev::ImeEnd>) {
          ui::ime_end(context);
        } else if constexpr (std::is_same_v<E, platform::ev::ModifiersChanged>) {
          // The flags are stored whole, replacing the earlier ones.
          w.ui.keyboard.modifiers = e.flags;
        } else if constexpr (std::is_same_v<E, platform::ev::Occluded>) {
          on_occluded(app, w, e.occluded);
        } else if constexpr (std::is_same_v<E, platform::ev::CursorMoved>) {
          ui::window_cursor_moved(context, e);
        } else if constexpr (std::is_same_v<E, platform::ev::MouseInput>) {
          ui::window_mouse_input(context, e);
        } else if constexpr (std::is_same_v<E, platform::ev::MouseWheel>) {
          ui::window_mouse_wheel(context, e);
        } else if constexpr (std::is_same_v<E, platform::ev::Pinch>) {
          ui::window_pinch(context, e);
        } else if constexpr (std::is_same_v<E, platform::ev::CursorLeft>) {
          ui::window_cursor_left(context);
        }
      },
      event);
}

}  // namespace

// Records the new size, reconfigures the surface if there is one and draws a frame before
// returning, without waiting for a redraw event.
void window_resized(App& app, AppWindow& w, std::uint32_t width, std::uint32_t height) {
  // A zero side or a minimized window gives nothing to draw on. The flag is set and width and
  // height keep their last usable values until a good size arrives.
  if (width == 0 || height == 0 || w.window->is_minimized()) {
    w.size_unusable = true;
    return;
  }
  w.size_unusable = false;
  w.width = width;
  w.height = height;
  // Without a surface or a valid device index the reconfiguring is skipped, yet the size is stored
  // and the frame call still follows.
  if (w.surface && app.gpu && w.device_index < app.gpu->devices.size()) {
    // The size goes into a copy that replaces setup.config if configure succeeds; after a failure
    // the stored configuration keeps its former size.
    gpu::SurfaceConfiguration config = w.setup.config;
    config.width = width;
    config.height = height;
    if (w.surface->configure(*app.gpu->devices[w.device_index].device, config)) w.setup.config = config;
  }
  render_ui_frame(app, w);
}

void apply_window_size(App& app, platform::EventLoop& loop, AppWindow& w, float width, float height) {
  // The maximized state is left first, so that the size asked for below applies to the normal
  // window.
  if (w.window->is_maximized()) w.window->set_maximized(false);
  const double scale = w.window->scale_factor();
  // Logical sizes become physical pixels, rounded to the nearest: 801 at scale 1.5 is 1201.5 and
  // becomes 1202.
  const auto pw = static_cast<std::uint32_t>(std::lround(width * scale));
  const auto ph = static_cast<std::uint32_t>(std::lround(height * scale));
  w.window->request_inner_size(pw, ph);
  // If the window already reports the requested size, the resize is handled here; otherwise that
  // is left to a later Resized event.
  if (const auto now = w.window->inner_size(); now.first == pw && now.second == ph) window_resized(app, w, pw, ph);
  // Uses the requested width, since the window may not have reached it yet.
  platform::bring_title_bar_on_screen(*w.window, loop.displays(), pw);
}

void handle_window_event(App& app, platform::EventLoop& loop, AppWindow& window, platform::WindowEvent& event) {
  // Must come before the event is handled, because handling can draw a frame for this window.
  make_display_current(window);
  handle_event(app, window, event);
  // What the event's menu actions left for the window to carry out.
  if (ui::take_local_open_request(window.ui, app.tab_context)) window.window->request_redraw();
  if (ui::run_theme_exchange_request(window.ui, platform::desktop_pasteboard())) window.window->request_redraw();
  // The exchange empties the slot as it reads it, so one request writes the clipboard once and
  // later events do not overwrite it again.
  if (auto text = std::exchange(window.ui.pending_clipboard_text, std::nullopt)) platform::set_pasteboard_text(*text);
  // The handlers capture this call's locals by reference, so they must not be kept after it
  // returns. Layout, graphics adapter, quit and relaunch requests are queued as commands, while
  // resizing, the update check and dragging out start directly.
  const bool quitting = ui::run_deferred_requests(window.ui,
                            ui::DeferredHandlers{
                                .window_size = [&](float w, float h) { apply_window_size(app, loop, window, w, h); },
                                .layout_switch =
                                    [&](std::size_t layout) {
                                      app.commands.emplace_back(cmd::SwitchLayout{window.window->id(), layout});
                                    },
                                .quit = [&] { app.commands.emplace_back(cmd::QuitApp{}); },
                                .relaunch = [&] { app.commands.emplace_back(cmd::RelaunchUpdated{}); },
                                .gpu_adapter =
                                    [&](const ui::GpuAdapterChoice& choice) {
                                      app.commands.emplace_back(cmd::SwitchGpu{choice.name});
                                    },
                                .update_check = [] { spawn_update_check(true, system_startup_services()); },
                                .drag_out = [&](std::vector<std::string> paths) {
                                  start_drag_out(window, std::move(paths));
                                },
                            });
  // The short circuit skips the pump altogether when quitting, so no drag-in is moved on at that
  // point.
  if (!quitting && pump_drag_in(window)) window.window->request_redraw();
}

}  // namespace quorin::app
