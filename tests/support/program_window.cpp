/*
 * Takes a program through one window session and gives the test its tools for input and pixels.
 * run_on_window passes the window id to the test's callback, where on_window sends input and waits
 * for the frame, so that a picture read next shows its effect. Failures are noted as expectations
 * and the test runs on.
 */
#include "support/program_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "fs/locations/location_token.h"
#include "support/drawn_mark.h"
#include "support/run_program.h"
#include "support/wait_until.h"
#include "support/x11_pixels.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"

namespace quorin::testing {

std::optional<store::Session> run_on_window(const std::string& binary, const TempDir& home, const std::string& folder,
                                            const std::function<void(const std::string&)>& drive) {
  const std::vector<std::string> env = program_home_env(home.path().string());
  auto running = start_program(binary, {folder}, home.path().string(), env);
  const std::string window = window_of(running.pid);
  EXPECT_FALSE(window.empty());
  if (!window.empty()) drive(window);
  const auto [result, ended] = close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
  if (window.empty() || !ended) return std::nullopt;
  // Read only after the program has ended, as its exit writes the session.
  return store::parse_session(read_file(home.path() / "cfg/quorin/session.ini"), fs::kSnapshotCodec);
}

void on_window(const std::string& window, std::vector<std::string> args) {
  for (std::string& arg : args) {
    // Only an argument that is exactly "%W" is replaced, not one that contains it.
    if (arg == "%W") arg = window;
  }
  const auto done = xdotool(args, 60);
  EXPECT_EQ(done.status, 0) << done.err;
  EXPECT_TRUE(wait_drawn(window)) << "the window never came to rest after: " << args.front();
}

// The id must be decimal text, as std::stoul throws on an empty string. Without a display the
// methods return empty results.
WindowPicture::WindowPicture(const std::string& window)
    : display_(XOpenDisplay(nullptr)), window_(std::stoul(window)) {}

WindowPicture::~WindowPicture() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

std::vector<char> WindowPicture::settled() {
  // The qualified name reaches the free function, which the member of the same name hides.
  return display_ == nullptr ? Pixels{} : testing::settled(display_, window_);
}

std::vector<unsigned long> WindowPicture::row(int y, int x0, int x1) {
  return display_ == nullptr ? std::vector<unsigned long>{} : pixel_row(display_, window_, y, x0, x1);
}

bool all_one_colour(const std::vector<unsigned long>& pixels) {
  // An empty row counts as false, so a failed read does not pass for a blank one.
  return !pixels.empty() && std::ranges::all_of(pixels, [&](unsigned long p) { return p == pixels.front(); });
}

bool eventually(const std::function<bool()>& holds, std::chrono::milliseconds limit) { return within(limit, holds); }

}  // namespace quorin::testing
