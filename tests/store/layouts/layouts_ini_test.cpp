/*
 * Checks the text form of the layout library by writing it, reading it back and reading damaged
 * input. A block is a "layout" or "unnamed-slot" line, the lines of its tree, and a "locked" line
 * if it is a template. The expected trees come from tree(), which has to stay in step with what
 * one_tab yields in the file's format.
 */
#include "store/layouts/layouts_ini.h"

#include <string>

#include <gtest/gtest.h>

#include "store/snapshot_fixtures.h"

namespace quorin::store {
namespace {

// Compared byte for byte, as the start of a full file and as the whole text of an empty library.
constexpr std::string_view kLayoutsHeader =
    "# quorin 布局库（自动生成）：命名的工作区快照，格式同 session.ini 正文。\n"
    "# 「哪个窗口正活跃在哪个布局」是窗口状态，存在 session.ini 的窗口块里。\n"
    "schema 1\n";

std::string tree(std::string_view location) { return "focused 0\nL 0 1\nT list name asc mixed " + std::string(location) + "\n"; }

TEST(LayoutsIni, WritesEveryEntryAndReadsItBack) {
  LayoutLibrary library;
  library.entries = {
      {.name = "Work", .snapshot = one_tab("/work"), .id = 7, .unnamed = false, .locked = true},
      {.name = "100% done", .snapshot = one_tab("/done"), .id = 9, .unnamed = false, .locked = false},
      {.name = "", .snapshot = one_tab("/before"), .id = 12, .unnamed = true, .locked = false},
  };
  const std::string text = format_layouts(library, kPlainCodec);
  // The percent sign in a name is written as %25, so that a literal one cannot be taken for the
  // start of an escape when the file is read.
  EXPECT_EQ(text, std::string(kLayoutsHeader) + "layout Work\n" + tree("/work") + "locked\n" + "layout 100%25 done\n" +
                      tree("/done") + "unnamed-slot\n" + tree("/before"));

  const LayoutLibrary read = parse_layouts(text, kPlainCodec);
  ASSERT_EQ(read.entries.size(), 3U);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(read.entries[i].name, library.entries[i].name);
    EXPECT_EQ(read.entries[i].snapshot, library.entries[i].snapshot);
    EXPECT_EQ(read.entries[i].locked, library.entries[i].locked);
    EXPECT_EQ(read.entries[i].unnamed, library.entries[i].unnamed);
    EXPECT_EQ(read.entries[i].id, i + 1);  // ids are the process's own, given anew
  }
  // Three ids were given, and next_id is the last of them, not the next free one. The revision
  // starts at zero because reading is no change.
  EXPECT_EQ(read.next_id, 3U);
  EXPECT_EQ(read.revision, 0U);
  EXPECT_EQ(read.legacy_active, std::nullopt);
}

TEST(LayoutsIni, BadBlocksAreDroppedAndTheRestKeepTheirOrder) {
  const std::string text = "active 5\n"
                           "schema 1\n"
                           "active 4\n"  // the last one before the blocks counts: block 4
                           "layout A\n" + tree("/a") +
                           "layout    \n" + tree("/blank") + "locked\n" +  // no name: dropped, locks nothing
                           "layout B\n"
                           "focused 0\nL 0 1\nT bogus name asc foldersfirst /b\n" +  // no tab reads
                           "unnamed-slot\n" + tree("/first-slot") + "locked\n" +
                           "layout C\n" + tree("/c") + "Locked\n" +
                           "unnamed-slot\n" + tree("/second-slot") +
                           "layout D\n" + tree("/d") + "  locked  \n";
  const LayoutLibrary library = parse_layouts(text, kPlainCodec);

  ASSERT_EQ(library.entries.size(), 4U);
  EXPECT_EQ(library.entries[0].name, "A");
  EXPECT_FALSE(library.entries[0].locked);
  EXPECT_EQ(library.entries[1].name, "C");
  EXPECT_FALSE(library.entries[1].locked);
  EXPECT_EQ(library.entries[2].name, "D");
  EXPECT_TRUE(library.entries[2].locked);
  EXPECT_TRUE(library.entries[3].unnamed);
  EXPECT_FALSE(library.entries[3].locked);  // the slot is never a template
  // The first slot wins over the second, and it moves behind layouts C and D, which follow it in
  // the text.
  EXPECT_EQ(library.entries[3].snapshot, one_tab("/first-slot"));
  EXPECT_EQ(library.entries[3].id, 4U);
  // Block 4 (counted over every block of the file) is layout C.
  EXPECT_EQ(library.legacy_active, 1U);

  // Block 1 has no name and is dropped, so the active number has no entry left to point to.
  EXPECT_EQ(parse_layouts("active 1\nlayout A\n" + tree("/a") + "layout \nfocused 0\n", kPlainCodec).legacy_active,
            std::nullopt);
}

TEST(LayoutsIni, AMissingOrEmptyFileIsAnEmptyLibrary) {
  EXPECT_EQ(parse_layouts("", kPlainCodec), LayoutLibrary{});
  EXPECT_EQ(format_layouts(LayoutLibrary{}, kPlainCodec), kLayoutsHeader);
}

TEST(LayoutsIni, ANameCannotAddALine) {
  LayoutLibrary library;
  // Written as it is, this name would put a "layout X" line into the file and open a second block.
  library.entries = {{.name = "evil\nlayout X", .snapshot = one_tab("/a"), .id = 1}};
  const LayoutLibrary read = parse_layouts(format_layouts(library, kPlainCodec), kPlainCodec);
  ASSERT_EQ(read.entries.size(), 1U);
  // Names are kept without line breaks: a break becomes a blank.
  EXPECT_EQ(read.entries[0].name, "evil layout X");
}

}  // namespace
}  // namespace quorin::store
