// GoogleTest and the program's headers first: Xlib's macros (None, Bool)
// would break them.
#include <gtest/gtest.h>

#include "app/events/sidebar_map.h"
#include "fs/locations/location.h"
#include "store/session/session_file.h"
#include "ui/chrome/sidebar/sidebar_table.h"
#include "ui/views/preview/preview_lookup.h"
#include "ui/views/rename/item_name_rect.h"
#include "ui/window/frame/window_relayout.h"
#include "ui/window/pane_geometry.h"
#include "ui/window/ui_state.h"

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "support/program_window.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_pixels.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::await_title;
using quorin::testing::on_window;
using quorin::testing::SidebarMap;
using quorin::testing::TempDir;
using quorin::testing::xdotool;
using ui::SidebarSectionKind;

void click(const std::string& window, std::optional<std::pair<int, int>> at) {
  ASSERT_TRUE(at);
  quorin::testing::click_at(window, at->first, at->second);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

std::string config_showing(const std::vector<SidebarSectionKind>& shown) {
  return "quickbar_layout = off\n" + quorin::testing::sidebar_hidden_line(shown);
}

std::size_t pane_count(const store::SnapshotNode& node) {
  if (const auto* split = std::get_if<store::SnapshotSplit>(&node.content)) {
    return pane_count(*split->first) + pane_count(*split->second);
  }
  return 1;
}

// The locations the first window's session shows in its active tabs.
std::vector<std::string> active_locations(const store::SnapshotNode& node) {
  if (const auto* split = std::get_if<store::SnapshotSplit>(&node.content)) {
    std::vector<std::string> out = active_locations(*split->first);
    for (std::string& l : active_locations(*split->second)) out.push_back(std::move(l));
    return out;
  }
  const auto& leaf = std::get<store::SnapshotLeaf>(node.content);
  return {leaf.tabs.at(leaf.active).location};
}

// Layouts "+" → "New from Template…", eight steps right to the four-pane
// grid and Return: the window shows four panes and takes the new layout's
// name.
TEST(LayoutsAndTipsWindow, TheTemplateDialogMakesAFourPaneGrid) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.write("files/notes.txt", "x");
  home.write("cfg/quorin/config.ini", config_showing({SidebarSectionKind::Layouts}));
  std::string title;
  const auto session = quorin::testing::run_on_window(
      QUORIN_BINARY, home, (home.path() / "files").string(), [&](const std::string& window) {
        const auto size = quorin::testing::window_size(window);
        ASSERT_TRUE(size);
        SidebarMap map(size->first, size->second, {SidebarSectionKind::Layouts});
        map.rows(0);
        const auto plus = map.find(ui::SidebarHit::SectionAction, map.layouts());
        map.open_plus_menu();
        const auto from_template = map.find(ui::SidebarHit::PopupItem, 2);
        xdotool({"windowfocus", "--sync", window});
        click(window, plus);
        click(window, from_template);
        for (int i = 0; i < 8; ++i) on_window(window, {"key", "--window", "%W", "Right"});
        on_window(window, {"key", "--window", "%W", "Return"});
        title = await_title(window, "Four panes · grid — quorin");
      });
  EXPECT_EQ(title, "Four panes · grid — quorin");
  ASSERT_TRUE(session && !session->windows.empty());
  EXPECT_EQ(pane_count(session->windows.front().snapshot.root), 4u);
}

// The Tags section's tab dragged from the sidebar onto the pane: the pane's
// tab shows the section, which leaves the sidebar (its panel is gone, so
// the Layouts section's header moves up to the top).
TEST(LayoutsAndTipsWindow, TheTagsSectionDraggedOntoAPaneLivesThere) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.write("files/notes.txt", "x");
  home.write("cfg/quorin/config.ini", config_showing({SidebarSectionKind::Layouts, SidebarSectionKind::Tags}));
  home.write("cfg/quorin/tags.ini", "tag = 1 #ff0000 0 Hot\ntag = 2 #0000ff 1 Cold\n");
  const auto session = quorin::testing::run_on_window(
      QUORIN_BINARY, home, (home.path() / "files").string(), [&](const std::string& window) {
        const auto size = quorin::testing::window_size(window);
        ASSERT_TRUE(size);
        SidebarMap map(size->first, size->second, {SidebarSectionKind::Layouts, SidebarSectionKind::Tags});
        const auto tab = map.find(ui::SidebarHit::SectionTab, map.section(SidebarSectionKind::Tags));
        ASSERT_TRUE(tab);
        const std::string x1 = std::to_string(size->first * 2 / 3), y1 = std::to_string(size->second / 2);
        on_window(window, {"mousemove", "--window", "%W", std::to_string(tab->first), std::to_string(tab->second),
                           "mousedown", "1", "mousemove", "--window", "%W", std::to_string(tab->first + 40),
                           std::to_string(tab->second + 10), "sleep", "0.2", "mousemove", "--window", "%W", x1, y1,
                           "sleep", "0.3", "mouseup", "1"});
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
      });
  ASSERT_TRUE(session && !session->windows.empty());
  const std::vector<std::string> shown = active_locations(session->windows.front().snapshot.root);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(fs::parse_sidebar_section_location(shown.front()), ui::sidebar_section_slot(SidebarSectionKind::Tags))
      << shown.front();
}

}  // namespace
}  // namespace quorin::app
