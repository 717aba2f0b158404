// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/env_guard.h"
#include "support/program_window.h"
#include "support/run_program.h"
#include "support/software_vulkan.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"

namespace quorin::app {
namespace {

using quorin::testing::file_has;
using quorin::testing::on_window;
using quorin::testing::read_file;
using quorin::testing::TempDir;
using quorin::testing::WindowPicture;
using quorin::testing::windowed;
using quorin::testing::within;

// Settings pages of a 900 × 640 window: the palette panel is 556 px wide
// at x 172, and a page of many rows fills it from y 54; its 34-px rows
// start 60 px below the panel's top, 8 px in from both sides.
constexpr int kPageRowTop = 54 + 60;
constexpr int kPageRowHeight = 34;
constexpr int kPageRight = 172 + 556 - 8;

int page_row_middle(int row) { return kPageRowTop + kPageRowHeight * row + kPageRowHeight / 2; }

void open_settings_page(const std::string& w, const std::string& name) {
  on_window(w, {"windowfocus", "--sync", "%W", "key", "ctrl+comma"});
  on_window(w, {"type", "--delay", "20", name});
  on_window(w, {"key", "Return"});
}

void click_in_window(const std::string& w, int x, int y) {
  on_window(w, {"mousemove", "--window", "%W", std::to_string(x), std::to_string(y), "click", "1"});
}

// The details list's column header across the pane right of the sidebar:
// the band under the tab strip and the navigation band.
std::vector<unsigned long> details_header(WindowPicture& picture) {
  picture.settled();
  std::vector<unsigned long> band;
  for (int y = 66; y < 84; ++y) {
    const std::vector<unsigned long> row = picture.row(y, quorin::testing::kSidebarRoom + 4, 896);
    band.insert(band.end(), row.begin(), row.end());
  }
  return band;
}

// "Size" switched off on the List view columns page leaves the details
// header without it; the next start on the same data folder shows the same
// header.
TEST(ViewPagesWindow, ASizeColumnSwitchedOffStaysOffAfterARestart) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.write("files/a.txt", "a");
  home.write("cfg/quorin/config.ini", "language = en\nquickbar_layout = off\n");
  const std::filesystem::path config = home.path() / "cfg/quorin/config.ini";
  const std::string folder = (home.path() / "files").string();
  std::vector<unsigned long> before;
  std::vector<unsigned long> after;
  ASSERT_TRUE(quorin::testing::run_on_window(QUORIN_BINARY, home, folder, [&](const std::string& w) {
    WindowPicture picture(w);
    before = details_header(picture);
    open_settings_page(w, "List view columns");
    // Rows: the scope, the "Folders" header, then Age, Date Modified, Type,
    // Folders, Files and Size; a row's switch ends 12 px inside it.
    click_in_window(w, kPageRight - 12 - 17, page_row_middle(7));
    within(std::chrono::seconds(10), [&] { return file_has(config, "-size"); });
    on_window(w, {"key", "Escape", "Escape"});
    after = details_header(picture);
  }));
  EXPECT_TRUE(file_has(config, "-size")) << read_file(config);
  EXPECT_NE(after, before) << "the header lost its Size column";
  std::vector<unsigned long> restarted;
  ASSERT_TRUE(quorin::testing::run_on_window(QUORIN_BINARY, home, folder, [&](const std::string& w) {
    WindowPicture picture(w);
    restarted = details_header(picture);
  }));
  EXPECT_EQ(restarted, after) << "the restarted window shows the same header";
}

// On the View Configuration page a Gallery level of 150 is typed after
// "+ Add level" and stored in order; 301 is refused: the table stays and
// the error toast shows at the bottom of the window.
TEST(ViewPagesWindow, AGalleryLevelIsAddedAndAnOutOfRangeOneRefused) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.mkdir("files");
  home.write("cfg/quorin/config.ini", "language = en\nquickbar_layout = off\ntoast_ttl = 0\n");
  const std::filesystem::path config = home.path() / "cfg/quorin/config.ini";
  const std::string stored = "view_levels_gallery = 100,115,130,150\n";
  bool toast_shown = false;
  ASSERT_TRUE(quorin::testing::run_on_window(
      QUORIN_BINARY, home, (home.path() / "files").string(), [&](const std::string& w) {
        WindowPicture picture(w);
        const auto toast_strip = [&] { return picture.row(640 - 45, 400, 500); };
        open_settings_page(w, "View Configuration");
        picture.settled();
        const std::vector<unsigned long> quiet = toast_strip();
        // Rows: ownership (each tab owns its view, so no "Clear Folder View
        // Memory"), its hint, the "Gallery" header, its levels 100, 115 and
        // 130, "+ Add level"; a new level's row pushes the last one down.
        click_in_window(w, 300, page_row_middle(6));
        on_window(w, {"type", "--delay", "20", "150"});
        on_window(w, {"key", "Return"});
        within(std::chrono::seconds(10), [&] { return file_has(config, stored); });
        within(std::chrono::seconds(5), [&] { return toast_strip() == quiet; });
        // The new level's row moves "+ Add level" down once it is drawn.
        picture.settled();
        click_in_window(w, 300, page_row_middle(7));
        on_window(w, {"type", "--delay", "20", "301"});
        on_window(w, {"key", "Return"});
        toast_shown = within(std::chrono::seconds(3), [&] { return toast_strip() != quiet; });
        on_window(w, {"key", "Escape", "Escape", "Escape"});
      }));
  EXPECT_TRUE(file_has(config, stored)) << read_file(config);
  EXPECT_FALSE(file_has(config, "301")) << read_file(config);
  EXPECT_TRUE(toast_shown) << "\"Invalid zoom level\" shows";
}

// A program pinned for ".txt" on the Open With page is the first entry of
// a text file's Open With menu: Return on the menu's first entry starts it
// on the file. No desktop entries are visible (the data folders are empty,
// so the Vulkan driver is named outright) and the recommended programs are
// off, so no default program stands above the pin.
TEST(ViewPagesWindow, AProgramPinnedForTxtOpensFromTheMenusFirstEntry) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  const std::string file = home.write("files/notes.txt", "n").string();
  home.write("cfg/quorin/config.ini", "language = en\nquickbar_layout = off\nopenwith_show_assoc = false\n");
  home.mkdir("share");
  const std::filesystem::path program = home.write("bin/quorinpin", "#!/bin/sh\nprintf '%s' \"$1\" > \"$HOME/opened\"\n");
  ::chmod(program.c_str(), 0755);
  const std::filesystem::path opened = home.path() / "opened";
  quorin::testing::EnvGuard env;
  env.set("PATH", (home.path() / "bin").string() + ":" + std::getenv("PATH"));
  env.set("XDG_DATA_HOME", (home.path() / "share").string());
  env.set("XDG_DATA_DIRS", (home.path() / "share").string());
  quorin::testing::use_software_vulkan(env);
  const std::filesystem::path config = home.path() / "cfg/quorin/config.ini";
  ASSERT_TRUE(quorin::testing::run_on_window(
      QUORIN_BINARY, home, (home.path() / "files").string(), [&](const std::string& w) {
        open_settings_page(w, "Open With");
        // "+ Extension" follows the "All files" chip in the scope row.
        click_in_window(w, 320, kPageRowTop + kPageRowHeight + kPageRowHeight / 2);
        on_window(w, {"type", "--delay", "20", "txt"});
        on_window(w, {"key", "Return"});
        // "+ Add a program" under the two lines of the empty text; then the
        // picker's first program, filtered to ours, under the filter box.
        click_in_window(w, 300, 258);
        on_window(w, {"type", "--delay", "20", "quorinpin"});
        click_in_window(w, 300, 54 + 98 + 29);
        within(std::chrono::seconds(10), [&] { return file_has(config, "quorinpin"); });
        on_window(w, {"key", "Escape", "Escape", "Escape"});
        on_window(w, {"mousemove", "--window", "%W", std::to_string(quorin::testing::kFirstRowX),
                      std::to_string(quorin::testing::kFirstRowY), "click", "3"});
        on_window(w, {"key", "slash"});
        on_window(w, {"type", "--delay", "20", "open with"});
        on_window(w, {"key", "Return"});
        on_window(w, {"key", "Return"});
        within(std::chrono::seconds(10), [&] { return std::filesystem::exists(opened); });
      }));
  EXPECT_TRUE(file_has(config, ".txt")) << read_file(config);
  ASSERT_TRUE(std::filesystem::exists(opened)) << read_file(config);
  EXPECT_EQ(read_file(opened), file);
}

}  // namespace
}  // namespace quorin::app
