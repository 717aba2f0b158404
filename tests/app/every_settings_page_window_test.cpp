// Every listed settings page, opened by name from the palette in the real
// window: its title shows (each page's own), its first control answers a
// press with a visible change, and Back leaves it.
// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "support/program_window.h"
#include "support/settings_page_window.h"
#include "support/temp_dir.h"

namespace quorin::app {
namespace {

using quorin::testing::eventually;
using quorin::testing::on_window;
using quorin::testing::open_settings_page_by_name;
using quorin::testing::OpenedSettingsPage;
using quorin::testing::palette_header;
using quorin::testing::TempDir;
using quorin::testing::windowed;
using quorin::testing::WindowPicture;

struct Point {
  int x = 0;
  int y = 0;
};

// A page's name as typed, its first control (none: the wheel over its
// rows), the presses that follow before its Back button (a control that
// opens something inside the page is left first), and its Back button.
// Places are window pixels of the 900 × 640 window the program opens on
// the test display, with the settings at their defaults.
struct ListedPage {
  const char* name;
  std::optional<Point> control;
  std::vector<Point> then;
  Point back;
};

constexpr Point kBack{218, 79};

const std::vector<ListedPage> kListedPages = {
    {"Appearance", Point{690, 438}, {}, {218, 66}},                     // Subpixel Positioning
    {"Keyboard Shortcuts", std::nullopt, {}, kBack},                     // the rows scroll
    {"Context Menu Order", Point{680, 168}, {}, kBack},                  // Lock in-menu drag reorder
    {"Vim Keys", Point{412, 78}, {}, kBack},                             // the Sidebar table
    {"View Configuration", Point{356, 128}, {}, kBack},                  // Current Folder
    {"List view columns", Point{642, 130}, {}, kBack},                   // This window only
    {"Quick Bar", Point{668, 168}, {}, kBack},                           // Two rows
    {"Visibility", Point{596, 170}, {}, kBack},                          // Show hidden items: Show
    {"Custom Commands", Point{252, 264}, {kBack}, kBack},                // + Add command, its editor left
    {"Open With", Point{322, 164}, {}, kBack},                           // + Extension
    {"Preview plugins", Point{560, 78}, {{501, 567}}, kBack},            // Install from file…: the terms first
    {"Terms & Privacy Policy", std::nullopt, {}, {218, 70}},             // the text scrolls
};

// The panel below the header, where a page's controls are.
std::vector<unsigned long> panel(WindowPicture& picture) {
  picture.settled();
  std::vector<unsigned long> area;
  for (int y = 60; y < 500; y += 3) {
    const std::vector<unsigned long> row = picture.row(y, 180, 720);
    area.insert(area.end(), row.begin(), row.end());
  }
  return area;
}

void press(const std::string& w, Point at) {
  on_window(w, {"mousemove", "--window", "%W", std::to_string(at.x), std::to_string(at.y), "click", "1"});
}

TEST(EverySettingsPageWindow, EachListedPageOpensByNameAnswersItsFirstControlAndGoesBack) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.mkdir("files");
  home.write("files/a.txt", "a");
  home.write("cfg/quorin/config.ini", "language = en\n");
  constexpr auto kLimit = std::chrono::seconds(10);
  std::vector<std::vector<unsigned long>> titles;
  const auto session = quorin::testing::run_on_window(
      QUORIN_BINARY, home, (home.path() / "files").string(), [&](const std::string& w) {
        WindowPicture picture(w);
        const auto header = [&] { return palette_header(picture); };
        for (const ListedPage& page : kListedPages) {
          SCOPED_TRACE(page.name);
          OpenedSettingsPage opened;
          open_settings_page_by_name(w, picture, page.name, opened);
          if (::testing::Test::HasFatalFailure()) return;
          const std::vector<unsigned long>& search = opened.search;
          const std::vector<unsigned long>& title = opened.title;
          for (const auto& other : titles) EXPECT_NE(title, other) << "the title of another page";
          titles.push_back(title);

          const std::vector<unsigned long> before = panel(picture);
          if (page.control) {
            press(w, *page.control);
          } else {
            on_window(w, {"mousemove", "--window", "%W", "450", "300", "click", "5", "click", "5"});
          }
          EXPECT_TRUE(eventually([&] { return panel(picture) != before; }, kLimit)) << "nothing answered the press";
          if (!page.then.empty()) {
            for (const Point& at : page.then) press(w, at);
            EXPECT_TRUE(eventually([&] { return header() == title; }, kLimit)) << "the page is not shown";
          }

          press(w, page.back);
          EXPECT_TRUE(eventually([&] { return header() != title; }, kLimit)) << "Back left the page shown";
          on_window(w, {"key", "Escape", "Escape", "Escape"});
          ASSERT_TRUE(eventually([&] { return header() != search; }, kLimit)) << "the palette stayed open";
        }
      });
  ASSERT_TRUE(session);
  EXPECT_EQ(titles.size(), kListedPages.size());
}

}  // namespace
}  // namespace quorin::app
