#include "ui/chrome/window_panes/window_snapshot_ui.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <variant>

#include "fs/locations/location.h"
#include "fs/tabs/file_tab_build.h"
#include "fs/tabs/view_enums.h"
#include "fs/tabs/view_settings.h"
#include "store/session/snapshot_text.h"
#include "ui/views/file_view/detail_columns.h"
#include "store/snapshot_fixtures.h"
#include "support/temp_dir.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/state/ui_state_from_snapshot.h"
#include "ui/views/terminal/terminal_tab.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

const ShellLister no_shells = [] { return std::vector<ShellProfile>{}; };

// A window with three panes (1 | (2 / 4)), the second pane focused, its
// first tab moved on to a sub-folder and sorted by size descending.
struct ThreePanes {
  quorin::testing::TempDir dir;
  std::string a, b;
  UiState ui;

  ThreePanes() {
    a = (dir.path() / "a").string();
    b = (dir.path() / "a" / "b").string();
    std::filesystem::create_directories(b);
    std::ofstream(dir.path() / "a" / "f.txt") << "x";
    ui = new_ui_state(ui::TabContext{}, a, [] {}, 800.0F);
    split_pane(ui.pane_root, 1, SplitDirection::SideBySide, ui.next_pane_id, 800.0F, ui::TabContext{});
    split_pane(ui.pane_root, 2, SplitDirection::Stacked, ui.next_pane_id, 800.0F, ui::TabContext{});
    find_split(ui.pane_root, 3)->ratio = 0.3F;
    Tab& tab = find_pane(ui.pane_root, 2)->tabs.front();
    tab.location = b;
    tab.history = {a, b, a};
    tab.history_index = 1;
    tab.sort_key = fs::SortKey::Size;
    tab.sort_ascending = false;
    tab.view_mode = fs::ViewMode::Icons;
    ui.focused_pane_id = 2;
  }
};

TEST(WindowSnapshotUi, RecordsTreeTabsAndFocusedPosition) {
  ThreePanes w;
  const store::WindowSnapshot snap = snapshot_window(w.ui.pane_root, w.ui.focused_pane_id);
  EXPECT_EQ(snap.focused, 1U);
  const auto& top = std::get<store::SnapshotSplit>(snap.root.content);
  EXPECT_FLOAT_EQ(top.ratio, 0.3F);
  EXPECT_EQ(top.direction, store::SplitDirection::Horizontal);
  const auto& right = std::get<store::SnapshotSplit>(top.second->content);
  EXPECT_EQ(right.direction, store::SplitDirection::Vertical);
  const auto& moved = std::get<store::SnapshotLeaf>(right.first->content).tabs.at(0);
  EXPECT_EQ(moved.location, w.b);
  EXPECT_EQ(moved.history, (std::vector<std::string>{w.a, w.b, w.a}));
  EXPECT_EQ(moved.history_index, 1U);
  EXPECT_FALSE(moved.ascending);
  EXPECT_EQ(moved.view, store::kViewIcons);
}

TEST(WindowSnapshotUi, RebuiltWindowGivesTheSameSnapshot) {
  ThreePanes w;
  const store::WindowSnapshot snap = snapshot_window(w.ui.pane_root, w.ui.focused_pane_id);
  const UiState rebuilt = ui_state_from_snapshot(ui::TabContext{}, snap, [] {}, 800.0F, no_shells);
  EXPECT_EQ(snapshot_window(rebuilt.pane_root, rebuilt.focused_pane_id), snap);
  // Fresh ids in tree order; the counter lies past all of them.
  std::vector<std::uint32_t> ids;
  collect_pane_ids(rebuilt.pane_root, ids);
  EXPECT_EQ(rebuilt.focused_pane_id, ids.at(1));
  EXPECT_GT(rebuilt.next_pane_id, ids.back());
  // Tabs are listed anew: the first pane's folder holds b and f.txt.
  EXPECT_EQ(first_leaf(rebuilt.pane_root).tabs.front().rows.size(), 2U);
}

// Tabs on the program's own locations come back as what they were, not as
// folder tabs on a location nothing can list.
TEST(WindowSnapshotUi, TerminalPreviewAndSectionTabsSurviveARestart) {
  ThreePanes w;
  Pane& first = *find_pane(w.ui.pane_root, 1);
  first.tabs.push_back(new_terminal_tab(ui::TabContext{}, *parse_shell_profile("wsl:Ubuntu"), w.b));
  first.tabs.push_back(ui::new_sidebar_section_tab(ui::TabContext{}, 2));
  // A preview in pane 4 following the second pane's first tab, and one
  // pinned to a file.
  const std::uint64_t followed = find_pane(w.ui.pane_root, 2)->tabs.front().tab_id;
  Pane& last = *find_pane(w.ui.pane_root, 4);
  fs::PreviewFollow on_tab;
  on_tab.kind = fs::PreviewFollow::Kind::Tab;
  on_tab.tab_id = followed;
  fs::PreviewFollow pinned;
  pinned.kind = fs::PreviewFollow::Kind::Pin;
  pinned.path = w.a + "/f.txt";
  last.tabs.push_back(ui::new_preview_tab(ui::TabContext{}, on_tab));
  last.tabs.push_back(ui::new_preview_tab(ui::TabContext{}, pinned));

  const store::WindowSnapshot snap = snapshot_window(w.ui.pane_root, w.ui.focused_pane_id);
  const UiState rebuilt = ui_state_from_snapshot(ui::TabContext{}, snap, [] {}, 800.0F, no_shells);
  EXPECT_EQ(snapshot_window(rebuilt.pane_root, rebuilt.focused_pane_id), snap);
  std::vector<std::uint32_t> ids;
  collect_pane_ids(rebuilt.pane_root, ids);

  const Pane& first_again = *find_pane(rebuilt.pane_root, ids.at(0));
  ASSERT_EQ(first_again.tabs.size(), 3U);
  ASSERT_TRUE(first_again.tabs[1].terminal);
  EXPECT_EQ(shell_profile_token(first_again.tabs[1].terminal->profile), "wsl:Ubuntu");
  EXPECT_EQ(first_again.tabs[1].terminal->working_folder, w.b);
  EXPECT_EQ(first_again.tabs[2].location, fs::sidebar_section_location(2));

  const Pane& last_again = *find_pane(rebuilt.pane_root, ids.at(2));
  ASSERT_EQ(last_again.tabs.size(), 3U);
  ASSERT_TRUE(last_again.tabs[1].preview && last_again.tabs[2].preview);
  const fs::PreviewFollow& tab_link = last_again.tabs[1].preview->follow;
  EXPECT_EQ(tab_link.kind, fs::PreviewFollow::Kind::Tab);
  EXPECT_EQ(tab_link.tab_id, find_pane(rebuilt.pane_root, ids.at(1))->tabs.front().tab_id);
  EXPECT_EQ(last_again.tabs[2].preview->follow.path, w.a + "/f.txt");
}

// A terminal record whose token names no shell, or that has none, still
// gives a terminal: the first shell that can run here, else the default
// one; without a folder it starts where the program was.
TEST(WindowSnapshotUi, TerminalRecordsWithoutAReadableShellTakeTheFirstAvailable) {
  const ShellProfile zsh{.kind = ShellProfile::Kind::Zsh, .wsl_name = {}};
  const ShellProfile bash{.kind = ShellProfile::Kind::Bash, .wsl_name = {}};
  struct Case {
    std::optional<std::string> token;
    std::vector<ShellProfile> available;
    ShellProfile restored;
  };
  const Case cases[] = {
      {"tcsh", {zsh, bash}, zsh},
      {"wsl:", {bash, zsh}, bash},
      {std::nullopt, {zsh}, zsh},
      {"tcsh", {}, ShellProfile{}},
      {"fish", {zsh}, ShellProfile{.kind = ShellProfile::Kind::Fish, .wsl_name = {}}},
      {"wsl:Ubuntu", {zsh}, ShellProfile{.kind = ShellProfile::Kind::Wsl, .wsl_name = "Ubuntu"}},
  };
  for (const Case& c : cases) {
    store::TabSnapshot record;
    record.location = fs::terminal_location();
    if (c.token) record.terminal = store::TerminalSnapshot{.shell_id = *c.token, .working_folder = ""};
    store::WindowSnapshot snap;
    store::SnapshotLeaf leaf;
    leaf.tabs = {record};
    snap.root = store::SnapshotNode{std::move(leaf)};
    const ShellLister shells = [&] { return c.available; };
    const UiState rebuilt = ui_state_from_snapshot(ui::TabContext{}, snap, [] {}, 800.0F, shells);
    const Tab& tab = first_leaf(rebuilt.pane_root).tabs.front();
    ASSERT_TRUE(tab.terminal);
    EXPECT_EQ(tab.terminal->profile, c.restored) << c.token.value_or("(none)");
    EXPECT_EQ(tab.terminal->working_folder, ".");
  }
}

TEST(WindowSnapshotUi, ShellTokensOfEveryProfileReadBack) {
  using Kind = ShellProfile::Kind;
  for (const Kind kind : {Kind::Pwsh, Kind::WindowsPowerShell, Kind::Cmd, Kind::GitBash, Kind::Default, Kind::Bash,
                          Kind::Zsh, Kind::Fish}) {
    const ShellProfile profile{.kind = kind, .wsl_name = {}};
    EXPECT_EQ(parse_shell_profile(shell_profile_token(profile)), profile) << shell_profile_token(profile);
  }
  EXPECT_EQ(shell_profile_token(ShellProfile{.kind = Kind::Wsl, .wsl_name = "Ubuntu"}), "wsl:Ubuntu");
  EXPECT_EQ(shell_profile_token(ShellProfile{}), "default");
  for (const std::string_view bad : {"", "wsl:", "Zsh", "tcsh", " zsh"}) EXPECT_FALSE(parse_shell_profile(bad)) << bad;
}

// The view of a tab and the widths of its pane's columns come back after
// a restart: the icon size, zoom levels, sides and panels.
TEST(WindowSnapshotUi, ViewFieldsAndColumnWidthsRoundTrip) {
  ThreePanes w;
  Pane& pane = *find_pane(w.ui.pane_root, 1);
  pane.columns_width = 640.0F;
  pane.name_column_width = 300.0F;
  set_detail_column_width(pane.column_widths, ColumnKind::Size, 140.0F);
  Tab& tab = pane.tabs.front();
  fs::set_icon_level(tab, 12);  // 178 px, the extra-large class
  tab.view_mode = fs::ViewMode::Icons;
  tab.view_variant = 2;
  tab.zoom_percent = {115, 130, 115};
  tab.preview_side = 0;
  tab.preview_hidden = false;
  tab.preview_size = 333.0F;
  tab.gallery_strip_side = 2;
  tab.gallery_details_side = 1;
  tab.gallery_strip_sliding = true;
  tab.cursor_memory = {{w.a, w.a + "/f.txt"}};

  const store::WindowSnapshot snap = snapshot_window(w.ui.pane_root, w.ui.focused_pane_id);
  const auto& top = std::get<store::SnapshotSplit>(snap.root.content);
  const auto& leaf = std::get<store::SnapshotLeaf>(top.first->content);
  ASSERT_TRUE(leaf.columns);
  EXPECT_EQ(leaf.columns->name_width, 300.0F);
  EXPECT_EQ(leaf.columns->widths[static_cast<std::size_t>(ColumnKind::Size)], 140.0F);
  EXPECT_EQ(leaf.tabs.front().icon_size, 178);
  EXPECT_EQ(leaf.tabs.front().icon_class, 3);
  // A pane never fitted to a list keeps no widths.
  const auto& right = std::get<store::SnapshotSplit>(top.second->content);
  EXPECT_FALSE(std::get<store::SnapshotLeaf>(right.first->content).columns);

  // Through the session text and back, as at a restart.
  const auto reread = store::read_snapshot_text(store::snapshot_text(snap));
  ASSERT_TRUE(reread);
  const UiState rebuilt = ui_state_from_snapshot(ui::TabContext{}, *reread, [] {}, 800.0F, no_shells);
  const Pane& again = first_leaf(rebuilt.pane_root);
  EXPECT_EQ(again.name_column_width, 300.0F);
  EXPECT_EQ(again.columns_width, 640.0F);
  EXPECT_EQ(detail_column_width(again.column_widths, ColumnKind::Size), 140.0F);
  const Tab& back = again.tabs.front();
  EXPECT_EQ(back.icon_level, 12U);
  EXPECT_EQ(back.shown_icon_level, 12.0F);
  EXPECT_EQ(back.view_mode, fs::ViewMode::Icons);
  EXPECT_EQ(back.view_variant, 2);
  EXPECT_EQ(back.zoom_percent, (std::array<std::uint16_t, 3>{115, 130, 115}));
  EXPECT_EQ(back.preview_side, 0);
  EXPECT_FALSE(back.preview_hidden);
  EXPECT_EQ(back.preview_size, 333.0F);
  EXPECT_EQ(back.cursor_memory, tab.cursor_memory);
  // The text keeps the gallery's panels only for a tab in the gallery; the
  // snapshot itself keeps them for every tab.
  const UiState in_memory = ui_state_from_snapshot(ui::TabContext{}, snap, [] {}, 800.0F, no_shells);
  const Tab& kept = first_leaf(in_memory.pane_root).tabs.front();
  EXPECT_EQ(kept.gallery_strip_side, 2);
  EXPECT_EQ(kept.gallery_details_side, 1);
  EXPECT_TRUE(kept.gallery_strip_sliding);
}

// The stored size finds the nearest level; without it the class's first.
TEST(WindowSnapshotUi, IconLevelFromStoredSizeOrClass) {
  ThreePanes w;
  struct Case {
    std::optional<std::uint16_t> size;
    std::uint8_t size_class;
    std::uint32_t level;
  };
  const Case cases[] = {{180, 3, 12}, {70, 0, 6}, {std::nullopt, 2, 6}, {std::nullopt, 3, 11}, {std::nullopt, 0, 0}};
  for (const Case& c : cases) {
    store::TabSnapshot record;
    record.location = w.a;
    record.view = store::kViewIcons;
    record.icon_size = c.size;
    record.icon_class = c.size_class;
    store::WindowSnapshot snap;
    snap.root = store::SnapshotNode{store::SnapshotLeaf{.tabs = {record}, .columns = {}, .active = 0}};
    const UiState ui = ui_state_from_snapshot(ui::TabContext{}, snap, [] {}, 800.0F, no_shells);
    EXPECT_EQ(first_leaf(ui.pane_root).tabs.front().icon_level, c.level) << c.size.value_or(0);
  }
}

// Only folders at or below the location, by whole components, are kept;
// they open again and their listings are queued.
TEST(WindowSnapshotUi, ExpandedFoldersInsideTheLocationAreKeptInMemory) {
  ThreePanes w;
  std::filesystem::create_directories(w.a + "/bc");
  Tab& tab = find_pane(w.ui.pane_root, 1)->tabs.front();
  tab.location = w.b;
  tab.expanded = {w.b + "/x", w.a + "/bc", w.a, w.b + "/x/y"};
  const store::WindowSnapshot snap = snapshot_window(w.ui.pane_root, w.ui.focused_pane_id);
  const auto& top = std::get<store::SnapshotSplit>(snap.root.content);
  const store::TabSnapshot& record = std::get<store::SnapshotLeaf>(top.first->content).tabs.front();
  EXPECT_EQ(record.expanded, (std::vector<std::string>{w.b + "/x", w.b + "/x/y"}));

  const UiState rebuilt = ui_state_from_snapshot(ui::TabContext{}, snap, [] {}, 800.0F, no_shells);
  const Tab& back = first_leaf(rebuilt.pane_root).tabs.front();
  EXPECT_EQ(back.expanded, (std::set<std::string, std::less<>>{w.b + "/x", w.b + "/x/y"}));
  EXPECT_EQ(back.child_load_queue, (std::deque<std::string>{w.b + "/x", w.b + "/x/y"}));
}

TEST(WindowSnapshotUi, BadRecordsRestoreSoundly) {
  ThreePanes w;
  store::WindowSnapshot snap;
  store::TabSnapshot stale;
  stale.location = w.a;
  stale.history = {w.a, w.b};
  stale.history_index = 1;  // current entry is not the location
  stale.view = 200;         // not a view
  store::SnapshotLeaf leaf;
  leaf.tabs = {stale};
  leaf.active = 7;
  snap.root.content = leaf;
  snap.focused = 9;
  const UiState ui = ui_state_from_snapshot(ui::TabContext{}, snap, [] {}, 800.0F, no_shells);
  const Pane& pane = first_leaf(ui.pane_root);
  EXPECT_EQ(ui.focused_pane_id, pane.id);
  EXPECT_EQ(pane.active, 0U);
  EXPECT_EQ(pane.tabs.front().history, (std::vector<std::string>{w.a}));
  EXPECT_EQ(pane.tabs.front().view_mode, fs::ViewMode::Details);
}

// The deepest tree a session file may hold becomes panes, is laid out, and
// is recorded and written back as a tree that reads again.
TEST(WindowSnapshotUi, TheDeepestReadableTreeRestoresLaysOutAndSavesBack) {
  quorin::testing::TempDir dir;
  store::WindowSnapshot snap;
  snap.root = store::nested_splits(store::kSnapshotDepthLimit, dir.path().string());
  const UiState ui = ui_state_from_snapshot(ui::TabContext{}, snap, [] {}, 800.0F, no_shells);
  EXPECT_EQ(build_pane_layout(ui.pane_root, Rect{0.0F, 0.0F, 800.0F, 600.0F}).rects.size(),
            store::kSnapshotDepthLimit + 1);
  const auto reread =
      store::read_snapshot_text(store::snapshot_text(snapshot_window(ui.pane_root, ui.focused_pane_id)));
  ASSERT_TRUE(reread);
  EXPECT_EQ(reread->root, snap.root);
}

}  // namespace
}  // namespace quorin::ui
