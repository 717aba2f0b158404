// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "support/program_window.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"

namespace quorin::app {
namespace {

using quorin::testing::on_window;
using quorin::testing::read_file;
using quorin::testing::TempDir;
using quorin::testing::windowed;
using quorin::testing::within;

// The Visibility page opened from the settings search: a pattern with ";"
// is refused and stays in its field; corrected to "*.log" it is stored.
TEST(VisibilityWindow, ATypedRuleIsStoredOnlyOnceItIsValid) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.write("files/a.txt", "");
  home.write("files/build.log", "");
  home.write("cfg/quorin/config.ini", "language = en\n");
  const std::filesystem::path config = home.path() / "cfg/quorin/config.ini";
  const auto stored = [&] { return read_file(config).find("hide_patterns = *.log\n") != std::string::npos; };
  const auto session = quorin::testing::run_on_window(
      QUORIN_BINARY, home, (home.path() / "files").string(), [&](const std::string& w) {
        on_window(w, {"windowfocus", "--sync", "%W", "key", "ctrl+comma"});
        on_window(w, {"type", "--delay", "20", "Visibility"});
        on_window(w, {"key", "Return"});
        // "+ Add rule" in a 900 × 640 window with no rules yet.
        on_window(w, {"mousemove", "--window", "%W", "232", "454", "click", "1"});
        on_window(w, {"type", "--delay", "20", "a;b"});
        on_window(w, {"key", "Return"});
        on_window(w, {"key", "ctrl+a"});
        on_window(w, {"type", "--delay", "20", "*.log"});
        on_window(w, {"key", "Return"});
        within(std::chrono::seconds(5), stored);
      });
  ASSERT_TRUE(session);
  EXPECT_TRUE(stored()) << read_file(config);
  EXPECT_EQ(read_file(config).find("a;b"), std::string::npos);
}

// The toolbar's "1 hidden" chip opens the Visibility page: a rule typed
// there next is stored.
TEST(VisibilityWindow, TheHiddenChipOpensThePage) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.write("files/a.txt", "");
  home.write("files/notes.md", "");
  home.write("cfg/quorin/config.ini", "language = en\nhide_patterns = *.md\n");
  const std::filesystem::path config = home.path() / "cfg/quorin/config.ini";
  const auto stored = [&] { return read_file(config).find("*.txt") != std::string::npos; };
  const auto session = quorin::testing::run_on_window(
      QUORIN_BINARY, home, (home.path() / "files").string(), [&](const std::string& w) {
        // Wide enough for the toolbar to show the chip beside its buttons.
        on_window(w, {"windowsize", "--sync", "%W", "1200", "700"});
        on_window(w, {"mousemove", "--window", "%W", "814", "683", "click", "1"});
        // "+ Add rule" under the one rule.
        on_window(w, {"mousemove", "--window", "%W", "289", "426", "click", "1"});
        on_window(w, {"type", "--delay", "20", "*.txt"});
        on_window(w, {"key", "Return"});
        within(std::chrono::seconds(5), stored);
      });
  ASSERT_TRUE(session);
  EXPECT_TRUE(stored()) << read_file(config);
}

}  // namespace
}  // namespace quorin::app
