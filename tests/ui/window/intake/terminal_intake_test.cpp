#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "support/ui_window_fixture.h"
#include "term/pty_child.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/terminal/terminal_tab.h"
#include "ui/window/intake/window_intake.h"

namespace quorin::ui {
namespace {

using namespace std::chrono_literals;

class TerminalIntake : public quorin::testing::UiWindowTest {};

// A shell that wrote something wakes its window for a frame: the window's
// intake reports it, for a terminal tab behind the active one too; a
// terminal that was never started asks for nothing.
TEST_F(TerminalIntake, ATerminalThatWroteOutputAsksForAFrame) {
  open_window(dir.path().string());
  pane().tabs.push_back(new_terminal_tab(ctx, ShellProfile{}, dir.path().string()));
  EXPECT_FALSE(window_intake(ui, ctx)) << "a terminal that never started";

  auto child = term::PtyChild::start(term::ShellCommand{"/bin/echo", {"hello"}, dir.path().string()}, 80, 24, nullptr);
  ASSERT_TRUE(child) << child.error();
  const term::PtyChild& running = **child;
  pane().tabs.back().terminal->child = std::move(*child);
  // Another process writes in its own time: a bounded wait for it.
  const auto limit = std::chrono::steady_clock::now() + 20s;
  while (running.output_waiting() == 0 && !running.reader_ended() && std::chrono::steady_clock::now() < limit) {
    std::this_thread::sleep_for(5ms);
  }
  ASSERT_NE(pane().active, pane().tabs.size() - 1);
  EXPECT_TRUE(window_intake(ui, ctx));
}

}  // namespace
}  // namespace quorin::ui
