/*
 * Checks the commands on saved layouts: switching, saving, undoing, locking, deleting, reloading
 * and creating. The tests fill the library directly through the store, run a command on the
 * fixture's window, then compare stored snapshots, layout names, toasts and recorded activity.
 * Much turns on the unnamed slot, the last library entry, shown as "(scene)", which takes a scene
 * that would otherwise be lost. Reading the activity also empties it, so a bare activity() call
 * discards the records of the preparing steps.
 */
#include "ui/window/saved_layouts/layout_commands.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "fs/locations/location_token.h"
#include "layout_fixture.h"
#include "store/layouts/layout_names.h"
#include "ui/window/saved_layouts/active_layout.h"
#include "ui/window/saved_layouts/layout_menu_actions.h"
#include "ui/window/saved_layouts/window_scene.h"
#include "ui/window/state/ui_state_snapshot.h"

namespace quorin::ui {
namespace {

class LayoutCommands : public quorin::testing::LayoutWindowTest {
 protected:
  // Writes straight to the library and leaves the window as it is, so the new layout is not the
  // active one. Returns its index, which the tests mostly know from the order of their calls.
  std::size_t add(const std::string& name, const store::WindowSnapshot& snapshot, bool locked = false) {
    return store::change_layouts([&](store::LayoutLibrary& library) {
      const std::size_t at = store::add_layout(library, name, snapshot);
      library.entries[at].locked = locked;
      return at;
    });
  }
  store::WindowSnapshot stored(std::size_t index) {
    return store::read_layouts([&](const store::LayoutLibrary& library) { return library.entries.at(index).snapshot; });
  }
  bool same(const store::WindowSnapshot& a, const store::WindowSnapshot& b) {
    return store::snapshots_equal(a, b, fs::kSnapshotCodec);
  }
  // Counts toasts whose whole message equals the text, so a repeated toast shows up as 2.
  std::size_t toasts_saying(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count(ui.toasts.toasts, text, &Toast::message));
  }
  bool go(std::size_t index) { return switch_to_layout(ui, index, ctx, fonts); }
};

TEST_F(LayoutCommands, SwitchingShowsTheLayoutAndClickingItAgainShowsOneToast) {
  add("Work", one_pane(at("a")));
  ASSERT_TRUE(go(0));
  EXPECT_EQ(shown_locations(), std::vector<std::string>{at("a")});
  EXPECT_EQ(window_title(ui), "Work — quorin");
  EXPECT_EQ(activity(), (std::vector<std::string>{"lay_unnamed", "lay_switch Work"}))
      << "the folder the window showed is kept in the unnamed slot";
  go(0);
  go(0);
  EXPECT_EQ(toasts_saying("You're already in \"Work\" — to reload, click the refresh button ↻ on this row"), 1U);
  EXPECT_TRUE(activity().empty());
  EXPECT_FALSE(go(9)) << "an index past the library";
}

// Here switching records no "lay_unnamed" and adds no "(scene)" entry, unlike the same switch from
// a window on a folder.
TEST_F(LayoutCommands, AFreshStartPageIsNotWorthKeeping) {
  // Opening the window again calls for a full sidebar again, the same two steps as in the
  // fixture's constructor.
  open_window(fs::welcome_location());
  *ui.sidebar = new_sidebar(fonts);
  add("Work", one_pane(at("a")));
  go(0);
  EXPECT_EQ(activity(), std::vector<std::string>{"lay_switch Work"});
  EXPECT_EQ(layout_names(), std::vector<std::string>{"Work"});
}

// Leaving a locked layout keeps its snapshot; a changed scene goes to the
// unnamed slot instead.
TEST_F(LayoutCommands, ALockedLayoutIsNeverWrittenBack) {
  add("Template", one_pane(at("a")), true);
  add("Other", one_pane(at("b")));
  // The first switch also puts the window's starting folder into the unnamed slot, so that entry
  // exists from here on at index 2.
  go(0);
  activity();
  go(1);
  EXPECT_EQ(activity(), std::vector<std::string>{"lay_switch Other"}) << "unchanged: nothing kept";
  go(0);
  activity();
  // Changes the panes while Template stays the active layout, which makes the scene differ from
  // the locked snapshot.
  replace_window_scene(ui, ctx, one_pane(at("b")));
  go(1);
  EXPECT_EQ(activity(), (std::vector<std::string>{"lay_kept Template", "lay_switch Other"}));
  EXPECT_TRUE(same(stored(0), one_pane(at("a"))));
  // Still one unnamed entry: the changed scene took the place of the starting folder kept there
  // earlier.
  EXPECT_EQ(layout_names(), (std::vector<std::string>{"Template", "Other", "(scene)"}));
  EXPECT_TRUE(same(stored(2), one_pane(at("b"))));
}

// Switching away writes the scene back into its layout; the toast's Undo
// puts back what it replaced, and a save into a layout does the same.
TEST_F(LayoutCommands, BothSavesParkWhatTheyReplaceForUndo) {
  add("Work", one_pane(at("a")));
  add("Other", one_pane(at("b")));
  go(0);
  // Work is active but now shows the parent folder, so leaving it writes that folder over a, and a
  // is parked for the undo.
  replace_window_scene(ui, ctx, one_pane(dir.path().string()));
  go(1);
  activity();
  EXPECT_TRUE(same(stored(0), one_pane(dir.path().string())));
  EXPECT_TRUE(undo_layout_save(ui, fonts));
  EXPECT_TRUE(same(stored(0), one_pane(at("a"))));
  EXPECT_EQ(activity(), std::vector<std::string>{"lay_into_undo"});
  EXPECT_FALSE(undo_layout_save(ui, fonts)) << "the slot is empty once used";

  // Other is the active layout and shows b. Saving into Work stores b there without making Work
  // active, which is why the next save, into Other, is recorded as "lay_back" rather than
  // "lay_into".
  save_window_into_layout(ui, 0, fonts);
  EXPECT_EQ(activity(), std::vector<std::string>{"lay_into Work"});
  save_window_into_layout(ui, 1, fonts);
  EXPECT_EQ(activity(), std::vector<std::string>{"lay_back Other"}) << "the window's own layout";
  // Other held b before and after its save, so its snapshot alone proves little. Work still
  // holding b shows that the second save replaced the parked copy of the first.
  EXPECT_TRUE(undo_layout_save(ui, fonts));
  EXPECT_TRUE(same(stored(1), one_pane(at("b"))));
  EXPECT_TRUE(same(stored(0), one_pane(at("b")))) << "only the last save is undone";
}

TEST_F(LayoutCommands, LockedAndUnnamedEntriesRefuseWhatTheyMust) {
  add("Template", one_pane(at("a")), true);
  save_window_into_layout(ui, 0, fonts);
  EXPECT_EQ(toasts_saying("Layout is locked — unlock it first to save into it"), 1U);
  // The call returns true although the layout stays, so its result does not mean that something
  // was deleted.
  EXPECT_TRUE(delete_layout(ui, 0, fonts));
  EXPECT_EQ(toasts_saying("Layout is locked — unlock it first to delete"), 1U);
  EXPECT_EQ(layout_names(), std::vector<std::string>{"Template"});
  EXPECT_TRUE(toggle_layout_lock(ui, 0, fonts));
  // The unlock is the sole record, so the refused save and the refused delete left none.
  EXPECT_EQ(activity(), std::vector<std::string>{"lay_unlock Template"});
  go(0);
  activity();
  ASSERT_EQ(layout_names(), (std::vector<std::string>{"Template", "(scene)"}));
  EXPECT_FALSE(toggle_layout_lock(ui, 1, fonts)) << "the unnamed slot has no lock";
  save_window_into_layout(ui, 1, fonts);
  EXPECT_TRUE(activity().empty());
}

TEST_F(LayoutCommands, DeletingTheShownLayoutKeepsTheWindowAndNamesComeBack) {
  for (const char* name : {"Layout", "Layout 2", "Layout 3"}) add(name, one_pane(at("a")));
  // The suggested name takes the lowest free number, with plain "Layout" as the first. With
  // Layout, Layout 2 and Layout 3 taken it is Layout 4; once Layout 2 is deleted, that name comes
  // back.
  const auto next_name = [] {
    return store::read_layouts([](const store::LayoutLibrary& l) { return store::default_layout_name(l.entries); });
  };
  EXPECT_EQ(next_name(), "Layout 4");
  go(1);
  activity();
  const std::vector<std::string> shown = shown_locations();
  EXPECT_TRUE(delete_layout(ui, 1, fonts));
  EXPECT_EQ(activity(), std::vector<std::string>{"lay_del_active Layout 2"});
  EXPECT_EQ(shown_locations(), shown);
  EXPECT_FALSE(ui.active_layout);
  EXPECT_EQ(window_title(ui), "quorin");
  EXPECT_TRUE(ui.sidebar->current_layout_row) << "the Layouts section shows \"(Current Layout)\"";
  EXPECT_EQ(next_name(), "Layout 2");
  // Index 0 did not shift when entry 1 went. The window has no active layout by now, so this is
  // recorded as "lay_del", not "lay_del_active".
  EXPECT_TRUE(delete_layout(ui, 0, fonts));
  EXPECT_EQ(activity(), std::vector<std::string>{"lay_del Layout"});
}

// Reload returns false when the scene equals the layout's snapshot. Once it differs, the snapshot
// is shown again and the replaced scene is kept, not dropped.
TEST_F(LayoutCommands, ReloadingAnUnchangedWindowDoesNothing) {
  add("Work", one_pane(at("a")));
  go(0);
  activity();
  EXPECT_FALSE(reload_layout(ui, 0, ctx, fonts));
  EXPECT_TRUE(activity().empty());
  replace_window_scene(ui, ctx, one_pane(at("b")));
  EXPECT_TRUE(reload_layout(ui, 0, ctx, fonts));
  EXPECT_EQ(shown_locations(), std::vector<std::string>{at("a")});
  EXPECT_EQ(activity(), std::vector<std::string>{"lay_reload Work"});
  EXPECT_TRUE(same(stored(1), one_pane(at("b")))) << "the changed scene waits in the unnamed slot";
}

TEST_F(LayoutCommands, CreatingGoesBeforeTheUnnamedSlotAndOpensItsRename) {
  add("Work", one_pane(at("a")));
  go(0);
  replace_window_scene(ui, ctx, one_pane(at("b")));
  // Leaving the unlocked Work writes b into it; index 1 is the unnamed slot, filled by the first
  // switch.
  go(1);  // back to the folder the window first showed
  EXPECT_EQ(shown_locations(), std::vector<std::string>{dir.path().string()});
  activity();
  // Fresh goes in at index 1 and pushes the unnamed slot to 2, so the slot stays last. The rename
  // field must point at the new row, 1.
  create_layout(ui, "Fresh", one_pane(at("b")), ctx, fonts);
  EXPECT_EQ(layout_names(), (std::vector<std::string>{"Work", "Fresh", "(scene)"}));
  EXPECT_EQ(window_title(ui), "Fresh — quorin");
  ASSERT_TRUE(ui.sidebar->layout_rename);
  EXPECT_EQ(ui.sidebar->layout_rename->row, 1U);
  EXPECT_EQ(ui.sidebar->layout_rename->field.text, "Fresh");
  EXPECT_TRUE(activity().empty()) << "creating records nothing";
}

}  // namespace
}  // namespace quorin::ui
