#pragma once

#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include <string>

#include "platform/window/window_event.h"

namespace quorin::platform {

// Why the loop woke up.
enum class StartCause : std::uint8_t {
  Init,               // before the first iteration
  ResumeTimeReached,  // the deadline set by the last about-to-wait step passed
  WaitCancelled,      // an event arrived first
  Poll,
};

// The loop's callbacks, all on the main thread.
class EventHandler {
 public:
  virtual ~EventHandler() = default;
  virtual void new_events(StartCause cause) = 0;
  virtual void resumed() = 0;
  virtual void window_event(WindowId window, WindowEvent&& event) = 0;
  virtual void user_event(std::uint8_t code) = 0;
  virtual void about_to_wait() = 0;
  virtual void loop_exiting() = 0;
  // The system asked the program to end (a quit signal such as SIGTERM,
  // named by its number); the program quits the way its own quit does.
  virtual void quit_requested(int signal) = 0;
};

// Posts one-byte user events into the loop from any thread. A code marked
// coalescing sits in the queue at most once at a time.
class EventLoopProxy {
 public:
  virtual ~EventLoopProxy() = default;
  // False when the loop is gone.
  virtual bool send(std::uint8_t code) = 0;
};

struct WindowAttributes {
  std::string title = "quorin";
  std::uint32_t width = 900, height = 640;  // physical pixels
  std::uint32_t min_width = 480, min_height = 320;
  std::optional<std::pair<std::int32_t, std::int32_t>> position;
  bool visible = false;
};

struct DisplayInfo {
  bool known = false;
  std::int32_t x = 0, y = 0;
  std::uint32_t width = 0, height = 0;
  double scale = 1.0;
  std::uint32_t refresh_millihertz = 0;  // 0 unknown
};

class Window {
 public:
  virtual ~Window() = default;
  virtual WindowId id() const = 0;
  // The toolkit's window handle, for making GPU surfaces.
  virtual void* native_handle() const = 0;
  virtual std::pair<std::uint32_t, std::uint32_t> inner_size() const = 0;
  // The frame's top-left, where a window manager places a window.
  virtual std::optional<std::pair<std::int32_t, std::int32_t>> outer_position() const = 0;
  // The client area's top-left: where the window's own pixels begin, below
  // the title bar a window manager adds.
  virtual std::optional<std::pair<std::int32_t, std::int32_t>> client_position() const = 0;
  virtual void request_inner_size(std::uint32_t width, std::uint32_t height) = 0;
  virtual void set_outer_position(std::int32_t x, std::int32_t y) = 0;
  virtual void set_visible(bool visible) = 0;
  virtual void set_title(const std::string& title) = 0;
  virtual void set_maximized(bool maximized) = 0;
  virtual bool is_maximized() const = 0;
  virtual bool is_minimized() const = 0;
  // Hands moving the window to the window manager while the primary button
  // stays down, as a press on its title bar would; false when it cannot.
  virtual bool begin_move_drag() = 0;
  virtual void focus() = 0;
  virtual double scale_factor() const = 0;
  virtual DisplayInfo current_display() const = 0;
  // Asks for a RedrawRequested event; several requests before it arrives
  // give one event.
  virtual void request_redraw() = 0;
  // Where the input method shows its candidates (physical pixels).
  virtual void set_ime_area(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) = 0;
  // Lets the input method compose text while this window has the keyboard,
  // or switches it off (keys still report the text they type).
  virtual void set_ime_allowed(bool allowed) = 0;
};

class EventLoop {
 public:
  virtual ~EventLoop() = default;
  virtual std::shared_ptr<EventLoopProxy> create_proxy() = 0;
  virtual std::expected<std::shared_ptr<Window>, std::string> create_window(const WindowAttributes& attributes) = 0;
  virtual std::vector<DisplayInfo> displays() const = 0;
  // Where the pointer is on the screen (physical pixels), wherever it is;
  // none where the window system does not tell (Wayland).
  virtual std::optional<std::pair<std::int32_t, std::int32_t>> pointer_screen_position() const = 0;
  // Keeps the pointer's events coming to the window that has them while
  // it is outside every window (a tab dragged out), or lets it go.
  virtual void capture_pointer(bool on) = 0;
  // Runs until `exit`; then calls loop_exiting once.
  virtual void run(EventHandler& handler) = 0;
  // The sleep after the next about-to-wait step: until the instant, or
  // until the next event when none.
  virtual void wait_until(std::optional<std::chrono::steady_clock::time_point> deadline) = 0;
  virtual void exit() = 0;
};

// The loop on the system's window system; must be built on the main thread.
std::expected<std::unique_ptr<EventLoop>, std::string> create_event_loop();

}  // namespace quorin::platform
