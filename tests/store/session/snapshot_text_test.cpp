/*
 * Pins down the text form of a window's pane tree by writing snapshots with snapshot_text and
 * reading them back with read_snapshot_text. The tree is written parent first: an S line is
 * followed by its two children, an L line by its tabs, and a T line by the optional detail lines
 * of that tab. Broken structure fails the whole read, while a bad tab or an unreadable detail word
 * is dropped or replaced by a default. The malformed inputs are literal text, since the writer
 * would not produce them.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/snapshot_fixtures.h"
#include "store/session/snapshot_text.h"

namespace quorin::store {
namespace {

// A window with every kind of node, tab line and follow, written with whole
// numbers so that it reads back equal.
WindowSnapshot rich_snapshot() {
  // These gallery values differ from the defaults so that the G, P, A and Z lines must appear; a
  // tab left at its defaults is a single T line and would leave them untested.
  TabSnapshot pictures = tab_at("/home/u/Pictures");
  pictures.view = kViewGallery;
  pictures.strip_side = PanelSide::Left;
  pictures.sort_key = 5;
  pictures.ascending = false;
  pictures.placement = 1;
  pictures.gallery_panel_hidden = true;
  pictures.gallery_panel_side = PanelSide::Left;
  pictures.gallery_panel_width = 300;
  pictures.strip_size = 80;
  pictures.strip_float = true;
  pictures.gallery_layout = GalleryLayout::Masonry;
  pictures.group_by = 1;
  pictures.gallery_level = 130;
  pictures.icon_size = 16;  // what the "Z " line gives back for its size class
  pictures.history = {"/home/u", "/home/u/Pictures"};
  pictures.history_index = 1;
  pictures.remembered = {{.folder = "/home/u", .item = "/home/u/Pictures"}};

  TabSnapshot icons = tab_at("/tmp");
  icons.view = kViewIcons;
  icons.icon_class = 2;
  icons.icon_size = 100;
  // The docked panel is hidden by default, so showing it on the left at 320 with the column
  // preview hidden and an info height of 90 yields "D pin l 320 off pin 90".
  icons.docked_panel_hidden = false;
  icons.docked_panel_side = PanelSide::Left;
  icons.docked_panel_size = 320;
  icons.column_preview_hidden = true;
  icons.info_height = 90;

  TabSnapshot shell = tab_at("/home/u");
  shell.terminal = TerminalSnapshot{.shell_id = "zsh", .working_folder = "/home/u/src"};

  std::vector<TabSnapshot> previews;
  // FollowFocus is left out on purpose: it writes no B line, so it would read back as no follow
  // and break the equality check.
  for (const PreviewFollow& follow : std::vector<PreviewFollow>{
           FollowRemoteGroup{.window = 1, .group = 0}, FollowPin{"/home/u/a b.txt"}, FollowTab{.group = 0, .tab = 1},
           FollowGroup{0}}) {
    previews.push_back(tab_at("/pv"));
    previews.back().follow = follow;
  }

  SnapshotNode left = leaf_of({pictures, icons}, 1);
  std::get<SnapshotLeaf>(left.content).columns =
      SnapshotColumns{.fitted_width = 800, .name_width = 240, .widths = {160, 120, 70, 70, 100, 64, 84}};
  SnapshotNode right(SnapshotSplit(leaf_of({shell}), leaf_of(previews, 2), 0.5f, SplitDirection::Horizontal));
  return WindowSnapshot{.root = SnapshotNode{SnapshotSplit(std::move(left), std::move(right), 0.3f,
                                                           SplitDirection::Vertical)},
                        .focused = 2};
}

// An L line holds the active tab's index, the number of tabs and, when the leaf has a column
// layout, "w=" with the fitted width, the name width and the seven column widths. "L 1 2
// w=800,240,..." thus means that the second of two tabs is active. The count tells the reader how
// many T lines belong to the leaf, so it must match what follows.
constexpr std::string_view kRichText =
    "focused 2\n"
    "S V 0.3\n"
    "L 1 2 w=800,240,160,120,70,70,100,64,84\n"
    "T gallery-left size desc foldersfirst /home/u/Pictures\n"
    "G off l 300 80 float\n"
    "P type\n"
    "A masonry\n"
    "Z 130 100 100 16\n"
    "H 1\n"
    "Y /home/u\n"
    "Y /home/u/Pictures\n"
    "C /home/u\n"
    "V /home/u/Pictures\n"
    "T icons-large name asc mixed /tmp\n"
    "D pin l 320 off pin 90\n"
    "Z 100 100 100 100\n"
    "S H 0.5\n"
    "L 0 1\n"
    "T list name asc mixed /home/u\n"
    "M zsh\n"
    "W /home/u/src\n"
    "L 2 4\n"
    "T list name asc mixed /pv\n"
    "B rgroup 1 0\n"
    "T list name asc mixed /pv\n"
    "B pin /home/u/a b.txt\n"
    "T list name asc mixed /pv\n"
    "B tab 0 1\n"
    "T list name asc mixed /pv\n"
    "B group 0\n";

TEST(SnapshotText, WritesTheGoldenTextAndReadsItBack) {
  const WindowSnapshot snapshot = rich_snapshot();
  // The fixed text is compared as well as the round trip, because a writer and reader that changed
  // in the same way would still agree with each other while no longer reading files already saved.
  EXPECT_EQ(snapshot_text(snapshot), kRichText);
  EXPECT_EQ(read_snapshot_text(kRichText), snapshot);
}

TEST(SnapshotText, TabsWithDefaultValuesAreOneLine) {
  TabSnapshot gallery = tab_at("/g");
  gallery.view = kViewGallery;
  TabSnapshot icons = tab_at("/i");
  icons.view = kViewIcons;
  icons.icon_class = 1;
  // With the size equal to the level of its class no Z line is needed; the large icons at 100 in
  // the golden text do need one.
  icons.icon_size = 32;  // the level of its size class
  TabSnapshot focus = tab_at("/p");
  focus.follow = FollowFocus{};
  const WindowSnapshot snapshot{.root = leaf_of({tab_at("/a"), gallery, icons, focus}), .focused = 0};
  EXPECT_EQ(snapshot_text(snapshot),
            "focused 0\nL 0 4\n"
            "T list name asc mixed /a\n"
            "T gallery name asc mixed /g\n"
            "T icons-medium name asc mixed /i\n"
            "T list name asc mixed /p\n");

  // The focused line is optional and defaults to 0, and the last line needs no line break. The
  // words "drive" and "filesfirst" become sort key 6 and placement 2.
  const auto read = read_snapshot_text("L 0 1\nT columns drive asc filesfirst /x");
  ASSERT_TRUE(read);
  TabSnapshot expected = tab_at("/x");
  expected.view = kViewColumns;
  expected.sort_key = 6;
  expected.placement = 2;
  EXPECT_EQ(read->root, leaf_of({expected}));
  EXPECT_EQ(read->focused, 0u);
}

TEST(SnapshotText, SizesAreWrittenAsTheyAreAndUnsetHeightsAsZero) {
  TabSnapshot tab = tab_at("/a");
  tab.docked_panel_size = 320.5f;
  // NaN stands for a height that was never set. It is written as 0, so the D line stays a list of
  // readable numbers.
  tab.info_height = std::nanf("");
  SnapshotNode leaf = leaf_of({tab});
  std::get<SnapshotLeaf>(leaf.content).columns =
      SnapshotColumns{.fitted_width = 800.4f, .name_width = 240.5f, .widths = {160, 120, 70, 70, 100, 64, 84.5f}};
  EXPECT_EQ(snapshot_text({.root = leaf, .focused = 0}),
            "focused 0\nL 0 1 w=800.4,240.5,160,120,70,70,100,64,84.5\n"
            "T list name asc mixed /a\n"
            "D off r 320.5 pin pin 0\n");
}

// The caller must first assert that the snapshot has a value, since dereferencing an empty
// optional is undefined. The root must be a leaf, or std::get throws. The reference points into
// the optional and must not outlive it.
const TabSnapshot& only_tab(const std::optional<WindowSnapshot>& snapshot) {
  return std::get<SnapshotLeaf>(snapshot->root.content).tabs.at(0);
}

TEST(SnapshotText, MalformedTreesFailAndBadTabsAreDropped) {
  // The unknown view word "tiles" drops the second of three tabs, and the active index 5 is then
  // brought down to 1, the last of the two that remain.
  const auto three = read_snapshot_text(
      "L 5 3\n"
      "T list name asc mixed /a\n"
      "T tiles name asc mixed /b\n"
      "T list name desc mixed /c\n");
  ASSERT_TRUE(three);
  const auto& leaf = std::get<SnapshotLeaf>(three->root.content);
  ASSERT_EQ(leaf.tabs.size(), 2u);
  EXPECT_EQ(leaf.tabs[1].location, "/c");
  EXPECT_EQ(leaf.active, 1u);

  // Each text breaks the structure itself, so there is nothing sensible to fall back to: a leaf
  // with no usable tab, a count that does not match, an unknown split direction, a missing ratio,
  // an active index that is no number, or a tab outside a leaf.
  for (const std::string_view text : {
           "L 0 2\nT list name up mixed /a\nT list name asc sideways /b\n",  // every tab bad
           "L 0 2\nT list name asc mixed /a\n",                              // a tab line missing
           "S X 0.5\nL 0 1\nT list name asc mixed /a\nL 0 1\nT list name asc mixed /b\n",
           "S H\nL 0 1\nT list name asc mixed /a\nL 0 1\nT list name asc mixed /b\n",
           "S H 0.5\nL 0 1\nT list name asc mixed /a\n",  // second child missing
           "L x 1\nT list name asc mixed /a\n",
           "T list name asc mixed /a\n",
       }) {
    EXPECT_FALSE(read_snapshot_text(text)) << text;
  }
}

// A damaged or hand-made file can nest splits without end: such a tree is
// refused like any malformed one, before it can exhaust the stack of the
// reader or of any code that walks pane trees.
TEST(SnapshotText, TreesNestedDeeperThanTheLimitAreMalformed) {
  // The limit itself is still allowed and must survive both reading and writing; one level more is
  // refused below.
  const auto deepest = read_snapshot_text(nested_splits_text(kSnapshotDepthLimit));
  ASSERT_TRUE(deepest);
  EXPECT_EQ(deepest->root, nested_splits(kSnapshotDepthLimit, "/a"));
  EXPECT_EQ(snapshot_text(*deepest), "focused 0\n" + nested_splits_text(kSnapshotDepthLimit));

  EXPECT_FALSE(read_snapshot_text(nested_splits_text(kSnapshotDepthLimit + 1)));
  std::string split_lines_only;
  // No leaf ever follows, so the text is malformed at any depth. What matters is that the reader
  // returns a failure instead of descending 30000 levels.
  for (int i = 0; i < 30000; ++i) split_lines_only += "S V 0.5\n";
  EXPECT_FALSE(read_snapshot_text(split_lines_only));
}

TEST(SnapshotText, SplitRatiosAreClampedAndTheMissingLocationIsThisPc) {
  for (const auto& [ratio, expected] : std::vector<std::pair<std::string, float>>{
           {"1.7", 0.95f}, {"0.01", 0.05f}, {"0.25", 0.25f}}) {
    // An unreadable focused line falls back to 0 instead of failing the read, unlike an unreadable
    // active index on an L line. The first T line ends after its four words, which leaves the
    // location empty.
    const auto read = read_snapshot_text("focused x\nS V " + ratio +
                                         "\nL 0 1\nT list name asc mixed\nL 0 1\nT list name asc mixed /b\n");
    ASSERT_TRUE(read) << ratio;
    EXPECT_EQ(read->focused, 0u);
    const auto& split = std::get<SnapshotSplit>(read->root.content);
    // Ratios are held within 0.05 to 0.95, so neither child of a split can shrink to nothing: 1.7
    // becomes 0.95 and 0.01 becomes 0.05.
    EXPECT_EQ(split.ratio, expected);
    EXPECT_EQ(split.direction, SplitDirection::Vertical);
    EXPECT_EQ(std::get<SnapshotLeaf>(split.first->content).tabs[0].location, "");
  }
}

TEST(SnapshotText, DetailLinesKeepDefaultsForWordsTheyCannotRead) {
  // The details are appended to a plain tab at /a. The checks are plain function pointers, so the
  // lambdas below cannot capture anything.
  struct Case {
    std::string_view details;
    void (*expect)(const TabSnapshot&);
  };
  const std::vector<Case> cases = {
      {"Z 120 110 100 2000\n",
       [](const TabSnapshot& t) {
         EXPECT_EQ(t.gallery_level, 120);
         EXPECT_EQ(t.columns_level, 110);
         // 2000 is out of range, which leaves the icon size unset while the levels before it on
         // the same line are kept.
         EXPECT_FALSE(t.icon_size);
       }},
      {"Z 40 120\n",
       [](const TabSnapshot& t) {
         // 40 is out of range and gives the default of 100; the missing third word does the same
         // for the list level.
         EXPECT_EQ(t.gallery_level, 100);
         EXPECT_EQ(t.columns_level, 120);
         EXPECT_EQ(t.list_level, 100);
       }},
      {"B pin    \n", [](const TabSnapshot& t) { EXPECT_FALSE(t.follow); }},
      {"B group x\n", [](const TabSnapshot& t) { EXPECT_FALSE(t.follow); }},
      {"B tab 1 2\nB focus\n", [](const TabSnapshot& t) { EXPECT_EQ(t.follow, PreviewFollow(FollowFocus{})); }},
      {"V /x/item\n", [](const TabSnapshot& t) { EXPECT_TRUE(t.remembered.empty()); }},
      {"C /one\nC /two\nV /two/item\nV /orphan\n",
       [](const TabSnapshot& t) {
         // A V line completes the C line before it. /one is replaced by /two before it gets an
         // item, and /orphan comes after the pair is already complete, so both are dropped.
         EXPECT_EQ(t.remembered, (std::vector<RememberedItem>{{.folder = "/two", .item = "/two/item"}}));
       }},
      {"H 1\nY /a\nY /elsewhere\n",
       [](const TabSnapshot& t) {
         // The entry that H points at must be the tab's own location. Index 1 is /elsewhere but
         // the tab is at /a, so the history is reduced to /a alone.
         EXPECT_EQ(t.history, std::vector<std::string>{"/a"});
         EXPECT_EQ(t.history_index, 0u);
       }},
      {"H 1\nY /back\nY /a\nY /forward\n",
       [](const TabSnapshot& t) {
         EXPECT_EQ(t.history, (std::vector<std::string>{"/back", "/a", "/forward"}));
         EXPECT_EQ(t.history_index, 1u);
       }},
      {"W /ignored\nG off x 1e3 y float\n",
       [](const TabSnapshot& t) {
         // A W line counts only after an M line has named a shell. On the G line the unreadable
         // "x" and "y" give the right side and a strip size of 64, while the words around them
         // still apply.
         EXPECT_FALSE(t.terminal);
         EXPECT_TRUE(t.gallery_panel_hidden);
         EXPECT_EQ(t.gallery_panel_side, PanelSide::Right);
         EXPECT_EQ(t.gallery_panel_width, 1000.0f);
         EXPECT_EQ(t.strip_size, 64.0f);
         EXPECT_TRUE(t.strip_float);
       }},
      {"P initial\nA mosaic\nD auto t 300 off auto 12\n",
       [](const TabSnapshot& t) {
         EXPECT_EQ(t.group_by, 4);
         EXPECT_EQ(t.gallery_layout, GalleryLayout::Mosaic);
         // "auto" is not "off", so the docked panel counts as shown.
         EXPECT_FALSE(t.docked_panel_hidden);
         EXPECT_EQ(t.docked_panel_side, PanelSide::Top);
         EXPECT_TRUE(t.column_preview_hidden);
         EXPECT_EQ(t.info_height, 12.0f);
       }},
  };
  for (const Case& c : cases) {
    const std::string text = "L 0 1\nT list name asc mixed /a\n" + std::string(c.details);
    const auto read = read_snapshot_text(text);
    ASSERT_TRUE(read) << text;
    SCOPED_TRACE(text);
    c.expect(only_tab(read));
  }
}

TEST(SnapshotText, ColumnLayoutsNeedSevenToNinePositiveValues) {
  const auto columns_of = [](std::string_view word) {
    const auto read = read_snapshot_text("L 0 1 " + std::string(word) + "\nT list name asc mixed /a\n");
    return std::get<SnapshotLeaf>(read->root.content).columns;
  };
  // Seven values are the fitted width, the name width and five columns; the last two columns are
  // filled in as 64 and 84. Nine values give all of them.
  const auto seven = columns_of("w=700,200,150,110,60,60,90");
  ASSERT_TRUE(seven);
  EXPECT_EQ(seven->widths, (std::array<float, 7>{150, 110, 60, 60, 90, 64, 84}));
  EXPECT_FALSE(columns_of("w=700,200,150,0,60,60,90"));
  EXPECT_FALSE(columns_of("w=700,200,150,110,60,60"));
  EXPECT_FALSE(columns_of("w=700,200,150,110,60,60,90,1,2,3"));
  // The last "w=" word decides, even when it is bad: here it discards the good layout before it,
  // and in the next check a good one replaces a bad one.
  EXPECT_FALSE(columns_of("w=700,200,150,110,60,60,90 w=bad"));
  EXPECT_TRUE(columns_of("w=bad w=700,200,150,110,60,60,90,64,84"));
}

TEST(SnapshotText, LongHistoriesAreWrittenAsAWindowAroundTheCurrentEntry) {
  struct Case {
    std::size_t size;
    std::uint64_t current;
    std::size_t first_written;
    std::size_t written;
    std::uint64_t index;
  };
  // A history of more than 50 entries is cut to at most 8 after the current one and then filled up
  // with earlier ones to 50. With current 100 that is 59 to 99, 100 itself and 101 to 108, so the
  // index becomes 100 - 59 = 41. With current 3 only 3 + 1 + 8 = 12 entries are left, as unused
  // room is not given to later ones.
  for (const Case& c : std::vector<Case>{
           {120, 100, 59, 50, 41},  // 41 before, the current one, 8 after
           {120, 115, 70, 50, 45},  // only 4 after
           {120, 3, 0, 12, 3},      // the history begins sooner
           {50, 10, 0, 50, 10},     // short enough to be written whole
       }) {
    TabSnapshot tab;
    for (std::size_t i = 0; i < c.size; ++i) tab.history.push_back("/h/" + std::to_string(i));
    tab.history_index = c.current;
    // The location has to match the current entry, or the reader would throw the history away.
    tab.location = tab.history[c.current];
    const auto read = read_snapshot_text(snapshot_text({.root = leaf_of({tab}), .focused = 0}));
    ASSERT_TRUE(read);
    const TabSnapshot& back = only_tab(read);
    ASSERT_EQ(back.history.size(), c.written) << c.size << "/" << c.current;
    EXPECT_EQ(back.history.front(), "/h/" + std::to_string(c.first_written));
    EXPECT_EQ(back.history_index, c.index);
    EXPECT_EQ(back.history[back.history_index], tab.location);
  }
}

TEST(SnapshotText, PathsWithLineBreaksRoundTripWithoutInjectingLines) {
  // The percent sign is escaped too, so that the literal "%25" in this name becomes "%2525" and
  // does not read back as a bare "%". Blanks inside a path stay as they are, but one at either end
  // is escaped because lines are trimmed on reading.
  TabSnapshot tab = tab_at("/home/u/evil\nL 0 1\rT list name asc mixed /x 100%25 ");
  tab.history = {"/back\n", tab.location};
  tab.history_index = 1;
  tab.remembered = {{.folder = tab.location, .item = tab.location + "/\nitem"}};
  tab.terminal = TerminalSnapshot{.shell_id = "bash", .working_folder = " /w\nx\t"};
  tab.follow = FollowPin{"/pin\r\n"};
  const WindowSnapshot snapshot{.root = leaf_of({tab, tab_at("/next")}), .focused = 0};

  const std::string text = snapshot_text(snapshot);
  // focused, L, and per tab: T; then H, 2 Y, C, V, M, W, B for the first.
  EXPECT_EQ(lines_of(text).size(), 2u + 9u + 1u);
  EXPECT_NE(text.find("T list name asc mixed /home/u/evil%0AL 0 1%0DT list name asc mixed /x 100%2525%20\n"),
            std::string::npos);
  EXPECT_NE(text.find("W %20/w%0Ax%09\n"), std::string::npos);
  EXPECT_EQ(read_snapshot_text(text), snapshot);
}

TEST(SnapshotText, TerminalLinesNeverBreakTheTabsAfterThem) {
  // An empty working folder or a shell id of blanks would leave a line that
  // the reader cannot take as the tab's; those are left out.
  TabSnapshot no_folder = tab_at("/a");
  no_folder.terminal = TerminalSnapshot{.shell_id = "zsh", .working_folder = ""};
  TabSnapshot blank_shell = tab_at("/b");
  blank_shell.terminal = TerminalSnapshot{.shell_id = "  ", .working_folder = "/w"};
  TabSnapshot control_shell = tab_at("/c");
  control_shell.terminal = TerminalSnapshot{.shell_id = "z\x01sh", .working_folder = "/w"};
  const WindowSnapshot snapshot{.root = leaf_of({no_folder, blank_shell, control_shell, tab_at("/d")}), .focused = 0};

  const auto read = read_snapshot_text(snapshot_text(snapshot));
  ASSERT_TRUE(read);
  const auto& tabs = std::get<SnapshotLeaf>(read->root.content).tabs;
  ASSERT_EQ(tabs.size(), 4u);
  // Only the W line is left out here, so the shell still reads back with an empty folder. The two
  // unusable shell ids below lose the whole terminal, folder included.
  EXPECT_EQ(tabs[0].terminal, no_folder.terminal);
  EXPECT_FALSE(tabs[1].terminal);
  EXPECT_FALSE(tabs[2].terminal);
  // The last tab shows that the leaf's count of 4 still matched the lines after it.
  EXPECT_EQ(tabs[3].location, "/d");
}

}  // namespace
}  // namespace quorin::store
