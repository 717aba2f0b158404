#include "fs/locations/path_utils.h"


#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/utf8.h"
#include "support/temp_dir.h"

namespace quorin::fs {
namespace {

using quorin::testing::TempDir;

TEST(PathUtils, FileNameValidity) {
  for (auto ok : {"a.txt", "COM10", "con-notes", ".hidden", "中文.doc"}) EXPECT_TRUE(is_valid_file_name(ok)) << ok;
  for (auto bad : {"", ".", "..", "con", "Con.txt", "LPT1", "lpt9.log", "name.", "name ", "a:b", "a/b", "a\x01",
                   "what?", "a|b"}) {
    EXPECT_FALSE(is_valid_file_name(bad)) << bad;
  }
}

// A numbered name still fits one directory entry: the stem gives way, at a
// character boundary, and the extension stays.
TEST(PathUtils, NumberedNamesFitTheNameLimit) {
  const std::string ascii_stem(251, 'a');
  const std::string ascii = numbered_name(ascii_stem + ".txt", 2);
  EXPECT_EQ(ascii, std::string(247, 'a') + " (2).txt");

  // "é" is two bytes: a cut through it would leave invalid text.
  std::string wide_stem;
  while (wide_stem.size() < 250) wide_stem += "\xc3\xa9";
  const std::string wide = numbered_name(wide_stem + ".md", 10);
  EXPECT_LE(wide.size(), 255u);
  EXPECT_TRUE(wide.ends_with(" (10).md"));
  EXPECT_TRUE(quorin::base::is_valid_utf8(wide));

  const std::string plain = numbered_name(std::string(255, 'b'), 9999);
  EXPECT_EQ(plain, std::string(248, 'b') + " (9999)");

  // An extension too long to keep is treated as part of the name.
  const std::string long_ext = numbered_name("a." + std::string(253, 'x'), 2);
  EXPECT_EQ(long_ext.size(), 255u);
  EXPECT_TRUE(long_ext.ends_with(" (2)"));
}

TEST(PathUtils, TypedValueClean) {
  EXPECT_EQ(dot_extension("txt"), ".txt");
  EXPECT_EQ(dot_extension(" .TXT "), ".txt");
  EXPECT_EQ(dot_extension("..txt"), ".txt");
  EXPECT_EQ(dot_extension("..."), "");
  EXPECT_EQ(dot_extension("   "), "");
}

TEST(PathUtils, NumberedNamesAndStems) {
  EXPECT_EQ(numbered_name("report.pdf", 2), "report (2).pdf");
  EXPECT_EQ(numbered_name("archive.tar.gz", 3), "archive.tar (3).gz");
  EXPECT_EQ(numbered_name("README", 2), "README (2)");
  EXPECT_EQ(numbered_name(".bashrc", 2), ".bashrc (2)");
  EXPECT_EQ(file_stem_or_name("/a/b/photo.jpeg"), "photo");
  EXPECT_EQ(file_stem_or_name("/a/.profile"), ".profile");
  EXPECT_EQ(file_stem_or_name("/"), "");
}

TEST(PathUtils, ExecutablesOnTheSearchPathAreListedOnce) {
  TempDir dir;
  const auto bin = dir.mkdir("bin");
  dir.write("bin/zeta", "#!/bin/sh\n");
  dir.write("bin/Alpha", "#!/bin/sh\n");
  dir.write("bin/notes.txt", "plain");
  ::chmod((bin / "zeta").c_str(), 0755);
  ::chmod((bin / "Alpha").c_str(), 0700);
  const std::string search = bin.string() + ":" + bin.string() + "::/nonexistent";
  const auto list = collect_executables(search);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, "Alpha");
  EXPECT_EQ(list[1].path, (bin / "zeta").string());
}

std::filesystem::path program(const TempDir& dir, const std::string& relative) {
  const auto file = dir.write(relative, "#!/bin/sh\n");
  ::chmod(file.c_str(), 0755);
  return file;
}

std::vector<std::string> names(const std::vector<Executable>& list) {
  std::vector<std::string> out;
  for (const Executable& e : list) out.push_back(e.name);
  return out;
}

// One program, many names: a PATH folder that links to another ("/bin" to
// "/usr/bin"), a link to the program ("editor" to "nano") and a hard link.
// The program is listed once, under its file's own name even when a link to
// it comes first on PATH.
TEST(PathUtils, AProgramReachedByManyNamesIsListedOnce) {
  TempDir dir;
  const auto usr_bin = dir.mkdir("usr/bin");
  const auto nano = program(dir, "usr/bin/nano");
  std::filesystem::create_symlink(nano, usr_bin / "editor");
  std::filesystem::create_hard_link(nano, usr_bin / "rnano");
  program(dir, "usr/bin/zip");
  std::filesystem::create_directory_symlink(usr_bin, dir.path() / "bin");
  const auto alternatives = dir.mkdir("alternatives");
  std::filesystem::create_symlink(nano, alternatives / "a-pager");
  const std::string search =
      alternatives.string() + ":" + (dir.path() / "bin").string() + ":" + usr_bin.string() + ":" + usr_bin.string() + "/";
  const auto list = collect_executables(search);
  EXPECT_EQ(names(list), (std::vector<std::string>{"nano", "zip"}));
  ASSERT_EQ(list.size(), 2U);
  EXPECT_EQ(list[0].path, (dir.path() / "bin/nano").string());
}

// The cap counts programs, not the names that lead to them: a folder read
// twice under two spellings leaves room for the next folder's programs.
TEST(PathUtils, NamesOfOneProgramDoNotFillTheCap) {
  TempDir dir;
  const auto many = dir.mkdir("many");
  for (int i = 0; i < 3999; ++i) program(dir, "many/p" + std::to_string(i));
  std::filesystem::create_directory_symlink(many, dir.path() / "again");
  program(dir, "last/zz-last");
  const auto list = collect_executables(many.string() + ":" + (dir.path() / "again").string() + ":" +
                                        (dir.path() / "last").string());
  ASSERT_EQ(list.size(), 4000U);
  EXPECT_EQ(list.back().name, "zz-last");
}

TEST(PathUtils, JoinPathPutsOneSeparatorBetween) {
  EXPECT_EQ(join_path("/", "tmp"), "/tmp");
  EXPECT_EQ(join_path("/home/u", "a b"), "/home/u/a b");
  EXPECT_EQ(join_path("/home/u/", "a"), "/home/u/a");
  EXPECT_EQ(join_path("", "a"), "/a");
}

TEST(PathUtils, TextHashesDependOnTheirSeed) {
  EXPECT_NE(text_hash("a", 1), text_hash("a", 2));
  EXPECT_EQ(text_hash("a", 1), text_hash("a", 1));
}

}  // namespace
}  // namespace quorin::fs
