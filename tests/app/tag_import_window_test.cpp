// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <sys/xattr.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "support/program_window.h"
#include "support/temp_dir.h"

namespace quorin::app {
namespace {

using quorin::testing::on_window;
using quorin::testing::read_file;
using quorin::testing::TempDir;
using quorin::testing::windowed;

// Runs the palette's import row in a window on home/files (UI in English)
// and gives tags.ini as the program saved it at exit; none when the import
// was never recorded.
std::optional<std::string> import_from_the_palette(const TempDir& home) {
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
        quorin::testing::eventually(imported, std::chrono::seconds(5));
      });
  if (!session || !imported()) return std::nullopt;
  return read_file(home.path() / "cfg/quorin/tags.ini");
}

bool set_xdg_tags(const std::string& file, std::string_view tags) {
  return ::setxattr(file.c_str(), "user.xdg.tags", tags.data(), tags.size(), 0) == 0;
}

// The palette's row finds a file tagged through the desktop's attribute
// under home, records the import, and the tag is saved with the file.
TEST(TagImportWindow, ThePaletteRowImportsTagsLeftOnFiles) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  const std::string file = home.write("files/report.txt", "x").string();
  if (!set_xdg_tags(file, "Quarterly")) GTEST_SKIP() << "no user attributes";
  const std::optional<std::string> saved = import_from_the_palette(home);
  ASSERT_TRUE(saved);
  const std::string& tags = *saved;
  EXPECT_NE(tags.find("Quarterly"), std::string::npos) << tags;
  EXPECT_NE(tags.find("report.txt"), std::string::npos) << tags;
}

// The attribute holds names only: "red" (any case) and the German "Rot",
// with the UI in English, are the red colour tag (id 1), so its dot shows;
// no colourless tag of that name is made beside it. "work" is a new tag.
TEST(TagImportWindow, ColourNamesLandOnTheColourTags) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  const std::string a = home.write("files/a.txt", "x").string();
  const std::string b = home.write("files/b.txt", "x").string();
  if (!set_xdg_tags(a, "red,work") || !set_xdg_tags(b, "ROT")) GTEST_SKIP() << "no user attributes";
  const std::optional<std::string> saved = import_from_the_palette(home);
  ASSERT_TRUE(saved);
  const std::string& tags = *saved;
  EXPECT_NE(tags.find("tag = 8 7 7 work\n"), std::string::npos) << tags;
  EXPECT_EQ(tags.find("tag = 9"), std::string::npos) << "one tag made: " << tags;
  EXPECT_NE(tags.find("f = 1,8 " + a + "\n"), std::string::npos) << tags;
  EXPECT_NE(tags.find("f = 1 " + b + "\n"), std::string::npos) << tags;
}

}  // namespace
}  // namespace quorin::app
