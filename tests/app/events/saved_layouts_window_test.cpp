// GoogleTest and the program's headers first: Xlib's macros (None, Bool)
// would break them.
#include <gtest/gtest.h>

#include "store/layouts/shared_layouts.h"
#include "store/settings/settings_reset.h"
#include "store/settings/sidebar_settings.h"
#include "text/font_context.h"
#include "ui/chrome/sidebar/model_rows.h"
#include "ui/chrome/sidebar/row_menus.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/chrome/sidebar/sidebar_table.h"
#include "ui/overlays/menus/row_menu_openers.h"

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_pixels.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::read_file;
using quorin::testing::TempDir;
using quorin::testing::xdotool;

// Every section but Layouts is hidden, so the sidebar is one panel.
constexpr std::string_view kOnlyLayouts = "sidebar_hidden = recents,bookmarks,storage,places,tags,open_tabs\n";

// The window's sidebar as the program lays it out: the same sections,
// settings and window size, so the hit test finds where to click.
class SidebarMap {
 public:
  SidebarMap(int width, int height) : width_(static_cast<float>(width)), height_(static_cast<float>(height)) {
    std::uint32_t hidden = 0;
    for (const ui::SidebarSectionInfo& info : ui::sidebar_section_table()) {
      if (info.kind != ui::SidebarSectionKind::Layouts) hidden |= ui::sidebar_section_bit(info.kind);
    }
    store::sidebar_hidden.set(hidden);
    sidebar_ = ui::new_sidebar(fonts_);
    sidebar_.focus.open = true;
    sidebar_.show_progress = 1;
  }
  ~SidebarMap() { store::reset_all_settings_for_tests(); }

  // A point of the hit (kind, first, second); none when no point has it.
  std::optional<std::pair<int, int>> find(std::uint8_t kind, std::size_t first, std::size_t second = 0) {
    const ui::SidebarHitInput in{.metrics = ui::current_sidebar_metrics(), .window_width = width_,
                                 .window_height = height_, .user_network_place = {}};
    for (int y = 0; y < static_cast<int>(height_); y += 2) {
      for (int x = 0; x < static_cast<int>(width_) / 2; x += 2) {
        const ui::SidebarHit hit = ui::hit_test_sidebar(sidebar_, in, static_cast<float>(x), static_cast<float>(y));
        if (hit.kind == kind && hit.first == first && hit.second == second) return std::pair{x + 4, y + 4};
      }
    }
    return std::nullopt;
  }
  std::size_t layouts() const { return *ui::section_index_of(sidebar_, ui::SidebarSectionKind::Layouts); }
  // The window's Layouts rows for a library of `count` layouts, the first
  // one shown; no menu open.
  void rows(std::size_t count) {
    store::reset_layouts_for_tests();
    store::change_layouts([&](store::LayoutLibrary& library) {
      for (std::size_t i = 0; i < count; ++i) store::add_layout(library, "L" + std::to_string(i), {});
    });
    ui::rebuild_layout_rows(sidebar_, fonts_, count > 0 ? store::layout_id_at(0) : std::nullopt);
    sidebar_.layout_menu.reset();
    store::reset_layouts_for_tests();
  }
  void open_plus_menu() { ui::open_layout_section_menu(sidebar_, fonts_); }

 private:
  text::FontContext fonts_ = std::move(*text::FontContext::create());
  float width_, height_;
  ui::Sidebar sidebar_;
};

std::string title_of(const std::string& window) {
  std::string name = xdotool({"getwindowname", window}).out;
  while (!name.empty() && name.back() == '\n') name.pop_back();
  return name;
}

// The window's title once it reads `expected` (a few seconds at most).
std::string await_title(const std::string& window, const std::string& expected) {
  std::string now;
  for (int i = 0; i < 50 && (now = title_of(window)) != expected; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return now;
}

void click(const std::string& window, std::optional<std::pair<int, int>> at) {
  ASSERT_TRUE(at);
  quorin::testing::click_at(window, at->first, at->second);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

// Layouts "+" → "Save Current Window as Layout" titles the window after the
// new layout; "New Blank Layout" shows the start page as "Layout 2"; a
// click on "Layout" brings its folder back, and the quit writes both.
TEST(SavedLayoutsWindow, SaveNewBlankAndSwitchBack) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.write("files/notes.txt", "x");
  home.write("cfg/quorin/config.ini", std::string(kOnlyLayouts));
  const std::string folder = (home.path() / "files").string();
  auto running = quorin::testing::start_program(QUORIN_BINARY, {folder}, home.path().string(),
                                                quorin::testing::program_home_env(home.path().string()));
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  EXPECT_FALSE(quorin::testing::settled(display, static_cast<::Window>(std::stoul(window))).empty());
  XCloseDisplay(display);
  const auto size = quorin::testing::window_size(window);
  ASSERT_TRUE(size);
  SidebarMap map(size->first, size->second);
  map.rows(0);
  const auto plus = map.find(ui::SidebarHit::SectionAction, map.layouts());
  map.open_plus_menu();
  const auto save_as = map.find(ui::SidebarHit::PopupItem, 0);
  const auto new_blank = map.find(ui::SidebarHit::PopupItem, 1);

  xdotool({"windowfocus", "--sync", window});
  click(window, plus);
  click(window, save_as);
  EXPECT_EQ(await_title(window, "Layout — quorin"), "Layout — quorin");
  xdotool({"key", "Return"});  // keeps the name its rename field holds
  click(window, plus);
  click(window, new_blank);
  EXPECT_EQ(await_title(window, "Layout 2 — quorin"), "Layout 2 — quorin");
  xdotool({"key", "Return"});
  map.rows(2);
  click(window, map.find(ui::SidebarHit::Row, map.layouts(), 0));
  EXPECT_EQ(await_title(window, "Layout — quorin"), "Layout — quorin");

  EXPECT_TRUE(quorin::testing::quit_with_control_q(running, window));
  const auto result = quorin::testing::finish_program(running);
  const std::string layouts = read_file(home.path() / "cfg/quorin/layouts.ini");
  EXPECT_NE(layouts.find("Layout 2"), std::string::npos) << layouts;
  const std::string session = read_file(home.path() / "cfg/quorin/session.ini");
  EXPECT_NE(session.find(folder), std::string::npos) << "the window shows its folder again\n" << session;
}

}  // namespace
}  // namespace quorin::app
