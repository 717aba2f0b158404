/*
 * Checks how a request to open a folder from outside is matched against the windows already open,
 * and how a launch entry becomes such a request. The fixture builds real pane and tab state over a
 * temporary folder, with fake windows that count focus requests. Each routing test arranges tabs,
 * calls route and then compares the returned window index with the tabs and focus left behind. The
 * last two tests do without the fixture: one routes with no window open, the other is a plain
 * table.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/fake_window_system.h"
#include "app/route_external_open.h"
#include "fs/tabs/file_tab_build.h"
#include "support/temp_dir.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/views/file_view/tab_build.h"

namespace quorin::app {
namespace {

// The locations of a pane's tabs.
std::vector<std::string> tabs_of(const ui::Pane& pane) {
  // Locations come in strip order, so comparing the whole list catches an added, replaced or moved
  // tab.
  std::vector<std::string> locations;
  for (const ui::Tab& tab : pane.tabs) locations.push_back(tab.location);
  return locations;
}

// Two windows of 800 x 600 over a folder holding "x" (with a.txt, b.txt),
// "a" and "b"; every window starts with one pane on "a".
class RouteExternalOpen : public ::testing::Test {
 protected:
  RouteExternalOpen() : app(testing::make_app({1, 2})) {
    dir.write("x/a.txt", "A");
    dir.write("x/b.txt", "B");
    dir.mkdir("a");
    dir.mkdir("b");
    for (auto& w : app.windows) {
      // The first pane of a fresh state has id 1, which the tests below pass as a literal.
      w->ui = ui::new_ui_state(app.tab_context, at("a"), [] {}, 800.0F);
      w->width = 800;
      w->height = 600;
    }
  }
  std::string at(std::string_view relative) const { return (dir.path() / relative).string(); }
  ui::UiState& ui_of(std::size_t window) { return app.windows.at(window)->ui; }
  // The result is dereferenced unchecked, so the id must belong to a pane of that window.
  ui::Pane& pane(std::size_t window, std::uint32_t id) { return *ui::find_pane_cached(ui_of(window), id); }
  void add_tab(std::size_t window, std::uint32_t pane_id, const std::string& location) {
    // Appending leaves the active index alone, so the new tab starts in the background.
    pane(window, pane_id).tabs.push_back(ui::file_tab_from_session(app.tab_context, location));
  }
  // Splits the window's first pane side by side; the new pane (right) shows
  // "b" and the focus stays on the left.
  std::uint32_t split_right(std::size_t window) {
    ui::UiState& ui = ui_of(window);
    const auto id = ui::split_pane(ui.pane_root, 1, ui::SplitDirection::SideBySide, ui.next_pane_id, 800.0F,
                                   app.tab_context);
    // The new pane's first tab is replaced, so that only a test that puts "x" there itself can
    // find it there.
    pane(window, *id).tabs[0] = ui::file_tab_from_session(app.tab_context, at("b"));
    return *id;
  }
  RouteResult route(const std::string& location, std::size_t preferred,
                    std::optional<std::string> item = std::nullopt) {
    return route_external_open(app, loop, ExternalOpenRequest{location, std::move(item)}, preferred);
  }

  // Declared first and so destroyed last: the folder outlives the app whose tabs point into it.
  quorin::testing::TempDir dir;
  App app;
  testing::FakeLoop loop;
};

// Window 1 shows "x" in front and window 0 only behind "a", yet window 0 is used because it is the
// preferred one.
TEST_F(RouteExternalOpen, ThePreferredWindowWinsEvenWithTheFolderInABackgroundTab) {
  add_tab(0, 1, at("x"));
  add_tab(1, 1, at("x"));
  pane(1, 1).active = 1;
  EXPECT_EQ(route(at("x"), 0), (RouteResult{true, 0}));
  EXPECT_EQ(pane(0, 1).active, 1u);
  EXPECT_EQ(pane(0, 1).tabs.size(), 2u) << "no tab added";
  EXPECT_EQ(testing::fake_window(*app.windows[0]).focus_requests, 1);
  EXPECT_EQ(testing::fake_window(*app.windows[1]).focus_requests, 0);
}

TEST_F(RouteExternalOpen, AnotherWindowsUnfocusedPaneShowingTheFolderIsFocusedAndRaised) {
  // Focus stays on the left pane after the split, so finding it on the right one later shows that
  // the routing moved it.
  const std::uint32_t right = split_right(1);
  pane(1, right).tabs[0] = ui::file_tab_from_session(app.tab_context, at("x"));
  EXPECT_EQ(route(at("x"), 0), (RouteResult{true, 1}));
  EXPECT_EQ(ui_of(1).focused_pane_id, right);
  EXPECT_EQ(tabs_of(pane(0, 1)), std::vector<std::string>{at("a")}) << "the preferred window is left alone";
  EXPECT_EQ(testing::fake_window(*app.windows[1]).focus_requests, 1);
}

// Pane 1 has the focus and holds "x" in the background, but the right pane already shows it, so
// the right one wins and pane 1 stays on "a".
TEST_F(RouteExternalOpen, BackgroundTabsCountOnlyAfterEveryPanesActiveTab) {
  const std::uint32_t right = split_right(0);
  add_tab(0, 1, at("x"));  // behind "a" in the focused pane
  pane(0, right).tabs[0] = ui::file_tab_from_session(app.tab_context, at("x"));
  EXPECT_EQ(route(at("x"), 0), (RouteResult{true, 0}));
  EXPECT_EQ(ui_of(0).focused_pane_id, right);
  EXPECT_EQ(pane(0, 1).active, 0u);
}

TEST_F(RouteExternalOpen, AFolderInNoTabOpensInANewTabOfThePreferredWindow) {
  struct Case {
    const char* what;
    std::string shown;      // what window 1's second tab shows
    std::string requested;
    bool adds_tab;
  };
  const Case cases[] = {
      {"same folder", at("x"), at("x"), false},
      {"a trailing slash matches", at("x"), at("x") + "/", false},
      {"letter case differs: no match", at("x"), at("X"), true},
      {"another folder", at("b"), at("x"), true},
  };
  for (const Case& c : cases) {
    // Fresh states for each case, or tabs from the previous one would upset the counts: window 1
    // starts with "a" plus the shown folder, two tabs, and a third appears only when nothing
    // matches.
    for (auto& w : app.windows) w->ui = ui::new_ui_state(app.tab_context, at("a"), [] {}, 800.0F);
    add_tab(1, 1, c.shown);
    // The preferred index is clamped to the last window.
    EXPECT_EQ(route(c.requested, 7), (RouteResult{true, 1})) << c.what;
    // Where the new tab goes in the strip is the new-tab settings' choice.
    EXPECT_EQ(pane(1, 1).tabs.size(), c.adds_tab ? 3u : 2u) << c.what;
    // On a match the tab keeps its own spelling, so a request for "x/" ends on a tab still located
    // at "x".
    EXPECT_EQ(ui::active_tab(pane(1, 1)).location, c.adds_tab ? c.requested : c.shown) << c.what;
    EXPECT_EQ(tabs_of(pane(0, 1)), std::vector<std::string>{at("a")}) << c.what;
  }
}

TEST_F(RouteExternalOpen, TheItemIsSelectedInTheWindowUsed) {
  add_tab(1, 1, at("x"));
  // The item is given as a full path, and both the cursor and the selection hold it in that form.
  EXPECT_EQ(route(at("x"), 1, at("x/b.txt")), (RouteResult{true, 1}));
  const ui::Tab& tab = ui::active_tab(pane(1, 1));
  EXPECT_EQ(tab.location, at("x"));
  EXPECT_EQ(tab.cursor, at("x/b.txt"));
  EXPECT_TRUE(tab.selection.contains(at("x/b.txt")));
}

TEST(RouteExternalOpenWithoutWindows, AWindowOfItsOwnIsAskedFor) {
  App app = testing::make_app({});
  app.args = {"quorin", "--bench-startup"};  // a tool run: no failure alert
  testing::FakeLoop loop;
  // A queued refusal makes the request for a window fail; the list being empty afterwards is the
  // proof that one was asked for. The result then carries index 0, not the preferred 3.
  loop.refusals.push_back("no display");
  EXPECT_EQ(route_external_open(app, loop, ExternalOpenRequest{"/tmp", std::nullopt}, 3), (RouteResult{false, 0}));
  EXPECT_TRUE(loop.refusals.empty()) << "a window was asked for";
  EXPECT_TRUE(app.windows.empty());
}

TEST(CommandLineTarget, AFolderToOpenOrAnItemToRevealInItsParent) {
  struct Row {
    std::optional<LaunchEntry> entry;
    std::optional<ExternalOpenRequest> target;
  };
  // The entry's leading number picks the meaning: 1 opens the folder, 2 reveals the item inside
  // it. A 2 without an item gives no target.
  const Row rows[] = {
      {std::nullopt, std::nullopt},
      {LaunchEntry{1, "/data/A", std::nullopt}, ExternalOpenRequest{"/data/A", {}}},
      {LaunchEntry{2, "/data/A", "/data/A/f"}, ExternalOpenRequest{"/data/A", "/data/A/f"}},
      {LaunchEntry{2, "/", "/etc"}, ExternalOpenRequest{"/", "/etc"}},
      // The root has no parent folder to show it in.
      {LaunchEntry{2, "/", "/"}, std::nullopt},
      {LaunchEntry{2, "/data", std::nullopt}, std::nullopt},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(command_line_target(row.entry), row.target) << (row.entry ? row.entry->folder : "none");
  }
}

}  // namespace
}  // namespace quorin::app
