/*
 * Tests revealing one item in the focused tab, which means selecting it alone and putting the
 * cursor on it. When the item is missing from the listing, the folder is listed again before
 * giving up. When a listing is still under way, the path waits in pending_listing_path and is
 * applied once the result lands.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fs/listing/cwd_load.h"
#include "fs/tabs/file_tab_build.h"
#include "support/ui_window_fixture.h"
#include "ui/views/file_view/pane.h"
#include "ui/chrome/tabs/reveal_item_in_focused_tab.h"
#include "ui/window/walks/tab_loads.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

class RevealItem : public quorin::testing::UiWindowTest {
 protected:
  RevealItem() {
    dir.write("a.txt", "a");
    dir.write("b.txt", "b");
    dir.mkdir("c");
  }
  // Selection and cursor hold full paths, so expected values are built the same way.
  std::string path(const std::string& name) const { return (dir.path() / name).string(); }
  // Builds the window only now, so the listing holds what the test made.
  void open_window() { UiWindowTest::open_window(dir.path().string()); }
};

TEST_F(RevealItem, SelectsTheItemAloneAndPutsTheCursorOnIt) {
  open_window();
  // An earlier selection and range anchor are set up to show that the reveal clears both instead
  // of adding to them.
  tab().selection = {path("a.txt")};
  tab().range_anchor = path("a.txt");
  reveal_item_in_focused_tab(window_panes(ui), ctx, path("b.txt"));
  EXPECT_EQ(tab().selection, (std::set<std::string, std::less<>>{path("b.txt")}));
  EXPECT_EQ(tab().cursor, path("b.txt"));
  EXPECT_FALSE(tab().range_anchor);
  EXPECT_TRUE(tab().cursor_scroll_pending);
}

TEST_F(RevealItem, AnItemNewerThanTheListingIsListedFirst) {
  open_window();
  // Written after the window listed the folder, so the reveal can find it only by listing again.
  dir.write("new.txt", "n");
  reveal_item_in_focused_tab(window_panes(ui), ctx, path("new.txt"));
  EXPECT_EQ(tab().cursor, path("new.txt"));
  EXPECT_TRUE(tab().selection.contains(path("new.txt")));
}

// A failed reveal leaves no cursor on a path that does not exist, and the tab stays in its folder.
TEST_F(RevealItem, AnItemTheFolderDoesNotHoldSelectsNothing) {
  open_window();
  reveal_item_in_focused_tab(window_panes(ui), ctx, path("gone.txt"));
  EXPECT_TRUE(tab().selection.empty());
  EXPECT_FALSE(tab().cursor);
  EXPECT_EQ(tab().location, dir.path().string());
}

TEST_F(RevealItem, AFolderStillListingSelectsTheItemWhenTheListingLands) {
  open_window();
  Tab& t = tab();
  // Puts the tab by hand into the state of a folder whose listing was asked for but has not
  // arrived.
  t.loading = true;
  t.listing_wanted = true;
  reveal_item_in_focused_tab(window_panes(ui), ctx, path("c"));
  EXPECT_FALSE(t.cursor);
  EXPECT_EQ(t.pending_listing_path, path("c"));

  fs::CwdLoadJob job;
  // Runs the load without a thread: the starter only captures the job, cwd_load_main does the work
  // here, and land_listing hands the result to the tab. The three must run in this order.
  start_tab_loads(ui, LoadStarters{.child = {}, .listing = [&](fs::CwdLoadJob j) { job = std::move(j); }});
  fs::cwd_load_main(job);
  ASSERT_TRUE(land_listing(ui, ctx, LoadStarters{}));
  EXPECT_EQ(t.cursor, path("c"));
  EXPECT_TRUE(t.selection.contains(path("c")));
  EXPECT_FALSE(t.pending_listing_path);
}

}  // namespace
}  // namespace quorin::ui
