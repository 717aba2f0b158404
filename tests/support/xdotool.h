#pragma once

#include <chrono>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/drawn_mark.h"
#include "support/run_program.h"

namespace quorin::testing {

// Runs xdotool on $DISPLAY, never for longer than the time given.
inline ProgramResult xdotool(const std::vector<std::string>& args, int seconds = 10) {
  std::vector<std::string> full = {std::to_string(seconds), "/usr/bin/xdotool"};
  full.insert(full.end(), args.begin(), args.end());
  return run_program("/usr/bin/timeout", full);
}

// Whether windows can be driven here: a display and xdotool.
inline bool windowed() {
  return std::getenv("DISPLAY") != nullptr && run_program("/usr/bin/test", {"-x", "/usr/bin/xdotool"}).status == 0;
}

// Whether windows can be driven and the clipboard read here: windowed() and
// xclip.
inline bool windowed_with_clipboard() {
  return windowed() && run_program("/usr/bin/test", {"-x", "/usr/bin/xclip"}).status == 0;
}

// The visible windows of a process; with `wait`, once there is one (30 s at
// most).
inline std::vector<std::string> windows_of(int pid, bool wait) {
  std::vector<std::string> args = {"search", "--onlyvisible", "--pid", std::to_string(pid)};
  if (wait) args.insert(args.begin() + 1, "--sync");
  std::istringstream lines(xdotool(args, 30).out);
  std::vector<std::string> ids;
  for (std::string id; std::getline(lines, id);) ids.push_back(id);
  return ids;
}

// Moves the pointer to the display's far corner, where it rests on no row,
// tab or button: the display is shared by the tests run one after another,
// and a pointer left by an earlier test over a row of the new window would
// open that file's tip over the rows a test reads.
inline void park_pointer() { xdotool({"mousemove", "1279", "799"}); }

// The first window of the process, once it is mapped; empty when it never
// was. The pointer is parked first, so the window starts with no hover.
inline std::string window_of(int pid) {
  const auto ids = windows_of(pid, true);
  if (!ids.empty()) park_pointer();
  return ids.empty() ? std::string() : ids.front();
}

// Where a window lies on the screen and how large it is, as the X server
// has them.
struct ScreenPlace {
  int x = 0, y = 0, width = 0, height = 0;
};

// None while the window has no size.
inline std::optional<ScreenPlace> window_place(const std::string& window) {
  std::istringstream lines(xdotool({"getwindowgeometry", "--shell", window}).out);
  ScreenPlace place;
  for (std::string line; std::getline(lines, line);) {
    const auto value = [&line](std::size_t key_size) { return std::stoi(line.substr(key_size)); };
    if (line.starts_with("X=")) place.x = value(2);
    if (line.starts_with("Y=")) place.y = value(2);
    if (line.starts_with("WIDTH=")) place.width = value(6);
    if (line.starts_with("HEIGHT=")) place.height = value(7);
  }
  if (place.width == 0 || place.height == 0) return std::nullopt;
  return place;
}

// A window's width and height as the X server has them; none while it has
// no size.
inline std::optional<std::pair<int, int>> window_size(const std::string& window) {
  const std::optional<ScreenPlace> place = window_place(window);
  if (!place) return std::nullopt;
  return std::pair{place->width, place->height};
}

// The screen's width and height; none when xdotool cannot tell.
inline std::optional<std::pair<int, int>> display_size() {
  std::istringstream words(xdotool({"getdisplaygeometry"}).out);
  int width = 0, height = 0;
  if (!(words >> width >> height) || width <= 0 || height <= 0) return std::nullopt;
  return std::pair{width, height};
}

// A click of the first button at a point of the window.
inline void click_at(const std::string& window, int x, int y) {
  xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
}

// Asks the program to quit as a user does (Control+Q on its focused
// window), up to five times while a key can be lost to a window that is
// still taking the focus; kills it when it never ends. True when it ended
// by itself.
inline bool quit_with_control_q(RunningProgram& running, const std::string& window) {
  bool ended = false;
  for (int attempt = 0; attempt < 5 && !ended; ++attempt) {
    xdotool({"windowfocus", "--sync", window});
    xdotool({"key", "ctrl+q"});
    ended = exited_within(running, std::chrono::seconds(3));
  }
  if (!ended) kill_program(running);
  return ended;
}

}  // namespace quorin::testing
