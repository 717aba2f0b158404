// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "store/session/window_snapshot.h"
#include "support/program_window.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"

namespace quorin::app {
namespace {

using quorin::testing::all_one_colour;
using quorin::testing::file_has;
using quorin::testing::on_window;
using quorin::testing::read_file;
using quorin::testing::TempDir;
using quorin::testing::windowed;
using quorin::testing::within;

constexpr int kNameLeft = quorin::testing::kSidebarRoom + 40;
constexpr int kNameWidth = 200;

// The tops of the text lines down the name column: where a run of rows
// with something drawn across them starts.
std::vector<int> text_line_tops(quorin::testing::WindowPicture& picture) {
  std::vector<int> tops;
  bool inside = false;
  for (int y = quorin::testing::kFirstRowY - 20; y < 260; ++y) {
    const bool drawn = !all_one_colour(picture.row(y, kNameLeft, kNameLeft + kNameWidth));
    if (drawn && !inside) tops.push_back(y);
    inside = drawn;
  }
  return tops;
}

int row_pitch(quorin::testing::WindowPicture& picture) {
  picture.settled();
  const std::vector<int> tops = text_line_tops(picture);
  return tops.size() >= 2 ? tops[1] - tops[0] : 0;
}

void open_page(const std::string& w, const std::string& name) {
  on_window(w, {"windowfocus", "--sync", "%W", "key", "ctrl+comma"});
  on_window(w, {"type", "--delay", "20", name});
  on_window(w, {"key", "Return"});
}

// Font Size raised with the keys on the Appearance page is written to
// config.ini and the list's rows grow with it.
TEST(SettingsPagesWindow, FontSizeKeysGrowTheRows) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.mkdir("files");
  home.write("files/a.txt", "a");
  home.write("files/b.txt", "b");
  home.write("cfg/quorin/config.ini", "language = en\nquickbar_layout = off\n");
  const std::filesystem::path config = home.path() / "cfg/quorin/config.ini";
  int before = 0;
  int after = 0;
  const auto session = quorin::testing::run_on_window(
      QUORIN_BINARY, home, (home.path() / "files").string(), [&](const std::string& w) {
        quorin::testing::WindowPicture picture(w);
        before = row_pitch(picture);
        open_page(w, "Appearance");
        on_window(w, {"key", "Down", "Down", "Right", "Right", "Right"});
        within(std::chrono::seconds(10), [&] { return file_has(config, "font_size = 17"); });
        on_window(w, {"key", "Escape", "Escape"});
        after = row_pitch(picture);
      });
  ASSERT_TRUE(session);
  EXPECT_TRUE(file_has(config, "font_size = 17\n"));
  EXPECT_GT(before, 0);
  EXPECT_GT(after, before);
}

std::size_t tab_count(const store::Session& session) {
  const auto* leaf = std::get_if<store::SnapshotLeaf>(&session.windows.front().snapshot.root.content);
  return leaf == nullptr ? 0 : leaf->tabs.size();
}

// New Tab rebound on the Keyboard Shortcuts page: the new chord opens a
// tab, the old one no longer does.
TEST(SettingsPagesWindow, ARecordedChordReplacesTheOldOne) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.mkdir("files");
  home.write("cfg/quorin/config.ini", "language = en\n");
  const std::filesystem::path config = home.path() / "cfg/quorin/config.ini";
  const auto session = quorin::testing::run_on_window(
      QUORIN_BINARY, home, (home.path() / "files").string(), [&](const std::string& w) {
        open_page(w, "Keyboard Shortcuts");
        on_window(w, {"type", "--delay", "20", "New Tab"});
        on_window(w, {"key", "Return"});
        on_window(w, {"key", "ctrl+shift+y"});
        within(std::chrono::seconds(10), [&] { return file_has(config, "keybind.NewTab"); });
        on_window(w, {"key", "Escape", "Escape"});
        on_window(w, {"key", "ctrl+shift+y"});
        on_window(w, {"key", "ctrl+t"});
      });
  ASSERT_TRUE(session);
  EXPECT_TRUE(file_has(config, "keybind.NewTab"));
  EXPECT_EQ(tab_count(*session), 2U);
}

// The Vim Keys page says that vim mode is off above its rows, and not
// when it is on.
TEST(SettingsPagesWindow, TheVimPageShowsTheOffHint) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  std::vector<std::vector<unsigned long>> hint_rows;
  for (const char* vim : {"false", "true"}) {
    TempDir home;
    home.mkdir("files");
    home.write("cfg/quorin/config.ini", std::string("language = en\nvim_mode = ") + vim + "\n");
    const auto session = quorin::testing::run_on_window(
        QUORIN_BINARY, home, (home.path() / "files").string(), [&](const std::string& w) {
          open_page(w, "Vim Keys");
          quorin::testing::WindowPicture picture(w);
          picture.settled();
          // The palette sits at the top of the window: the note line lies
          // under the filter box, 52 + 8 + 38 px below the panel's top.
          std::vector<unsigned long> band;
          for (int y = 100; y < 180; y += 2) {
            const std::vector<unsigned long> row = picture.row(y, 300, 600);
            band.insert(band.end(), row.begin(), row.end());
          }
          hint_rows.push_back(std::move(band));
        });
    ASSERT_TRUE(session);
  }
  ASSERT_EQ(hint_rows.size(), 2U);
  EXPECT_NE(hint_rows[0], hint_rows[1]);
}

}  // namespace
}  // namespace quorin::app
