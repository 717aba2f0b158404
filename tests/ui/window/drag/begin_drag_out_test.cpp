/*
 * Checks when a file drag within the window turns into a drag-out request, and which pointer
 * positions count as outside the window.
 */
#include "ui/window/drag/begin_drag_out.h"

#include <gtest/gtest.h>

#include "fs/locations/location.h"

namespace quorin::ui {
namespace {

// The paths sit beside the capture, not in it, so both must be set to describe a drag.
UiState file_drag(bool started, std::vector<std::string> paths) {
  UiState ui;
  ui.pointer.capture = capture::FileDrag{.started = started};
  ui.pointer.companions.dragged_paths = std::move(paths);
  return ui;
}

TEST(BeginDragOutTest, AStartedDragOfRealFilesBecomesTheDragOutRequest) {
  UiState ui = file_drag(true, {"/home/u/a", "/home/u/b"});
  // An older request shows that the new paths replace the list and are not appended.
  ui.request_drag_out = std::vector<std::string>{"/older"};
  EXPECT_TRUE(begin_drag_out(ui));
  EXPECT_EQ(ui.request_drag_out, (std::vector<std::string>{"/home/u/a", "/home/u/b"}));
  EXPECT_TRUE(ui.pointer.companions.dragged_paths.empty());
  EXPECT_FALSE(capture_active(ui.pointer.capture));
}

TEST(BeginDragOutTest, UnstartedEmptyOrVirtualDragsStayInside) {
  // One virtual path, here the trash location, refuses the whole drag even beside a real file, and
  // a refusal leaves the capture active.
  const std::pair<bool, std::vector<std::string>> cases[] = {
      {false, {"/home/u/a"}},
      {true, {}},
      {true, {"/home/u/a", fs::trash_location()}},
  };
  for (const auto& [started, paths] : cases) {
    UiState ui = file_drag(started, paths);
    EXPECT_FALSE(begin_drag_out(ui)) << started << " " << paths.size();
    EXPECT_FALSE(ui.request_drag_out);
    EXPECT_TRUE(capture_active(ui.pointer.capture));
  }
  UiState band;
  band.pointer.capture = capture::RubberBand{.started = true};
  EXPECT_FALSE(begin_drag_out(band));
}

TEST(BeginDragOutTest, OutsideMeansLeftOfTopOfOrAtAndBeyondTheFarEdges) {
  EXPECT_FALSE(outside_window(0, 0, 800, 600));
  // The far edges are exclusive: with width 800, x = 799.5 is inside and x = 800 is outside.
  EXPECT_FALSE(outside_window(799.5, 599.5, 800, 600));
  EXPECT_TRUE(outside_window(-0.5, 10, 800, 600));
  EXPECT_TRUE(outside_window(10, -1, 800, 600));
  EXPECT_TRUE(outside_window(800, 10, 800, 600));
  EXPECT_TRUE(outside_window(10, 600, 800, 600));
}

}  // namespace
}  // namespace quorin::ui
