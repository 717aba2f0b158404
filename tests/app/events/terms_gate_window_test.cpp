// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"
#include "support/x11_pixels.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::TempDir;
using quorin::testing::xdotool;

struct Point {
  int x = 0;
  int y = 0;
};

// Where the terms panel's buttons are in a window of this size: the panel
// is centred; "Agree & Continue" ends 22 px inside its right edge in the
// 54-px bottom row, 32 px high, 11 px below the row's top.
struct GateGeometry {
  int accept_right = 0;
  int button_top = 0;
  Point text;
};
GateGeometry gate_geometry(int width, int height) {
  const double W = width, H = height;
  const double w = std::min(std::min(std::max(0.618 * W, 480.0), 760.0), std::max(W - 4, 0.0));
  const double h = std::min(0.86 * H, std::max(H - 4, 0.0));
  const double x = std::round((W - w) * 0.5);
  const double y = std::round(std::max((H - h) * 0.5, 2.0));
  return {static_cast<int>(x + w - 22), static_cast<int>(y + h - 54 + 11),
          {static_cast<int>(x + w / 2), static_cast<int>(y + h / 2)}};
}

struct Gate {
  TempDir home;
  std::unique_ptr<Display, int (*)(Display*)> connection{XOpenDisplay(nullptr), XCloseDisplay};
  quorin::testing::RunningProgram running;
  std::string window;
  GateGeometry geometry;

  Gate() {
    home.mkdir("files");
    home.write("cfg/quorin/config.ini", "language = en\nagreement_accepted = 0\n");
    running = quorin::testing::start_program(QUORIN_BINARY, {(home.path() / "files").string()}, home.path().string(),
                                             quorin::testing::home_env(home));
    window = quorin::testing::window_of(running.pid);
    if (window.empty() || !connection) return;
    XWindowAttributes attributes{};
    XGetWindowAttributes(connection.get(), static_cast<::Window>(std::stoul(window)), &attributes);
    geometry = gate_geometry(attributes.width, attributes.height);
    quorin::testing::settled(connection.get(), static_cast<::Window>(std::stoul(window)));
    // A loaded machine may hold an earlier frame still before the gate's
    // buttons are drawn; presses read positions off them.
    quorin::testing::within(std::chrono::seconds(15), [&] {
          const auto row = quorin::testing::pixel_row(connection.get(), static_cast<::Window>(std::stoul(window)),
                                                      geometry.button_top + 4, geometry.text.x,
                                                      geometry.accept_right - 8);
          return std::ranges::any_of(row, [&](unsigned long p) { return p != row.front(); });
        });
  }
  Point accept() const { return {geometry.accept_right - 20, geometry.button_top + 16}; }
  // The decline button sits 10 px left of "Agree & Continue" and is at
  // least 80 px wide; the accept button's left end is found from its fill,
  // read along a line 4 px under its top, clear of its label.
  Point decline() const {
    const int y = geometry.button_top + 4;
    const int right = geometry.accept_right - 8;
    const auto row = quorin::testing::pixel_row(connection.get(), static_cast<::Window>(std::stoul(window)), y,
                                                geometry.text.x, right);
    if (row.empty()) return {};
    std::size_t left = row.size() - 1;
    while (left > 0 && row[left - 1] == row.back()) --left;
    // The fill's round end starts about 6 px right of the button's edge.
    const int accept_left = geometry.text.x + static_cast<int>(left) - 6;
    return {accept_left - 10 - 40, geometry.button_top + 16};
  }
  void click(Point p) {
    xdotool({"mousemove", "--window", window, std::to_string(p.x), std::to_string(p.y)});
    xdotool({"click", "--window", window, "1"});
  }
  std::string config() const {
    std::ifstream in(home.path() / "cfg/quorin/config.ini");
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

// A fresh data folder opens on the terms. "Agree & Continue" does nothing
// until the texts were scrolled to their end; then it closes them and the
// agreement is kept in config.ini.
TEST(TermsGateWindow, AgreeActsOnlyAfterTheTextsWereReadToTheEnd) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  Gate gate;
  ASSERT_FALSE(gate.window.empty()) << quorin::testing::finish_program(gate.running).err;
  gate.click(gate.accept());
  xdotool({"mousemove", "--window", gate.window, std::to_string(gate.geometry.text.x),
           std::to_string(gate.geometry.text.y)});
  xdotool({"click", "--window", gate.window, "--repeat", "120", "--delay", "5", "5"});
  gate.click(gate.accept());
  const auto [result, ended] = quorin::testing::close_program_window(gate.running);
  EXPECT_TRUE(ended) << result.err;
  EXPECT_NE(gate.config().find("agreement_accepted = 4"), std::string::npos) << gate.config();
}

TEST(TermsGateWindow, AnEarlyAgreeIsIgnoredAndQuitEndsTheProgram) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  Gate gate;
  ASSERT_FALSE(gate.window.empty()) << quorin::testing::finish_program(gate.running).err;
  gate.click(gate.accept());
  gate.click(gate.decline());
  const bool ended = quorin::testing::exited_within(gate.running, std::chrono::seconds(20));
  if (!ended) quorin::testing::kill_program(gate.running);
  const quorin::testing::ProgramResult result = quorin::testing::finish_program(gate.running);
  ASSERT_TRUE(ended) << "Quit did not end the program";
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(gate.config().find("agreement_accepted = 4"), std::string::npos) << gate.config();
}

// The quit binding still quits while the terms wait for an answer, and
// answers nothing.
TEST(TermsGateWindow, ControlQEndsTheProgramFromTheGate) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  Gate gate;
  ASSERT_FALSE(gate.window.empty()) << quorin::testing::finish_program(gate.running).err;
  xdotool({"windowfocus", "--sync", gate.window});
  xdotool({"key", "ctrl+q"});
  const bool ended = quorin::testing::exited_within(gate.running, std::chrono::seconds(5));
  if (!ended) quorin::testing::kill_program(gate.running);
  const quorin::testing::ProgramResult result = quorin::testing::finish_program(gate.running);
  ASSERT_TRUE(ended) << "Control+Q did not end the program within 5 s";
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(gate.config().find("agreement_accepted = 4"), std::string::npos) << gate.config();
}

}  // namespace
}  // namespace quorin::app
