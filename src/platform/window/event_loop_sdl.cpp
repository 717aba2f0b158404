#include <SDL.h>
#include <SDL_syswm.h>
#include <SDL_vulkan.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <mutex>

#include "platform/desktop/desktop_settings.h"
#include "platform/window/display_lost.h"
#include "platform/window/event_loop.h"
#include "platform/window/pointer_x11.h"
#include "platform/process/quit_signals.h"
#include "platform/window/sdl_wheel.h"
#include "platform/window/window_geometry.h"
#include "platform/window/window_move_x11.h"
#include "platform/window/window_title_x11.h"
#include "platform/window/x11_key_text.h"

namespace quorin::platform {

namespace {

// SDL event types registered for the loop: user events, redraw requests
// and quit signals (the signal's number in the user code).
struct LoopEventTypes {
  Uint32 user = 0;
  Uint32 redraw = 0;
  Uint32 quit = 0;
};

// Shared between the loop and its proxies; a proxy outliving the loop
// finds it closed.
struct LoopChannel {
  LoopEventTypes types;
  std::atomic<bool> open{true};
  std::array<std::atomic<bool>, 256> pending{};
};

class SdlProxy final : public EventLoopProxy {
 public:
  explicit SdlProxy(std::shared_ptr<LoopChannel> channel) : channel_(std::move(channel)) {}
  bool send(std::uint8_t code) override {
    if (!channel_->open.load()) return false;
    // One event of a code in the queue at a time: the loop clears the mark
    // before it hands the event on, so nothing posted afterwards is lost.
    if (channel_->pending[code].exchange(true)) return true;
    SDL_Event e{};
    e.type = channel_->types.user;
    e.user.code = code;
    if (SDL_PushEvent(&e) < 0) {
      channel_->pending[code].store(false);
      return false;
    }
    return true;
  }

 private:
  std::shared_ptr<LoopChannel> channel_;
};

std::uint32_t modifier_flags(Uint16 mod) {
  std::uint32_t flags = 0;
  if (mod & KMOD_SHIFT) flags |= kModShift;
  if (mod & KMOD_CTRL) flags |= kModControl;
  if (mod & KMOD_ALT) flags |= kModOption;  // AltGr arrives as KMOD_MODE and is left out
  if (mod & KMOD_GUI) flags |= kModCommand;
  return flags;
}

ev::MouseInput mouse_input(const SDL_MouseButtonEvent& b) {
  ev::MouseInput m;
  m.pressed = b.state == SDL_PRESSED;
  m.clicks = b.clicks;
  switch (b.button) {
    case SDL_BUTTON_LEFT: m.button = 0; break;
    case SDL_BUTTON_RIGHT: m.button = 1; break;
    case SDL_BUTTON_MIDDLE: m.button = 2; break;
    case SDL_BUTTON_X1: m.button = 3; break;
    case SDL_BUTTON_X2: m.button = 4; break;
    default:
      m.button = 5;
      m.extra = b.button;
  }
  return m;
}

// The input method on or off for the whole program (SDL has one switch).
// While it is off SDL reports no text either, so the loop then reads what
// each key types from the X server's key events, which it asks SDL to pass
// on only for that time.
//
// SDL decides whether a key press also makes text when it reads the X
// event, not when the program takes the press: keys typed fast, still
// queued when a field takes the focus, carry no text of their own. Their X
// events are kept (turning the X events off would drop the queued ones)
// until none is left in the queue, and such a press takes its text from
// its X event.
struct TextInputSwitch {
  Uint32 on_since = 0;       // SDL's clock when the input method was turned on
  bool x11_draining = false;  // X events stay on until the queue holds none
};
TextInputSwitch& text_input_switch() {
  static TextInputSwitch state;
  return state;
}

void apply_text_input(bool on) {
  if (on == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  TextInputSwitch& state = text_input_switch();
  if (on) {
    SDL_StartTextInput();
    state.on_since = SDL_GetTicks();
    state.x11_draining = true;
  } else {
    SDL_StopTextInput();
    state.x11_draining = false;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  }
}

// Turns the X events off once the input method is on and none is queued.
void finish_x11_drain() {
  TextInputSwitch& state = text_input_switch();
  if (!state.x11_draining) return;
  SDL_Event queued;
  if (SDL_PeepEvents(&queued, 1, SDL_PEEKEVENT, SDL_SYSWMEVENT, SDL_SYSWMEVENT) > 0) return;
  state.x11_draining = false;
  SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
}

// A press read before the input method came on made no text event.
bool pressed_before_text_input(const SDL_KeyboardEvent& key) {
  return static_cast<Sint32>(key.timestamp - text_input_switch().on_since) <= 0;
}

DisplayInfo display_info(int index, double scale) {
  DisplayInfo d;
  SDL_Rect r;
  if (index >= 0 && SDL_GetDisplayBounds(index, &r) == 0) {
    d.known = true;
    d.x = r.x;
    d.y = r.y;
    d.width = static_cast<std::uint32_t>(std::max(r.w, 0));
    d.height = static_cast<std::uint32_t>(std::max(r.h, 0));
  }
  d.scale = scale;
  SDL_DisplayMode mode;
  if (index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0) {
    d.refresh_millihertz = static_cast<std::uint32_t>(mode.refresh_rate) * 1000U;
  }
  return d;
}

class SdlWindow final : public Window {
 public:
  SdlWindow(SDL_Window* w, std::shared_ptr<LoopChannel> channel) : window_(w), channel_(std::move(channel)) {}
  ~SdlWindow() override { SDL_DestroyWindow(window_); }

  WindowId id() const override { return SDL_GetWindowID(window_); }
  void* native_handle() const override { return window_; }
  std::pair<std::uint32_t, std::uint32_t> inner_size() const override {
    int w = 0, h = 0;
    SDL_Vulkan_GetDrawableSize(window_, &w, &h);
    return {static_cast<std::uint32_t>(std::max(w, 0)), static_cast<std::uint32_t>(std::max(h, 0))};
  }
  // SDL speaks of the client area's position, but a window manager places
  // a new window by its frame's top-left; the outer position is the
  // frame's, so that a stored place lands where it was read.
  std::optional<std::pair<std::int32_t, std::int32_t>> outer_position() const override {
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    const auto [left, top] = frame_offset();
    return std::pair{x - left, y - top};
  }
  // On X11 SDL keeps the client area's root position from each configure
  // event (the same as translating the window's origin to the root, also
  // after the window manager moved it).
  std::optional<std::pair<std::int32_t, std::int32_t>> client_position() const override {
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    return std::pair{x, y};
  }
  void request_inner_size(std::uint32_t width, std::uint32_t height) override {
    SDL_SetWindowSize(window_, static_cast<int>(width), static_cast<int>(height));
  }
  void set_outer_position(std::int32_t x, std::int32_t y) override {
    const auto [left, top] = frame_offset();
    SDL_SetWindowPosition(window_, x + left, y + top);
  }
  void set_visible(bool visible) override { visible ? SDL_ShowWindow(window_) : SDL_HideWindow(window_); }
  void set_title(const std::string& title) override {
    SDL_SetWindowTitle(window_, title.c_str());
    x11_set_utf8_title(window_, title);
  }
  void set_maximized(bool maximized) override { maximized ? SDL_MaximizeWindow(window_) : SDL_RestoreWindow(window_); }
  bool is_maximized() const override { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0; }
  bool is_minimized() const override { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }
  bool begin_move_drag() override { return x11_begin_move_drag(window_); }
  void focus() override { SDL_RaiseWindow(window_); }
  double scale_factor() const override { return display_scale(desktop_settings()); }
  DisplayInfo current_display() const override {
    return display_info(SDL_GetWindowDisplayIndex(window_), scale_factor());
  }
  void request_redraw() override {
    if (redraw_pending_.exchange(true)) return;
    SDL_Event e{};
    e.type = channel_->types.redraw;
    e.user.windowID = id();
    if (SDL_PushEvent(&e) < 0) redraw_pending_.store(false);
  }
  void set_ime_area(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override {
    SDL_Rect r{x, y, width, height};
    SDL_SetTextInputRect(&r);
  }
  void set_ime_allowed(bool allowed) override {
    ime_allowed_ = allowed;
    // Another window of the program that has the keyboard keeps its own wish.
    SDL_Window* focused = SDL_GetKeyboardFocus();
    if (focused == window_ || focused == nullptr) apply_text_input(allowed);
  }

  void redraw_delivered() { redraw_pending_.store(false); }

  // The frame's left and top edges round the client area; none without a
  // window manager or before it has framed the window.
  std::pair<int, int> frame_offset() const {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) return {0, 0};
    return {std::max(left, 0), std::max(top, 0)};
  }
  // The window got the keyboard: the input method follows its wish.
  void keyboard_focused() { apply_text_input(ime_allowed_); }

 private:
  SDL_Window* window_;
  std::shared_ptr<LoopChannel> channel_;
  std::atomic<bool> redraw_pending_{false};
  bool ime_allowed_ = false;
};

class SdlEventLoop final : public EventLoop {
 public:
  explicit SdlEventLoop(LoopEventTypes types) : channel_(std::make_shared<LoopChannel>()) { channel_->types = types; }
  ~SdlEventLoop() override {
    channel_->open.store(false);
    SDL_Quit();
  }

  std::shared_ptr<EventLoopProxy> create_proxy() override { return std::make_shared<SdlProxy>(channel_); }

  std::expected<std::shared_ptr<Window>, std::string> create_window(const WindowAttributes& a) override {
    Uint32 flags = SDL_WINDOW_VULKAN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= a.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    const int x = a.position ? a.position->first : static_cast<int>(SDL_WINDOWPOS_UNDEFINED);
    const int y = a.position ? a.position->second : static_cast<int>(SDL_WINDOWPOS_UNDEFINED);
    SDL_Window* w = SDL_CreateWindow(a.title.c_str(), x, y, static_cast<int>(a.width), static_cast<int>(a.height), flags);
    if (w == nullptr) return std::unexpected(std::string(SDL_GetError()));
    SDL_SetWindowMinimumSize(w, static_cast<int>(a.min_width), static_cast<int>(a.min_height));
    auto window = std::make_shared<SdlWindow>(w, channel_);
    windows_[window->id()] = window;
    return window;
  }

  std::vector<DisplayInfo> displays() const override {
    std::vector<DisplayInfo> out;
    const double scale = display_scale(desktop_settings());
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) out.push_back(display_info(i, scale));
    return out;
  }

  std::optional<std::pair<std::int32_t, std::int32_t>> pointer_screen_position() const override {
    // Wayland never tells a client where the pointer is outside its
    // surfaces; what SDL would give there is made up.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::string_view(driver) != "x11") return std::nullopt;
    for (const auto& [id, held] : windows_) {
      const std::shared_ptr<SdlWindow> window = held.lock();
      if (!window) continue;
      if (auto at = x11_pointer_screen_position(static_cast<SDL_Window*>(window->native_handle()))) return at;
    }
    int x = 0, y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    return std::pair{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
  }
  void capture_pointer(bool on) override { SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE); }

  void wait_until(std::optional<std::chrono::steady_clock::time_point> deadline) override { deadline_ = deadline; }
  void exit() override { exiting_ = true; }

  void run(EventHandler& handler) override {
    handler.new_events(StartCause::Init);
    handler.resumed();
    SDL_Event e;
    while (!exiting_) {
      while (!exiting_ && SDL_PollEvent(&e)) dispatch(handler, e);
      if (exiting_) break;
      handler.about_to_wait();
      if (exiting_) break;
      if (!wait(handler)) continue;
    }
    channel_->open.store(false);
    handler.loop_exiting();
  }

 private:
  // Sleeps until the deadline or the next event; false when it woke for
  // the deadline (already handed on as ResumeTimeReached).
  bool wait(EventHandler& handler) {
    SDL_Event e;
    int got = 0;
    if (deadline_) {
      const auto now = std::chrono::steady_clock::now();
      if (*deadline_ <= now) {
        handler.new_events(StartCause::ResumeTimeReached);
        return false;
      }
      const auto ms = std::chrono::ceil<std::chrono::milliseconds>(*deadline_ - now).count();
      got = SDL_WaitEventTimeout(&e, static_cast<int>(std::min<long long>(ms, INT32_MAX)));
      if (!got) {
        if (std::chrono::steady_clock::now() >= *deadline_) handler.new_events(StartCause::ResumeTimeReached);
        return false;
      }
    } else {
      got = SDL_WaitEvent(&e);
      if (!got) return false;
    }
    handler.new_events(StartCause::WaitCancelled);
    dispatch(handler, e);
    return true;
  }

  void to_window(EventHandler& handler, Uint32 window_id, WindowEvent&& event) {
    handler.window_event(window_id, std::move(event));
  }

  // The text a key types arrives as its own event right behind the press
  // (both come from one pump). It is joined to the press, so it is never
  // also taken for an input-method commit and inserted twice; a text event
  // with no press in front of it is a commit.
  static std::string take_key_text(Uint32 window_id) {
    SDL_Event next;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1) return {};
    if (next.type != SDL_TEXTINPUT || next.text.windowID != window_id) return {};
    if (SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) != 1) return {};
    return next.text.text;
  }

  // While the input method is off, what the X key press in front of an
  // SDL key press typed.
  static std::optional<std::string> x11_press_text(const SDL_Event& e) {
    if (e.syswm.msg == nullptr || e.syswm.msg->subsystem != SDL_SYSWM_X11) return std::nullopt;
    const XEvent& x = e.syswm.msg->msg.x11.event;
    if (x.type != KeyPress) return std::nullopt;
    return x11_key_text(x.xkey.display, x.xkey.keycode, x.xkey.state);
  }

  // SDL tells neither where a drop landed nor the keys held: the pointer
  // is asked at once, while the dragging program still holds it.
  static ev::DropComplete drop_complete(Uint32 window_id) {
    ev::DropComplete done;
    SDL_Window* window = SDL_GetWindowFromID(window_id);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
      return done;
    }
    ::Window root = 0, child = 0;
    int root_x = 0, root_y = 0, x = 0, y = 0;
    unsigned int mask = 0;
    if (XQueryPointer(info.info.x11.display, info.info.x11.window, &root, &child, &root_x, &root_y, &x, &y, &mask) ==
        False) {
      return done;
    }
    done.has_point = true;
    done.x = x;
    done.y = y;
    if ((mask & ShiftMask) != 0) done.modifiers |= kModShift;
    if ((mask & ControlMask) != 0) done.modifiers |= kModControl;
    if ((mask & Mod1Mask) != 0) done.modifiers |= kModOption;
    if ((mask & Mod4Mask) != 0) done.modifiers |= kModCommand;
    return done;
  }

  void dispatch(EventHandler& handler, const SDL_Event& e) {
    // SDL queues the X event and the key press it makes one after the other.
    std::optional<std::string> press_text = std::exchange(x11_press_text_, std::nullopt);
    if (e.type == SDL_SYSWMEVENT) {
      x11_press_text_ = x11_press_text(e);
      return;
    }
    finish_x11_drain();
    if (e.type == channel_->types.user) {
      const auto code = static_cast<std::uint8_t>(e.user.code);
      channel_->pending[code].store(false);
      handler.user_event(code);
      return;
    }
    if (e.type == channel_->types.redraw) {
      if (auto it = windows_.find(e.user.windowID); it != windows_.end()) {
        if (auto w = it->second.lock()) w->redraw_delivered();
      }
      to_window(handler, e.user.windowID, ev::RedrawRequested{});
      return;
    }
    if (e.type == channel_->types.quit) {
      handler.quit_requested(e.user.code);
      return;
    }
    switch (e.type) {
      // Some other part of the system asked SDL to quit.
      case SDL_QUIT: handler.quit_requested(0); return;
      case SDL_WINDOWEVENT: window_event(handler, e.window); return;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const std::uint32_t flags = modifier_flags(e.key.keysym.mod);
        if (flags != modifiers_) {
          modifiers_ = flags;
          to_window(handler, e.key.windowID, ev::ModifiersChanged{flags});
        }
        ev::KeyboardInput key{e.key.keysym.scancode, e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0, {}};
        if (key.pressed) {
          if (SDL_IsTextInputActive()) {
            key.text = take_key_text(e.key.windowID);
            if (key.text.empty() && press_text && pressed_before_text_input(e.key)) key.text = *press_text;
          } else {
            key.text = press_text.value_or("");
          }
        }
        to_window(handler, e.key.windowID, std::move(key));
        return;
      }
      case SDL_TEXTEDITING:
        // An empty composition is the input method's way of ending one.
        if (e.edit.text[0] == '\0') {
          to_window(handler, e.edit.windowID, ev::ImeEnd{});
        } else {
          to_window(handler, e.edit.windowID, ev::ImePreedit{e.edit.text, e.edit.start});
        }
        return;
      case SDL_TEXTINPUT: to_window(handler, e.text.windowID, ev::ImeCommit{e.text.text}); return;
      case SDL_MOUSEMOTION:
        to_window(handler, e.motion.windowID, ev::CursorMoved{static_cast<double>(e.motion.x), static_cast<double>(e.motion.y)});
        return;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: to_window(handler, e.button.windowID, mouse_input(e.button)); return;
      case SDL_MOUSEWHEEL:
        to_window(handler, e.wheel.windowID,
                  wheel_from_sdl(e.wheel.preciseX, e.wheel.preciseY, e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED));
        return;
      case SDL_DROPFILE:
        if (e.drop.file != nullptr) {
          to_window(handler, e.drop.windowID, ev::DroppedFile{e.drop.file});
          SDL_free(e.drop.file);
        }
        return;
      case SDL_DROPBEGIN: to_window(handler, e.drop.windowID, ev::DropBegin{}); return;
      case SDL_DROPCOMPLETE: to_window(handler, e.drop.windowID, drop_complete(e.drop.windowID)); return;
      default: return;
    }
  }

  void window_event(EventHandler& handler, const SDL_WindowEvent& w) {
    switch (w.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED: {
        auto it = windows_.find(w.windowID);
        std::pair<std::uint32_t, std::uint32_t> size{static_cast<std::uint32_t>(std::max(w.data1, 0)),
                                                     static_cast<std::uint32_t>(std::max(w.data2, 0))};
        if (it != windows_.end()) {
          if (auto win = it->second.lock()) size = win->inner_size();
        }
        to_window(handler, w.windowID, ev::Resized{size.first, size.second});
        return;
      }
      case SDL_WINDOWEVENT_MOVED: to_window(handler, w.windowID, ev::Moved{w.data1, w.data2}); return;
      case SDL_WINDOWEVENT_CLOSE: to_window(handler, w.windowID, ev::CloseRequested{}); return;
      case SDL_WINDOWEVENT_FOCUS_GAINED: {
        if (auto it = windows_.find(w.windowID); it != windows_.end()) {
          if (auto win = it->second.lock()) win->keyboard_focused();
        }
        to_window(handler, w.windowID, ev::Focused{true});
        return;
      }
      case SDL_WINDOWEVENT_FOCUS_LOST: to_window(handler, w.windowID, ev::Focused{false}); return;
      case SDL_WINDOWEVENT_ENTER: to_window(handler, w.windowID, ev::CursorEntered{}); return;
      case SDL_WINDOWEVENT_LEAVE: to_window(handler, w.windowID, ev::CursorLeft{}); return;
      case SDL_WINDOWEVENT_EXPOSED: to_window(handler, w.windowID, ev::RedrawRequested{.exposed = true}); return;
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN: to_window(handler, w.windowID, ev::Occluded{true}); return;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SHOWN: to_window(handler, w.windowID, ev::Occluded{false}); return;
      default: return;
    }
  }

  std::shared_ptr<LoopChannel> channel_;
  std::map<WindowId, std::weak_ptr<SdlWindow>> windows_;
  std::optional<std::chrono::steady_clock::time_point> deadline_;
  std::optional<std::string> x11_press_text_;
  std::uint32_t modifiers_ = 0;
  bool exiting_ = false;
};

// SDL's reason, with the display the program was told to use.
std::string display_failure(const char* reason) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return std::string(reason) + " (DISPLAY is not set)";
  return std::string(reason) + " (DISPLAY=" + display + ")";
}

bool on_main_thread() { return ::getpid() == static_cast<pid_t>(::syscall(SYS_gettid)); }

}  // namespace

std::expected<std::unique_ptr<EventLoop>, std::string> create_event_loop() {
  if (!on_main_thread()) return std::unexpected(std::string("the event loop must be created on the main thread"));
  const DesktopSettings& desktop = desktop_settings();
  const std::string double_click = std::to_string(double_click_interval_ms(desktop));
  SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME, double_click.c_str());
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  // The quit signals (SIGHUP too) are watched below and arrive as the
  // loop's own event; SDL posts no quit of its own when the last window
  // closes (the program decides that).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // Only a real display will do: SDL would otherwise fall back to its
  // off-screen driver, where no window can be shown. A driver named in the
  // environment is still taken.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return std::unexpected(display_failure(SDL_GetError()));
  const Uint32 first = SDL_RegisterEvents(3);
  if (first == static_cast<Uint32>(-1)) {
    SDL_Quit();
    return std::unexpected(std::string("no room for the loop's own events"));
  }
  install_display_lost_hook();
  const LoopEventTypes types{first, first + 1, first + 2};
  watch_quit_signals([quit_type = types.quit](int signal) {
    SDL_Event quit{};
    quit.type = quit_type;
    quit.user.code = signal;
    SDL_PushEvent(&quit);
  });
  // The input method starts off, as every window's wish does; a window
  // turns it on while one of its text fields has the focus.
  SDL_StopTextInput();
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  return std::make_unique<SdlEventLoop>(types);
}

std::optional<ScreenArea> primary_usable_area() {
  SDL_Rect r;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetDisplayUsableBounds(0, &r) != 0 || r.w <= 0 || r.h <= 0) {
    return std::nullopt;
  }
  return ScreenArea{.x = r.x, .y = r.y, .width = static_cast<std::uint32_t>(r.w), .height = static_cast<std::uint32_t>(r.h)};
}

}  // namespace quorin::platform
