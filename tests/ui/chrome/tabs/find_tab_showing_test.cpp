/*
 * Builds small pane trees by hand and checks which tab a search for a location picks, and how a
 * tab is then made active. The helpers put together a UiState without listing a folder, and find
 * runs the search on it. Active tabs are tried before background ones; both rounds start with the
 * focused pane and then go by position, top edge first and left edge second. A TabPlace is a pane
 * id with a tab index.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fs/locations/location.h"
#include "fs/tabs/file_tab_build.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_node.h"
#include "ui/chrome/tabs/activate_tab.h"
#include "ui/chrome/tabs/find_tab_showing.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

// A pane with tabs on these locations (never listed), the given one active.
PaneNode leaf(std::uint32_t id, const std::vector<std::string>& locations, std::size_t active = 0) {
  // Throws on an empty list, since a pane is made with its first tab; the loop adds the rest from
  // index 1.
  Pane pane = new_pane(id, ui::build_file_tab(ui::TabContext{}, locations.at(0), {}), 100.0F);
  for (std::size_t i = 1; i < locations.size(); ++i) {
    pane.tabs.push_back(ui::build_file_tab(ui::TabContext{}, locations[i], {}));
  }
  pane.active = active;
  return PaneNode{std::move(pane)};
}

PaneNode split(std::uint32_t id, SplitDirection direction, PaneNode first, PaneNode second) {
  PaneSplit s;
  // A split owns its two children, so the nodes are moved in and the arguments are spent.
  s.first = std::make_unique<PaneNode>(std::move(first));
  s.second = std::make_unique<PaneNode>(std::move(second));
  s.split_id = id;
  s.direction = direction;
  return PaneNode{std::move(s)};
}

UiState window(PaneNode root, std::uint32_t focused) {
  UiState ui;
  ui.pane_root = std::move(root);
  ui.focused_pane_id = focused;
  return ui;
}

std::optional<TabPlace> find(const UiState& ui, const std::string& location) {
  // The size is the same for each case, so the pane positions depend on the tree alone.
  return find_tab_showing(ui.pane_root, ui.focused_pane_id, location, 1200.0F, 800.0F);
}

TEST(SameTabLocation, ComparesExactlyAfterTrailingSlashes) {
  struct Row {
    const char* a;
    const char* b;
    bool same;
  };
  for (const auto& [a, b, same] : {
           Row{"/data/A/", "/data/A", true},
           Row{"/data/A//", "/data/A", true},
           Row{"/data/A", "/data/a", false},        // letter case is part of a Linux name
           Row{"~/A", "~/a", false},
           Row{"/data/A\\", "/data/A", false},      // "\" is a name character
           Row{"///", "/", true},                   // a root of slashes alone is the root
           Row{"/", "", false},                     // the root is not This PC
           Row{"", "", true},
           Row{"/data", "/data/A", false},
       }) {
    // Compared both ways round, since the answer must not depend on which side has the extra
    // slashes.
    EXPECT_EQ(same_tab_location(a, b), same) << a << " vs " << b;
    EXPECT_EQ(same_tab_location(b, a), same) << b << " vs " << a;
  }
}

// Layout used below: pane 1 on the left; pane 2 top right above pane 4.
PaneNode three_panes(std::vector<std::string> left, std::vector<std::string> top_right, std::size_t top_right_active,
                     std::vector<std::string> bottom_right, std::size_t bottom_right_active) {
  // Panes are 1, 2 and 4 and splits are 3 and 5, so no id occurs twice in the tree.
  return split(3, SplitDirection::SideBySide, leaf(1, left),
               split(5, SplitDirection::Stacked, leaf(2, top_right, top_right_active),
                     leaf(4, bottom_right, bottom_right_active)));
}

TEST(FindTabShowing, ActiveTabsInSearchOrderThenEveryTab) {
  const std::string x = "/data/x";
  struct Case {
    const char* what;
    UiState ui;
    std::optional<TabPlace> expected;
  };
  // The order is the focused pane's active tab, the other active tabs, the focused pane's
  // background tabs, then the other background tabs. In the second case pane 4 has the focus and
  // holds x at index 1 behind /c, yet pane 2 wins because x is active there.
  Case cases[] = {
      {"the focused pane's active tab wins over a pane above it",
       window(three_panes({x}, {x}, 0, {x}, 0), 4), TabPlace{4, 0}},
      {"another pane's active tab wins over a background tab of the focused pane",
       window(three_panes({"/a"}, {x}, 0, {"/c", x}, 0), 4), TabPlace{2, 0}},
      {"panes are read top edge first",
       window(three_panes({"/a"}, {x}, 0, {x}, 0), 1), TabPlace{2, 0}},
      {"a pane higher on the right comes before a lower pane on the left",
       window(split(3, SplitDirection::SideBySide,
                    split(5, SplitDirection::Stacked, leaf(1, {"/a"}), leaf(2, {x})), leaf(4, {x})), 1),
       TabPlace{4, 0}},
      {"at one top edge the left pane comes first",
       window(three_panes({x}, {x}, 0, {"/c"}, 0), 4), TabPlace{1, 0}},
      {"background tabs are found in reading order, first tab first",
       window(three_panes({"/a"}, {"/b", x, x}, 0, {"/c", x}, 0), 1), TabPlace{2, 1}},
      {"a background tab of the focused pane comes before other panes' background tabs",
       window(three_panes({"/a"}, {"/b", x}, 0, {"/c", x}, 0), 4), TabPlace{4, 1}},
      {"no tab shows it", window(three_panes({"/a"}, {"/b"}, 0, {"/c"}, 0), 1), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(find(c.ui, x), c.expected) << c.what;
}

TEST(FindTabShowing, APaneShowingOnlyTheStartPageIsNeverChosen) {
  const std::string welcome = fs::welcome_location();
  // Pane 1 has the focus and shows the start page in its active tab, so by the usual order it
  // would win; the answer is instead the background tab at index 1 of pane 2.
  UiState ui = window(split(3, SplitDirection::SideBySide, leaf(1, {welcome}), leaf(2, {"/a", welcome}, 0)), 1);
  // The lone start page of the focused pane is skipped; a start page next to
  // other tabs is a tab like any other.
  EXPECT_EQ(find(ui, welcome), (TabPlace{2, 1}));
  ui = window(leaf(1, {welcome}), 1);
  EXPECT_EQ(find(ui, welcome), std::nullopt);
}

TEST(FindTabShowing, TrailingSlashesMatchAndLetterCaseDoesNot) {
  // One stored location ends in a slash and the other does not, so the slash has to be ignored on
  // either side.
  const UiState ui = window(split(3, SplitDirection::SideBySide, leaf(1, {"/data/A"}), leaf(2, {"/data/b/"})), 1);
  EXPECT_EQ(find(ui, "/data/A/"), (TabPlace{1, 0}));
  EXPECT_EQ(find(ui, "/data/b"), (TabPlace{2, 0}));
  EXPECT_EQ(find(ui, "/data/a"), std::nullopt);
  EXPECT_EQ(find(ui, "/data/B/"), std::nullopt);
}

TEST(ActivateTab, MakesTheTabActiveAndItsPaneFocused) {
  UiState ui = window(split(3, SplitDirection::SideBySide, leaf(1, {"/a"}), leaf(2, {"/b", "/c", "/d"}, 0)), 1);
  // True means that something changed: here both the focus, from pane 1 to 2, and the active tab,
  // from 0 to 2.
  EXPECT_TRUE(activate_tab(window_panes(ui), 2, 2));
  EXPECT_EQ(ui.focused_pane_id, 2u);
  EXPECT_EQ(find_pane_cached(ui, 2)->active, 2u);
  EXPECT_EQ(find_pane_cached(ui, 2)->reveal_tab, std::optional<std::size_t>(2));
  EXPECT_FALSE(activate_tab(window_panes(ui), 2, 2)) << "already so";
  // Pane 1 has a single tab, so index 1 is one past its end. A refused call must leave the focus
  // where it was.
  EXPECT_FALSE(activate_tab(window_panes(ui), 1, 1)) << "past the pane's tabs";
  EXPECT_FALSE(activate_tab(window_panes(ui), 9, 0)) << "no such pane";
  EXPECT_EQ(ui.focused_pane_id, 2u);
  EXPECT_TRUE(activate_tab(window_panes(ui), 1, 0)) << "another pane's active tab: only the focus moves";
  EXPECT_EQ(ui.focused_pane_id, 1u);
}

}  // namespace
}  // namespace quorin::ui
