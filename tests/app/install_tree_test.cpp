#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace quorin::app {
namespace {

namespace stdfs = std::filesystem;

// What `cmake --install` puts under a prefix is what the desktop needs to list
// the program in its menus and to offer it for folders: the program, a valid
// desktop entry that takes URLs and names the folder type, and the icon the
// entry names, in the icon theme every desktop falls back to.
TEST(InstallTree, PutsTheProgramItsDesktopEntryAndIconWhereTheDesktopFindsThem) {
  quorin::testing::TempDir prefix;
  const auto install =
      quorin::testing::run_program(QUORIN_CMAKE, {"--install", QUORIN_BUILD_DIR, "--prefix", prefix.path().string()});
  ASSERT_EQ(install.status, 0) << install.out << install.err;

  const stdfs::path program = prefix.path() / "bin/quorin";
  ASSERT_TRUE(stdfs::is_regular_file(program));
  EXPECT_NE(stdfs::status(program).permissions() & stdfs::perms::owner_exec, stdfs::perms::none);

  const stdfs::path entry = prefix.path() / "share/applications/quorin.desktop";
  ASSERT_TRUE(stdfs::is_regular_file(entry));
  const std::string text = quorin::testing::read_file(entry);
  for (const char* line : {"Exec=quorin %U\n", "Icon=quorin\n", "Categories=System;FileTools;FileManager;\n",
                           "MimeType=inode/directory;\n", "Name=quorin\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  const auto valid = quorin::testing::run_program("/usr/bin/desktop-file-validate", {entry.string()});
  EXPECT_EQ(valid.status, 0) << valid.out << valid.err;

  const stdfs::path icon = prefix.path() / "share/icons/hicolor/64x64/apps/quorin.png";
  ASSERT_TRUE(stdfs::is_regular_file(icon));
  EXPECT_EQ(quorin::testing::read_file(icon).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

}  // namespace
}  // namespace quorin::app
