/*
 * Checks what is left after tabs close: which tab is active, when the pane itself goes, and what
 * happens to work still running for a closed tab. The tests act on one UiState through
 * window_panes(ui), so a close can change the tabs, the pane tree and the focused pane id
 * together.
 */
#include "ui/chrome/tabs/close_tabs.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "ui/pane_test_support.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

class CloseTabsTest : public ::testing::Test {
 protected:
  // The root pane holding tabs on /t0 … /t(n-1), the given one active.
  void fill_root(std::size_t n, std::size_t active) {
    // Clearing first lets a test refill the same pane for several cases. The active index is not
    // checked, so it must be below n.
    Pane& pane = focused_pane(ui);
    pane.tabs.clear();
    for (std::size_t i = 0; i < n; ++i) {
      pane.tabs.push_back(ui::build_file_tab(ctx, "/t" + std::to_string(i), {}));
    }
    pane.active = active;
  }
  std::vector<std::string> locations() {
    std::vector<std::string> out;
    for (const Tab& tab : focused_pane(ui).tabs) out.push_back(tab.location);
    return out;
  }
  std::string active_location() { return active_tab(focused_pane(ui)).location; }

  ui::TabContext ctx;
  UiState ui = new_ui_state(ctx, "/nowhere", {}, 800.0F);
};

TEST_F(CloseTabsTest, WhichTabIsActiveAfterwards) {
  struct Case {
    std::size_t active;
    const char* after;
  };
  // Closing tab 1 of four.
  for (const Case& c : {Case{3, "/t3"}, Case{1, "/t2"}, Case{0, "/t0"}}) {
    // An active tab that survives stays active even when its index shifts: /t3 moves from index 3
    // to 2. When the active tab itself closes, the one that slides into its place takes over, so 1
    // active gives /t2.
    fill_root(4, c.active);
    focused_pane(ui).history_open = true;
    focused_pane(ui).sort_menu.open = true;
    ASSERT_TRUE(close_tab_at(window_panes(ui), ui.focused_pane_id, 1, ctx));
    EXPECT_EQ(locations(), (std::vector<std::string>{"/t0", "/t2", "/t3"}));
    EXPECT_EQ(active_location(), c.after);
    EXPECT_FALSE(focused_pane(ui).history_open);
    EXPECT_FALSE(focused_pane(ui).sort_menu.open);
  }
  // The action closes the active tab; closing the last one moves to the new last.
  fill_root(3, 2);
  ASSERT_TRUE(close_focused_tab(window_panes(ui), ctx));
  EXPECT_EQ(active_location(), "/t1");
}

TEST_F(CloseTabsTest, ByKind) {
  struct Case {
    std::uint8_t kind;
    std::vector<std::string> left;
  };
  // Each round starts with /t0 to /t4 and acts on index 2. Kind 0 closes that tab, 1 the others, 2
  // the ones before it and 3 the ones after it; 9 gives the same result as 3.
  const Case cases[] = {
      {0, {"/t0", "/t1", "/t3", "/t4"}},
      {1, {"/t2"}},
      {2, {"/t2", "/t3", "/t4"}},
      {3, {"/t0", "/t1", "/t2"}},
      {9, {"/t0", "/t1", "/t2"}},
  };
  for (const Case& c : cases) {
    fill_root(5, 2);
    close_tabs_by_kind(window_panes(ui), ui.focused_pane_id, 2, c.kind, ctx);
    EXPECT_EQ(locations(), c.left) << int(c.kind);
  }
  // The active tab, /t4, is among those closed here, so the kept tab has to become active.
  fill_root(5, 4);
  close_tabs_by_kind(window_panes(ui), ui.focused_pane_id, 2, 1, ctx);
  EXPECT_EQ(active_location(), "/t2");
  // A pane or tab that is not there changes nothing.
  close_tabs_by_kind(window_panes(ui), 777, 0, 1, ctx);
  close_tabs_by_kind(window_panes(ui), ui.focused_pane_id, 5, 1, ctx);
  EXPECT_FALSE(close_tab_at(window_panes(ui), 777, 0, ctx));
  EXPECT_EQ(locations(), std::vector<std::string>{"/t2"});
}

TEST_F(CloseTabsTest, TheLastTabRemovesItsPaneOrLeavesTheStartPage) {
  const std::uint32_t root_id = ui.focused_pane_id;
  const auto second = split_pane(ui.pane_root, root_id, SplitDirection::SideBySide, ui.next_pane_id, 800.0F, ctx);
  ASSERT_TRUE(second);
  ui.focused_pane_id = *second;
  ASSERT_TRUE(close_focused_tab(window_panes(ui), ctx));
  // The pane lost its only tab, so it leaves the tree and the focus returns to the remaining pane.
  EXPECT_EQ(find_pane(ui.pane_root, *second), nullptr);
  EXPECT_EQ(ui.focused_pane_id, root_id);

  // The root is now the last pane and stays, so a start page takes the place of its closed tab.
  ASSERT_TRUE(close_tab_at(window_panes(ui), root_id, 0, ctx));
  ASSERT_EQ(focused_pane(ui).tabs.size(), 1U);
  EXPECT_TRUE(fs::is_welcome_location(active_location()));
  // The start page alone is not closed again.
  EXPECT_FALSE(close_focused_tab(window_panes(ui), ctx));
  EXPECT_TRUE(fs::is_welcome_location(active_location()));
}

TEST_F(CloseTabsTest, ClosingCancelsTheTabsBackgroundWork) {
  fill_root(2, 0);
  Tab& tab = focused_pane(ui).tabs[1];
  // The tokens are kept outside the tab, because the close destroys it and leaves the reference
  // dangling. A copy shares its cancelled state with the token in the tab, so it can still be
  // asked afterwards.
  const base::CancelToken listing = tab.cancel_flag;
  std::vector<base::CancelToken> loads(3);
  for (std::size_t i = 0; i < loads.size(); ++i) tab.child_loads_in_flight.emplace("/t1/" + std::to_string(i), loads[i]);
  ASSERT_TRUE(close_tab_at(window_panes(ui), ui.focused_pane_id, 1, ctx));
  EXPECT_TRUE(listing.cancelled());
  for (const base::CancelToken& token : loads) EXPECT_TRUE(token.cancelled());
}

}  // namespace
}  // namespace quorin::ui
