// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <sys/xattr.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "support/program_window.h"
#include "support/temp_dir.h"

namespace quorin::app {
namespace {

using quorin::testing::on_window;
using quorin::testing::read_file;
using quorin::testing::TempDir;
using quorin::testing::windowed;

// The palette's row finds a file tagged through the desktop's attribute
// under home, records the import, and the tag is saved with the file.
TEST(TagImportWindow, ThePaletteRowImportsTagsLeftOnFiles) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  const std::string file = home.write("files/report.txt", "x").string();
  if (::setxattr(file.c_str(), "user.xdg.tags", "Quarterly", 9, 0) != 0) GTEST_SKIP() << "no user attributes";
  home.write("cfg/quorin/config.ini", "language = en\n");
  const std::filesystem::path activity = home.path() / "cfg/quorin/activity.ini";
  const auto imported = [&] {
    return std::filesystem::exists(activity) && read_file(activity).find("k = tag_import\n") != std::string::npos;
  };
  const auto session = quorin::testing::run_on_window(
      QUORIN_BINARY, home, (home.path() / "files").string(), [&](const std::string& w) {
        on_window(w, {"windowfocus", "--sync", "%W", "key", "ctrl+comma"});
        on_window(w, {"type", "--delay", "20", "Import Tags from File Metadata"});
        on_window(w, {"key", "Return"});
        for (int i = 0; i < 100 && !imported(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      });
  ASSERT_TRUE(session);
  EXPECT_TRUE(imported());
  const std::string tags = read_file(home.path() / "cfg/quorin/tags.ini");
  EXPECT_NE(tags.find("Quarterly"), std::string::npos) << tags;
  EXPECT_NE(tags.find("report.txt"), std::string::npos) << tags;
}

}  // namespace
}  // namespace quorin::app
