#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/session/session_file.h"
#include "support/temp_dir.h"
#include "support/xdotool.h"

struct _XDisplay;

namespace quorin::testing {

// Starts `binary` on `folder` with `home` as its home, lets `drive` work
// its window (given the window id), closes it as the window manager does
// and gives the session the exit wrote; none when the program never showed
// a window, did not end or wrote no session.
std::optional<store::Session> run_on_window(const std::string& binary, const TempDir& home, const std::string& folder,
                                            const std::function<void(const std::string&)>& drive);

// Runs xdotool on the window ("%W" stands for it) and waits until the
// window has drawn what the input did (wait_drawn).
void on_window(const std::string& window, std::vector<std::string> args);

// What a window shows, read from the X server.
class WindowPicture {
 public:
  explicit WindowPicture(const std::string& window);
  ~WindowPicture();
  WindowPicture(const WindowPicture&) = delete;
  WindowPicture& operator=(const WindowPicture&) = delete;

  // The whole picture once the window has drawn every input sent before
  // and holds still (its rows of bytes, fit only for comparing); empty when
  // it never comes to rest.
  std::vector<char> settled();
  // One row of pixels, x0 … x1, as 0xRRGGBB values (after `settled`).
  std::vector<unsigned long> row(int y, int x0, int x1);

 private:
  _XDisplay* display_ = nullptr;
  unsigned long window_ = 0;
};

// Whether a row of pixels is all one colour (nothing drawn across it).
bool all_one_colour(const std::vector<unsigned long>& pixels);

// `within` with the limit last, for waits on a window: a window
// draws a listing or ends an animation when it gets to it, and a loaded
// machine can hold a picture still for longer than `settled` waits before
// that frame comes.
bool eventually(const std::function<bool()>& holds, std::chrono::milliseconds limit);

}  // namespace quorin::testing
