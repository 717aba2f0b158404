/*
 * Drives refresh_quick_bar, activate_quick_bar and quick_bar_drop_slot against fakes, and checks
 * what they ask of the window and how they change the bar. The fixture's first refresh fills the
 * bar with four items, and the tests address them by index through the hit payload.
 * RecordingServices appends one string per request, so comparing the whole list checks order as
 * well as content. The drop slot test needs no window state: it combines a drag capture with a
 * geometry that gives fixed answers.
 */
#include "ui/chrome/quickbar/quick_bar_actions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/kit/input/drag_capture.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

using store::Action;

// Records every request the bar makes of the window.
class RecordingServices final : public QuickBarServices {
 public:
  // refresh_quick_bar compares these with the revisions the bar was built from. They must differ
  // from those of a bar not built yet, or the refresh in SetUp would leave it empty.
  QuickBarRevisions revisions{1, 1, 1};
  FocusedSelection selection;
  int rebuilds = 0;
  std::vector<std::string> calls;

  QuickBarRevisions current_revisions() const override { return revisions; }
  void rebuild(QuickBar& bar) override {
    // Sets the items alone and leaves the record of revisions untouched, so the refresh itself has
    // to remember them for a second call to return false.
    ++rebuilds;
    // The order matters to the tests: payload 0 is the action, 1 the command, 2 the bookmark and 3
    // the folder with id 9.
    bar.items = {Action::CopyFiles, store::QuickBarCommand{"c3"}, store::QuickBarBookmark{"/home/u/docs"},
                 store::QuickBarFolder{9}};
  }
  std::vector<QuickBarDropDownEntry> folder_entries(std::uint32_t folder_id) override {
    calls.push_back("entries " + std::to_string(folder_id));
    // Ids grow tenfold per level and the path carries the id, so each list can be told apart:
    // folder 9 yields sub-folder 90 and "/mnt/9", folder 90 yields 900 and "/mnt/90".
    return {{.is_folder = true, .folder_id = folder_id * 10}, {.path = "/mnt/" + std::to_string(folder_id)}};
  }
  void navigate_in_place(std::string_view path) override { calls.push_back("go " + std::string(path)); }
  void set_pending_action(Action action) override {
    calls.push_back("action " + std::string(store::action_name(action)));
  }
  void run_command(std::string_view id, const ops::CommandContext& context) override {
    // Flattens the command context into text; a missing folder shows as "-" and the background
    // word is added only when that flag is set.
    std::string call = "run " + std::string(id) + " items=" + std::to_string(context.items.size()) +
                       " folders=" + std::to_string(context.folder_count) +
                       " folder=" + context.folder.value_or("-") + (context.background ? " background" : "");
    calls.push_back(call);
  }
  FocusedSelection focused_selection() const override { return selection; }
};

class QuickBarActionsTest : public ::testing::Test {
 protected:
  // This refresh counts as the first rebuild, which is why the counter test starts at 1.
  void SetUp() override { refresh_quick_bar(ui.quick_bar, services); }
  UiState ui;
  RecordingServices services;
};

TEST_F(QuickBarActionsTest, RebuildsOnlyWhenACounterMoved) {
  EXPECT_EQ(services.rebuilds, 1);
  EXPECT_FALSE(refresh_quick_bar(ui.quick_bar, services));
  // Walks the three counters through member pointers, so each is shown to trigger a rebuild by
  // itself. One rebuild from SetUp plus three here gives the 4 checked below.
  for (auto bump : {&QuickBarRevisions::items, &QuickBarRevisions::bookmarks, &QuickBarRevisions::settings}) {
    ++(services.revisions.*bump);
    EXPECT_TRUE(refresh_quick_bar(ui.quick_bar, services));
    EXPECT_FALSE(refresh_quick_bar(ui.quick_bar, services));
  }
  EXPECT_EQ(services.rebuilds, 4);
}

TEST_F(QuickBarActionsTest, ItemsRunWhatTheyStandFor) {
  services.selection = {.items = {"/home/u/a", "/home/u/sub"}, .folder_count = 1, .location = "/home/u"};
  // Opened beforehand to show that activating an item also closes the overflow list.
  ui.quick_bar.overflow_open = true;
  EXPECT_TRUE(activate_quick_bar(ui.quick_bar, QuickBarHitKind::item, 0, services));
  EXPECT_FALSE(ui.quick_bar.overflow_open);
  EXPECT_TRUE(activate_quick_bar(ui.quick_bar, QuickBarHitKind::item, 1, services));
  EXPECT_TRUE(activate_quick_bar(ui.quick_bar, QuickBarHitKind::item, 2, services));
  // With nothing selected the command still gets the current location as its folder, but is marked
  // as a background call.
  services.selection = {.location = "/home/u"};
  // The payload of an overflow row is the item's index in the bar, not its position in the list,
  // so 1 again means command c3.
  EXPECT_TRUE(activate_quick_bar(ui.quick_bar, QuickBarHitKind::overflow_row, 1, services));
  EXPECT_EQ(services.calls, (std::vector<std::string>{"action CopyFiles",
                                                      "run c3 items=2 folders=1 folder=/home/u",
                                                      "go /home/u/docs",
                                                      "run c3 items=0 folders=0 folder=/home/u background"}));

  services.calls.clear();
  // Hits that cannot be carried out return false and ask nothing of the window: a disabled item,
  // empty space, and index 99 in a bar of four items.
  EXPECT_FALSE(activate_quick_bar(ui.quick_bar, QuickBarHitKind::disabled_item, 0, services));
  EXPECT_FALSE(activate_quick_bar(ui.quick_bar, QuickBarHitKind::nothing, 0, services));
  EXPECT_FALSE(activate_quick_bar(ui.quick_bar, QuickBarHitKind::item, 99, services));
  EXPECT_TRUE(services.calls.empty());
}

TEST_F(QuickBarActionsTest, FolderDropDownsOpenCloseAndDescend) {
  EXPECT_TRUE(activate_quick_bar(ui.quick_bar, QuickBarHitKind::item, 3, services));
  ASSERT_TRUE(ui.quick_bar.dropdown);
  EXPECT_EQ(ui.quick_bar.dropdown->cell, 3u);

  // A sub-folder replaces the list under the same item; a bookmark closes it and goes there.
  ui.quick_bar.dropdown->first_row = 4;
  // Row 0 of folder 9's list is sub-folder 90. Its list keeps cell 3 as anchor, and the scroll
  // position set to 4 above goes back to 0, since it belonged to the old list.
  EXPECT_TRUE(activate_quick_bar(ui.quick_bar, QuickBarHitKind::dropdown_row, 0, services));
  ASSERT_TRUE(ui.quick_bar.dropdown);
  EXPECT_EQ(ui.quick_bar.dropdown->cell, 3u);
  EXPECT_EQ(ui.quick_bar.dropdown->first_row, 0u);
  EXPECT_EQ(ui.quick_bar.dropdown->entries.at(0).folder_id, 900u);
  // The list has two entries, so row 7 is refused. The drop-down has to stay open here, because
  // the next line uses its row 1.
  EXPECT_FALSE(activate_quick_bar(ui.quick_bar, QuickBarHitKind::dropdown_row, 7, services));
  EXPECT_TRUE(activate_quick_bar(ui.quick_bar, QuickBarHitKind::dropdown_row, 1, services));
  EXPECT_FALSE(ui.quick_bar.dropdown);
  // One "entries" request per opened list, then the jump; the refused row 7 left no trace.
  EXPECT_EQ(services.calls, (std::vector<std::string>{"entries 9", "entries 90", "go /mnt/90"}));

  // Pressing the same folder twice closes its drop-down; the overflow button closes it too.
  activate_quick_bar(ui.quick_bar, QuickBarHitKind::item, 3, services);
  activate_quick_bar(ui.quick_bar, QuickBarHitKind::item, 3, services);
  EXPECT_FALSE(ui.quick_bar.dropdown);
  activate_quick_bar(ui.quick_bar, QuickBarHitKind::item, 3, services);
  // The button toggles: the first press swaps the drop-down for the overflow list, the second
  // closes that list.
  EXPECT_TRUE(activate_quick_bar(ui.quick_bar, QuickBarHitKind::overflow_button, 0, services));
  EXPECT_TRUE(ui.quick_bar.overflow_open);
  EXPECT_FALSE(ui.quick_bar.dropdown);
  EXPECT_TRUE(activate_quick_bar(ui.quick_bar, QuickBarHitKind::overflow_button, 0, services));
  EXPECT_FALSE(ui.quick_bar.overflow_open);

  // A folder chosen in the overflow menu only closes the menu.
  ui.quick_bar.overflow_open = true;
  services.calls.clear();
  // Returns true because the bar changed, although the folder's entries are never requested.
  EXPECT_TRUE(activate_quick_bar(ui.quick_bar, QuickBarHitKind::overflow_row, 3, services));
  EXPECT_FALSE(ui.quick_bar.overflow_open);
  EXPECT_FALSE(ui.quick_bar.dropdown);
  EXPECT_TRUE(services.calls.empty());
}

// A layout in which every cell has a place and drops land before cell 1.
class FixedGeometry final : public QuickBarDropGeometry {
 public:
  // Cleared by the test to act as a layout with no position for the dragged cell.
  bool placed = true;
  // Ignores its arguments, so the kind and value in the resulting slot can be traced to this pair.
  std::pair<QuickBarDropKind, std::uint64_t> drop_target(std::size_t, float, float) const override {
    return {QuickBarDropKind::among_tools, 1};
  }
  std::optional<std::pair<float, float>> drag_position(std::size_t, float x, float y, float gx,
                                                       float gy) const override {
    if (!placed) return std::nullopt;
    // Subtracting the grab offset keeps the point of the cell that was grabbed under the pointer.
    return std::pair{x - gx, y - gy};
  }
};

TEST(QuickBarDropSlot, OnlyWhileAStartedItemDragHasAPlace) {
  DragCapture capture;
  FixedGeometry geometry;
  // Captures by reference, so each call sees the current capture and geometry.
  const auto slot = [&] { return quick_bar_drop_slot(capture, 100, 20, geometry); };
  EXPECT_EQ(slot().kind, QuickBarDropKind::no_drag);

  capture = capture::QuickBarItemDrag{.item = 2, .grab_x = 6, .grab_y = 4, .started = false};
  EXPECT_EQ(slot().kind, QuickBarDropKind::no_drag);  // below the threshold

  std::get<capture::QuickBarItemDrag>(capture).started = true;
  // The value comes from the geometry, the cell from the drag's item, and the position from
  // pointer minus grab: 100 - 6 = 94 and 20 - 4 = 16.
  EXPECT_EQ(slot(), (QuickBarDropSlot{.kind = QuickBarDropKind::among_tools, .value = 1, .cell = 2, .x = 94, .y = 16}));

  // Without a position the whole slot falls back to no_drag, even though drop_target would still
  // name a place.
  geometry.placed = false;
  EXPECT_EQ(slot().kind, QuickBarDropKind::no_drag);
}

}  // namespace
}  // namespace quorin::ui
