/*
 * Checks the text form of a session and its way to disk. format_session writes a header and a
 * block for each window, parse_session reads them back, and save_session and read_session carry
 * the text to and from session.ini. A block has envelope lines for geometry, layout, sidebar and
 * columns, followed by the tree of panes and tabs. A bad envelope line leaves its window in place,
 * while a bad tree costs the whole window. The dirty mark and the write permission are
 * process-wide, so tests that change them set them back.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/snapshot_fixtures.h"
#include "store/app_data.h"
#include "store/session/session_file.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"

namespace quorin::store {
namespace {

using quorin::testing::EnvGuard;
using quorin::testing::read_file;
using quorin::testing::TempDir;

// Compared byte for byte with the written file, so a change to the writer's header has to be
// repeated here.
constexpr std::string_view kSessionHeader =
    "# quorin 会话快照（自动生成）：每个窗口的几何 + 分栏树 + 每标签 目录/视图/排序。\n"
    "# 退出时写入，下次启动恢复成完全一样的工作区。可手编辑，坏行将被忽略。\n"
    "schema 2\n";

// Three windows: one with every envelope line, one whose position the window
// system did not tell, one minimised.
Session three_windows() {
  // Fills every optional part, so that each kind of envelope line is written at least once.
  SessionWindow full;
  full.geometry = {
      .kind = GeometryKind::PositionAndSize, .x = -8, .y = 30, .width = 1280, .height = 800, .maximised = true};
  full.layout_index = 3;
  // The weights have three decimals, as the file does, so 0.333 reads back as the same float and
  // the round trip can be compared exactly.
  full.sidebar = SidebarRecord{.panels = {{.section_count = 2, .weight = 0.333f, .slot = 3, .collapsed = false},
                                          {.section_count = 1, .weight = 0.667f, .slot = 1, .collapsed = true}},
                               .section_order = std::vector<std::uint8_t>{3, 0, 1},
                               .width = 240,
                               .wide_width = 320,
                               .open = true,
                               .collapsed_mask = 5};
  ColumnSet folders = default_column_set(false);
  // The mask has one bit per column, at the position of its enum value.
  set_hidden_columns(folders, 1u << static_cast<unsigned>(ColumnKind::Age));
  full.columns = WindowColumnSets{.folders = folders, .this_pc = default_column_set(true)};
  // The blank at the end is deliberate: lines are trimmed on reading, so it must be written as %20
  // to survive. The blank inside the path needs no escape.
  full.snapshot = one_tab("/home/u/trailing blank ");

  SessionWindow size_only;
  size_only.geometry = {
      .kind = GeometryKind::SizeOnly, .x = 0, .y = 0, .width = 900, .height = 600, .maximised = false};
  // An empty record is not the same as none: it writes a sidebar line of its own, where the third
  // window has no such line.
  size_only.sidebar = SidebarRecord{};
  size_only.snapshot = one_tab("/srv");

  // With no geometry set, its block opens with a bare "window".
  SessionWindow minimised;
  minimised.snapshot = one_tab("/tmp");
  return Session{.windows = {full, size_only, minimised}, .focused = 1};
}

// The sidebar line holds open, width, collapsed mask, section order and wide width, with "-" for
// what is not set. A pane line holds section count, slot, weight and collapsed. In a columns line
// a leading minus marks a hidden column, which keeps its place in the order.
constexpr std::string_view kThreeWindowBlocks =
    "focused-window 1\n"
    "window -8 30 1280 800 1\n"
    "active-layout 3\n"
    "sidebar 1 240 5 3,0,1 320\n"
    "sidebar-pane 2 3 0.333 0\n"
    "sidebar-pane 1 1 0.667 1\n"
    "columns normal -age,date,type,folders,files,size\n"
    "columns this-pc date,type,folders,files,size\n"
    "focused 0\n"
    "L 0 1\n"
    "T list name asc mixed /home/u/trailing blank%20\n"
    "window - - 900 600 0\n"
    "sidebar 0 - 0 - -\n"
    "focused 0\n"
    "L 0 1\n"
    "T list name asc mixed /srv\n"
    "window\n"
    "focused 0\n"
    "L 0 1\n"
    "T list name asc mixed /tmp\n";

TEST(SessionFile, WritesTheGoldenFileAndReadsItBack) {
  Session session = three_windows();
  const std::string text = format_session(session, kPlainCodec);
  EXPECT_EQ(text, std::string(kSessionHeader) + std::string(kThreeWindowBlocks));
  // Comparing whole sessions also catches a field that is written but not read.
  EXPECT_EQ(parse_session(text, kPlainCodec), session);
}

TEST(SessionFile, TheFirstWindowFocusedWritesNoFocusLine) {
  Session session = three_windows();
  // Window 0 is what a reader assumes without the line, so it can be left out.
  session.focused = 0;
  const std::string text = format_session(session, kPlainCodec);
  EXPECT_EQ(text.find("focused-window"), std::string::npos);
  EXPECT_EQ(parse_session(text, kPlainCodec).focused, 0u);
  session.focused = 7;  // past the end: the last window
  // The index 7 is brought down to 2, the last of three windows, before it is written.
  EXPECT_NE(format_session(session, kPlainCodec).find("\nfocused-window 2\n"), std::string::npos);
}

TEST(SessionFile, LinesAreTrimmedAndCommentsSkippedBeforeAnythingElse) {
  std::string text = "\r\n   # a comment\n";
  // Blanks, a tab, a carriage return and empty lines around the content must change nothing.
  for (const std::string_view line : lines_of(kThreeWindowBlocks)) text += "  \t" + std::string(line) + " \r\n\n";
  EXPECT_EQ(parse_session(text, kPlainCodec), three_windows());
}

TEST(SessionFile, ALastLineCutShortIsDropped) {
  const std::string whole = std::string(kSessionHeader) + std::string(kThreeWindowBlocks);
  // Takes off "mp" and the line feed. What remains is still a well-formed line, so the missing
  // line feed is the one sign that it was cut.
  const std::string cut = whole.substr(0, whole.size() - 3);  // "... mixed /t"
  // Everything up to the last complete line, which is the "L 0 1" of the third window.
  const std::string before_cut = whole.substr(0, cut.rfind('\n') + 1);
  EXPECT_EQ(parse_session(cut, kPlainCodec), parse_session(before_cut, kPlainCodec));
  // Read with its line feed, the cut line would name the folder "/t".
  EXPECT_NE(parse_session(cut + "\n", kPlainCodec), parse_session(before_cut, kPlainCodec));
}

// Adds the smallest valid tree, because a window without one would be dropped and at(0) would
// throw.
std::optional<SidebarRecord> sidebar_of(std::string_view envelope) {
  const Session session =
      parse_session("window\n" + std::string(envelope) + "L 0 1\nT list name asc mixed /a\n", kPlainCodec);
  return session.windows.at(0).sidebar;
}

TEST(SessionFile, SidebarLinesLoseOnlyWhatIsBad) {
  // In order: a zero width, a missing mask, a mask above 255, and a pane line with no sidebar line
  // before it. Each leaves the window without a sidebar.
  EXPECT_FALSE(sidebar_of("sidebar 1 0 0 - -\n"));
  EXPECT_FALSE(sidebar_of("sidebar 1 240\n"));
  EXPECT_FALSE(sidebar_of("sidebar 1 240 256\n"));
  EXPECT_FALSE(sidebar_of("sidebar-pane 1 2 0.5 0\n"));
  EXPECT_FALSE(sidebar_of("sidebar 1 240 0\nsidebar 1 0 0\n"));  // a later line replaces an earlier one

  EXPECT_EQ(sidebar_of("sidebar 0 - 0 - -\n"), SidebarRecord{});
  SidebarRecord open_only;
  open_only.open = true;
  // Three fields are enough; order and wide width may be left off.
  EXPECT_EQ(sidebar_of("sidebar 1 - 0\n"), open_only);
  SidebarRecord widths_kept = open_only;
  widths_kept.width = 240;
  widths_kept.wide_width = 300;
  widths_kept.collapsed_mask = 2;
  // A repeated section, a section number that is too large, an empty piece and a word. Each loses
  // the order alone, while the width after it is still read.
  for (const std::string_view order : {"3,3", "0,7", "1,,2", "x"}) {
    const auto record = sidebar_of("sidebar 1 240 2 " + std::string(order) + " 300\n");
    ASSERT_TRUE(record) << order;
    EXPECT_EQ(*record, widths_kept) << order;
  }

  const auto panels = sidebar_of(
      "sidebar 1 - 0\n"
      "sidebar-pane 0 1 0.5 0\n"    // no sections
      "sidebar-pane 1 2 -1 0\n"     // no weight
      "sidebar-pane 3 4 0.25\n"     // not collapsed
      "sidebar-pane 1 5 0.75 yes\n"
      "sidebar-pane 1 6 0.14285715 0\n");  // as earlier builds wrote weights
  // Stops here if there is no record, since the next line reads through it.
  ASSERT_TRUE(panels);
  // Three of five panes stay. A bad count or weight drops the pane, but a missing or unreadable
  // collapsed field just reads as false.
  EXPECT_EQ(panels->panels, (std::vector<SidebarPanelRecord>{{.section_count = 3, .weight = 0.25f, .slot = 4},
                                                             {.section_count = 1, .weight = 0.75f, .slot = 5},
                                                             {.section_count = 1, .weight = 0.14285715f, .slot = 6}}));
}

TEST(SessionFile, EnvelopeLinesOfTheOtherKinds) {
  const Session session = parse_session(
      "window 10 - 800 600\n"
      "active-layout x\n"
      "columns bogus date\n"
      "columns this-pc -size, type\n"
      "unknown line\n"
      "L 0 1\nT list name asc mixed /a\n"
      "window 1 2 0 600 1\n"
      "active-layout 4\n"
      "L 0 1\nT list name asc mixed /b\n"
      "window 1 2 3\n"
      "L 0 1\nT list name asc mixed /c\n",
      kPlainCodec);
  ASSERT_EQ(session.windows.size(), 3u);
  const SessionWindow& first = session.windows[0];
  // A position needs both numbers: with y as "-", the 10 is discarded and the size alone is kept.
  EXPECT_EQ(first.geometry, (WindowGeometry{.kind = GeometryKind::SizeOnly, .width = 800, .height = 600}));
  EXPECT_FALSE(first.layout_index);
  ASSERT_TRUE(first.columns);
  // The unreadable list for folders falls back to the default, while the this-pc line still makes
  // the column sets present.
  EXPECT_EQ(first.columns->folders, default_column_set(false));
  // Columns the line does not name are appended in their default order, so no column is lost.
  EXPECT_EQ(column_set_text(first.columns->this_pc), "-size,type,date,folders,files");
  EXPECT_EQ(session.windows[1].geometry.kind, GeometryKind::None);  // a zero side
  // The bad geometry does not affect the other lines of its block.
  EXPECT_EQ(session.windows[1].layout_index, 4u);
  EXPECT_EQ(session.windows[2].geometry.kind, GeometryKind::None);  // too few fields
}

// The split in the second block needs two children and has one. The unknown schema number 9 does
// not stop the reading.
TEST(SessionFile, ABlockWithABadTreeIsDroppedAndTheFocusFollows) {
  const std::string text =
      "schema 9\n"
      "focused-window 2\n"
      "window\nL 0 1\nT list name asc mixed /first\n"
      "window\nS H 0.5\nL 0 1\nT list name asc mixed /broken\n"
      "window\nL 0 1\nT list name asc mixed /third\n";
  const Session session = parse_session(text, kPlainCodec);
  ASSERT_EQ(session.windows.size(), 2u);
  // The focus counts blocks as written in the file. Block 2 is the third window, which moves to
  // index 1 once the broken one is gone.
  EXPECT_EQ(session.focused, 1u);
  EXPECT_EQ(session.windows[1].snapshot, one_tab("/third"));

  // The first line feed is at index 8, so searching from 9 finds the end of the focus line. Both
  // opening lines are thus replaced by a focus on the broken block, and the focus falls back to
  // the first window.
  const Session focus_dropped = parse_session("focused-window 1" + text.substr(text.find('\n', 9)), kPlainCodec);
  EXPECT_EQ(focus_dropped.focused, 0u);
  EXPECT_TRUE(parse_session("window\nS H 0.5\n", kPlainCodec).windows.empty());
}

TEST(SessionFile, ABlockNestedTooDeepIsDroppedAndTheOthersStay) {
  // The deep block comes last, so the first window has already been read when it is given up.
  const Session session = parse_session("window\nL 0 1\nT list name asc mixed /first\nwindow\n" +
                                            nested_splits_text(20000),
                                        kPlainCodec);
  ASSERT_EQ(session.windows.size(), 1u);
  EXPECT_EQ(session.windows[0].snapshot, one_tab("/first"));
}

// Schema 1 has no window lines: the tree follows directly, and "focused" names a pane, not a
// window. Pane 3 is the fourth leaf, /d.
TEST(SessionFile, ReadsTheOlderOneWindowForm) {
  const Session session = parse_session(
      "# comment\n\n  schema 1  \n focused 3\n"
      "S H 0.5\nS V 0.5\nL 0 1\nT list name asc mixed /a\nL 0 1\nT list name asc mixed /b\n"
      "S V 0.5\nL 0 1\nT list name asc mixed /c\nL 0 1\nT list name asc mixed /d\n",
      kPlainCodec);
  ASSERT_EQ(session.windows.size(), 1u);
  EXPECT_EQ(session.focused, 0u);
  const SessionWindow& window = session.windows[0];
  EXPECT_EQ(window.snapshot.focused, 3u);
  EXPECT_EQ(window.geometry.kind, GeometryKind::None);
  EXPECT_FALSE(window.sidebar || window.columns || window.layout_index);

  // A leaf without its tab spoils the only tree, so no window is left, not even an empty one.
  EXPECT_TRUE(parse_session("schema 1\nfocused 0\nL 0 1\n", kPlainCodec).windows.empty());
}

TEST(SessionFile, SavesThroughTheDataFolderAndStaysDirtyWhenTheWriteFails) {
  TempDir home;
  EnvGuard env;
  env.set("XDG_CONFIG_HOME", (home.path() / "cfg").string());
  // The folder does not exist yet, and reading reports no session instead of an empty one.
  EXPECT_FALSE(read_session(kPlainCodec));

  const Session session = three_windows();
  ASSERT_TRUE(save_session(session, kPlainCodec));
  EXPECT_FALSE(session_dirty());
  // The file holds exactly what format_session returns.
  EXPECT_EQ(read_file(*app_data_dir() / "session.ini"), format_session(session, kPlainCodec));
  EXPECT_EQ(read_session(kPlainCodec), session);

  // A data folder that cannot be made: the write fails and stays owed.
  const auto blocker = home.write("file", "x");
  env.set("XDG_CONFIG_HOME", blocker.string());
  EXPECT_FALSE(save_session(session, kPlainCodec));
  EXPECT_TRUE(session_dirty());
  env.set("XDG_CONFIG_HOME", (home.path() / "cfg").string());
  // A later successful save settles the debt and clears the mark.
  EXPECT_TRUE(save_session(session, kPlainCodec));
  EXPECT_FALSE(session_dirty());
}

TEST(SessionFile, AnInstanceThatDoesNotOwnTheSessionLeavesTheFileAlone) {
  TempDir home;
  EnvGuard env;
  env.set("XDG_CONFIG_HOME", (home.path() / "cfg").string());
  const Session theirs = three_windows();
  ASSERT_TRUE(save_session(theirs, kPlainCodec));

  set_session_writes_allowed(false);
  // An empty session differs from the stored one, so a write would show in the file.
  const auto saved = save_session(Session{}, kPlainCodec);
  // Allowed again before the checks, so that a failing one cannot leave writing switched off for
  // later tests.
  set_session_writes_allowed(true);
  // A save that is not this instance's to make counts as done: it reports success and leaves
  // nothing owed.
  EXPECT_TRUE(saved);
  EXPECT_FALSE(session_dirty());
  EXPECT_EQ(read_file(*app_data_dir() / "session.ini"), format_session(theirs, kPlainCodec));
}

}  // namespace
}  // namespace quorin::store
