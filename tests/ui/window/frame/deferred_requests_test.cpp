/*
 * Runs the requests stored on UiState through a set of handlers and checks which are called, in
 * what order and in which round. RequestRecorder writes each call down as a short text, so a whole
 * round is compared as one list. A round that quits or relaunches returns true and leaves the
 * later requests for the next one.
 */
#include "ui/window/frame/deferred_requests.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quorin::ui {
namespace {

struct RequestRecorder {
  std::vector<std::string> calls;
  // The handlers capture this recorder, so it must outlive them.
  DeferredHandlers handlers() {
    return {
        .window_size = [this](float w, float h) { calls.push_back("size " + std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(h))); },
        .layout_switch = [this](std::size_t layout) { calls.push_back("layout " + std::to_string(layout)); },
        .quit = [this] { calls.push_back("quit"); },
        .relaunch = [this] { calls.push_back("relaunch"); },
        .gpu_adapter = [this](const GpuAdapterChoice& c) { calls.push_back("gpu " + c.name.value_or("auto")); },
        .update_check = [this] { calls.push_back("update check"); },
        .drag_out = [this](std::vector<std::string> paths) { calls.push_back("drag-out " + std::to_string(paths.size())); },
    };
  }
};

TEST(DeferredRequests, RunInTheirOrderOnceAndAQuitHoldsBackTheRelaunch) {
  UiState ui;
  // Set in another order than they run in, to show that the order comes from the runner.
  ui.request_relaunch = true;
  ui.request_quit = true;
  ui.request_window_size = std::pair{640.0F, 480.0F};
  ui.request_layout_switch = 3;
  ui.request_gpu_adapter = GpuAdapterChoice{"Radeon"};
  ui.request_drag_out = std::vector<std::string>{"/a", "/b"};
  ui.request_update_check = true;
  RequestRecorder rec;
  EXPECT_TRUE(run_deferred_requests(ui, rec.handlers()));
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"size 640x480", "layout 3", "quit"}));
  EXPECT_FALSE(ui.request_quit);
  EXPECT_FALSE(ui.request_window_size);
  EXPECT_TRUE(ui.request_relaunch) << "not honoured in the same round as the quit";
  EXPECT_TRUE(ui.request_drag_out) << "a drag-out never starts in a round that quit";

  // With the quit used up, the relaunch has its turn and ends this round too, so the adapter,
  // update check and drag-out wait once more.
  rec.calls.clear();
  EXPECT_TRUE(run_deferred_requests(ui, rec.handlers()));
  EXPECT_EQ(rec.calls, std::vector<std::string>{"relaunch"});

  rec.calls.clear();
  EXPECT_FALSE(run_deferred_requests(ui, rec.handlers()));
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"gpu Radeon", "update check", "drag-out 2"}));
  // A choice without a name is still a set request; the recorder writes it as "auto".
  ui.request_gpu_adapter = GpuAdapterChoice{};
  rec.calls.clear();
  run_deferred_requests(ui, rec.handlers());
  EXPECT_EQ(rec.calls, std::vector<std::string>{"gpu auto"}) << "the automatic choice is a choice too";

  rec.calls.clear();
  EXPECT_FALSE(run_deferred_requests(ui, rec.handlers()));
  EXPECT_TRUE(rec.calls.empty()) << "every request is one-shot";
}

}  // namespace
}  // namespace quorin::ui
