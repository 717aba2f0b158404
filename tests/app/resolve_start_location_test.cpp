#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/app_handler.h"
#include "fs/locations/location.h"
#include "support/temp_dir.h"

namespace quorin::app {
namespace {

TEST(ResolveStartLocation, FoldersFilesAndShellNames) {
  quorin::testing::TempDir dir;
  dir.write("Docs/report.txt", "r");
  const std::string root = dir.path().string();
  const CwdSource cwd = [&] { return std::optional<std::string>(root); };
  std::filesystem::create_symlink("loop", dir.path() / "loop");
  const std::string too_long = root + "/" + std::string(300, 'n') + "/x";
  struct Row {
    std::string argument;
    std::optional<std::string> location;
  };
  for (const auto& [argument, location] : {
           Row{root + "/Docs", root + "/Docs"},
           Row{root + "/Docs/", root + "/Docs/"},            // a folder comes back as written
           Row{root + "/Docs/report.txt", root + "/Docs"},    // a file gives its folder
           Row{" " + root + "/Docs ", root + "/Docs"},        // trimmed
           Row{root + "/missing", root + "/missing"},  // opened to say it is missing
           Row{"gone", root + "/gone"},
           Row{root + "/loop", root + "/loop"},
           Row{too_long, too_long},
           Row{"", std::nullopt},
           Row{"shell:RECYCLEBINFOLDER", fs::trash_location()},
           Row{"::{20d04fe0-3aea-1069-a2d8-08002b30309d}", std::string()},
           Row{"shell:Downloads", std::nullopt},
           // Relative paths are taken from the working folder.
           Row{"Docs", root + "/Docs"},
           Row{"./Docs/report.txt", root + "/Docs"},
           Row{".", root},
       }) {
    EXPECT_EQ(resolve_start_location(argument, cwd), location) << argument;
  }
}

TEST(ResolveStartLocation, BytesThatAreNotUtf8StayTheirBytes) {
  quorin::testing::TempDir dir;
  // A folder whose name is Latin-1 opens as itself, not as a "caf\uFFFD"
  // that does not exist; a file named with its bytes gives its folder.
  dir.mkdir("caf\xE9");
  dir.write("caf\uFFFD", "x");
  dir.write("caf\xE9/na\xEFve.txt", "x");
  const std::string folder = dir.path().string() + "/caf\xE9";
  EXPECT_EQ(resolve_start_location(folder), folder);
  EXPECT_EQ(resolve_start_location(folder + "/na\xEFve.txt"), folder);
}

TEST(ResolveStartLocation, ALocalFileUrlStandsForItsPath) {
  quorin::testing::TempDir dir;
  dir.mkdir("my docs");
  dir.mkdir("caf\xE9");
  const std::string root = dir.path().string();
  EXPECT_EQ(resolve_start_location("file://" + root + "/my%20docs"), root + "/my docs");
  EXPECT_EQ(resolve_start_location("file://localhost" + root + "/caf%E9"), root + "/caf\xE9");
  EXPECT_EQ(resolve_start_location("file://elsewhere.example" + root), std::nullopt);
  EXPECT_EQ(resolve_start_location("http://example.com/"), std::nullopt);
}

TEST(ResolveStartLocation, ARelativePathWithoutAWorkingFolderIsNone) {
  EXPECT_EQ(resolve_start_location("Docs", [] { return std::optional<std::string>(); }), std::nullopt);
}

}  // namespace
}  // namespace quorin::app
