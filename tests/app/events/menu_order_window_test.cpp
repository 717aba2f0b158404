// The Context Menu Order page of a fresh profile lists the system items of
// the file and background menus although neither menu was ever opened: the
// page reads them for a sample when it opens.
// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/program_window.h"
#include "support/run_program.h"
#include "support/settings_page_window.h"
#include "support/temp_dir.h"

namespace quorin::app {
namespace {

using quorin::testing::all_one_colour;
using quorin::testing::eventually;
using quorin::testing::on_window;
using quorin::testing::read_file;
using quorin::testing::TempDir;
using quorin::testing::windowed;
using quorin::testing::WindowPicture;

// In the 900 × 640 window the program opens on the test display, the
// middle of the page's second row, across the row from its label to its
// visibility switch.
constexpr int kPageSecondRowY = 202;

TEST(MenuOrderWindow, AFreshProfileListsTheSystemItemsBeforeAnyMenuWasOpened) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.write("files/a.txt", "a");
  home.write("cfg/quorin/config.ini", "language = en\n");
  constexpr auto kLimit = std::chrono::seconds(10);
  const auto session = quorin::testing::run_on_window(
      QUORIN_BINARY, home, (home.path() / "files").string(), [&](const std::string& w) {
        WindowPicture picture(w);
        quorin::testing::OpenedSettingsPage opened;
        quorin::testing::open_settings_page_by_name(w, picture, "Context Menu Order", opened);
        if (::testing::Test::HasFatalFailure()) return;
        // Filtered by a word only a system item's name holds ("Make
        // Alias"), the page shows the file menu's header and under it that
        // item with its controls; with nothing listed it shows one note and
        // leaves the second row empty.
        on_window(w, {"type", "--delay", "20", "Alias"});
        EXPECT_TRUE(eventually(
            [&] {
              picture.settled();
              return !all_one_colour(picture.row(kPageSecondRowY, 200, 700));
            },
            kLimit))
            << "the file menu's system item is not listed";
      });
  ASSERT_TRUE(session);
  // What the page listed was saved for both menus.
  const std::string config = read_file(home.path() / "cfg/quorin/config.ini");
  EXPECT_NE(config.find("menu_order_files = Duplicate\n"), std::string::npos) << config;
  EXPECT_NE(config.find("menu_order_background = New Folder\n"), std::string::npos) << config;
}

}  // namespace
}  // namespace quorin::app
