// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "i18n/language_file_parse.h"
#include "support/program_window.h"
#include "support/temp_dir.h"

namespace quorin::app {
namespace {

using quorin::testing::on_window;
using quorin::testing::read_file;
using quorin::testing::TempDir;
using quorin::testing::windowed;

// The palette's row, found by typing its name and run with Return, writes
// the English template into the locales folder and notes it in the log.
TEST(LanguageExportWindow, ThePaletteRowWritesTheTemplate) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.mkdir("files");
  home.write("cfg/quorin/config.ini", "language = en\n");
  const std::filesystem::path written = home.path() / "cfg/quorin/locales/en.template.toml";
  const auto session = quorin::testing::run_on_window(
      QUORIN_BINARY, home, (home.path() / "files").string(), [&](const std::string& w) {
        on_window(w, {"windowfocus", "--sync", "%W", "key", "ctrl+comma"});
        on_window(w, {"type", "--delay", "20", "Export Language Template"});
        on_window(w, {"key", "Return"});
        quorin::testing::eventually([&] { return std::filesystem::exists(written); }, std::chrono::seconds(5));
      });
  ASSERT_TRUE(session);
  ASSERT_TRUE(std::filesystem::exists(written));
  const auto entries = i18n::parse_language_file(read_file(written));
  EXPECT_TRUE(entries) << entries.error();
  EXPECT_NE(read_file(home.path() / "cfg/quorin/activity.ini").find("k = locale_out\n"), std::string::npos);
}

}  // namespace
}  // namespace quorin::app
